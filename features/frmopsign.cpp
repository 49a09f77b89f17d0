/*
 * The optional-features dialog: a tree on the left picks one of seven pages stacked in one frame,
 * with Save, Reset and Close below. Each page fills an entry of pages_ with up to four callbacks
 * (load, save, commit of open editors, tab order), which the dialog runs across all pages
 * together. The constructor needs its order: buttons first, since pages take the Save button; then
 * the pages; then the tree for the current signalling mode; then it loads every page and shows
 * Function Setting. The Function Setting and PTT ID controls are built from rows_ and found by
 * name through controls_ and labels_.
 */
#include "features/frmopsign.h"

#include "features/dtmfview.h"
#include "features/featurehost.h"
#include "features/fivetoneview.h"
#include "features/mskview.h"
#include "features/twotonepage.h"
#include "image/commonpage.h"
#include "image/functionpage.h"
#include "image/panelfields.h"
#include "image/state.h"
#include "platform/dialogsetup.h"
#include "platform/editkit.h"
#include "platform/eventhook.h"
#include "platform/screenplace.h"
#include "platform/twips.h"
#include "platform/updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Indexes into CmdOps and arguments of CmdOps_Click. Save and Reset stay hidden until a node click
// first shows a page.
constexpr int SaveButton = 0, ResetButton = 1, CloseButton = 2;
// Indexes into FraOp and pages_. Their order is the build order and so the order of the pages in
// the tab chain.
constexpr int CommonPage = 0, DtmfPage = 1, MskPage = 2, TwoTonePageNumber = 3, FiveTonePage = 4, FunctionPage = 5,
              PttIdPage = 6;

// The tree in its order; a page's caption is its node's text.
struct TreeNode {
    // Stored as the item's UserRole data; selectedKey and the parent search read it back.
    const char* key;
    // Matched against the keys of nodes already added, so a parent must come earlier in treeNodes.
    const char* parent;     // nullptr: a root
    // A message id for Txt.
    int text;               // 0: fixedText
    const char* fixedText;
    // TreeOPS_NodeClick finds a node's page by its key; a root's -1 keeps it out of that search.
    int page;               // -1: a root, which shows a page under it
    // Compared with st().SignalMode; a node whose mode differs is never added.
    char signalMode;        // the only signalling mode that has the node; 0: every mode
};
// Worked order: with mode '1' the nodes added are B, B0, B1, C, C0, C2, C1 as indexes 1 to 7; with
// '2' they are B, B0, B1, C, C0, C2, C3, C4. In both, B0 is node 2 and C0 is node 5.
const TreeNode treeNodes[] = {
    {"B", nullptr, T::MainSet, nullptr, -1, 0},
    {"B0", "B", T::FunctionSetting, nullptr, FunctionPage, 0},
    {"B1", "B", T::PTTIDSetting, nullptr, PttIdPage, 0},
    {"C", nullptr, T::OptionSignal, nullptr, -1, 0},
    {"C0", "C", T::CommonSet, nullptr, CommonPage, 0},
    {"C2", "C", 0, "MSK", MskPage, 0},
    {"C1", "C", T::DTMF, nullptr, DtmfPage, '1'},
    {"C3", "C", T::TwoTone, nullptr, TwoTonePageNumber, '2'},
    {"C4", "C", T::FiveTone, nullptr, FiveTonePage, '2'},
};
// The roots show the first page under them and select its node: "B" node 2, any other node 5.
constexpr int FunctionNode = 2, CommonNode = 5;

// Runs `handler` for a mouse press on `target` itself, not on a control in it.
void onPress(QWidget* target, std::function<void()> handler)
{
    new platform::EventHook(target, [handler = std::move(handler)](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress)
            handler();
        // The hook returns false for every event.
        return false;
    });
}

QLineEdit* codeBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A disabled message box shows the button face, an enabled one the window background.
void showEnabled(QLineEdit* box, bool enabled)
{
    box->setEnabled(enabled);
    QPalette p = box->palette();
    // Only the Disabled group's Base is changed, so an enabled box keeps its own colours.
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Button));
    box->setPalette(p);
}

}  // namespace

// rows_ and layout_ come from the profile at construction; the Function Setting and PTT ID pages
// are built only from them.
FrmOpSign::FrmOpSign(FeatureHost& host, QWidget* owner)
    : QDialog(owner), host_(host), rows_(functionRows(*st().profile)), layout_(st().profile->features.functionLayout)
{
    setObjectName(QStringLiteral("FrmOpSign"));
    platform::setUpFixedDialog(this, Txt(T::OptionalFeatures1094), st().profile->icon);
    platform::keepOpenOnEscape(this);
    platform::centreOnFirstShow(this);

    QLayout* buttons = buildButtons();
    buildPages();
    buildTree();

    auto* top = new QHBoxLayout;
    top->addWidget(TreeOPS);
    top->addWidget(FraOPS, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    // SetFixedSize then fixes the window at its size hint, which the minimum keeps from falling
    // below these twips.
    setMinimumSize(twipsX(9930), twipsY(5600));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrders();

    // Every page is filled from the image before any is shown. The PTT ID page has no load, since
    // the Function Setting load fills it.
    for (const FeaturePage& p : pages_)
        if (p.load)
            p.load();
    {
        // Blocked so that setting the item fires nothing. The explicit call below then shows the
        // page and the Save and Reset buttons. The 5-tone check is skipped there because that page
        // is still hidden.
        const QSignalBlocker block(TreeOPS);
        TreeOPS->setCurrentItem(node(FunctionNode));
    }
    TreeOPS_NodeClick();
}

QLayout* FrmOpSign::buildButtons()
{
    const QStringList captions{Txt(T::Save1004), Txt(T::Reset), Txt(T::Close)};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Each button is named CmdOps(i) and passes its index to CmdOps_Click.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("CmdOps(%1)").arg(i));
        platform::enterPressesButton(b);
        connect(b, &QPushButton::clicked, this, [this, i] { CmdOps_Click(i); });
        buttons->addWidget(b);
        CmdOps[std::size_t(i)] = b;
    }
    CmdOps[SaveButton]->hide();
    CmdOps[ResetButton]->hide();
    return buttons;
}

// The pages, all in one place of the frame; one is shown at a time.
void FrmOpSign::buildPages()
{
    // Hidden until the first node click, which also sets its title to the node's text.
    FraOPS = new QGroupBox(Txt(T::OptionSignal), this);
    FraOPS->setObjectName(QStringLiteral("FraOPS"));
    QFont bold = FraOPS->font();
    bold.setBold(true);
    FraOPS->setFont(bold);
    FraOPS->hide();
    auto* pages = new QGridLayout(FraOPS);
    // Only the frame's caption is bold.
    QFont normal = font();
    normal.setBold(false);
    // All pages share grid cell (0, 0). TreeOPS_NodeClick makes only CurPage visible, and a press
    // on a page's background reaches FraOp_Click.
    for (int i = 0; i < Pages; ++i) {
        QWidget* page = buildPage(i);
        page->setObjectName(QStringLiteral("FraOp(%1)").arg(i));
        page->setFont(normal);
        page->hide();
        pages->addWidget(page, 0, 0);
        onPress(page, [this, i] { FraOp_Click(i); });
        FraOp[std::size_t(i)] = page;
    }
    // Run after all pages exist. It wires the Function Setting lists and txtPoweronmsg, whose
    // Enter targets may be controls of any page or the Save button.
    setUpRowKeys();
    // The window keeps one size whichever page it shows: that of the largest.
    QSize largest;
    // Each page's minimum becomes the widest width and tallest height found. For example, hints of
    // 400×300 and 350×420 give 400×420 for every page.
    for (QWidget* page : FraOp)
        largest = largest.expandedTo(page->sizeHint());
    for (QWidget* page : FraOp)
        page->setMinimumSize(largest);
}

QWidget* FrmOpSign::enterTarget(const QString& name) const
{
    // SaveButtonName stands for the Save button, which has no entry in controls_.
    return name == SaveButtonName ? CmdOps[SaveButton] : control(name);
}

QList<QWidget*> FrmOpSign::controls(const QStringList& names) const
{
    QList<QWidget*> found;
    for (const QString& name : names)
        found << control(name);
    return found;
}

QComboBox* FrmOpSign::list(const QString& name) const
{
    return qobject_cast<QComboBox*>(control(name));
}

QCheckBox* FrmOpSign::check(const QString& name) const
{
    return qobject_cast<QCheckBox*>(control(name));
}

QTreeWidgetItem* FrmOpSign::node(int index) const
{
    // Indexes start at 1 in the order nodes were added; anything outside 1 to nodeCount() gives
    // nullptr. For example, node(2) is nodes_[1].
    return index >= 1 && index <= nodeCount() ? nodes_[std::size_t(index - 1)] : nullptr;
}

QString FrmOpSign::selectedKey() const
{
    const QTreeWidgetItem* item = TreeOPS->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QTreeWidgetItem* FrmOpSign::addNode(QTreeWidgetItem* parent, const QString& key, const QString& text)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeOPS);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, key);
    // The push order is the node index node() uses.
    nodes_.push_back(item);
    return item;
}

// The nodes by the signalling mode of the moment; their order fixes their indexes.
void FrmOpSign::buildTree()
{
    TreeOPS = new QTreeWidget(this);
    TreeOPS->setObjectName(QStringLiteral("TreeOPS"));
    TreeOPS->setHeaderHidden(true);
    // The tree takes the width before the page area, less the gap between them.
    TreeOPS->setFixedWidth(twipsX(st().profile->features.pageAreaLeft - 240));
    for (const TreeNode& n : treeNodes) {
        if (n.signalMode && n.signalMode != st().SignalMode)
            continue;
        QTreeWidgetItem* parent = nullptr;
        // Only nodes already added are searched. The last one whose key equals n.parent becomes
        // the parent; a root, with parent nullptr, matches none.
        for (QTreeWidgetItem* item : nodes_)
            if (n.parent && item->data(0, Qt::UserRole).toString() == QLatin1String(n.parent))
                parent = item;
        addNode(parent, QString::fromLatin1(n.key), n.text ? Txt(n.text) : QString::fromLatin1(n.fixedText));
    }
    TreeOPS->expandAll();
    // Also a click on the node already current is a node click: after a refused switch the
    // user clicks it again.
    platform::onNodeClick(TreeOPS, [this] { TreeOPS_NodeClick(); });
}

void FrmOpSign::TreeOPS_NodeClick()
{
    // While the 5-tone page is shown with an incomplete code, the switch is refused.
    // Check5ToneCodes has already shown its message and focused the box.
    if (!FraOp[FiveTonePage]->isHidden() && !Check5ToneCodes())
        return;
    const QString key = selectedKey();
    // Only nodes with a page match; a root's key, or an empty one with no item current, falls to
    // the else branch.
    const auto it = std::find_if(std::begin(treeNodes), std::end(treeNodes),
                                 [&key](const TreeNode& n) { return n.page >= 0 && key == QLatin1String(n.key); });
    QTreeWidgetItem* shown = TreeOPS->currentItem();
    if (it != std::end(treeNodes)) {
        CurPage = it->page;
    } else {
        // A root shows the first page under it. "B" goes to Function Setting and node 2; "C", or
        // any key not found, goes to Common Set and node 5.
        const bool mainSet = key == QLatin1String("B");
        CurPage = mainSet ? FunctionPage : CommonPage;
        shown = node(mainSet ? FunctionNode : CommonNode);
        const QSignalBlocker block(TreeOPS);
        TreeOPS->setCurrentItem(shown);
    }
    FraOPS->setTitle(shown->text(0));
    for (int i = 0; i < Pages; ++i)
        FraOp[std::size_t(i)]->setVisible(i == CurPage);
    FraOPS->show();
    CmdOps[SaveButton]->show();
    CmdOps[ResetButton]->show();
}

void FrmOpSign::CmdOps_Click(int index)
{
    // Close leaves at once: nothing is checked, committed or saved.
    if (index == CloseButton) {
        reject();
        return;
    }
    // The focused box is checked and the in-cell editors committed first, so that Save writes
    // corrected, finished values and Reset does not leave an editor open over reloaded cells.
    checkFocusedBox();
    commitOpenEditors();
    if (!FraOp[FiveTonePage]->isHidden() && !Check5ToneCodes())
        return;
    for (const FeaturePage& p : pages_) {
        // Save writes every page into the image. Reset reloads every page from it, dropping
        // unsaved edits on all pages, not only the one shown.
        const auto& run = index == SaveButton ? p.save : p.load;
        if (run)
            run();
    }
}

QWidget* FrmOpSign::buildPage(int page)
{
    QWidget* save = CmdOps[SaveButton];
    FeaturePage& p = pages_[std::size_t(page)];
    // Each case fills p in the order load, save, commit of open editors, tab order. An empty entry
    // is skipped wherever pages_ is walked.
    switch (page) {
    case CommonPage:
        p = {[this] { LoadCommonPage(); }, [this] { SaveCommonPage(); }, {},
             [this] { return QList<QWidget*>{TxtOPSet[0], TxtOPSet[1], CboOPSet, ChkOPSet}; }};
        return buildCommonPage();
    case DtmfPage:
        p = {[this] { dtmfPage->LoadDtmfPage(); },
             [this] {
                 dtmfPage->SaveDtmfPage();
                 // The panel's ID-code box follows the signalling just saved (or the stored one
                 // when no entry is chosen), and the current channel's code becomes "000".
                 host_.rearmSignalCode(signalCodeMaxLength());
             },
             [this] { dtmfPage->commitEditor(); }, [this] { return dtmfPage->tabOrder(); }};
        // DtmfView shares the dialog's OldText and is given the Save button.
        return dtmfPage = new DtmfView(OldText, save);
    case MskPage:
        p = {[this] { mskPage->LoadMskPage(); }, [this] { mskPage->SaveMskPage(); },
             [this] { mskPage->commitEditor(); }, [this] { return mskPage->tabOrder(); }};
        return mskPage = new MskView(save);
    case TwoTonePageNumber:
        p = {[this] { twoTone->Load2TonePage(); }, [this] { twoTone->Save2TonePage(); },
             [this] { twoTone->Txt2T_Validate(); }, {}};
        return twoTone = new TwoTonePage();
    case FiveTonePage:
        p = {[this] { fiveTonePage->Load5TonePage(); }, [this] { fiveTonePage->Save5TonePage(); },
             [this] { fiveTonePage->commitEditors(); }, [this] { return fiveTonePage->tabOrder(); }};
        return fiveTonePage = new FiveToneView(OldText, save);
    case FunctionPage:
        p = {[this] { LoadFunctionPage(); }, [this] { SaveFunctionPage(); }, {}, [this] { return controls(layout_.tabOrder); }};
        return buildFunctionPage();
    case PttIdPage:
        // Loaded and saved with the Function Setting page.
        p = {{}, {}, {}, [this] { return controls(layout_.pttPage) << TxtPtt1 << TxtPtt2; }};
        return buildPttIdPage();
    default:
        return new QWidget;
    }
}

bool FrmOpSign::Check5ToneCodes()
{
    return fiveTonePage->Check5ToneCodes();
}

void FrmOpSign::FraOp_Click(int page)
{
    // Only the 5-tone page has editors that close on a background click.
    if (page == FiveTonePage)
        fiveTonePage->commitEditors();
}

void FrmOpSign::commitOpenEditors()
{
    for (const FeaturePage& p : pages_)
        if (p.commitEditors)
            p.commitEditors();
}

void FrmOpSign::checkFocusedBox()
{
    // Only boxes registered in boxChecks_ have a check; any other focused widget is left alone.
    const auto it = boxChecks_.constFind(focusWidget());
    if (it != boxChecks_.constEnd())
        (*it)();
}

// ---- Common Set page

QWidget* FrmOpSign::buildCommonPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const FieldRows& rows = commonRows();
    // Rows 0 and 1 are the two boxes with arrows, row 2 the list and row 3 the check box. The
    // check box shows its own label, so only three labels are made.
    for (int i = 0; i < 3; ++i) {
        LblOPSet[std::size_t(i)] = new QLabel(rows[std::size_t(i)].label(), page);
        grid->addWidget(LblOPSet[std::size_t(i)], i, 0);
    }
    for (int box = 0; box < 2; ++box) {
        QLineEdit* t = codeBox(page, box == 0 ? "TxtOPSet(0)" : "TxtOPSet(1)");
        // At most four characters, each passed by commonBoxAccepts.
        platform::filterLineEdit(t, commonBoxAccepts, false, 4);
        platform::onFocusIn(t, [t](Qt::FocusReason reason) { platform::selectAllOf(t, reason); });
        // Enter validates the box; from AutoResetBox it also moves the focus to Save.
        platform::enterMovesTo(t, [this, box]() -> QWidget* {
            TxtOPSet_Validate(box);
            return box == AutoResetBox ? CmdOps[SaveButton] : nullptr;
        });
        platform::commitOnFocusLoss(t, [this, box] { TxtOPSet_Validate(box); });
        // Save and Reset validate the focused box through this even when it has not yet lost the
        // focus.
        boxChecks_.insert(t, [this, box] { TxtOPSet_Validate(box); });
        // The arrows step from the value shown and wrap as the arrow keys do.
        auto* ud = new UpDown(page);
        ud->setObjectName(QStringLiteral("UDOpSet(%1)").arg(box));
        platform::stepWith(t, ud, [this, box](int direction) { TxtOPSet_Step(box, direction); });
        TxtOPSet[std::size_t(box)] = t;
        UDOpSet[std::size_t(box)] = ud;
        grid->addWidget(t, box, 1);
        grid->addWidget(ud, box, 2);
    }
    CboOPSet = new QComboBox(page);
    CboOPSet->setObjectName(rows[2].control);
    CboOPSet->addItems(rows[2].items());
    grid->addWidget(CboOPSet, 2, 1, 1, 2);
    ChkOPSet = new QCheckBox(rows[3].label(), page);
    ChkOPSet->setObjectName(rows[3].control);
    grid->addWidget(ChkOPSet, 3, 0, 1, 3);
    // Enter in them has no meaning of its own, and must not press a button.
    for (QWidget* w : {static_cast<QWidget*>(CboOPSet), static_cast<QWidget*>(ChkOPSet)})
        platform::handleEditKeys(w, {[] { return true; }, {}, {}, {}});
    // The stretch column and row keep the controls at the top left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
    return page;
}

void FrmOpSign::TxtOPSet_Validate(int box)
{
    QLineEdit* t = TxtOPSet[std::size_t(box)];
    const QString checked = checkCommonBox(box, t->text());
    // Rewritten only when the check changed the text, so a valid box keeps its caret and
    // selection.
    if (checked != t->text())
        t->setText(checked);
}

void FrmOpSign::TxtOPSet_Step(int box, int direction)
{
    QLineEdit* t = TxtOPSet[std::size_t(box)];
    // stepCommonBox works from the text shown, not from the image.
    t->setText(stepCommonBox(box, t->text(), direction));
}

void FrmOpSign::LoadCommonPage()
{
    // DigitDelayBox and AutoResetBox index TxtOPSet.
    const CommonValues v = ::LoadCommonPage(st().MemData);
    TxtOPSet[DigitDelayBox]->setText(v.digitDelay);
    TxtOPSet[AutoResetBox]->setText(v.autoReset);
    CboOPSet->setCurrentIndex(v.deadBeat);
    ChkOPSet->setChecked(v.sideTone);
}

void FrmOpSign::SaveCommonPage()
{
    ::SaveCommonPage(st().MemData, {TxtOPSet[DigitDelayBox]->text(), TxtOPSet[AutoResetBox]->text(),
                                    CboOPSet->currentIndex(), ChkOPSet->isChecked()});
}

// ---- Function Setting and PTT ID pages

void FrmOpSign::addRowControl(const FieldRow& row)
{
    QWidget* w = nullptr;
    // A check box carries its own label. A list gets a separate buddy QLabel in labels_, so
    // labels_ holds list rows only. Neither has a parent until a page's layout takes it.
    if (row.isCheck()) {
        w = new QCheckBox(row.label());
    } else {
        auto* combo = new QComboBox;
        combo->addItems(row.items());
        auto* label = new QLabel(row.label());
        label->setBuddy(combo);
        labels_.insert(row.control, label);
        w = combo;
    }
    w->setObjectName(row.control);
    controls_.insert(row.control, w);
}

QWidget* FrmOpSign::buildFunctionPage()
{
    for (const FieldRow& row : rows_)
        addRowControl(row);
    // A row of label and control; the design's pitch and widths where the layout gives them.
    const auto addRow = [this](QGridLayout* grid, QLabel* label, QWidget* w, int width) {
        // Each call appends one row at the grid's current row count.
        const int r = grid->rowCount();
        grid->addWidget(label, r, 0);
        grid->addWidget(w, r, 1);
        if (width > 0)
            w->setMinimumWidth(twipsX(width));
        // With a pitch, the grid's spacing is dropped and each row is given at least the pitch as
        // height, so rows stand at the design's spacing.
        if (layout_.rowPitch > 0) {
            grid->setVerticalSpacing(0);
            grid->setRowMinimumHeight(r, twipsY(layout_.rowPitch));
        }
    };
    const auto addLists = [this, &addRow](QGridLayout* grid, const QStringList& names, int width) {
        for (const QString& name : names)
            addRow(grid, labels_.value(name), control(name), width);
    };
    auto* page = new QWidget;
    auto* left = new QGridLayout;
    left->setVerticalSpacing(2);
    addLists(left, layout_.leftColumn, layout_.listWidth);
    // The stretch row below the last list keeps the left column packed at the top.
    left->setRowStretch(left->rowCount(), 1);

    auto* vox = new QGroupBox(Txt(T::VOX), page);
    vox->setObjectName(QStringLiteral("Frame3"));
    auto* voxGrid = new QGridLayout(vox);
    addLists(voxGrid, layout_.voxFrame, layout_.frameListWidth);

    auto* power = new QGroupBox(Txt(T::PowerOn), page);
    power->setObjectName(QStringLiteral("Frame4"));
    auto* powerGrid = new QGridLayout(power);
    addLists(powerGrid, layout_.powerFrame, layout_.frameListWidth);
    txtPoweronmsg = codeBox(power, "txtPoweronmsg");
    platform::filterLineEdit(txtPoweronmsg, powerOnMessageAccepts, false, PowerOnMessageLength);
    platform::onFocusIn(txtPoweronmsg, [this](Qt::FocusReason r) { platform::selectAllOf(txtPoweronmsg, r); });
    auto* msgLabel = new QLabel(Txt(T::PowerOnMsg), power);
    msgLabel->setBuddy(txtPoweronmsg);
    addRow(powerGrid, msgLabel, txtPoweronmsg, layout_.frameListWidth);
    // Registered by name, so layout_.enterTo and the tab order can name the message box like any
    // row control.
    controls_.insert(PowerOnMessageBox, txtPoweronmsg);

    auto* right = new QVBoxLayout;
    right->addWidget(vox);
    right->addWidget(power);
    // The check rows stand under the two frames in the right column.
    for (const QString& name : layout_.checks)
        right->addWidget(control(name));
    right->addStretch();

    auto* h = new QHBoxLayout(page);
    h->addLayout(left);
    h->addSpacing(twipsX(240));
    h->addLayout(right, 1);
    return page;
}

QWidget* FrmOpSign::buildPttIdPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (const QString& name : layout_.pttPage) {
        const int r = grid->rowCount();
        if (QLabel* label = labels_.value(name))
            grid->addWidget(label, r, 0);
        // A row with a label puts it in column 0 and the control in column 1. A check row has no
        // label, so its box spans both columns from column 0.
        grid->addWidget(control(name), r, labels_.contains(name) ? 1 : 0, 1, labels_.contains(name) ? 1 : 2);
    }
    TxtPtt1 = codeBox(page, "TxtPtt1");
    TxtPtt2 = codeBox(page, "TxtPtt2");
    const QString texts[] = {Txt(T::BOT), Txt(T::EOT)};
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = i == 0 ? TxtPtt1 : TxtPtt2;
        const int r = grid->rowCount();
        auto* label = new QLabel(texts[i], page);
        label->setBuddy(box);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
        platform::onFocusIn(box, [box](Qt::FocusReason reason) { platform::selectAllOf(box, reason); });
        // Both filters stay with the box; the PTT ID type picks one.
        for (int type : {PttIdMsk, PttIdDtmf}) {
            const auto accepts = [i, type](QChar c) { return i == 0 ? pttBotAccepts(type, c) : pttEotAccepts(type, c); };
            auto* filter = new platform::CharFilter(accepts, true, i == 0 ? pttBotLength(type) : pttEotLength(type),
                                                    platform::FilterMode::Clean, box);
            filter->setObjectName(QStringLiteral("type%1").arg(type));
        }
    }
    platform::enterMovesOn(TxtPtt1);
    // Enter in the second code box goes on to Save.
    platform::enterMovesOn(TxtPtt2, CmdOps[SaveButton]);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

void FrmOpSign::setUpRowKeys()
{
    // The Enter is consumed once the focus has moved, or the dialog would press the button
    // that now has it.
    for (const FieldRow& row : rows_) {
        QWidget* w = control(row.control);
        const QString target = layout_.enterTo.value(row.control);
        platform::enterMovesTo(w, [this, target] { return enterTarget(target); }, Qt::TabFocusReason);
    }
    // Enter in the message box moves to its own target, and is consumed even when no target is
    // found.
    platform::handleEditKeys(txtPoweronmsg, {[this] {
                                                 if (QWidget* t = enterTarget(layout_.enterTo.value(PowerOnMessageBox)))
                                                     t->setFocus(Qt::TabFocusReason);
                                                 return true;
                                             },
                                             {}, {}, {}});
    // Typed characters would pick a message mode by the list's keyboard search.
    platform::onKeyPress(list(fn::MsgMode), [](const QKeyEvent* k) {
        const QString t = k->text();
        // Keys without text, such as the arrows, and Ctrl or Alt combinations, still reach the
        // list.
        return !t.isEmpty() && t.front().isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    });
    // activated fires only on the user's choice, not on setCurrentIndex. Loading therefore goes
    // through selectInCode, which runs these handlers itself.
    connect(list(fn::MsgMode), &QComboBox::activated, this, [this] { cboMsgMode_Click(); });
    connect(list(fn::PttIdType), &QComboBox::activated, this, [this] { CboPttID_Click(); });
}

// The tree, then each page's controls top to bottom (the Function Setting page in its
// layout's order), then the buttons; Enter's Tab follows it.
void FrmOpSign::setTabOrders()
{
    QList<QWidget*> order{TreeOPS};
    for (const FeaturePage& p : pages_)
        if (p.tabOrder)
            order << p.tabOrder();
    // Whatever the page order, the chain ends at Save, Reset and Close.
    order << CmdOps[0] << CmdOps[1] << CmdOps[2];
    // Each widget is linked to the next, from the tree through to Close.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FrmOpSign::LoadFunctionPage()
{
    const FunctionValues v = ::LoadFunctionPage(st().MemData, rows_);
    for (const FieldRow& row : rows_) {
        // A row missing from choices reads as 0: unchecked, or the first item.
        const int value = v.choices.value(row.control);
        if (QCheckBox* c = check(row.control))
            c->setChecked(value != 0);
        else if (row.control != fn::MsgMode && row.control != fn::PttIdType)
            list(row.control)->setCurrentIndex(value);
    }
    // The handlers run here: the message box is enabled and refilled, and the code boxes get the
    // type's filter and are cleared. So the codes and the message must be set after this, as they
    // are.
    platform::selectInCode(list(fn::MsgMode), v.choices.value(fn::MsgMode), [this] { cboMsgMode_Click(); });
    platform::selectInCode(list(fn::PttIdType), v.choices.value(fn::PttIdType), [this] { CboPttID_Click(); });
    TxtPtt1->setText(v.codes.bot);
    TxtPtt2->setText(v.codes.eot);
    txtPoweronmsg->setText(v.message);
}

void FrmOpSign::SaveFunctionPage()
{
    FunctionValues v;
    for (const FieldRow& row : rows_) {
        // All rows are saved, the message mode and PTT ID type lists included, by their index.
        if (QCheckBox* c = check(row.control))
            v.choices.insert(row.control, c->isChecked() ? 1 : 0);
        else
            v.choices.insert(row.control, list(row.control)->currentIndex());
    }
    v.codes = {TxtPtt1->text(), TxtPtt2->text()};
    v.message = txtPoweronmsg->text();
    ::SaveFunctionPage(st().MemData, rows_, v);
    // The host's Manual state follows the check box just saved.
    host_.setManualChecked(check(fn::Manual)->isChecked());
}

// MSG lets the message be edited, refilled from the image: what was typed since is dropped.
void FrmOpSign::cboMsgMode_Click()
{
    const bool msg = list(fn::MsgMode)->currentIndex() == MsgModeMsg;
    showEnabled(txtPoweronmsg, msg);
    if (msg)
        txtPoweronmsg->setText(powerOnMessage(st().MemData));
}

// A new type empties both codes; the image changes only on Save.
void FrmOpSign::CboPttID_Click()
{
    // With no item chosen, the index is -1 and the filters are left unchanged.
    const int type = list(fn::PttIdType)->currentIndex();
    if (type < 0)
        return;
    for (QLineEdit* box : {TxtPtt1, TxtPtt2}) {
        // The list index is used as the type: filters exist for PttIdMsk and PttIdDtmf.
        auto* filter = box->findChild<platform::CharFilter*>(QStringLiteral("type%1").arg(type));
        box->setValidator(filter);
        // The box's length limit follows the chosen type's code length.
        box->setMaxLength(filter->maxLength());
        box->clear();
    }
}
