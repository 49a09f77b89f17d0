/*
 * Builds the single-channel panel's widgets and layout. A top group holds the channel selector,
 * the arrows, and the Clear and close buttons; a body grid holds labelled boxes and lists, plus
 * the QT/DQT and signalling groups. Local helpers make lists and length-capped boxes with a shared
 * minimum width and place label-control pairs side by side. The constructor then fixes the tab
 * order and object names and calls wirePanel last. Label texts and list entries come later, from
 * LoadLanguage and fillLists.
 */
#include "mainwin/channelpanel.h"

#include "image/areas.h"
#include "image/state.h"
#include "platform/updown.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QComboBox* list(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setMinimumWidth(110);
    return c;
}

// The panel passes 9 for frequencies and 7 for names, matching FreqLength and NameLength. It
// passes 10 for the ID code, which fillPanelChannel later replaces with signalCodeMaxLength().
QLineEdit* box(QWidget* parent, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(maxLength);
    e->setMinimumWidth(110);
    return e;
}

// Label and control side by side in row `row` of a grid, from column `col` on.
void place(QGridLayout* g, int row, int col, QLabel* label, QWidget* control)
{
    g->addWidget(label, row, col);
    g->addWidget(control, row, col + 1);
}

}  // namespace

ChannelPanel::ChannelPanel(PanelHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);

    FraMainGUI = new QGroupBox(this);
    auto* top = new QHBoxLayout(FraMainGUI);
    LblChannelGUI = new QLabel(FraMainGUI);
    TxtChannelGUI = new QLineEdit(FraMainGUI);
    TxtChannelGUI->setMaxLength(3);
    // The selector is the box the user types the channel into. That is TxtChannelGUI itself when
    // the profile lets the channel box pick. Otherwise it is Text1, and the number box is hidden
    // and kept out of focus but still holds the channel number.
    QLineEdit* selector = TxtChannelGUI;
    if (!st().profile->edit.channelBoxPicks) {
        Text1 = new QLineEdit(FraMainGUI);
        TxtChannelGUI->setFocusPolicy(Qt::NoFocus);
        TxtChannelGUI->hide();
        selector = Text1;
    }
    // Only the selector the user sees gets the large, bold, centred font and the fixed 80-pixel
    // width.
    QFont big = selector->font();
    big.setPointSize(12);
    big.setBold(true);
    selector->setFont(big);
    selector->setAlignment(Qt::AlignCenter);
    selector->setFixedWidth(80);
    UDChannelGUI = new UpDown(FraMainGUI);
    // The range runs to channelCount(), which UDChannelGUI_Change maps to an area and row, so the
    // arrows can step into the other area's channels.
    UDChannelGUI->setRange(1, channelCount());
    CmdClearGUI = new QPushButton(FraMainGUI);
    CmdClearGUI->setAutoDefault(false);
    CmdCloseGUI = new QPushButton(QStringLiteral(">>"), FraMainGUI);
    CmdCloseGUI->setAutoDefault(false);
    top->addWidget(LblChannelGUI);
    top->addWidget(selector);
    top->addWidget(UDChannelGUI);
    top->addSpacing(20);
    top->addWidget(CmdClearGUI);
    top->addWidget(CmdCloseGUI);
    top->addStretch(1);
    outer->addWidget(FraMainGUI);

    FraGUI = new QGroupBox(this);
    auto* g = new QGridLayout(FraGUI);
    g->setHorizontalSpacing(12);

    LblRxFreqGUI = new QLabel(FraGUI);
    // The receive box holds its design text until the panel is first filled.
    TxtRxFreqGUI = box(FraGUI, 9);
    TxtRxFreqGUI->setText(QStringLiteral("Text1"));
    LblTxFreqGUI = new QLabel(FraGUI);
    TxtTxFreqGUI = box(FraGUI, 9);
    LblChNameGUI = new QLabel(FraGUI);
    TxtChNameGUI = box(FraGUI, 7);
    place(g, 0, 0, LblRxFreqGUI, TxtRxFreqGUI);
    place(g, 1, 0, LblTxFreqGUI, TxtTxFreqGUI);
    place(g, 2, 0, LblChNameGUI, TxtChNameGUI);

    FraQTDQTGUI = new QGroupBox(QStringLiteral("QT/DQT"), FraGUI);
    auto* qt = new QGridLayout(FraQTDQTGUI);
    LblDecodeGUI = new QLabel(FraQTDQTGUI);
    CboDecodeGUI = list(FraQTDQTGUI);
    LblEncodeGUI = new QLabel(FraQTDQTGUI);
    CboEncodeGUI = list(FraQTDQTGUI);
    place(qt, 0, 0, LblDecodeGUI, CboDecodeGUI);
    place(qt, 1, 0, LblEncodeGUI, CboEncodeGUI);
    // The QT/DQT group spans rows 3 and 4 of columns 0-1, under the three text boxes.
    g->addWidget(FraQTDQTGUI, 3, 0, 2, 2);

    lblScanGUI = new QLabel(FraGUI);
    CboScanGUI = list(FraGUI);
    LblPowerGUI = new QLabel(FraGUI);
    CboTxPowerGUI = list(FraGUI);
    LblWNGUI = new QLabel(FraGUI);
    CboWNGUI = list(FraGUI);
    LblBCLGUI = new QLabel(FraGUI);
    CboBCLGUI = list(FraGUI);
    LblVoxGUI = new QLabel(FraGUI);
    CboVoxGUI = list(FraGUI);
    LblPttIDGUI = new QLabel(QStringLiteral("PTT ID"), FraGUI);
    CboPttIDGUI = list(FraGUI);
    LblOptionGUI = new QLabel(FraGUI);
    CboOptionGUI = list(FraGUI);
    LblSCRGroupGUI = new QLabel(FraGUI);
    CboSCRGroupGUI = list(FraGUI);
    // The option lists fill columns 2-3 (rows 0-4) and columns 4-5 (rows 0-2); the signalling
    // group later takes columns 4-5 from row 3 down.
    place(g, 0, 2, LblPowerGUI, CboTxPowerGUI);
    place(g, 1, 2, lblScanGUI, CboScanGUI);
    place(g, 2, 2, LblWNGUI, CboWNGUI);
    place(g, 3, 2, LblBCLGUI, CboBCLGUI);
    place(g, 4, 2, LblVoxGUI, CboVoxGUI);
    place(g, 0, 4, LblPttIDGUI, CboPttIDGUI);
    place(g, 1, 4, LblOptionGUI, CboOptionGUI);
    place(g, 2, 4, LblSCRGroupGUI, CboSCRGroupGUI);
    // Where the grid hides the scramble group, the panel offers no choice of it either; the
    // record keeps it.
    if (!st().profile->scrambleGroupShown) {
        LblSCRGroupGUI->hide();
        CboSCRGroupGUI->hide();
    }

    fraSignalGUI = new QGroupBox(FraGUI);
    auto* sg = new QGridLayout(fraSignalGUI);
    for (auto& l : LblSignalGUI)
        l = new QLabel(fraSignalGUI);
    for (auto& c : CboSignalGUI)
        c = list(fraSignalGUI);
    TxtSignalGUI = box(fraSignalGUI, 10);
    // This is the only signalling label with a fixed text: LoadLanguage sets labels 0 to 3 but
    // never label 4.
    LblSignalGUI[4]->setText(QStringLiteral("ID 代码"));
    place(sg, 0, 0, LblSignalGUI[0], CboSignalGUI[0]);
    place(sg, 1, 0, LblSignalGUI[2], CboSignalGUI[2]);
    // Label 3 (auto reply) pairs with list 1, because the label and list arrays number their
    // entries differently. Label 1 (encode) sits alone in row 4.
    place(sg, 2, 0, LblSignalGUI[3], CboSignalGUI[1]);
    place(sg, 3, 0, LblSignalGUI[4], TxtSignalGUI);
    sg->addWidget(LblSignalGUI[1], 4, 0);
    // Row 5 takes the spare height so the rows above stay packed at the top of the group.
    sg->setRowStretch(5, 1);
    // Which of these show follows the signalling type; with none chosen only the type list.
    // They keep their room while hidden, so the fields beside them stay put as the type changes.
    for (QWidget* w : {static_cast<QWidget*>(LblSignalGUI[2]), static_cast<QWidget*>(CboSignalGUI[2]),
                       static_cast<QWidget*>(LblSignalGUI[3]), static_cast<QWidget*>(CboSignalGUI[1]),
                       static_cast<QWidget*>(LblSignalGUI[4]), static_cast<QWidget*>(TxtSignalGUI)}) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    // Everything except the type label and list starts hidden; CboSignalGUI_Click(0) shows what
    // the chosen type needs and keeps label 1 hidden.
    for (QWidget* w : {static_cast<QWidget*>(LblSignalGUI[1]), static_cast<QWidget*>(LblSignalGUI[2]),
                       static_cast<QWidget*>(CboSignalGUI[2]), static_cast<QWidget*>(LblSignalGUI[3]),
                       static_cast<QWidget*>(CboSignalGUI[1]), static_cast<QWidget*>(LblSignalGUI[4]),
                       static_cast<QWidget*>(TxtSignalGUI)})
        w->hide();
    // The signalling group spans rows 3-5 of columns 4-5; column 6 takes the spare width so the
    // grid stays packed to the left.
    g->addWidget(fraSignalGUI, 3, 4, 3, 2);
    g->setColumnStretch(6, 1);

    outer->addWidget(FraGUI);
    outer->addStretch(1);

    // Tab (and Enter, which sends a Tab) goes down the fields as they are laid out, the two
    // buttons last.
    QWidget* const order[] = {selector, TxtRxFreqGUI, TxtTxFreqGUI, TxtChNameGUI, CboDecodeGUI, CboEncodeGUI,
                             CboTxPowerGUI, CboScanGUI, CboWNGUI, CboBCLGUI, CboVoxGUI, CboPttIDGUI,
                             CboOptionGUI, CboSCRGroupGUI, CboSignalGUI[0], CboSignalGUI[2],
                             CboSignalGUI[1], TxtSignalGUI, CmdClearGUI, CmdCloseGUI};
    // Each step links one widget to the next; with Text1 built, the hidden TxtChannelGUI is left
    // out of the chain.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Each widget's object name is its member's name. Text1 exists only in one layout, and the
    // arrays get numbered names, so those are named separately below.
    const std::pair<QWidget*, const char*> names[] = {
        {FraMainGUI, "FraMainGUI"}, {FraGUI, "FraGUI"}, {LblChannelGUI, "LblChannelGUI"},
        {TxtChannelGUI, "TxtChannelGUI"}, {UDChannelGUI, "UDChannelGUI"},
        {CmdClearGUI, "CmdClearGUI"}, {CmdCloseGUI, "CmdCloseGUI"}, {LblChNameGUI, "LblChNameGUI"},
        {TxtChNameGUI, "TxtChNameGUI"}, {LblRxFreqGUI, "LblRxFreqGUI"}, {TxtRxFreqGUI, "TxtRxFreqGUI"},
        {LblTxFreqGUI, "LblTxFreqGUI"}, {TxtTxFreqGUI, "TxtTxFreqGUI"}, {FraQTDQTGUI, "FraQTDQTGUI"},
        {LblDecodeGUI, "LblDecodeGUI"}, {CboDecodeGUI, "CboDecodeGUI"}, {LblEncodeGUI, "LblEncodeGUI"},
        {CboEncodeGUI, "CboEncodeGUI"}, {lblScanGUI, "lblScanGUI"}, {CboScanGUI, "CboScanGUI"},
        {LblPowerGUI, "LblPowerGUI"}, {CboTxPowerGUI, "CboTxPowerGUI"}, {LblWNGUI, "LblWNGUI"},
        {CboWNGUI, "CboWNGUI"}, {LblBCLGUI, "LblBCLGUI"}, {CboBCLGUI, "CboBCLGUI"},
        {LblVoxGUI, "LblVoxGUI"}, {CboVoxGUI, "CboVoxGUI"}, {LblPttIDGUI, "LblPttIDGUI"},
        {CboPttIDGUI, "CboPttIDGUI"}, {LblOptionGUI, "LblOptionGUI"}, {CboOptionGUI, "CboOptionGUI"},
        {LblSCRGroupGUI, "LblSCRGroupGUI"}, {CboSCRGroupGUI, "CboSCRGroupGUI"},
        {fraSignalGUI, "fraSignalGUI"}, {TxtSignalGUI, "TxtSignalGUI"},
    };
    for (const auto& [w, name] : names)
        w->setObjectName(QString::fromLatin1(name));
    if (Text1)
        Text1->setObjectName(QStringLiteral("Text1"));
    for (int i = 0; i < 5; ++i)
        LblSignalGUI[std::size_t(i)]->setObjectName(QStringLiteral("LblSignalGUI%1").arg(i));
    for (int i = 0; i < 3; ++i)
        CboSignalGUI[std::size_t(i)]->setObjectName(QStringLiteral("CboSignalGUI%1").arg(i));
    // Wiring comes last, once every widget exists, because wirePanel connects to all of them and
    // picks its selector path by whether Text1 was built.
    wirePanel();
}
