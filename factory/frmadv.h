#pragma once
// The factory window: a page tree, a splitter and the pages of the factory settings (band
// limits, analog gains, tuning), each page with its Read, Write and Apply buttons. It moves its
// rows to and from the radio through the factory transfer, and is discarded when it closes.

#include "image/analogpage.h"
#include "image/freqsetpage.h"
#include "image/tuningpages.h"
#include "link/factorywindow.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <set>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class UpDown;
namespace platform {
class GridCellEditor;
}

// The font of a page frame's contents: the frame's, without the bold of its caption.
QFont plainFont(const QWidget* frame);

class frmAdv : public QDialog, public FactoryWindow {
    Q_OBJECT
public:
    // Builds and loads the window over its owner (the password window).
    explicit frmAdv(QWidget* owner);
    ~frmAdv() override;

    // The pages, as the tree shows them: the band-limit page, the analog page, or tuning page
    // 0 to 3.
    enum Page { PageFreqSet = -2, PageAnalogue = -1 };
    // Every tuning page is applied and reloaded with the others.
    static constexpr int TuningPages = 0;
    static int pageKind(int page) { return page < 0 ? page : TuningPages; }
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
    bool SplitDragging = false;

    // The band-limit grid's current cell, and so the cell its editor opened on.
    int FreqSetRow = 1;
    int FreqSetCol = 1;
    // What the last RefreshFreqSet showed.
    FreqSetTexts FreqSetShownAtRefresh;

    // The analog page: four frames of gain lists, and the fine-value boxes with their arrows.
    std::array<QGroupBox*, 4> Frame2{};
    std::array<QComboBox*, 8> Cboinput{};
    std::array<QComboBox*, 8> Cbooutput{};
    std::array<QLineEdit*, 7> Text1{};
    std::array<UpDown*, 7> UpDown1{};

    // The tuning pages: each page's tuning grid, deviation grid and boxes (the voice-deviation
    // boxes, in the order of its layout), and the two cell editors they share.
    std::array<FlexGrid*, 4> TunGrid{};
    std::array<FlexGrid*, 4> QTDevGrid{};
    std::array<std::vector<QLineEdit*>, 4> TuningBoxes;
    QLineEdit* TxtTun = nullptr;
    QLineEdit* TxtTun2 = nullptr;
    // The page an editor last opened on.
    int TunEditPage = 0;
    // The current cell of the deviation grid that last entered one.
    int DevCol = 1;
    int DevRow = 1;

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
    bool freqSetEditorOpen() const;

    // The analog page's boxes: the commit when one is left, and an arrow step (+1 up, -1 down).
    void Text1_LostFocus(int box);
    void Text1_Step(int box, int direction);

    // The tuning pages: an editor over the current cell of a page's grid, and its commit.
    void ShowTunEditor(int page);
    void ShowTun2Editor(int page);
    void TxtTun_Validate();
    void TxtTun2_Validate();
    // Takes the tuning layout afresh from the profile and lays out the pages' segments.
    void BuildTuningPages();
    // Gives tuning page `page` another band: its caption, its node's text and its segments of
    // `width` MHz.
    void setTuningBand(int page, int low, int high, int width);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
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
    void TxtFreqSet_Enter();
    FreqSetTexts freqSetShown() const;

    void buildAnalogPage();
    void makeTuningPages();
    void makeTuningPage(int page);
    // The deviation grid's segment columns, from the page's band.
    void layoutSegments(int page);
    bool tuningEvent(QObject* watched, QEvent* event);

    // A cell editor of the tuning pages: one box, with an editor of it on each page's grid.
    struct CellEditor {
        QLineEdit* box = nullptr;
        bool deviation = false;
        std::array<platform::GridCellEditor*, 4> pages{};
        // The page's editor that is open, if any.
        platform::GridCellEditor* open() const;
    };
    FlexGrid* gridOf(const CellEditor& e, int page) const;
    void makeCellEditor(CellEditor& e, int page);
    void validateCell(CellEditor& e);
    void cellEditorEnter(CellEditor& e);
    void paintCell(FlexGrid* grid, int row, int col, bool red);
    void tuningBoxFocusIn(QLineEdit* box, bool keepTyped, Qt::FocusReason reason);
    void tuningBoxLostFocus(QLineEdit* box, bool keepTyped);
    std::vector<TuningTexts> tuningShown() const;
    AnalogValues analogShown() const;

    TuningLayout tuning_;
    // The texts of the pages without a frame, from the last refresh.
    std::vector<TuningTexts> hiddenTexts_;
    CellEditor tunEditor_;
    CellEditor devEditor_;
    QString boxOldText_;  // the text of the box that has the focus, when it took it

    std::array<QPushButton*, 19> cmdAdv_{};
    QLabel* label2_ = nullptr;
    uint8_t cloneTunStatus_ = 0;
    int pageShown_ = PageFreqSet;
    // The pages with edits not yet applied or reloaded, as pageKind gives them. Cancel keeps
    // them while another page is shown; the next answer to the save prompt covers them too.
    std::set<int> editedPages_;
    int splitLeft_ = 2040;  // twips
    platform::GridCellEditor* freqEditor_ = nullptr;

    void fitTreePane();
    void pageEdited(int page);
    // A page's edits are applied or reloaded: the prompt stays armed for other pages' edits.
    void pageSettled(int page);
};
