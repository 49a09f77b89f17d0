#pragma once
// The factory window: a page tree, a splitter and the pages of the factory settings (band
// limits, analog gains, tuning), each page with its Read, Write and Apply buttons. It moves its
// rows to and from the radio through the factory transfer, and is discarded when it closes.

#include "image/analogpage.h"
#include "image/freqsetpage.h"
#include "image/profile.h"
#include "image/tuningpages.h"
#include "link/factorywindow.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>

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

    // What a page holds. Every tuning page is applied and reloaded with the others, so the kind,
    // not the band, is what an edit and the save prompt are about.
    enum class PageKind { FreqSet, Analogue, Tuning };

    // A page as the tree shows it: the band-limit page, the analog page, or the tuning page of
    // band 0 to 3 of the tuning layout. Only a tuning page has a band.
    class Page {
    public:
        constexpr Page() = default;
        static constexpr Page freqSet() { return {}; }
        static constexpr Page analogue() { return Page(PageKind::Analogue, -1); }
        static constexpr Page tuning(int band) { return Page(PageKind::Tuning, band); }
        constexpr PageKind kind() const { return kind_; }
        // The tuning band's index; -1 on the other pages.
        constexpr int band() const { return band_; }
        friend constexpr bool operator==(const Page&, const Page&) = default;

    private:
        constexpr Page(PageKind kind, int band) : kind_(kind), band_(band) {}
        PageKind kind_ = PageKind::FreqSet;
        int band_ = -1;
    };
    Page pageShown() const { return pageShown_; }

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

    // An edit on the page shown not yet applied: -1, else 0.
    int AdvChanged() const { return unapplied_ ? -1 : 0; }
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
    virtual void ApplyFreqSet();
    virtual void ApplyAnalogSet();
    virtual void ApplyDevDatas();
    // The save prompt for the page shown. False when the page's edits stay unapplied (Cancel, or
    // a transfer running): what asked is not to go on.
    bool AskSaveAdv();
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

    // The tuning pages' editor commits.
    void TxtTun_Validate();
    void TxtTun2_Validate();
    // Takes the tuning layout afresh from the profile and lays out the pages' segments.
    void BuildTuningPages();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTree();
    void buildButtons();
    void buildFreqSetPage();
    void showPage(Page page);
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
    // Gives a tuning page another band: its caption, its node's text and its segments.
    void setTuningBand(const TuningBand& band);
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
    Page pageShown_;
    // The page holding edits not yet applied. Only the page shown can: Cancel in the save prompt
    // keeps the user on it.
    std::optional<Page> unapplied_;
    int splitLeft_ = 2040;  // twips
    platform::GridCellEditor* freqEditor_ = nullptr;

    void fitTreePane();
    // An edit on a page of `kind` arms the save prompt, and its refresh or apply disarms it,
    // when it is the page shown: filling another page's controls is no edit and settles nothing.
    void pageEdited(PageKind kind);
    void pageSettled(PageKind kind);
};
