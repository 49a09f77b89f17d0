#include "factory/frmadv.h"

#include "image/state.h"
#include "image/tuningpages.h"
#include "link/frmadvclone.h"
#include "platform/dialogsetup.h"
#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/prompts.h"
#include "platform/screenplace.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <cmath>
#include <utility>

using platform::Answer;

namespace {

enum class Action { None, Read, Write, Close, Apply };

Action actionOf(int index)
{
    switch (index) {
    case 0: case 4: case 6: case 8: case 10: case 12: return Action::Read;
    case 1: case 5: case 7: case 9: case 11: case 13: return Action::Write;
    case 2: return Action::Close;
    case 3: case 14: case 15: case 16: case 17: case 18: return Action::Apply;
    default: return Action::None;
    }
}

int captionOf(Action a)
{
    switch (a) {
    case Action::Read: return T::Read1526;
    case Action::Write: return T::Write1527;
    case Action::Apply: return T::Apply;
    case Action::Close: return T::Close;
    case Action::None: break;
    }
    return 0;
}

constexpr int DesignWidth = 11745;
constexpr int DesignHeight = 7140;
// The splitter keeps this far from either edge of the window.
constexpr int SplitMargin = 2060;

QGroupBox* frame(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* f = new QGroupBox(caption, parent);
    QFont bold = f->font();
    bold.setBold(true);
    f->setFont(bold);
    f->setGeometry(place);
    return f;
}

const FactoryProfile& profile()
{
    return st().profile->factory;
}

// The node of a page, the one the page switch selects for it.
QString nodeOf(frmAdv::Page page)
{
    switch (page.kind()) {
    case frmAdv::PageKind::FreqSet: return QStringLiteral("A");
    case frmAdv::PageKind::Analogue: return QStringLiteral("C");
    case frmAdv::PageKind::Tuning: break;
    }
    return QStringLiteral("B%1").arg(page.band());
}

bool leftButton(const QEvent* e, QEvent::Type type)
{
    return e->type() == type && static_cast<const QMouseEvent*>(e)->button() == Qt::LeftButton;
}

}  // namespace

frmAdv::frmAdv(QWidget* owner) : QDialog(owner)
{
    platform::setUpFixedDialog(this, Txt(T::Advanded), st().profile->icon);
    setFixedSize(twipsX(DesignWidth), twipsY(DesignHeight));
    // Esc would drop every edit not yet applied; only Close and the close box end the window.
    platform::keepOpenOnEscape(this);
    platform::centreOnFirstShow(this);

    PicTree = new QWidget(this);
    PicTree->setGeometry(twipsRect(0, 0, 2055, 6255));
    TreeAdv = new QTreeWidget(PicTree);
    TreeAdv->setHeaderHidden(true);
    // Whole node texts in the narrow pane: a small indent, and a scroll bar rather than "...".
    TreeAdv->setIndentation(twipsX(180));
    TreeAdv->setTextElideMode(Qt::ElideNone);
    TreeAdv->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeAdv->header()->setStretchLastSection(false);
    TreeAdv->setGeometry(PicTree->rect());
    PicTree->installEventFilter(this);

    PicSet = new QWidget(this);
    PicSet->setGeometry(twipsRect(2100, -120, 9615, 6375));
    fraFreq = frame(PicSet, Txt(T::FreqSet), twipsRect(120, 120, 9375, 6135));
    fraFreq->installEventFilter(this);
    fraAnalogue = frame(PicSet, QStringLiteral("Analogue Setting Gain"), twipsRect(120, 120, 9375, 6135));
    PicDev = new QWidget(this);
    const QRect area = profile().tuningArea;
    PicDev->setGeometry(twipsRect(area));
    tuning_ = st().profile->tuningLayout(freqLimits());
    // A page has a frame when a node of the tree shows it.
    for (const FactoryNode& n : profile().tree) {
        const std::size_t i = std::size_t(n.band);
        if (n.band >= 0 && i < tuning_.pages.size() && i < Frame1.size() && !Frame1[i])
            Frame1[i] = frame(PicDev, pageCaption(tuning_.pages[i]), twipsRect(120, 0, 9375, 6135));
    }

    // Over the edges of both panes; moving it moves the panes' edges.
    ImgSplit = new QWidget(this);
    ImgSplit->setGeometry(twipsRect(splitLeft_, 0, 120, 6255));
    ImgSplit->setCursor(Qt::SizeHorCursor);
    ImgSplit->setMouseTracking(true);
    ImgSplit->installEventFilter(this);

    label2_ = new QLabel(this);
    label2_->setGeometry(twipsRect(profile().label2Left, 6480, 2295, 375));
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setAutoFillBackground(true);
    QPalette pal = label2_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::red);
    label2_->setPalette(pal);
    QFont big = label2_->font();
    big.setPointSize(18);
    label2_->setFont(big);
    label2_->hide();

    buildButtons();
    buildTree();
    buildFreqSetPage();
    buildAnalogPage();
    makeTuningPages();

    fitTreePane();

    selectNode(QStringLiteral("A"));
    TreeAdv_NodeClick();
    RefreshAdvAll();
}

void frmAdv::fitTreePane()
{
    // The longest node at the desktop's font can be wider than the design's pane: the splitter
    // starts where the whole text fits, and the window widens by as much.
    TreeAdv->header()->resizeSections(QHeaderView::ResizeToContents);
    const int need = TreeAdv->header()->sectionSize(0) + 2 * TreeAdv->frameWidth();
    if (need <= PicTree->width())
        return;
    const int before = twipsX(splitLeft_);
    splitLeft_ = int(std::ceil(need / pixelsPerTwipX()));
    ImgSplit->move(twipsX(splitLeft_), ImgSplit->y());
    ImgSplit_MouseMove(0);
    setFixedSize(width() + twipsX(splitLeft_) - before, height());
}

frmAdv::~frmAdv() = default;

void frmAdv::buildButtons()
{
    for (const FactoryButton& b : profile().buttons) {
        QWidget* parent = this;
        if (b.page == QLatin1String("A"))
            parent = fraFreq;
        else if (b.page.startsWith(QLatin1Char('B')))
            parent = Frame1.at(std::size_t(b.page.mid(1).toInt()));
        if (!parent)
            continue;
        auto* button = new QPushButton(Txt(captionOf(actionOf(b.index))), parent);
        button->setGeometry(twipsRect(b.left, b.top, 1575, 375));
        button->setVisible(b.shown);
        // Enter meant for an editor presses no button; Enter on a button presses it.
        platform::enterPressesButton(button);
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { CmdAdv_Click(index); });
        cmdAdv_.at(std::size_t(b.index)) = button;
    }
}

void frmAdv::buildTree()
{
    for (const FactoryNode& n : profile().tree) {
        QString text = n.text ? Txt(n.text) : n.fixedText;
        if (n.band >= 0 && std::size_t(n.band) < Frame1.size() && Frame1[std::size_t(n.band)])
            text += Frame1[std::size_t(n.band)]->title();
        QTreeWidgetItem* parent = n.parent.isEmpty() ? nullptr : node(n.parent);
        auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(TreeAdv, {text});
        item->setData(0, Qt::UserRole, n.key);
    }
    TreeAdv->expandAll();

    // The switch may select another node, which keeps the selection.
    platform::onNodeClick(TreeAdv, [this] { TreeAdv_NodeClick(); }, platform::NodeClickRun::Queued);
}

QTreeWidgetItem* frmAdv::node(const QString& key) const
{
    for (QTreeWidgetItemIterator it(TreeAdv); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

void frmAdv::selectNode(const QString& key)
{
    QTreeWidgetItem* item = node(key);
    if (!item)
        return;
    const QSignalBlocker block(TreeAdv);
    TreeAdv->setCurrentItem(item);
}

QPushButton* frmAdv::CmdAdv(int index)
{
    return index >= 0 && index < int(cmdAdv_.size()) ? cmdAdv_.at(std::size_t(index)) : nullptr;
}

void frmAdv::TreeAdv_NodeClick()
{
    const QTreeWidgetItem* item = TreeAdv->currentItem();
    const QString key = item ? item->data(0, Qt::UserRole).toString() : QString();
    Page page = Page::freqSet();
    if (key == QLatin1String("C")) {
        page = Page::analogue();
    } else if (key == QLatin1String("B")) {
        page = Page::tuning(1);
        selectNode(QStringLiteral("B1"));
    } else if (key.size() == 2 && key[0] == QLatin1Char('B') && key[1] >= QLatin1Char('0') && key[1] <= QLatin1Char('3')) {
        page = Page::tuning(key[1].digitValue());
    } else {
        selectNode(QStringLiteral("A"));
    }
    // The prompt is about the page being left. Cancel stays on it, so its edits are only ever
    // applied in the layout they were made in, and never by an answer given on another page.
    const QPointer<frmAdv> self(this);
    const bool leave = AskSaveAdv();
    if (!self)
        return;
    if (!leave) {
        selectNode(nodeOf(pageShown_));
        return;
    }
    if (page.kind() == PageKind::Tuning && profile().reloadTuningOnOpen) {
        BuildTuningPages();
        RefreshDevDatas();
    }
    showPage(page);
}

void frmAdv::showPage(Page page)
{
    pageShown_ = page;
    const bool onSet = page.kind() != PageKind::Tuning;
    PicSet->setVisible(onSet);
    PicDev->setVisible(!onSet);
    fraFreq->setVisible(page.kind() == PageKind::FreqSet);
    fraAnalogue->setVisible(page.kind() == PageKind::Analogue);
    for (std::size_t i = 0; i < Frame1.size(); ++i)
        if (Frame1[i])
            Frame1[i]->setVisible(page == Page::tuning(int(i)));
}

void frmAdv::RefreshAdvAll()
{
    RefreshFreqSet();
    RefreshAnalogSet();
    RefreshDevDatas();
    unapplied_.reset();
}

bool frmAdv::AskSaveAdv()
{
    if (!unapplied_)
        return true;
    // An apply now would change the image under the transfer moving it, and File New would
    // renew it: nothing is applied, and the edits stay on the page for an apply afterwards.
    if (transferRunning())
        return false;
    const Page page = *std::exchange(unapplied_, std::nullopt);
    const Answer a = platform::msgBox(Txt(T::DataHasBeenChangedSave), platform::Buttons::YesNoCancel, platform::Icon::Question,
                                      st().profile->product);
    if (a == Answer::Cancel) {
        unapplied_ = page;
        return false;
    }
    const PageKind kind = page.kind();
    if (a == Answer::Yes) {
        if (kind == PageKind::FreqSet)
            ApplyFreqSet();
        else if (kind == PageKind::Analogue)
            ApplyAnalogSet();
        else
            ApplyDevDatas();
    } else if (kind == PageKind::FreqSet) {
        RefreshFreqSet();
        fraFreq->raise();
    } else if (kind == PageKind::Analogue) {
        RefreshAnalogSet();
    } else {
        RefreshDevDatas();
    }
    return true;
}

void frmAdv::pageEdited(PageKind kind)
{
    if (kind == pageShown_.kind())
        unapplied_ = pageShown_;
}

void frmAdv::pageSettled(PageKind kind)
{
    if (unapplied_ && unapplied_->kind() == kind)
        unapplied_.reset();
}

void frmAdv::CommitAdvEdit()
{
    TxtFreqSet_Validate();
    TxtTun_Validate();
    TxtTun2_Validate();
}

bool frmAdv::transferRunning() const
{
    const frmAdvClone* w = frmAdvClone::loaded();
    return w && w->parent() == this;
}

void frmAdv::CmdAdv_Click(int index)
{
    // An access key presses a button without giving it the focus: the box or cell being typed
    // in is left here, so its commit runs before the button acts, as after a click.
    if (QPushButton* b = CmdAdv(index); b && b->isVisible() && !b->hasFocus())
        b->setFocus(Qt::ShortcutFocusReason);
    CommitAdvEdit();
    const Action action = actionOf(index);
    switch (action) {
    case Action::Read:
    case Action::Write: {
        // One transfer at a time: a second start would take over the running one's port.
        if (transferRunning())
            return;
        if (action == Action::Write) {
            // Cancel starts no write: the page's edits are neither applied nor sent.
            const QPointer<frmAdv> self(this);
            if (!AskSaveAdv() || !self)
                return;
        }
        showNotice(Txt(action == Action::Read ? T::NowReading : T::NowWritting));
        for (int i = 0; i < 4; ++i)
            if (QPushButton* b = CmdAdv(i))
                b->setEnabled(false);
        const bool limits = pageShown_.kind() == PageKind::FreqSet;
        cloneTunStatus_ = uint8_t(action == Action::Read ? (limits ? 0 : 2) : (limits ? 1 : 3));
        StartAdvTransfer(*this);
        return;
    }
    case Action::Close:
        close();
        return;
    case Action::Apply:
        AskSaveAdv();
        return;
    case Action::None:
        return;
    }
}

void frmAdv::showNotice(const QString& text)
{
    label2_->setText(text);
    // The 18-point text can be wider than the design's label in the desktop's font: the label
    // grows about its centre rather than cut the text.
    const QRect design = twipsRect(profile().label2Left, 6480, 2295, 375);
    QRect r = design;
    r.setWidth(std::max(design.width(), label2_->sizeHint().width()));
    r.setHeight(std::max(design.height(), label2_->sizeHint().height()));
    r.moveCenter(design.center());
    label2_->setGeometry(r);
    label2_->show();
}

void frmAdv::ImgSplit_MouseMove(int x)
{
    if (SplitDragging) {
        const int width = qRound(this->width() / pixelsPerTwipX());
        int left = splitLeft_ + qRound(x / pixelsPerTwipX());
        if (left < SplitMargin)
            left = SplitMargin;
        else if (left >= width - SplitMargin)
            left = width - SplitMargin;
        splitLeft_ = left;
        ImgSplit->move(twipsX(splitLeft_), ImgSplit->y());
    }
    // The panes follow the splitter on every move over it; they are moved, not resized.
    PicTree->resize(twipsX(splitLeft_), PicTree->height());
    PicDev->move(twipsX(splitLeft_ + 60), PicDev->y());
    PicSet->move(twipsX(splitLeft_ + 60), PicSet->y());
}

void frmAdv::mouseReleaseEvent(QMouseEvent* event)
{
    if (leftButton(event, QEvent::MouseButtonRelease))
        CommitAdvEdit();
    QDialog::mouseReleaseEvent(event);
}

bool frmAdv::eventFilter(QObject* watched, QEvent* event)
{
    if (tuningEvent(watched, event))
        return true;
    const auto type = event->type();
    if (watched == ImgSplit) {
        if (leftButton(event, QEvent::MouseButtonPress))
            SplitDragging = true;
        else if (leftButton(event, QEvent::MouseButtonRelease))
            SplitDragging = false;
        else if (type == QEvent::MouseMove)
            ImgSplit_MouseMove(qRound(static_cast<QMouseEvent*>(event)->position().x()));
    } else if (watched == PicTree && type == QEvent::Resize) {
        TreeAdv->setGeometry(PicTree->contentsRect());
    } else if (watched == fraFreq && leftButton(event, QEvent::MouseButtonRelease)) {
        CommitAdvEdit();
    }
    return QDialog::eventFilter(watched, event);
}
