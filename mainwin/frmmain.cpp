/*
 * Builds and runs the program's main window. The constructor creates the menus, the toolbar, the
 * clock status bar and the panes, and then registers the window as the main host and as the prompt
 * parent. Form_Load must run afterwards: it fills the area editors and grids from the shared state
 * st(), lays out the splitters and loads the data. Menu, toolbar and option-button clicks are
 * routed to commands, and an event filter keeps the overlay panel PicGUI sized over the grids. It
 * also forwards toolbar and status-bar mouse gestures. On close, unsaved edits are offered for
 * saving, and the language is written out only when the close is accepted.
 */
#include "mainwin/frmmain.h"

#include "image/areas.h"
#include "image/channels.h"
#include "image/manualflag.h"
#include "image/panelfields.h"
#include "image/state.h"
#include "image/tones.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/languagesetting.h"
#include "mainwin/toolbaricons.h"
#include "platform/dialogprompts.h"
#include "platform/help.h"
#include "platform/prompts.h"
#include "platform/screenplace.h"
#include "platform/twips.h"
#include "platform/windowicon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Design size of the window in twips.
constexpr int DesignWidth = 13350;
constexpr int DesignHeight = 8790;

// Adds a menu item with an empty caption and gives it an object name. In this file only Insert and
// Optional Features get caption text. The shortcut is set only when one is given.
QAction* entry(QMenu* menu, const char* name, QKeySequence shortcut = {})
{
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    return a;
}

QAction* separator(QMenu* menu, const char* name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Adds a top-level menu with an empty title; both the menu and its menu-bar action carry the same
// object name.
QMenu* menu(QMenuBar* bar, const char* name)
{
    QMenu* m = bar->addMenu(QString());
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

}  // namespace

// The build order matters. buildPanes connects the OptModel buttons that buildToolbar creates.
// InitLayout, run later from Form_Load, reads the toolbar and status bar sizes.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent), files_(*this)
{
    setObjectName(QStringLiteral("frmMain"));
    platform::setProgramIcon(this, st().profile->icon);
    platform::centreOnFirstShow(this);
    resize(twipsX(DesignWidth), twipsY(DesignHeight));
    buildMenus();
    buildToolbar();
    buildStatusBar();
    buildPanes();

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [] { platform::showHelp(); });

    // Registers this window as the main host; the destructor unregisters it only if it still holds
    // that role.
    setMainHost(this);
    platform::setPromptParent(this);
}

frmMain::~frmMain()
{
    if (mainHost() == this)
        setMainHost(nullptr);
}

void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    mnuFile = menu(bar, "mnuFile");
    mnuFile_New = entry(mnuFile, "mnuFile_New", ctrl(Qt::Key_N));
    mnuFile_Open = entry(mnuFile, "mnuFile_Open", ctrl(Qt::Key_O));
    mnuFile_Save = entry(mnuFile, "mnuFile_Save", ctrl(Qt::Key_S));
    // Each Ctrl shortcut is attached to its action, so it works even when the menu is closed.
    mnuFile_SaveAs = entry(mnuFile, "mnuFile_SaveAs", ctrl(Qt::Key_A));
    separator(mnuFile, "mnuFile_Bar1");
    mnuFile_Exit = entry(mnuFile, "mnuFile_Exit", ctrl(Qt::Key_X));

    mnuModel = menu(bar, "mnuModel");
    mnuModel_Info = entry(mnuModel, "mnuModel_Info", ctrl(Qt::Key_M));
    // The Model menu is built but hidden.
    mnuModel->menuAction()->setVisible(false);

    mnuEdit = menu(bar, "mnuEdit");
    mnuEdit_Copy = entry(mnuEdit, "mnuEdit_Copy", ctrl(Qt::Key_C));
    mnuEdit_Paste = entry(mnuEdit, "mnuEdit_Paste", ctrl(Qt::Key_V));
    mnuEdit_Bar2 = separator(mnuEdit, "mnuEdit_Bar2");
    // The separator and the Insert item in the Edit menu start hidden.
    mnuEdit_Bar2->setVisible(false);
    mnuEdit_Clear = entry(mnuEdit, "mnuEdit_Clear", ctrl(Qt::Key_D));
    mnuEdit_Delete = entry(mnuEdit, "mnuEdit_Delete");
    mnuEdit_Insert = entry(mnuEdit, "mnuEdit_Insert", ctrl(Qt::Key_I));
    mnuEdit_Insert->setText(QStringLiteral("&Insert"));
    mnuEdit_Insert->setVisible(false);

    mnuProgram = menu(bar, "mnuProgram");
    mnuProgram_OptFeatures = entry(mnuProgram, "mnuProgram_OptFeatures");
    mnuProgram_OptFeatures->setText(QStringLiteral("Optional &Features"));
    // Optional Features, Key Assign, Debug and Deviation start hidden; Advanced is hidden later by
    // Form_Load.
    mnuProgram_OptFeatures->setVisible(false);
    mnuProgram_OPSign = entry(mnuProgram, "mnuProgram_OPSign");
    mnuProgram_KeyAssign = entry(mnuProgram, "mnuProgram_KeyAssign");
    mnuProgram_KeyAssign->setVisible(false);
    mnuProgram_Debug = entry(mnuProgram, "mnuProgram_Debug");
    mnuProgram_Debug->setVisible(false);
    mnuProgram_Advanced = entry(mnuProgram, "mnuProgram_Advanced");
    mnuProgram_Deviation = entry(mnuProgram, "mnuProgram_Deviation");
    mnuProgram_Deviation->setVisible(false);
    separator(mnuProgram, "mnuProgram_Bar1");
    mnuProgram_ANI = entry(mnuProgram, "mnuProgram_ANI");
    separator(mnuProgram, "mnuProgram_Bar2");
    mnuProgram_EmbMsg = entry(mnuProgram, "mnuProgram_EmbMsg");

    mnuTransfer = menu(bar, "mnuTransfer");
    mnuTransfer_Read = entry(mnuTransfer, "mnuTransfer_Read", ctrl(Qt::Key_R));
    mnuTransfer_Write = entry(mnuTransfer, "mnuTransfer_Write", ctrl(Qt::Key_W));

    mnuSet = menu(bar, "mnuSet");
    mnuSet_GUI = entry(mnuSet, "mnuSet_GUI");
    mnuSet_GUI->setCheckable(true);
    mnuSet_SingleClick = entry(mnuSet, "mnuSet_SingleClick");
    mnuSet_SingleClick->setCheckable(true);
    mnuSet_Manual = entry(mnuSet, "mnuSet_Manual");
    mnuSet_Manual->setCheckable(true);
    separator(mnuSet, "mnuSet_Bar");
    mnuSet_COM = entry(mnuSet, "mnuSet_COM");

    // The language choices form their own top-level menu, with two checkable entries.
    mnuSet_Lan = menu(bar, "mnuSet_Lan");
    mnuSet_LanE = entry(mnuSet_Lan, "mnuSet_LanE");
    mnuSet_LanE->setCheckable(true);
    mnuSet_LanC = entry(mnuSet_Lan, "mnuSet_LanC");
    mnuSet_LanC->setCheckable(true);

    mnuView = menu(bar, "mnuView");
    mnuView_Status = entry(mnuView, "mnuView_Status");
    mnuView_Status->setCheckable(true);
    mnuView_Buttons = entry(mnuView, "mnuView_Buttons");
    mnuView_Buttons->setCheckable(true);
    mnuView_Columns = entry(mnuView, "mnuView_Columns");

    mnuHelp = menu(bar, "mnuHelp");
    mnuHelp_About = entry(mnuHelp, "mnuHelp_About");

    // The check marks are the program's to set: a click runs the command, which sets them.
    const auto on = [this](QAction* a, MenuCommand command) {
        connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
    };
    on(mnuFile_New, MenuCommand::New);
    on(mnuFile_Open, MenuCommand::Open);
    on(mnuFile_Save, MenuCommand::Save);
    on(mnuFile_SaveAs, MenuCommand::SaveAs);
    on(mnuFile_Exit, MenuCommand::Exit);
    on(mnuEdit_Copy, MenuCommand::Copy);
    on(mnuEdit_Paste, MenuCommand::Paste);
    on(mnuEdit_Clear, MenuCommand::Clear);
    on(mnuEdit_Delete, MenuCommand::Delete);
    on(mnuProgram_OPSign, MenuCommand::OPSign);
    on(mnuProgram_Advanced, MenuCommand::Advanced);
    on(mnuProgram_ANI, MenuCommand::ANI);
    on(mnuProgram_EmbMsg, MenuCommand::EmbMsg);
    on(mnuTransfer_Read, MenuCommand::Read);
    on(mnuTransfer_Write, MenuCommand::Write);
    on(mnuSet_GUI, MenuCommand::GUI);
    on(mnuSet_SingleClick, MenuCommand::SingleClick);
    on(mnuSet_Manual, MenuCommand::Manual);
    on(mnuSet_COM, MenuCommand::COM);
    on(mnuSet_LanE, MenuCommand::LanE);
    on(mnuSet_LanC, MenuCommand::LanC);
    on(mnuView_Status, MenuCommand::Status);
    on(mnuView_Buttons, MenuCommand::Buttons);
    on(mnuView_Columns, MenuCommand::Columns);
    on(mnuHelp_About, MenuCommand::About);
}

void frmMain::buildToolbar()
{
    tlbActions = addToolBar(QString());
    tlbActions->setObjectName(QStringLiteral("tlbActions"));
    tlbActions->setMovable(false);
    tlbActions->setFloatable(false);
    tlbActions->setIconSize(QSize(16, 16));
    // A right click here belongs to the hidden gesture, not to a toolbar menu.
    tlbActions->setContextMenuPolicy(Qt::PreventContextMenu);
    tlbActions->toggleViewAction()->setVisible(false);
    tlbActions->installEventFilter(this);

    // Each null entry becomes a separator. Separators also go into tlbOrder_, so positions in
    // tlbButtonAt count them: New is 1, Open 2, Save 3 and the first separator 4.
    static const char* const keys[] = {"New",    "Open",     "Save",   nullptr,  "Copy", "Paste",
                                       "Clear",  nullptr,    "MoveUp", "MoveDown", "Insert",
                                       "Delete", nullptr,    "Read",   "Write",  nullptr, "About"};
    for (const char* k : keys) {
        if (!k) {
            tlbOrder_ << tlbActions->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(k);
        QAction* a = tlbActions->addAction(toolbarIcon(key), QString());
        a->setObjectName(QStringLiteral("tlb") + key);
        a->setData(key);
        // The key is captured by value, so every button reports its own key to
        // tlbActions_ButtonClick.
        connect(a, &QAction::triggered, this, [this, key] { tlbActions_ButtonClick(key); });
        tlbButtons_.insert(key, a);
        tlbOrder_ << a;
        // Filtering each button's widget lets eventFilter see mouse releases on the buttons as
        // well as on the bar.
        if (QWidget* w = tlbActions->widgetForAction(a))
            w->installEventFilter(this);
    }

    // The model option buttons sit at the far end of the toolbar.
    auto* spacer = new QWidget(tlbActions);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tlbActions->addWidget(spacer);
    auto* frame = new QWidget(tlbActions);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 0, 8, 0);
    LblModel = new QLabel(frame);
    LblModel->setObjectName(QStringLiteral("LblModel"));
    row->addWidget(LblModel);
    static const char* const designCaptions[] = {"Simple", "DTMF", "2T/5T"};
    for (int i = 0; i < 3; ++i) {
        OptModel[std::size_t(i)] = new QRadioButton(QString::fromLatin1(designCaptions[i]), frame);
        OptModel[std::size_t(i)]->setObjectName(QStringLiteral("OptModel%1").arg(i));
        row->addWidget(OptModel[std::size_t(i)]);
        // Each option button reports its index, which OptModel_Click turns into the SignalMode
        // character.
        connect(OptModel[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { OptModel_Click(i); });
    }
    // The third option (2T/5T) is shown only when the profile has twoToneMode.
    OptModel[2]->setVisible(st().profile->twoToneMode);
    tlbActions->addWidget(frame);
}

void frmMain::buildStatusBar()
{
    staDateTime = statusBar();
    staDateTime->setObjectName(QStringLiteral("staDateTime"));
    staDateTime->installEventFilter(this);
    const std::pair<const char*, int> panels[] = {
        {"Date", twipsX(1200)}, {"Time", twipsX(1000)}, {"ComStatus", twipsX(3000)}};
    for (const auto& [key, width] : panels) {
        auto* l = new QLabel(staDateTime);
        l->setObjectName(QString::fromLatin1(key));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // At least the design width; wider when a long date needs it.
        l->setMinimumWidth(width);
        // The status bar itself takes the clicks, for the debug gesture.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        staDateTime->addWidget(l);
        staPanels_.insert(QString::fromLatin1(key), l);
    }
    // The first call fills the date and time at once; otherwise the panels would stay blank until
    // the first tick one second later.
    updateDateTime();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &frmMain::updateDateTime);
    clock->start(1000);
}

void frmMain::updateDateTime()
{
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    // Both values use the system locale's short format, so the text length depends on the locale,
    // which is why the widths are only minimums.
    staPanels_.value(QStringLiteral("Date"))->setText(locale.toString(now.date(), QLocale::ShortFormat));
    staPanels_.value(QStringLiteral("Time"))->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

// An area's grid and its editors on a page of their own.
QWidget* frmMain::buildArea(int area)
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    // On a tab the grid keeps a margin; alone it fills the grid area.
    const int margin = SSTab1 ? 2 : 0;
    l->setContentsMargins(margin, margin, margin, margin);
    // The ChannelArea is parented to the page, and its order in areas_ matches the area index used
    // by channelArea.
    areas_.push_back(new ChannelArea(area, *this, page));
    return page;
}

void frmMain::buildPanes()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setCentralWidget(Picture1);
    auto* outer = new QVBoxLayout(Picture1);
    outer->setContentsMargins(0, 0, 0, 0);

    ImgSplit0 = new QSplitter(Qt::Horizontal, Picture1);
    ImgSplit0->setObjectName(QStringLiteral("ImgSplit0"));
    ImgSplit0->setHandleWidth(twipsX(90));
    outer->addWidget(ImgSplit0);

    PicButtons = new QWidget(ImgSplit0);
    PicButtons->setObjectName(QStringLiteral("PicButtons"));
    auto* buttons = new QVBoxLayout(PicButtons);
    // There are five channel command buttons, and each passes its index 0 to 4 to
    // runChannelCommand.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(PicButtons);
        b->setObjectName(QStringLiteral("CmdButtons%1").arg(i));
        b->setAutoDefault(false);
        b->setMinimumHeight(twipsY(450));
        connect(b, &QPushButton::clicked, this, [this, i] { runChannelCommand(i); });
        CmdButtons[std::size_t(i)] = b;
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    ImgSplit1 = new QSplitter(Qt::Vertical, ImgSplit0);
    ImgSplit1->setObjectName(QStringLiteral("ImgSplit1"));
    ImgSplit1->setHandleWidth(twipsY(90));

    picMain = new QWidget(ImgSplit1);
    picMain->setObjectName(QStringLiteral("picMain"));
    auto* mainLayout = new QVBoxLayout(picMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    // Tabs are used only when there is more than one area, and each tab is labelled with its area
    // letter.
    if (areaCount() > 1) {
        SSTab1 = new QTabWidget(picMain);
        SSTab1->setObjectName(QStringLiteral("SSTab1"));
        mainLayout->addWidget(SSTab1);
        for (int area = 0; area < areaCount(); ++area)
            SSTab1->addTab(buildArea(area), areaLetter(area));
        connect(SSTab1, &QTabWidget::currentChanged, this, &frmMain::SSTab1_Click);
    } else {
        mainLayout->addWidget(buildArea(0));
    }
    // Area 0 always exists, because buildArea(0) runs on both branches. These fields therefore
    // always point at area A's widgets, whichever tab is shown.
    ChannelGrid = areas_[0]->grid;
    txtMemChannel = areas_[0]->text;
    cboQtDqt = areas_[0]->tone;
    cboPowerScan = areas_[0]->list;

    PicStatus = new QWidget(ImgSplit1);
    PicStatus->setObjectName(QStringLiteral("PicStatus"));
    auto* statusLayout = new QVBoxLayout(PicStatus);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    TxtStatus = new QPlainTextEdit(PicStatus);
    TxtStatus->setObjectName(QStringLiteral("TxtStatus"));
    TxtStatus->setFrameStyle(QFrame::NoFrame);
    TxtStatus->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtStatus->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    statusLayout->addWidget(TxtStatus);

    // Both splits keep their positions when the window is resized: the grids and the status
    // box take the change.
    ImgSplit0->setStretchFactor(0, 0);
    ImgSplit0->setStretchFactor(1, 1);
    ImgSplit1->setStretchFactor(0, 0);
    ImgSplit1->setStretchFactor(1, 1);

    // PicGUI is a direct child of Picture1 rather than of a splitter, so it can lie over both
    // panes; placePanel sets its geometry.
    PicGUI = new ChannelPanel(*this, Picture1);
    PicGUI->setObjectName(QStringLiteral("PicGUI"));
    PicGUI->hide();
    for (QRadioButton* b : OptModel)
        connect(b, &QRadioButton::clicked, PicGUI, &ChannelPanel::OptModel_MouseUp);
    Picture1->installEventFilter(this);
    picMain->installEventFilter(this);
    // Dragging either splitter changes where the grid area ends, so the panel is placed again.
    connect(ImgSplit0, &QSplitter::splitterMoved, this, &frmMain::placePanel);
    connect(ImgSplit1, &QSplitter::splitterMoved, this, &frmMain::placePanel);
}

// The start-up; each step relies on what the ones before it set.
void frmMain::Form_Load()
{
    State& s = st();
    // The state defaults are set first, because the language read here is used later by
    // LoadLanguage.
    s.DebugMode = false;
    s.Language = readLanguage();
    s.ComPortNo = 1;
    s.CurArea = 0;

    // The tone list is built once and shared by every area's tone box and by PicGUI.
    const QStringList tones = GetToneList();
    for (ChannelArea* a : areas_) {
        a->tone->addItems(tones);
        a->list->addItems({Txt(T::Low1109), Txt(T::High1108)});
        // The text, tone and list editors start hidden.
        for (QWidget* w : std::initializer_list<QWidget*>{a->text, a->tone, a->list})
            w->hide();
    }

    for (ChannelArea* a : areas_) {
        a->grid->setUp();
        // Each area's current cell starts at row 1, column 1, the first cell that RefreshChannels
        // fills, and all columns start visible.
        areaRow(a->area) = areaCol(a->area) = 1;
        areaColVisible(a->area).fill(true);
        for (int c = 0; c < ChannelColumns; ++c)
            a->ColWidths[std::size_t(c)] = a->grid->colWidth(c);
    }

    mnuEdit->menuAction()->setVisible(true);
    // Paste starts disabled in both the menu and the toolbar, until setPasteEnabled is called with
    // true.
    setPasteEnabled(false);
    s.SingleClickEdit = true;
    mnuSet_SingleClick->setChecked(true);

    startUpPorts();
    InitLayout();

    PicGUI->fillLists(tones);

    // The data is set up in this order: frequency limits, memory data and language texts; then the
    // grid is drawn from the data, which is then backed up.
    DefaultFreqLimits();
    InitMemData();
    LoadLanguage();
    RefreshChannels();
    BackupMemData();

    mnuProgram_Advanced->setVisible(false);

    s.DataFileName = QStringLiteral("Untitled");
    setCaption(BuildCaption());

    AppDir = QCoreApplication::applicationDirPath();
    // AppDir always ends with a slash, so file names can be appended directly.
    if (!AppDir.endsWith(QLatin1Char('/')))
        AppDir += QLatin1Char('/');
    platform::setHelpFile(AppDir + QStringLiteral("Quarnel_e.chm"));

    // The grid of area A takes the keys first.
    ChannelGrid->setFocus();
}

void frmMain::InitLayout()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().width() * 3 / 4, height());
    mnuView_Status->setChecked(true);
    mnuView_Buttons->setChecked(true);
    const int w = width();
    // The button column gets 2000 twips and the grid side gets the window width less 2060 twips,
    // clamped at zero for a very narrow window.
    ImgSplit0->setSizes({twipsX(2000), std::max(0, w - twipsX(2060))});
    // The height left for the vertical splitter is the window height minus the menu bar, toolbar
    // and status bar hints. The grids get 6000 twips of it, and the status box gets the rest after
    // 6060, clamped at zero.
    const int h = std::max(0, height() - menuBar()->sizeHint().height() - tlbActions->sizeHint().height()
                                  - staDateTime->sizeHint().height());
    ImgSplit1->setSizes({twipsY(6000), std::max(0, h - twipsY(6060))});
    TxtStatus->clear();
    TxtStatus->setReadOnly(true);
    PicGUI->hide();
    placePanel();
}

// The panel lies over the channel buttons and the grids, down to the status box.
void frmMain::placePanel()
{
    // The bottom edge of picMain is mapped into Picture1's coordinates. If picMain starts at y 0
    // and is 400 pixels high, the panel covers the full width of Picture1 and its top 400 pixels.
    const int bottom = picMain->mapTo(Picture1, QPoint(0, picMain->height())).y();
    PicGUI->setGeometry(0, 0, Picture1->width(), std::max(0, bottom));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The event is always passed on to the base class filter, so nothing here stops it from
    // reaching its target.
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == Picture1 || watched == picMain)
            placePanel();
        break;
    case QEvent::MouseButtonRelease: {
        // A button keeps only a release of the left button; the others reach the toolbar.
        const auto* me = static_cast<QMouseEvent*>(event);
        const auto* button = qobject_cast<QWidget*>(watched);
        // A release counts only on an enabled tool button of this toolbar, and only for the left
        // button. A release on the bar itself counts for any button.
        const bool onButton = button && button->parent() == tlbActions && watched->inherits("QToolButton")
                              && me->button() == Qt::LeftButton && button->isEnabled();
        if (watched == tlbActions || onButton)
            tlbActions_MouseUp(me->button(), me->modifiers());
        break;
    }
    case QEvent::MouseButtonPress:
        // A press on the status bar is forwarded with its button and modifiers; the panels let
        // clicks through to the bar.
        if (watched == staDateTime) {
            const auto* me = static_cast<QMouseEvent*>(event);
            staDateTime_MouseDown(me->button(), me->modifiers());
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The close request: nothing edited may be lost on the way out.
bool frmMain::Form_QueryUnload()
{
    // The pending edit is committed first, so MemDataChanged also sees the cell being typed in.
    CommitPendingEdit();
    if (!MemDataChanged())
        return true;
    switch (platform::msgBox(Txt(T::FileHasntBeenSavedSaveItNow), platform::Buttons::YesNoCancel, platform::Icon::Exclamation,
                             st().profile->product)) {
    case platform::Answer::Yes:
        // A save that did not happen (dialog cancelled, write failed) keeps the window open.
        return mnuFile_Save_Click();
    case platform::Answer::No:
        return true;
    // Cancel, or any other answer, keeps the window open.
    default:
        return false;
    }
}

void frmMain::Form_Unload()
{
    // The language setting is saved only after the close has been accepted.
    writeLanguage(st().Language);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // While a transfer runs the window is disabled and cannot be closed, as on the desktop
    // the program was made for.
    if (!isEnabled() || !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

const ChannelArea& frmMain::channelArea(int area) const
{
    // The area index is checked by at(), so an index outside areas_ throws instead of reading past
    // the end.
    return *areas_.at(std::size_t(area));
}

ChannelGridView* frmMain::gridShown() const
{
    return channelArea(shownArea()).grid;
}

void frmMain::RefreshChannels()
{
    State& s = st();
    mnuSet_Manual->setChecked(manualFlag());
    // The SignalMode character maps to an option index: '2' gives 2, '1' gives 1, and any other
    // value gives 0. Clicking index 1 stores '1' again in OptModel_Click.
    const int model = s.SignalMode == '2' ? 2 : s.SignalMode == '1' ? 1 : 0;
    OptModel[std::size_t(model)]->setChecked(true);
    // The option is checked and also applied, because setChecked does not emit clicked, and the
    // panel's signal type list must follow the mode.
    OptModel_Click(model);

    ChannelGridView* grid = gridShown();
    const int area = shownArea();
    // Row 0 is skipped. Each later row of the shown grid gets the decoded texts of that area's
    // channel with the same number.
    for (int r = 1; r < grid->rows(); ++r)
        grid->setRowTexts(r, decodeChannel(channelOf(area, r)));
    grid->setCell(1, 1);
    // The stored current cell returns to 1,1 only when the profile asks for it; the grid's own
    // cell is always set to 1,1.
    if (s.profile->newSetsCurrentCell)
        areaRow(area) = areaCol(area) = 1;
    refreshPanel();
}

void frmMain::SaveChannelNames()
{
    ::SaveChannelNames(*gridShown());
}

void frmMain::showArea(int area)
{
    // With a single area there are no tabs, so this does nothing.
    if (SSTab1)
        SSTab1->setCurrentIndex(area);
}

void frmMain::SSTab1_Click()
{
    // The pending edit is committed and the channel names are saved before CurArea takes the new
    // tab index, and then the new area is redrawn.
    CommitPendingEdit();
    SaveChannelNames();
    st().CurArea = uint8_t(SSTab1->currentIndex());
    RefreshChannels();
}

void frmMain::OptModel_Click(int index)
{
    st().SignalMode = char('0' + index);
    PicGUI->fillSignalTypeList();
}

QAction* frmMain::tlbButton(const QString& key) const
{
    return tlbButtons_.value(key);
}

QAction* frmMain::tlbButtonAt(int index) const
{
    // The index is 1-based and counts separators, so index 1 gives the New button.
    return tlbOrder_.value(index - 1);
}

QLabel* frmMain::staPanel(const QString& key) const
{
    return staPanels_.value(key);
}

// MainHost

void frmMain::focusMainWindow()
{
    setFocus(Qt::OtherFocusReason);
}

void frmMain::clearChannelGrids()
{
    // The current cells were reset by the New command before it called here.
    for (const ChannelArea* a : areas_)
        a->grid->clearChannels();
    // Focus moves to the shown grid only when the profile asks for it.
    if (st().profile->focusGridAfterNew)
        gridShown()->setFocus(Qt::OtherFocusReason);
}

void frmMain::popUpEditMenu(const QPoint& at)
{
    mnuEdit->popup(at);
}

void frmMain::setPasteEnabled(bool enabled)
{
    mnuEdit_Paste->setEnabled(enabled);
    // The menu item and the toolbar button are enabled together, so Paste is never offered in one
    // place and refused in the other.
    tlbButton(QStringLiteral("Paste"))->setEnabled(enabled);
}

void frmMain::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void frmMain::setMainEnabled(bool enabled)
{
    setEnabled(enabled);
}

void frmMain::setStatusText(const QString& text, bool caretToEnd)
{
    // The whole text is replaced. With caretToEnd the cursor moves to the end and the box scrolls
    // there, so the latest line is visible.
    TxtStatus->setPlainText(text);
    if (!caretToEnd)
        return;
    TxtStatus->moveCursor(QTextCursor::End);
    TxtStatus->ensureCursorVisible();
}

void frmMain::focusStatus()
{
    TxtStatus->setFocus(Qt::OtherFocusReason);
}

void frmMain::setComStatus(const QString& text)
{
    staPanel(QStringLiteral("ComStatus"))->setText(text);
}
