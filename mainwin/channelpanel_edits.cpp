// The single-channel panel's behaviour: filling it from the grid row and the image, blanking it,
// the channel selector, and every field edit. Each edit writes the grid cell of the current row
// and the image through the same commits as the grids' editors.

#include "image/areas.h"
#include "image/channeledit.h"
#include "image/channels.h"
#include "image/panelfields.h"
#include "image/state.h"
#include "mainwin/channeleditors.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/listentries.h"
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

// The row of a channel that is not empty, 0 otherwise. Only such a channel has fields to
// commit: a box emptied or disabled by the blanking must not write into an empty record.
int channelRow(const ChannelCells& grid)
{
    const int r = ChannelPanel::panelRow();
    return r != 0 && !grid.cell(r, ColRxFreq).isEmpty() ? r : 0;
}

// The hidden channel number: whatever it holds, it stands for a channel of the program.
int channelNumberOf(const QLineEdit* box)
{
    return channelBoxChannel(box->text()).value_or(1);
}

}  // namespace

int ChannelPanel::panelRow()
{
    const int r = currentRow();
    return r >= 1 && r <= AreaChannels ? r : 0;
}

void ChannelPanel::wirePanel()
{
    // The selector.
    if (Text1) {
        Text1->setValidator(new SelectorValidator(Text1));
        platform::onFocusIn(Text1, [this](Qt::FocusReason reason) {
            platform::selectAllOf(Text1, reason);
            Text1_GotFocus();
        });
        platform::onKeyPress(Text1, [this](const QKeyEvent* e) { return Text1_KeyPress(e); });
        platform::ctrlKeysToWindow(Text1, QStringLiteral("CV"));
        platform::commitOnFocusLoss(Text1, [this] { Text1_LostFocus(); });
    } else {
        wireChannelBox();
    }
    connect(TxtChannelGUI, &QLineEdit::textChanged, this, [this] { TxtChannelGUI_Change(); });
    connect(UDChannelGUI, &UpDown::changed, this, [this](int v) { UDChannelGUI_Change(v); });

    // The four boxes: the keys each takes (typed or pasted alike), Enter, Esc, the tag of the
    // box changed last, and the commit when the focus leaves.
    struct Box {
        QLineEdit* box;
        const char* tag;
        std::function<bool(QChar)> accept;
        bool upperCase;
        int length;
        void (ChannelPanel::*lostFocus)();
    };
    const Box boxes[] = {
        {TxtRxFreqGUI, "Rx", platform::isFreqChar, false, FreqLength, &ChannelPanel::TxtRxFreqGUI_LostFocus},
        {TxtTxFreqGUI, "Tx", platform::isFreqChar, false, FreqLength, &ChannelPanel::TxtTxFreqGUI_LostFocus},
        // Names are stored as the grid's name editor stores them.
        {TxtChNameGUI, "Name", platform::isNameChar, st().profile->edit.namesUpperCase, NameLength,
         &ChannelPanel::TxtChNameGUI_LostFocus},
        // The ID code's length follows the signalling option, so the box keeps its own limit.
        {TxtSignalGUI, "Code", platform::isDigitChar, false, 0, &ChannelPanel::TxtSignalGUI_LostFocus},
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
        {CboDecodeGUI, ColDecode}, {CboEncodeGUI, ColEncode}, {CboTxPowerGUI, ColPower},
        {CboScanGUI, ColScanAdd},  {CboWNGUI, ColWidth},      {CboBCLGUI, ColBcl},
        {CboPttIDGUI, ColPttId},   {CboVoxGUI, ColVox},       {CboOptionGUI, ColOption},
        {CboSCRGroupGUI, ColScrambler},
    };
    for (const auto& [list, col] : lists) {
        connect(list, &QComboBox::activated, this, [this, list = list, col = col] { panelList_Click(list, col); });
        platform::enterMovesOn(list);
    }
    for (int i = 0; i < 3; ++i) {
        QComboBox* list = CboSignalGUI[std::size_t(i)];
        connect(list, &QComboBox::activated, this, [this, i] { CboSignalGUI_Click(i); });
        platform::enterMovesOn(list);
    }

    connect(CmdClearGUI, &QPushButton::clicked, this, [this] { CmdClearGUI_Click(); });
    connect(CmdCloseGUI, &QPushButton::clicked, this, [this] { host_.togglePanel(); });
}

// The channel box where it picks the channel itself: digits typed or pasted, Enter on to the
// next control, Esc back to the text it had, Up and Down step the channel.
void ChannelPanel::wireChannelBox()
{
    QLineEdit* box = TxtChannelGUI;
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

// Shown in front, on the current channel, the receive box focused.
void ChannelPanel::showOnChannel()
{
    show();
    raise();
    InitGUI();
    TxtRxFreqGUI->setFocus(Qt::OtherFocusReason);
}

void ChannelPanel::InitGUI()
{
    // A row outside the area (none yet, or a number the other area left behind) would reach a
    // record of the other area: the area's first channel instead.
    int r = panelRow();
    if (r == 0) {
        r = 1;
        setCurrentRow(r);
    }
    const int n = channelOfRow(r);
    TxtChannelGUI->setText(QString::number(n));
    if (Text1)
        Text1->setText(selectorText(n));
    {
        // The arrows step from the channel shown, whichever way it was chosen.
        const QSignalBlocker quiet(UDChannelGUI);
        UDChannelGUI->setValue(n);
    }
    TxtRxFreqGUI->setText(host_.gridShown()->cell(r, ColRxFreq));
    if (TxtRxFreqGUI->text().isEmpty())
        ClearGUI();
    else
        fillPanelChannel(r);
    panelEditStart();
}

// The fields of a channel that is not empty; every list choice made here stores its value, so
// the record holds what the panel shows.
void ChannelPanel::fillPanelChannel(int r)
{
    ChannelGridView* grid = host_.gridShown();
    const int n = channelOfRow(r);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtTxFreqGUI, TxtChNameGUI, FraQTDQTGUI, CboScanGUI,
                                                      CboTxPowerGUI, CboWNGUI, CboBCLGUI, CboVoxGUI, CboPttIDGUI,
                                                      CboOptionGUI, CboSCRGroupGUI, fraSignalGUI})
        w->setEnabled(true);

    // A text a list does not hold selects nothing (and stores nothing), rather than leaving the
    // previous channel's choice on show.
    const auto select = [this](QComboBox* list, int col, const QString& text) {
        platform::selectInCode(list, list->findText(text), [this, list, col] { panelList_Click(list, col); });
    };
    const auto selectIndex = [this](QComboBox* list, int col, int index) {
        platform::selectInCode(list, index, [this, list, col] { panelList_Click(list, col); });
    };

    select(CboDecodeGUI, ColDecode, grid->cell(r, ColDecode));
    TxtTxFreqGUI->setText(grid->cell(r, ColTxFreq));
    const bool transmit = !TxtTxFreqGUI->text().isEmpty();
    CboEncodeGUI->setEnabled(transmit);
    select(CboEncodeGUI, ColEncode, transmit ? grid->cell(r, ColEncode) : QString());
    select(CboTxPowerGUI, ColPower, grid->cell(r, ColPower));
    select(CboScanGUI, ColScanAdd, grid->cell(r, ColScanAdd));
    select(CboWNGUI, ColWidth, grid->cell(r, ColWidth));
    TxtChNameGUI->setText(grid->cell(r, ColName));

    const PanelChoices c = panelChoices(channelRecord(n));
    selectIndex(CboBCLGUI, ColBcl, c.busyLock);
    selectIndex(CboVoxGUI, ColVox, c.vox);
    selectIndex(CboPttIDGUI, ColPttId, c.pttId);
    selectIndex(CboOptionGUI, ColOption, c.option);
    select(CboSCRGroupGUI, ColScrambler, c.scrambleGroup);

    TxtSignalGUI->setMaxLength(signalCodeMaxLength());
    if (const auto code = shownSignalCode(n)) {
        TxtSignalGUI->setText(*code);
    } else {
        TxtSignalGUI->setText(QStringLiteral("000"));
        // Stored whatever the box held before: the record must hold the code the panel shows.
        storeSignalCode(n, QStringLiteral("000"));
    }

    platform::selectInCode(CboSignalGUI[1], c.autoReply, [this] { CboSignalGUI_Click(1); });
    platform::selectInCode(CboSignalGUI[2], c.decodeGroup, [this] { CboSignalGUI_Click(2); });
    selectSignalType(c.signalType);
}

// The end of a fill: the receive box's text selected and taken as the start of an edit. A box
// that keeps the focus through the fill starts from its own new text instead, so Esc there
// never puts another box's text back.
void ChannelPanel::panelEditStart()
{
    TxtRxFreqGUI->selectAll();
    QLineEdit* start = TxtRxFreqGUI;
    for (QLineEdit* box : {TxtChannelGUI, TxtTxFreqGUI, TxtChNameGUI, TxtSignalGUI}) {
        if (box == QApplication::focusWidget() && box->isEnabled() && box->isVisible())
            start = box;
    }
    OldText = start->text();
}

// "None" first, then the channel's own type when the list offers it: a type the signalling
// mode does not offer is stored as none.
void ChannelPanel::selectSignalType(int type)
{
    QComboBox* types = CboSignalGUI[0];
    platform::selectInCode(types, 0, [this] { CboSignalGUI_Click(0); });
    const int i = types->findText(signalTypeText(type));
    if (i >= 0)
        platform::selectInCode(types, i, [this] { CboSignalGUI_Click(0); });
}

void ChannelPanel::ClearGUI()
{
    for (QWidget* w : std::initializer_list<QWidget*>{TxtTxFreqGUI, TxtChNameGUI, FraQTDQTGUI, CboScanGUI,
                                                      CboTxPowerGUI, CboWNGUI, CboBCLGUI, CboVoxGUI, CboPttIDGUI,
                                                      CboOptionGUI, CboSCRGroupGUI, fraSignalGUI})
        w->setEnabled(false);
    TxtTxFreqGUI->clear();
    TxtChNameGUI->clear();
    const std::pair<QComboBox*, int> lists[] = {
        {CboDecodeGUI, ColDecode}, {CboEncodeGUI, ColEncode}, {CboScanGUI, ColScanAdd},
        {CboTxPowerGUI, ColPower}, {CboWNGUI, ColWidth},      {CboBCLGUI, ColBcl},
        {CboVoxGUI, ColVox},       {CboPttIDGUI, ColPttId},   {CboOptionGUI, ColOption},
        {CboSCRGroupGUI, ColScrambler},
    };
    for (const auto& [list, col] : lists)
        platform::selectInCode(list, -1, [this, list = list, col = col] { panelList_Click(list, col); });
    for (int i = 0; i < 3; ++i)
        platform::selectInCode(CboSignalGUI[std::size_t(i)], -1, [this, i] { CboSignalGUI_Click(i); });
    TxtSignalGUI->clear();
}

// A user's click on a model button: the type list was rebuilt for the new mode, and the shown
// channel keeps its type where the new list offers it. A hidden panel changes no channel.
void ChannelPanel::OptModel_MouseUp()
{
    if (isHidden() || TxtRxFreqGUI->text().isEmpty())
        return;
    if (const int r = panelRow())
        selectSignalType(channelRecord(channelOfRow(r)).signalType());
}

// The channel selector.

void ChannelPanel::Text1_GotFocus()
{
    OldChannelText = Text1->text();
}

bool ChannelPanel::Text1_KeyPress(const QKeyEvent* e)
{
    QLineEdit* t = Text1;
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
    // Editing and moving keys, Tab and the Ctrl shortcuts pass; a paste is filtered by the
    // validator.
    if (!platform::typesCharacter(e))
        return false;
    const QChar c = e->text().front();
    const bool whole = t->text().isEmpty() || t->selectedText() == t->text();
    if (!selectorAccepts(c, t->text(), whole))
        return true;
    if (c.isLower()) {
        t->insert(c.toUpper());
        return true;
    }
    return false;
}

void ChannelPanel::Text1_LostFocus()
{
    QLineEdit* t = Text1;
    const auto m = selectorChannel(t->text());
    if (!m) {
        t->setText(OldChannelText);
        return;
    }
    t->setText(selectorText(*m));
    TxtChannelGUI->setText(QString::number(*m));
    TxtChannelGUI_LostFocus();
}

void ChannelPanel::TxtChannelGUI_Change()
{
    GuiFieldTag = QStringLiteral("Channel");
    if (Text1)
        Text1->setText(selectorText(channelNumberOf(TxtChannelGUI)));
}

void ChannelPanel::TxtChannelGUI_LostFocus()
{
    QLineEdit* box = TxtChannelGUI;
    if (Text1) {
        UDChannelGUI->setValue(channelNumberOf(box));
        return;
    }
    // A number out of range shows as the channel it picks; an empty box picks nothing.
    const auto n = channelBoxChannel(box->text());
    if (!n) {
        box->setText(OldText);
        return;
    }
    box->setText(QString::number(*n));
    UDChannelGUI->setValue(*n);
}

bool ChannelPanel::TxtChannelGUI_KeyDown(const QKeyEvent* e)
{
    if (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down)
        return false;
    QLineEdit* box = TxtChannelGUI;
    const int n = channelBoxStep(box->text(), e->key() == Qt::Key_Up ? 1 : -1);
    box->setText(QString::number(n));
    UDChannelGUI->setValue(n);
    box->selectAll();
    return true;
}

// A number of the other area sets that area's current row; the panel stays on the area shown.
void ChannelPanel::UDChannelGUI_Change(int value)
{
    value = std::clamp(value, 1, channelCount());
    areaRow(areaOfChannel(value)) = int16_t(rowOfChannel(value));
    InitGUI();
}

// The field edits.

void ChannelPanel::panelBox_GotFocus(QLineEdit* box)
{
    OldText = box->text();
}

void ChannelPanel::TxtRxFreqGUI_LostFocus()
{
    QString text = TxtRxFreqGUI->text();
    const int r = panelRow();
    if (text == OldText || r == 0)
        return;
    SetRxFreq(*host_.gridShown(), text);
    if (!text.isEmpty()) {
        InitGUI();
        return;
    }
    ClearGUI();
    // As after a fill: the texts the blanking wrote are no edits of the channel just cleared.
    panelEditStart();
}

void ChannelPanel::TxtTxFreqGUI_LostFocus()
{
    QString text = TxtTxFreqGUI->text();
    ChannelGridView* grid = host_.gridShown();
    const int r = channelRow(*grid);
    if (text == OldText || r == 0)
        return;
    SetTxFreq(*grid, text);
    TxtTxFreqGUI->setText(text);
    const bool transmit = !text.isEmpty();
    CboEncodeGUI->setEnabled(transmit);
    QComboBox* encode = CboEncodeGUI;
    platform::selectInCode(encode, transmit ? encode->findText(grid->cell(r, ColEncode)) : -1,
                           [this, encode] { panelList_Click(encode, ColEncode); });
}

void ChannelPanel::TxtChNameGUI_LostFocus()
{
    const QString text = TxtChNameGUI->text();
    if (text == OldText || channelRow(*host_.gridShown()) == 0)
        return;
    commitName(*host_.gridShown(), text);
}

void ChannelPanel::TxtSignalGUI_LostFocus()
{
    QLineEdit* box = TxtSignalGUI;
    const int r = channelRow(*host_.gridShown());
    if (box->text() == OldText || r == 0)
        return;
    // One or two digits are stored, and shown, as "000".
    const QString stored = storeSignalCode(channelOfRow(r), box->text());
    if (stored != box->text())
        box->setText(stored);
}

void ChannelPanel::rearmSignalCode(int maxLength)
{
    QLineEdit* box = TxtSignalGUI;
    box->setMaxLength(maxLength);
    box->setText(QStringLiteral("000"));
    TxtSignalGUI_LostFocus();
}

void ChannelPanel::panelList_Click(QComboBox* list, int col)
{
    const int r = panelRow();
    if (r == 0)
        return;
    const QString text = list->currentIndex() < 0 ? QString() : list->currentText();
    ChannelGridView* grid = host_.gridShown();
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

void ChannelPanel::CboSignalGUI_Click(int index)
{
    QComboBox* list = CboSignalGUI[std::size_t(index)];
    const int item = list->currentIndex();
    switch (index) {
    case 0: {
        const auto type = item < 0 ? std::nullopt : signalTypeValue(list->currentText());
        if (type)
            commitSignalType(*type);
        const SignalControls shown = signalControls(type);
        LblSignalGUI[1]->hide();
        LblSignalGUI[2]->setVisible(shown.decodeGroup);
        CboSignalGUI[2]->setVisible(shown.decodeGroup);
        LblSignalGUI[3]->setVisible(shown.autoReply);
        CboSignalGUI[1]->setVisible(shown.autoReply);
        LblSignalGUI[4]->setVisible(shown.idCode);
        TxtSignalGUI->setVisible(shown.idCode);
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
void ChannelPanel::CmdClearGUI_Click()
{
    host_.runChannelCommand(ChannelList::Clear);
    InitGUI();
}

void ChannelPanel::refreshPanel()
{
    // Shown or not by its own flag: the window itself need not be on screen.
    if (isHidden())
        return;
    // Whatever the channel box holds (a number typed and not yet left), it stands for a channel
    // of the program, taken as a row of the area shown.
    const int n = channelNumberOf(TxtChannelGUI);
    areaRow(shownArea()) = int16_t(n - channelOf(shownArea(), 0));
    InitGUI();
}

// The panel path of the pending-edit commit: the commit of the box changed last runs again.
// Only while the panel is shown, where the current channel is the one the boxes show.
void ChannelPanel::commitPanelEdit()
{
    if (isHidden())
        return;
    static const std::pair<const char*, void (ChannelPanel::*)()> routines[] = {
        {"Channel", &ChannelPanel::TxtChannelGUI_LostFocus}, {"Rx", &ChannelPanel::TxtRxFreqGUI_LostFocus},
        {"Tx", &ChannelPanel::TxtTxFreqGUI_LostFocus},       {"Name", &ChannelPanel::TxtChNameGUI_LostFocus},
        {"Code", &ChannelPanel::TxtSignalGUI_LostFocus},
    };
    for (const auto& [tag, routine] : routines) {
        if (GuiFieldTag == QLatin1String(tag)) {
            (this->*routine)();
            return;
        }
    }
}

void ChannelPanel::LoadLanguage()
{
    const std::pair<QWidget*, int> labels[] = {
        {LblChannelGUI, T::CH},         {LblChNameGUI, T::CHName},       {LblRxFreqGUI, T::RXFreq},
        {LblTxFreqGUI, T::TXFreq},      {LblDecodeGUI, T::Decode},       {LblEncodeGUI, T::Encode},
        {lblScanGUI, T::ScanAdd},       {LblPowerGUI, T::TXPower},       {LblWNGUI, T::WN},
        {LblBCLGUI, T::BCL},            {LblVoxGUI, T::VOX},             {LblOptionGUI, T::Option},
        {LblSCRGroupGUI, T::Scrambler}, {fraSignalGUI, T::OptionSignal}, {LblSignalGUI[0], T::Type},
        {LblSignalGUI[1], T::Encode},   {LblSignalGUI[2], T::Decode},    {LblSignalGUI[3], T::AutoResponse},
    };
    for (const auto& [w, n] : labels) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(Txt(n));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(Txt(n));
    }

    setEntry(CboDecodeGUI, 0, Txt(T::None));
    setEntry(CboEncodeGUI, 0, Txt(T::None));
    // The panel's lists hold what the grid's list editor offers, in the same order.
    const std::pair<QComboBox*, int> lists[] = {
        {CboScanGUI, ColScanAdd}, {CboWNGUI, ColWidth},     {CboBCLGUI, ColBcl},
        {CboVoxGUI, ColVox},      {CboPttIDGUI, ColPttId}, {CboOptionGUI, ColOption},
    };
    for (const auto& [list, col] : lists)
        setEntries(list, listItems(col));
    // Low, High in both programs, though Quarnel's grid list offers High first.
    setEntries(CboTxPowerGUI, {Txt(T::Low1109), Txt(T::High1108)});
    fillSignalTypeList();
    // The auto-reply entries follow the language only in the simple signalling mode.
    if (st().SignalMode != '1' && st().SignalMode != '2')
        setEntries(CboSignalGUI[1], {Txt(T::Off), Txt(T::On)});

    CmdClearGUI->setText(Txt(T::Clear1325));
}

void ChannelPanel::fillLists(const QStringList& tones)
{
    CboDecodeGUI->addItems(tones);
    CboEncodeGUI->addItems(tones);
    CboSCRGroupGUI->addItems(listItems(ColScrambler));
    for (int i = 0; i <= 7; ++i)
        CboSignalGUI[2]->addItem(QString::number(i));
}

void ChannelPanel::fillSignalTypeList()
{
    QComboBox* types = CboSignalGUI[0];
    types->clear();
    types->addItems(signalTypeItems(st().SignalMode));
    types->setCurrentIndex(-1);
}
