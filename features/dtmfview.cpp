/*
 * Builds the DTMF page and moves its values between the controls and st().MemData. The fast-call
 * list is a CodeListGrid. The decode frame holds three editable lists and two inhibit-code boxes,
 * each with a label above it. The inhibit boxes share OldText with the window: each records its
 * text on focus-in, and a key hook puts that text back. LoadDtmfPage and SaveDtmfPage go through
 * the image's DTMF page functions, and the intermediate list's state follows the signalling list
 * through CboDTMFd_Click.
 */
#include "features/dtmfview.h"

#include "features/codelistgrid.h"
#include "image/dtmfpage.h"
#include "image/state.h"
#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int GridWidth = 2600;  // twips
// Indexes into CboDTMFd.
constexpr int SignallingList = 0, IntermediateList = 1, GroupList = 2;
// Base and button colour of the intermediate list during code squelch.
const QColor Grey(0x80, 0x80, 0x80);

// The entry a list shows, or -1 when its text, typed by the user, is no entry of it.
int chosenEntry(const QComboBox* list)
{
    // The match is fixed-string and case-sensitive: with an entry "A", a typed "a" gives -1.
    return int(list->findText(list->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

}  // namespace

DtmfView::DtmfView(QString& oldText, QWidget* save, QWidget* parent) : QWidget(parent), OldText(oldText), save_(save)
{
    const PageTexts texts = dtmfTexts();
    const auto text = [&texts](const char* control) { return pageText(texts, QString::fromLatin1(control)); };

    FraDTMF[0] = new QGroupBox(text("FraDTMF(0)"), this);
    FraDTMF[0]->setObjectName(QStringLiteral("FraDTMF(0)"));
    // With GridWidth 2600, the number column is 2600 / 4 - 150 = 500 twips and the code column
    // 2600 * 3 / 4 + 125 = 2075. Enter on the last fast-call row goes to save_.
    fastCalls = new CodeListGrid(FraDTMF[0],
                                 {QStringLiteral("GridDTMF"), QStringLiteral("TxtDTMF"), FastCallEntries, dtmfAccepts,
                                  FastCallLength, -150, 125, false},
                                 save_);
    GridDTMF = fastCalls->grid;
    TxtDTMF = fastCalls->editor;
    fastCalls->setHeaders(text("GridDTMF(0)"), text("GridDTMF(1)"));
    fastCalls->setWidth(GridWidth);
    auto* encode = new QVBoxLayout(FraDTMF[0]);
    encode->addWidget(GridDTMF);
    encode->addStretch();

    FraDTMF[1] = new QGroupBox(text("FraDTMF(1)"), this);
    FraDTMF[1]->setObjectName(QStringLiteral("FraDTMF(1)"));
    auto* decode = new QGridLayout(FraDTMF[1]);
    const QStringList items[] = {dtmfSignallingItems(), intermediateCodeItems(), groupCodeItems()};
    // Indexes 0 to 2 build the lists and 3 and 4 build inhibit boxes 0 and 1. Each label sits
    // above its control, in layout rows 2i and 2i + 1.
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("lblDTMFd(%1)").arg(i);
        lblDTMFd[std::size_t(i)] = new QLabel(pageText(texts, name), FraDTMF[1]);
        lblDTMFd[std::size_t(i)]->setObjectName(name);
        QWidget* control = nullptr;
        if (i < 3) {
            auto* list = new QComboBox(FraDTMF[1]);
            list->setObjectName(QStringLiteral("CboDTMFd(%1)").arg(i));
            list->setEditable(true);
            // Enter moves on; a typed text never becomes an entry.
            list->setInsertPolicy(QComboBox::NoInsert);
            list->addItems(items[i]);
            // activated fires only on a user's choice, so LoadDtmfPage hands CboDTMFd_Click to
            // selectInCode for the loaded entry.
            connect(list, &QComboBox::activated, this, [this] { CboDTMFd_Click(); });
            platform::enterMovesOn(list);
            CboDTMFd[std::size_t(i)] = list;
            control = list;
        } else {
            const int box = i - 3;
            auto* t = new QLineEdit(FraDTMF[1]);
            t->setObjectName(QStringLiteral("TxtDTMFd(%1)").arg(box));
            platform::filterLineEdit(t, dtmfAccepts, true, InhibitCodeLength);
            // Each focus-in records the box's text in the shared OldText, which the key hook below
            // writes back into the box.
            platform::onFocusIn(t, [this, t](Qt::FocusReason reason) {
                OldText = t->text();
                platform::selectAllOf(t, reason);
            });
            // Enter in the second inhibit box moves on to Save.
            platform::enterMovesOn(t, box == 1 ? save_ : nullptr);
            platform::handleEditKeys(t, {{}, [this, t] {
                                             t->setText(OldText);
                                             return true;
                                         },
                                         {}, {}});
            TxtDTMFd[std::size_t(box)] = t;
            control = t;
        }
        lblDTMFd[std::size_t(i)]->setBuddy(control);
        decode->addWidget(lblDTMFd[std::size_t(i)], 2 * i, 0);
        decode->addWidget(control, 2 * i + 1, 0);
    }
    // An empty stretching row after the last control keeps the controls at the top.
    decode->setRowStretch(decode->rowCount(), 1);

    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(FraDTMF[0]);
    // The decode frame takes the spare width.
    h->addWidget(FraDTMF[1], 1);
}

QList<QWidget*> DtmfView::tabOrder() const
{
    // The fast-call editor TxtDTMF is not in the order, as it only opens over the grid.
    return {GridDTMF, CboDTMFd[0], CboDTMFd[1], CboDTMFd[2], TxtDTMFd[0], TxtDTMFd[1]};
}

void DtmfView::commitEditor()
{
    // Commits only while the editor is open, and without moving the focus.
    if (fastCalls->editing())
        fastCalls->commitEditor(false);
}

// Code squelch leaves the intermediate code without meaning: the list is disabled and grey,
// and its entry is still saved.
void DtmfView::CboDTMFd_Click()
{
    QComboBox* intermediate = CboDTMFd[IntermediateList];
    // Entry 0 of the signalling list is code squelch.
    const bool squelch = CboDTMFd[SignallingList]->currentIndex() == 0;
    intermediate->setEnabled(!squelch);
    // The palette starts from the application's each time, so leaving squelch brings back the
    // default colours.
    QPalette p = QApplication::palette(intermediate);
    if (squelch) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, QPalette::Base, Grey);
            p.setColor(group, QPalette::Button, Grey);
        }
    }
    intermediate->setPalette(p);
}

void DtmfView::LoadDtmfPage()
{
    const DtmfValues v = ::LoadDtmfPage(st().MemData);
    for (int k = 0; k < FastCallEntries; ++k)
        fastCalls->setCode(k, v.fastCalls[std::size_t(k)]);
    // The signalling entry is set with CboDTMFd_Click handed along, so the intermediate list's
    // enabled state and colour follow the loaded value.
    platform::selectInCode(CboDTMFd[SignallingList], v.signalling, [this] { CboDTMFd_Click(); });
    CboDTMFd[IntermediateList]->setCurrentIndex(v.intermediate);
    CboDTMFd[GroupList]->setCurrentIndex(v.group);
    // A text typed into a list is no entry: the load shows the entry's text again.
    for (QComboBox* list : CboDTMFd)
        list->setEditText(list->itemText(list->currentIndex()));
    for (int i = 0; i < 2; ++i)
        TxtDTMFd[std::size_t(i)]->setText(v.inhibit[std::size_t(i)]);
}

void DtmfView::SaveDtmfPage()
{
    DtmfValues v;
    for (int k = 0; k < FastCallEntries; ++k)
        v.fastCalls[std::size_t(k)] = fastCalls->code(k);
    // A typed text that matches no entry is saved as -1.
    v.signalling = chosenEntry(CboDTMFd[SignallingList]);
    v.intermediate = chosenEntry(CboDTMFd[IntermediateList]);
    v.group = chosenEntry(CboDTMFd[GroupList]);
    for (int i = 0; i < 2; ++i)
        v.inhibit[std::size_t(i)] = TxtDTMFd[std::size_t(i)]->text();
    ::SaveDtmfPage(st().MemData, v);
}
