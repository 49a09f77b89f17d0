#pragma once
// The factory window: a page tree, a splitter and the pages of the factory settings (band
// limits, analog gains, tuning), each page with its Read, Write and Apply buttons. It moves its
// rows to and from the radio through the factory transfer, and is discarded when it closes.

#include "image/freqsetpage.h"
#include "link/factorywindow.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

class FlexGrid;
class QGroupBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class frmAdv : public QDialog, public FactoryWindow {
    Q_OBJECT
public:
    // Builds and loads the window over its owner (the password window).
    explicit frmAdv(QWidget* owner);
    ~frmAdv() override;

    // The pages, as the tree shows them: the band-limit page, the analog page, or tuning page
    // 0 to 3.
    enum Page { PageFreqSet = -2, PageAnalogue = -1 };
    int pageShown() const { return pageShown_; }

    QWidget* PicTree = nullptr;
    QTreeWidget* TreeAdv = nullptr;
    QWidget* ImgSplit = nullptr;
    QWidget* PicSet = nullptr;
    QGroupBox* fraFreq = nullptr;
    QGroupBox* fraAnalogue = nullptr;
    QWidget* PicDev = nullptr;
    // The tuning pages the program has; nullptr for the others.
    std::array<QGroupBox*, 4> Frame1{};
    FlexGrid* GridFreqSet = nullptr;
    QLineEdit* TxtFreqSet = nullptr;

    // An edit on a page not yet applied (0 or -1).
    int AdvChanged = 0;
    // The tuning bands of the pages, in whole MHz.
    std::array<int, 4> BandLow{};
    std::array<int, 4> BandHigh{};
    bool SplitDragging = false;

    // The band-limit editor's cell, and its text when it opened.
    int FreqSetRow = 1;
    int FreqSetCol = 1;
    QString FreqSetOldText;
    // What the last RefreshFreqSet showed.
    FreqSetTexts FreqSetShownAtRefresh;

    // FactoryWindow
    QWidget* widget() override { return this; }
    uint8_t CloneTunStatus() const override { return cloneTunStatus_; }
    void RefreshFreqSet() override;
    void RefreshAnalogSet() override;
    void RefreshDevDatas() override;
    QLabel* Label2() override { return label2_; }
    // nullptr for a button the program does not have.
    QPushButton* CmdAdv(int index) override;

    void RefreshAdvAll();
    void ApplyAdvAll();
    virtual void ApplyFreqSet();
    virtual void ApplyAnalogSet();
    virtual void ApplyDevDatas();
    // The save prompt for the page shown.
    void AskSaveAdv();
    // Validates the cell editor that is open.
    void CommitAdvEdit();

    // The tree's node click: the page of the node selected, after the save prompt.
    void TreeAdv_NodeClick();
    void CmdAdv_Click(int index);

    // Selects the node of `key` without running the node click.
    void selectNode(const QString& key);
    QTreeWidgetItem* node(const QString& key) const;

    // The band-limit page.
    void ShowFreqSetEditor();
    void TxtFreqSet_Validate();
    bool freqSetEditorOpen() const { return freqEditorOpen_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTree();
    void buildButtons();
    void buildFreqSetPage();
    void showPage(int page);
    bool transferRunning() const;
    // Label2 with its text, shown.
    void showNotice(const QString& text);
    void ImgSplit_MouseMove(int x);
    // Whether the key was the grid's: Enter and digits open the editor.
    bool GridFreqSet_KeyPress(const QKeyEvent* event);
    void TxtFreqSet_Enter();
    void TxtFreqSet_Escape();
    FreqSetTexts freqSetShown() const;

    std::array<QPushButton*, 19> cmdAdv_{};
    QLabel* label2_ = nullptr;
    uint8_t cloneTunStatus_ = 0;
    int pageShown_ = PageFreqSet;
    int splitLeft_ = 2040;  // twips
    bool selectingNode_ = false;
    bool clickRan_ = false;
    bool nodeClickQueued_ = false;
    bool freqEditorOpen_ = false;
    bool centred_ = false;
};
