#pragma once
// The optional-features window: a page tree by signalling mode, one page shown at a time, and
// Save (every page into the image, the window stays), Reset (every page from the image again)
// and Close (edits dropped). The pages' rules are logic in image/; this window moves values
// between its controls and that logic.

#include "image/fieldrows.h"
#include "image/functionlayout.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>
#include <vector>

class DtmfView;
class FeatureHost;
class FiveToneView;
class MskView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TwoTonePage;
class UpDown;

class FrmOpSign : public QDialog {
    Q_OBJECT
public:
    FrmOpSign(FeatureHost& host, QWidget* owner);

    // Pages by number: 0 Common Set, 1 DTMF, 2 MSK, 3 2-Tone, 4 5-Tone, 5 Function Setting,
    // 6 PTT ID Setting (loaded and saved with page 5).
    static constexpr int Pages = 7;

    QTreeWidget* TreeOPS = nullptr;
    QGroupBox* FraOPS = nullptr;
    std::array<QWidget*, Pages> FraOp{};
    std::array<QPushButton*, 3> CmdOps{};  // Save, Reset, Close
    int CurPage = 0;

    // Common Set page.
    std::array<QLabel*, 3> LblOPSet{};
    std::array<QLineEdit*, 2> TxtOPSet{};
    std::array<UpDown*, 2> UDOpSet{};
    QComboBox* CboOPSet = nullptr;
    QCheckBox* ChkOPSet = nullptr;

    // Function Setting and PTT ID pages: the lists and check boxes of their rows by name.
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QComboBox* list(const QString& name) const;
    QCheckBox* check(const QString& name) const;
    QLineEdit* txtPoweronmsg = nullptr;
    QLineEdit* TxtPtt1 = nullptr;
    QLineEdit* TxtPtt2 = nullptr;

    // The signalling pages.
    DtmfView* dtmfPage = nullptr;
    MskView* mskPage = nullptr;
    TwoTonePage* twoTone = nullptr;
    FiveToneView* fiveTonePage = nullptr;

    // The text of a cell or box when its in-cell editing began; the pages' editors share it.
    QString OldText;

    // The tree's nodes in the order they were added; node(1) is "B".
    QTreeWidgetItem* node(int index) const;
    int nodeCount() const { return int(nodes_.size()); }
    // The key of the tree's current node, "" when none.
    QString selectedKey() const;

    void TreeOPS_NodeClick();
    void CmdOps_Click(int index);

    // The 5-tone page's code check; a refusal keeps the page, nothing is saved or loaded.
    virtual bool Check5ToneCodes();
    // A click on a page's background: commits the 5-tone page's open in-cell editor.
    virtual void FraOp_Click(int page);

private:
    // What Save, Reset and the tab order do with a page; a page without a part skips it.
    struct FeaturePage {
        std::function<void()> load;
        std::function<void()> save;
        // An in-cell editor still open commits.
        std::function<void()> commitEditors;
        // Its controls top to bottom.
        std::function<QList<QWidget*>()> tabOrder;
    };

    QList<QWidget*> controls(const QStringList& names) const;
    QLayout* buildButtons();
    void buildPages();
    void buildTree();
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text);
    QWidget* buildCommonPage();
    QWidget* buildFunctionPage();
    QWidget* buildPttIdPage();
    QWidget* buildPage(int page);
    // Save and Reset reached by their access keys take no focus: an in-cell editor still open
    // commits first.
    void commitOpenEditors();
    void addRowControl(const FieldRow& row);
    void setUpRowKeys();
    // Where Enter sends the focus: a control by name, or the Save button; nullptr for none.
    QWidget* enterTarget(const QString& name) const;
    void setTabOrders();
    // The check of the box with the focus: a button reached by its access key takes no focus,
    // so the box being edited has not been left.
    void checkFocusedBox();

    void LoadCommonPage();
    void SaveCommonPage();
    void LoadFunctionPage();
    void SaveFunctionPage();
    void cboMsgMode_Click();
    void CboPttID_Click();
    void TxtOPSet_Validate(int box);
    void TxtOPSet_Step(int box, int direction);

    FeatureHost& host_;
    FieldRows rows_;
    FunctionLayout layout_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QLabel*> labels_;
    std::vector<QTreeWidgetItem*> nodes_;
    std::array<FeaturePage, Pages> pages_;
    // Checks run when a box is left, by box.
    QHash<QWidget*, std::function<void()>> boxChecks_;
};
