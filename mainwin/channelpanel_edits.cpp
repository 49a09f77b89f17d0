// The single-channel panel: filling it from the grid row and the image, blanking it, the
// channel selector, showing and hiding it, and every field edit. Each edit writes the grid cell
// of the current row and the image through the same commits as the grids' editors.

#include "image/areas.h"
#include "image/channeledit.h"
#include "image/channels.h"
#include "image/panelfields.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/frmmain.h"
#include "platform/editkit.h"
#include "platform/numtext.h"
#include "platform/updown.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

namespace {

constexpr int FreqLength = 9;
constexpr int NameLength = 7;
constexpr int ChannelBoxLength = 3;

// The selector's text that arrives other than by typing (a paste, a drop, an input method),
// reduced to what typing could have given.
class SelectorValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const QString clean = selectorClean(input);
        if (clean != input) {
            pos = std::min(pos, int(clean.size()));
            input = clean;
        }
        return Acceptable;
    }
};

// The current row, when it is a row of the channel area; 0 otherwise.
int panelRow()
{
    const int r = currentRow();
    return r >= 1 && r <= AreaChannels ? r : 0;
}

// The row of a channel that is not empty, 0 otherwise. Only such a channel has fields to
// commit: a box emptied or disabled by the blanking must not write into an empty record.
int channelRow(const ChannelCells& grid)
{
    const int r = panelRow();
    return r != 0 && !grid.cell(r, ColRxFreq).isEmpty() ? r : 0;
}

// The hidden channel number: whatever it holds, it stands for a channel of the program.
int channelNumberOf(const QLineEdit* box)
{
    return channelBoxChannel(box->text()).value_or(1);
}

}  // namespace

void frmMain::wirePanel()
{
    ChannelPanel* p = PicGUI;

    // The selector.
    if (p->Text1) {
        p->Text1->setValidator(new SelectorValidator(p->Text1));
        platform::onFocusIn(p->Text1, [this](Qt::FocusReason reason) {
            platform::selectAllOf(PicGUI->Text1, reason);
            Text1_GotFocus();
        });
        platform::onKeyPress(p->Text1, [this](const QKeyEvent* e) { return Text1_KeyPress(e); });
        platform::ctrlKeysToWindow(p->Text1, QStringLiteral("CV"));
        platform::commitOnFocusLoss(p->Text1, [this] { Text1_LostFocus(); });
    } else {
        wireChannelBox();
    }
    connect(p->TxtChannelGUI, &QLineEdit::textChanged, this, [this] { TxtChannelGUI_Change(); });
    connect(p->UDChannelGUI, &UpDown::changed, this, [this](int v) { UDChannelGUI_Change(v); });

    // The four boxes: the keys each takes (typed or pasted alike), Enter, Esc, the tag of the
    // box changed last, and the commit when the focus leaves.
    struct Box {
        QLineEdit* box;
        const char* tag;
        std::function<bool(QChar)> accept;
        bool upperCase;
        int length;
        void (frmMain::*lostFocus)();
    };
    const Box boxes[] = {
        {p->TxtRxFreqGUI, "Rx", platform::isFreqChar, false, FreqLength, &frmMain::TxtRxFreqGUI_LostFocus},
        {p->TxtTxFreqGUI, "Tx", platform::isFreqChar, false, FreqLength, &frmMain::TxtTxFreqGUI_LostFocus},
        // Names are stored as the grid's name editor stores them.
        {p->TxtChNameGUI, "Name", platform::isNameChar, st().profile->edit.namesUpperCase, NameLength,
         &frmMain::TxtChNameGUI_LostFocus},
        // The ID code's length follows the signalling option, so the box keeps its own limit.
        {p->TxtSignalGUI, "Code", platform::isDigitChar, false, 0, &frmMain::TxtSignalGUI_LostFocus},
    };
    for (const Box& b : boxes) {
        QLineEdit* box = b.box;
        platform::filterLineEdit(box, b.accept, b.upperCase, b.length);
        platform::onFocusIn(box, [this, box](Qt::FocusReason reason) {
            platform::selectAllOf(box, reason);
            panelBox_GotFocus(box);
        });
        const QString tag = QString::fromLatin1(b.tag);
        connect(box, &QLineEdit::textChanged, this, [this, tag] { GuiFieldTag = tag; });
        // Enter commits before it moves on, so the next control is chosen among those the
        // commit leaves enabled (a new channel's transmit box, not the Clear button).
        const auto lostFocus = b.lostFocus;
        platform::handleEditKeys(box, {[this, box, lostFocus] {
                                           (this->*lostFocus)();
                                           return platform::sendTab(box);
                                       },
                                       [this, box] {
                                           box->setText(OldText);
                                           return true;
                                       },
                                       {},
                                       {}});
        platform::ctrlKeysToWindow(box, QStringLiteral("CV"));
        platform::commitOnFocusLoss(box, [this, lostFocus] { (this->*lostFocus)(); });
    }

    // The lists: a user's choice commits as the same choice made in code does.
    const std::pair<QComboBox*, int> lists[] = {
        {p->CboDecodeGUI, ColDecode}, {p->CboEncodeGUI, ColEncode}, {p->CboTxPowerGUI, ColPower},
        {p->CboScanGUI, ColScanAdd},  {p->CboWNGUI, ColWidth},      {p->CboBCLGUI, ColBcl},
        {p->CboPttIDGUI, ColPttId},   {p->CboVoxGUI, ColVox},       {p->CboOptionGUI, ColOption},
        {p->CboSCRGroupGUI, ColScrambler},
    };
    for (const auto& [list, col] : lists) {
        connect(list, &QComboBox::activated, this, [this, list = list, col = col] { panelList_Click(list, col); });
        platform::enterMovesOn(list);
    }
    for (int i = 0; i < 3; ++i) {
        QComboBox* list = p->CboSignalGUI[std::size_t(i)];
        connect(list, &QComboBox::activated, this, [this, i] { CboSignalGUI_Click(i); });
        platform::enterMovesOn(list);
    }

    connect(p->CmdClearGUI, &QPushButton::clicked, this, [this] { CmdClearGUI_Click(); });
    connect(p->CmdCloseGUI, &QPushButton::clicked, this, [this] { mnuSet_GUI_Click(); });
    for (QRadioButton* b : OptModel)
        connect(b, &QRadioButton::clicked, this, [this] { OptModel_MouseUp(); });
}

// The channel box where it picks the channel itself: digits typed or pasted, Enter on to the
// next control, Esc back to the text it had, Up and Down step the channel.
void frmMain::wireChannelBox()
{
    QLineEdit* box = PicGUI->TxtChannelGUI;
    platform::filterLineEdit(box, platform::isDigitChar, false, ChannelBoxLength);
    platform::onFocusIn(box, [this, box](Qt::FocusReason reason) {
        platform::selectAllOf(box, reason);
        panelBox_GotFocus(box);
    });
    platform::handleEditKeys(box, {[this, box] {
                                       TxtChannelGUI_LostFocus();
                                       return platform::sendTab(box);
                                   },
                                   [this, box] {
                                       box->setText(OldText);
                                       return true;
                                   },
                                   {},
                                   {}});
    platform::onKeyPress(box, [this](const QKeyEvent* e) { return TxtChannelGUI_KeyDown(e); });
    platform::ctrlKeysToWindow(box, QStringLiteral("CV"));
    platform::commitOnFocusLoss(box, [this] { TxtChannelGUI_LostFocus(); });
}

// Shows or hides the panel; it runs no commit of its own (leaving a box commits it).
void frmMain::mnuSet_GUI_Click()
{
    const bool show = PicGUI->isHidden();
    mnuSet_GUI->setChecked(show);
    // What lies under the panel takes no keys while it is covered: an editor opened there by a
    // stray key could not be seen.
    PicButtons->setEnabled(!show);
    picMain->setEnabled(!show);
    // The Edit commands act on the grid row, which the panel hides; their shortcuts go with them.
    mnuEdit->menuAction()->setEnabled(!show);
    for (QAction* a : mnuEdit->actions())
        a->setEnabled(!show);
    for (int i = 5; i <= 12; ++i)
        tlbButtonAt(i)->setEnabled(!show);

    if (show) {
        PicGUI->show();
        PicGUI->raise();
        InitGUI();
        PicGUI->TxtRxFreqGUI->setFocus(Qt::OtherFocusReason);
    } else {
        PicGUI->hide();
        if (!channelList.ChannelCopied)
            setPasteEnabled(false);
        // The grid's current cell comes to the channel the panel showed, which the commands
        // now act on.
        ChannelGridView* grid = gridShown();
        if (const int r = panelRow())
            grid->setCell(r, std::max(1, grid->col()));
        grid->setFocus(Qt::OtherFocusReason);
    }
    GuiFieldTag.clear();
}

void frmMain::InitGUI()
{
    ChannelPanel* p = PicGUI;
    // A row outside the area (none yet, or a number the other area left behind) would reach a
    // record of the other area: the area's first channel instead.
    int r = panelRow();
    if (r == 0) {
        r = 1;
        setCurrentRow(r);
    }
    const int n = channelOfRow(r);
    p->TxtChannelGUI->setText(QString::number(n));
    if (p->Text1)
        p->Text1->setText(selectorText(n));
    {
        // The arrows step from the channel shown, whichever way it was chosen.
        const QSignalBlocker quiet(p->UDChannelGUI);
        p->UDChannelGUI->setValue(n);
    }
    p->TxtRxFreqGUI->setText(gridShown()->cell(r, ColRxFreq));
    if (p->TxtRxFreqGUI->text().isEmpty())
        ClearGUI();
    else
        fillPanelChannel(r);
    panelEditStart();
}

// The fields of a channel that is not empty; every list choice made here stores its value, so
// the record holds what the panel shows.
void frmMain::fillPanelChannel(int r)
{
    ChannelPanel* p = PicGUI;
    ChannelGridView* grid = gridShown();
    const int n = channelOfRow(r);
    for (QWidget* w : std::initializer_list<QWidget*>{p->TxtTxFreqGUI, p->TxtChNameGUI, p->FraQTDQTGUI, p->CboScanGUI,
                                                      p->CboTxPowerGUI, p->CboWNGUI, p->CboBCLGUI, p->CboVoxGUI,
                                                      p->CboPttIDGUI, p->CboOptionGUI, p->CboSCRGroupGUI,
                                                      p->fraSignalGUI})
        w->setEnabled(true);

    // A text a list does not hold selects nothing (and stores nothing), rather than leaving the
    // previous channel's choice on show.
    const auto select = [this](QComboBox* list, int col, const QString& text) {
        platform::selectInCode(list, list->findText(text), [this, list, col] { panelList_Click(list, col); });
    };
    const auto selectIndex = [this](QComboBox* list, int col, int index) {
        platform::selectInCode(list, index, [this, list, col] { panelList_Click(list, col); });
    };

    select(p->CboDecodeGUI, ColDecode, grid->cell(r, ColDecode));
    p->TxtTxFreqGUI->setText(grid->cell(r, ColTxFreq));
    const bool transmit = !p->TxtTxFreqGUI->text().isEmpty();
    p->CboEncodeGUI->setEnabled(transmit);
    select(p->CboEncodeGUI, ColEncode, transmit ? grid->cell(r, ColEncode) : QString());
    select(p->CboTxPowerGUI, ColPower, grid->cell(r, ColPower));
    select(p->CboScanGUI, ColScanAdd, grid->cell(r, ColScanAdd));
    select(p->CboWNGUI, ColWidth, grid->cell(r, ColWidth));
    p->TxtChNameGUI->setText(grid->cell(r, ColName));

    const PanelChoices c = panelChoices(channelRecord(n));
    selectIndex(p->CboBCLGUI, ColBcl, c.busyLock);
    selectIndex(p->CboVoxGUI, ColVox, c.vox);
    selectIndex(p->CboPttIDGUI, ColPttId, c.pttId);
    selectIndex(p->CboOptionGUI, ColOption, c.option);
    select(p->CboSCRGroupGUI, ColScrambler, c.scrambleGroup);

    p->TxtSignalGUI->setMaxLength(signalCodeMaxLength());
    if (const auto code = shownSignalCode(n)) {
        p->TxtSignalGUI->setText(*code);
    } else {
        p->TxtSignalGUI->setText(QStringLiteral("000"));
        // Stored whatever the box held before: the record must hold the code the panel shows.
        storeSignalCode(n, QStringLiteral("000"));
    }

    platform::selectInCode(p->CboSignalGUI[1], c.autoReply, [this] { CboSignalGUI_Click(1); });
    platform::selectInCode(p->CboSignalGUI[2], c.decodeGroup, [this] { CboSignalGUI_Click(2); });
    selectSignalType(c.signalType);
}

// The end of a fill: the receive box's text selected and taken as the start of an edit. A box
// that keeps the focus through the fill starts from its own new text instead, so Esc there
// never puts another box's text back.
void frmMain::panelEditStart()
{
    ChannelPanel* p = PicGUI;
    p->TxtRxFreqGUI->selectAll();
    QLineEdit* start = p->TxtRxFreqGUI;
    for (QLineEdit* box : {p->TxtChannelGUI, p->TxtTxFreqGUI, p->TxtChNameGUI, p->TxtSignalGUI}) {
        if (box == QApplication::focusWidget() && box->isEnabled() && box->isVisible())
            start = box;
    }
    OldText = start->text();
}

// "None" first, then the channel's own type when the list offers it: a type the signalling
// mode does not offer is stored as none.
void frmMain::selectSignalType(int type)
{
    QComboBox* types = PicGUI->CboSignalGUI[0];
    platform::selectInCode(types, 0, [this] { CboSignalGUI_Click(0); });
    const int i = types->findText(signalTypeText(type));
    if (i >= 0)
        platform::selectInCode(types, i, [this] { CboSignalGUI_Click(0); });
}

void frmMain::ClearGUI()
{
    ChannelPanel* p = PicGUI;
    for (QWidget* w : std::initializer_list<QWidget*>{p->TxtTxFreqGUI, p->TxtChNameGUI, p->FraQTDQTGUI, p->CboScanGUI,
                                                      p->CboTxPowerGUI, p->CboWNGUI, p->CboBCLGUI, p->CboVoxGUI,
                                                      p->CboPttIDGUI, p->CboOptionGUI, p->CboSCRGroupGUI,
                                                      p->fraSignalGUI})
        w->setEnabled(false);
    p->TxtTxFreqGUI->clear();
    p->TxtChNameGUI->clear();
    const std::pair<QComboBox*, int> lists[] = {
        {p->CboDecodeGUI, ColDecode}, {p->CboEncodeGUI, ColEncode}, {p->CboScanGUI, ColScanAdd},
        {p->CboTxPowerGUI, ColPower}, {p->CboWNGUI, ColWidth},      {p->CboBCLGUI, ColBcl},
        {p->CboVoxGUI, ColVox},       {p->CboPttIDGUI, ColPttId},   {p->CboOptionGUI, ColOption},
        {p->CboSCRGroupGUI, ColScrambler},
    };
    for (const auto& [list, col] : lists)
        platform::selectInCode(list, -1, [this, list = list, col = col] { panelList_Click(list, col); });
    for (int i = 0; i < 3; ++i)
        platform::selectInCode(p->CboSignalGUI[std::size_t(i)], -1, [this, i] { CboSignalGUI_Click(i); });
    p->TxtSignalGUI->clear();
}

// A user's click on a model button: the type list was rebuilt for the new mode, and the shown
// channel keeps its type where the new list offers it. A hidden panel changes no channel.
void frmMain::OptModel_MouseUp()
{
    if (PicGUI->isHidden() || PicGUI->TxtRxFreqGUI->text().isEmpty())
        return;
    if (const int r = panelRow())
        selectSignalType(channelRecord(channelOfRow(r)).signalType());
}

// The channel selector.

void frmMain::Text1_GotFocus()
{
    OldChannelText = PicGUI->Text1->text();
}

bool frmMain::Text1_KeyPress(const QKeyEvent* e)
{
    QLineEdit* t = PicGUI->Text1;
    switch (e->key()) {
    case Qt::Key_Escape:
        t->setText(OldChannelText);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Text1_LostFocus();
        return platform::sendTab(t);
    default:
        break;
    }
    const QString typed = e->text();
    // Editing and moving keys, Tab and the Ctrl shortcuts pass; a paste is filtered by the
    // validator.
    if (typed.size() != 1 || !typed[0].isPrint() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = typed[0];
    const bool whole = t->text().isEmpty() || t->selectedText() == t->text();
    if (!selectorAccepts(c, t->text(), whole))
        return true;
    if (c.isLower()) {
        t->insert(c.toUpper());
        return true;
    }
    return false;
}

void frmMain::Text1_LostFocus()
{
    QLineEdit* t = PicGUI->Text1;
    const auto m = selectorChannel(t->text());
    if (!m) {
        t->setText(OldChannelText);
        return;
    }
    t->setText(selectorText(*m));
    PicGUI->TxtChannelGUI->setText(QString::number(*m));
    TxtChannelGUI_LostFocus();
}

void frmMain::TxtChannelGUI_Change()
{
    GuiFieldTag = QStringLiteral("Channel");
    if (PicGUI->Text1)
        PicGUI->Text1->setText(selectorText(channelNumberOf(PicGUI->TxtChannelGUI)));
}

void frmMain::TxtChannelGUI_LostFocus()
{
    QLineEdit* box = PicGUI->TxtChannelGUI;
    if (PicGUI->Text1) {
        PicGUI->UDChannelGUI->setValue(channelNumberOf(box));
        return;
    }
    // A number out of range shows as the channel it picks; an empty box picks nothing.
    const auto n = channelBoxChannel(box->text());
    if (!n) {
        box->setText(OldText);
        return;
    }
    box->setText(QString::number(*n));
    PicGUI->UDChannelGUI->setValue(*n);
}

bool frmMain::TxtChannelGUI_KeyDown(const QKeyEvent* e)
{
    if (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down)
        return false;
    QLineEdit* box = PicGUI->TxtChannelGUI;
    const int n = channelBoxStep(box->text(), e->key() == Qt::Key_Up ? 1 : -1);
    box->setText(QString::number(n));
    PicGUI->UDChannelGUI->setValue(n);
    box->selectAll();
    return true;
}

// A number of the other area sets that area's current row; the panel stays on the area shown.
void frmMain::UDChannelGUI_Change(int value)
{
    value = std::clamp(value, 1, channelCount());
    areaRow(areaOfChannel(value)) = int16_t(rowOfChannel(value));
    InitGUI();
}

// The field edits.

void frmMain::panelBox_GotFocus(QLineEdit* box)
{
    OldText = box->text();
}

void frmMain::TxtRxFreqGUI_LostFocus()
{
    QString text = PicGUI->TxtRxFreqGUI->text();
    const int r = panelRow();
    if (text == OldText || r == 0)
        return;
    SetRxFreq(*gridShown(), text);
    if (!text.isEmpty()) {
        InitGUI();
        return;
    }
    ClearGUI();
    // As after a fill: the texts the blanking wrote are no edits of the channel just cleared.
    panelEditStart();
}

void frmMain::TxtTxFreqGUI_LostFocus()
{
    ChannelPanel* p = PicGUI;
    QString text = p->TxtTxFreqGUI->text();
    ChannelGridView* grid = gridShown();
    const int r = channelRow(*grid);
    if (text == OldText || r == 0)
        return;
    SetTxFreq(*grid, text);
    p->TxtTxFreqGUI->setText(text);
    const bool transmit = !text.isEmpty();
    p->CboEncodeGUI->setEnabled(transmit);
    QComboBox* encode = p->CboEncodeGUI;
    platform::selectInCode(encode, transmit ? encode->findText(grid->cell(r, ColEncode)) : -1,
                           [this, encode] { panelList_Click(encode, ColEncode); });
}

void frmMain::TxtChNameGUI_LostFocus()
{
    const QString text = PicGUI->TxtChNameGUI->text();
    if (text == OldText || channelRow(*gridShown()) == 0)
        return;
    commitName(*gridShown(), text);
}

void frmMain::TxtSignalGUI_LostFocus()
{
    QLineEdit* box = PicGUI->TxtSignalGUI;
    const int r = channelRow(*gridShown());
    if (box->text() == OldText || r == 0)
        return;
    // One or two digits are stored, and shown, as "000".
    const QString stored = storeSignalCode(channelOfRow(r), box->text());
    if (stored != box->text())
        box->setText(stored);
}

void frmMain::rearmSignalCode(int maxLength)
{
    QLineEdit* box = PicGUI->TxtSignalGUI;
    box->setMaxLength(maxLength);
    box->setText(QStringLiteral("000"));
    TxtSignalGUI_LostFocus();
}

void frmMain::panelList_Click(QComboBox* list, int col)
{
    const int r = panelRow();
    if (r == 0)
        return;
    const QString text = list->currentIndex() < 0 ? QString() : list->currentText();
    ChannelGridView* grid = gridShown();
    if (col == ColScrambler) {
        // The scramble-group cell follows the list even when it shows nothing.
        grid->setCell(r, ColScrambler, text);
        if (text.isEmpty())
            return;
    }
    if (col == ColDecode || col == ColEncode)
        commitTone(*grid, col, text);
    else
        commitList(*grid, col, text);
}

void frmMain::CboSignalGUI_Click(int index)
{
    ChannelPanel* p = PicGUI;
    QComboBox* list = p->CboSignalGUI[std::size_t(index)];
    const int item = list->currentIndex();
    switch (index) {
    case 0: {
        const auto type = item < 0 ? std::nullopt : signalTypeValue(list->currentText());
        if (type)
            commitSignalType(*type);
        const SignalControls shown = signalControls(type);
        p->LblSignalGUI[1]->hide();
        p->LblSignalGUI[2]->setVisible(shown.decodeGroup);
        p->CboSignalGUI[2]->setVisible(shown.decodeGroup);
        p->LblSignalGUI[3]->setVisible(shown.autoReply);
        p->CboSignalGUI[1]->setVisible(shown.autoReply);
        p->LblSignalGUI[4]->setVisible(shown.idCode);
        p->TxtSignalGUI->setVisible(shown.idCode);
        break;
    }
    case 1:
        if (item >= 0)
            commitAutoReply(item == 1);
        break;
    case 2:
        if (item >= 0)
            commitDecodeGroup(item);
        break;
    default:
        break;
    }
}

// The channel command Clear on the channel shown; its ID code stays with the channel number.
void frmMain::CmdClearGUI_Click()
{
    CmdButtons_Click(ChannelList::Clear);
    InitGUI();
}

void frmMain::refreshPanel()
{
    // Shown or not by its own flag: the window itself need not be on screen.
    if (PicGUI->isHidden())
        return;
    // Whatever the channel box holds (a number typed and not yet left), it stands for a channel
    // of the program, taken as a row of the area shown.
    const int n = channelNumberOf(PicGUI->TxtChannelGUI);
    areaRow(shownArea()) = int16_t(n - channelOf(shownArea(), 0));
    InitGUI();
}

// The panel path of the pending-edit commit: the commit of the box changed last runs again.
// Only while the panel is shown, where the current channel is the one the boxes show.
void frmMain::commitPanelEdit()
{
    if (PicGUI->isHidden())
        return;
    static const std::pair<const char*, void (frmMain::*)()> routines[] = {
        {"Channel", &frmMain::TxtChannelGUI_LostFocus}, {"Rx", &frmMain::TxtRxFreqGUI_LostFocus},
        {"Tx", &frmMain::TxtTxFreqGUI_LostFocus},       {"Name", &frmMain::TxtChNameGUI_LostFocus},
        {"Code", &frmMain::TxtSignalGUI_LostFocus},
    };
    for (const auto& [tag, routine] : routines) {
        if (GuiFieldTag == QLatin1String(tag)) {
            (this->*routine)();
            return;
        }
    }
}
