#pragma once
// One channel area of the main window: its grid with the three in-cell editors over it, the
// grid events that open them and their commits.

#include "image/channels.h"

#include <QObject>
#include <QString>
#include <array>

// The longest name and frequency the channel editors take, in the grids and the panel alike.
inline constexpr int NameLength = 7;
inline constexpr int FreqLength = 9;

class ChannelGridView;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPoint;
class QWidget;

// What a channel area needs of the window it lies in.
class AreaHost {
public:
    virtual void commitPendingEdit() = 0;
    // The pending-edit commit, only when an in-cell editor is open in the area shown.
    virtual void commitOpenEditor() = 0;
    // Shows the single-channel panel (the grid's "More" column).
    virtual void togglePanel() = 0;
    // Ctrl+C, V, D from a grid or an editor: the Edit command of the letter.
    virtual void editCommand(char letter) = 0;
    // A right click on the text editor: the program's Edit menu at `at`.
    virtual void popUpEditMenu(const QPoint& at) = 0;

protected:
    ~AreaHost() = default;
};

// The grid of an area and the editors laid over its cells: a text box for frequencies and
// names, a tone list and a list for the option columns; and the column widths in twips that
// the column chooser gives the grid's columns it shows (their widths at start-up). Area A's
// controls keep the plain names, the others' names take the area's letter.
class ChannelArea : public QObject {
    Q_OBJECT
public:
    // Grid and editors built on `page`; the grid is for the page's layout to place.
    ChannelArea(int area, AreaHost& host, QWidget* page);

    int area = 0;
    ChannelGridView* grid = nullptr;
    QLineEdit* text = nullptr;
    QComboBox* tone = nullptr;
    QComboBox* list = nullptr;
    std::array<int, ChannelColumns> ColWidths{};
    // A cell's text when its editing began; Esc puts it back.
    QString OldText;

    // Opens the in-cell editor of the current cell.
    void ShowChannelEditor();
    // Commits the editor open over the grid, if any, and gives the grid the focus; false when
    // none is open.
    bool commitOpenEditor();
    bool anyOpen() const;
    // Columns whose design width is narrower than their editor's texts widen to them.
    void fitEditorColumns();

private:
    void setUpEditors();
    void beginCellEdit();
    void ChannelGrid_EnterCell(int row, int col);
    void ChannelGrid_Click(bool doubleClick);
    bool ChannelGrid_KeyDown(const QKeyEvent* event);
    void txtMemChannel_Validate();
    void cboQtDqt_Validate();
    void cboPowerScan_Validate();
    bool editorEnter(QWidget* editor);
    bool txtMemChannel_Escape();

    AreaHost& host_;
};
