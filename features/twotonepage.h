#pragma once
// The 2-tone page of the optional-features window: the encode and decode tables in two grids
// on two tabs, edited by one box laid over the current cell. Its rules are image/twotonepage.h.

#include "image/twotonepage.h"

#include <QWidget>
#include <array>

class FlexGrid;
class QLineEdit;
class QTabWidget;

class TwoTonePage : public QWidget {
    Q_OBJECT
public:
    // `oldText` is the window's, shared by its editors.
    explicit TwoTonePage(QString& oldText, QWidget* parent = nullptr);

    void Load2TonePage();
    // An open editor is checked first: a button reached by its access key takes no focus.
    void Save2TonePage();
    // Opens the editor on grid `index`'s current cell, after the moves its rules ask for.
    void Show2ToneEditor(int index);
    // Runs the editor's check when it is open, and hides it.
    void Txt2T_Validate();

    QTabWidget* Tab2T = nullptr;
    std::array<FlexGrid*, 2> Grid2Tone{};
    QLineEdit* Txt2T = nullptr;
    int Cur2ToneGrid = EncodeGrid;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FlexGrid* buildGrid(int index);
    ToneGrid texts(int index) const;
    void showTexts(int index, const ToneGrid& grid);
    void gridKey(int index, const QKeyEvent* key);
    void Txt2T_Enter();
    void Txt2T_Escape();

    QString& OldText;
    int editRow_ = 0;
    int editCol_ = 0;
};
