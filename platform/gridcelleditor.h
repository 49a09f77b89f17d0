#pragma once
// A line edit laid over one cell of a flex grid: the grid opens it on a left click, on Enter
// where the window asks, or on a typed character (which the box then holds, caret behind it).
// It remembers the cell it opened on and that cell's text: a commit, by Enter or by a real loss
// of focus, goes to that cell whatever the grid's current cell is by then, and Esc puts the old
// text back. What differs between windows (which cells open, the rule that turns the typed text
// into the cell's, where Enter goes next) comes in as hooks.

#include <QObject>
#include <QString>
#include <functional>

class FlexGrid;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace platform {

class GridCellEditor : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Called with the grid's current cell before the editor opens; false keeps it shut.
        // It may move the current cell or set the box up for it: the editor opens on the
        // current cell as it is afterwards. Default: any cell past the fixed row and column.
        std::function<bool(int row, int col)> canOpen;
        // Lays the box over the cell. Default: exactly over it.
        std::function<void(int row, int col)> place;
        // The box's text for the cell's text. Default: the cell's text.
        std::function<QString(const QString& cellText)> shownText;
        // Characters that open the editor when typed on the grid ("a"-"z" upper-cased first).
        std::function<bool(QChar)> accepts;
        // In place of `accepts`: the text a key on the grid opens the editor with, empty for none.
        std::function<QString(const QKeyEvent*)> keyText;
        // Writes what was typed into the cell the editor opened on; the box is already hidden.
        // Default: the typed text as it is.
        std::function<void(int row, int col, const QString& typed, const QString& oldText)> commit;
        // Enter on the grid itself.
        std::function<void()> gridEnter;
        // Enter in the box. Default: commit, the grid takes the focus.
        std::function<void()> editorEnter;
        // Esc in the box. Default: cancel().
        std::function<void()> editorEscape;
        // Other printable keys on the grid type nothing (arrows, Tab and Ctrl/Alt keys still
        // reach it); otherwise the grid handles them as it likes.
        bool dropOtherChars = false;
    };

    // Watches the grid, its viewport and the box; the box starts hidden.
    GridCellEditor(FlexGrid* grid, QLineEdit* box, Hooks hooks);

    // Opens the box over the current cell: with the cell's text all selected, or with `typed`
    // and the caret behind it. Returns whether it is open.
    bool open(const QString& typed = QString());
    // Hides the box and hands its text to the commit hook; the grid takes the focus when asked.
    // Nothing happens when it is shut.
    void commit(bool focusGrid);
    // The cell takes its old text back, the box hides, the grid takes the focus.
    void cancel();

    bool isOpen() const { return open_; }
    int row() const { return row_; }
    int col() const { return col_; }
    const QString& oldText() const { return oldText_; }

    // The grid's key handling, for windows that see the grid's keys first: Enter and the keys
    // that open the editor. Returns whether the key was taken.
    bool gridKey(const QKeyEvent* k);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FlexGrid* grid_;
    QWidget* viewport_;
    QLineEdit* box_;
    Hooks hooks_;
    bool open_ = false;
    int row_ = 0;
    int col_ = 0;
    QString oldText_;
};

}  // namespace platform
