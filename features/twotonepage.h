#pragma once
// The 2-tone page of the optional-features window: the encode and decode tables in two grids
// on two tabs, edited by one box laid over the current cell. Its rules are image/twotonepage.h.

#include "image/twotonepage.h"

#include <QWidget>
#include <array>

class FlexGrid;
class QLineEdit;
class QTabWidget;
namespace platform {
class GridCellEditor;
}

class TwoTonePage : public QWidget {
    Q_OBJECT
public:
    explicit TwoTonePage(QWidget* parent = nullptr);

    void Load2TonePage();
    void Save2TonePage();
    // Runs the editor's check when it is open, and hides it; Save and Reset reached by their
    // access keys take no focus, so the window runs it first.
    void Txt2T_Validate();

    QTabWidget* Tab2T = nullptr;
    std::array<FlexGrid*, 2> Grid2Tone{};
    QLineEdit* Txt2T = nullptr;
    int Cur2ToneGrid = EncodeGrid;

private:
    FlexGrid* buildGrid(int index);
    ToneGrid texts(int index) const;
    void showTexts(int index, const ToneGrid& grid);
    // The editor's hook before it opens on grid `index`: the cell its rules move to, the box's filter.
    bool prepareEditor(int index, int row, int col);
    void Txt2T_Enter();

    std::array<platform::GridCellEditor*, 2> editors_{};
};
