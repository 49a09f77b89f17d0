// The factory window's analog gain page: four frames of gain lists, and seven fine-value boxes
// with arrows beside them.

#include "factory/frmadv.h"

#include "image/state.h"
#include "platform/editkit.h"
#include "platform/twips.h"
#include "platform/updown.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The boxes in their two rows, left to right.
constexpr int boxRows[2][4] = {{0, 1, 3, 6}, {2, 4, 5, -1}};

// Captions of the four Frame2 frames, in frame order; frame f holds the lists of gain pairs 2f and
// 2f + 1.
const char* const frameCaptions[] = {"Wide", "Narrow", "Compand|Wide", "Compand|Narrow"};
// Captions of the four list columns of a frame, indexed by column j: even columns are input lists
// and odd columns output lists, as `output = j % 2 == 1` below expects.
const char* const listLabels[] = {"Disc input gain", "Audio output gain", "Mic input gain", "Mod output Gain"};
// Indexed by box number i (Text1 and UpDown1), not by position on the page; boxRows gives the
// positions.
const char* const boxLabels[] = {"Fine Output Gain",      "Fine Output Gain(Audio)", "Output Offset(Audio)",
                                 "Fine Output Gain(Mod)", "Output Offset(Mod)",      "Tone Tx Level",
                                 "Fine Output Gain(Mod)[Compand]"};

// A label in the page's plain font, placed at a point in twips and sized to its text. The caller
// may set another geometry afterwards.
QLabel* labelAt(const char* text, QWidget* parent, int left, int top)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setFont(plainFont(parent));
    l->move(twipsX(left), twipsY(top));
    l->adjustSize();
    return l;
}

}  // namespace

// A copy of the frame's font with only the bold cleared, so a frame's children do not inherit its
// bold caption.
QFont plainFont(const QWidget* frame)
{
    QFont f = frame->font();
    f.setBold(false);
    return f;
}

// Fills Frame2, Cboinput, Cbooutput, Text1 and UpDown1. analogShown and RefreshAnalogSet index
// these without null checks, so this must run before either of them.
void frmAdv::buildAnalogPage()
{
    // The frames' lists, left to right: input 2f, output 2f, input 2f + 1, output 2f + 1.
    for (int f = 0; f < 4; ++f) {
        auto* frame = new QGroupBox(QString::fromLatin1(frameCaptions[f]), fraAnalogue);
        frame->setFont(plainFont(fraAnalogue));
        // The frames are stacked 960 twips apart and are 840 tall, so each leaves a 120-twip gap
        // above the next.
        frame->setGeometry(twipsRect(240, 300 + f * 960, 8895, 840));
        Frame2[std::size_t(f)] = frame;
        for (int j = 0; j < 4; ++j) {
            // For example, with f = 2 the columns j = 0..3 become Cboinput[4], Cbooutput[4],
            // Cboinput[5] and Cbooutput[5].
            const int k = 2 * f + j / 2;
            const bool output = j % 2 == 1;
            const int left = 240 + j * 2160;
            labelAt(listLabels[j], frame, left, 240);
            auto* list = new QComboBox(frame);
            list->setGeometry(twipsRect(left, 480, 1800, 300));
            list->addItems(output ? gainOutputItems() : gainInputItems());
            list->setObjectName((output ? QStringLiteral("Cbooutput(%1)") : QStringLiteral("Cboinput(%1)")).arg(k));
            (output ? Cbooutput : Cboinput)[std::size_t(k)] = list;
            // activated fires only on a user's choice, not on setCurrentIndex, so filling the
            // lists in RefreshAnalogSet does not arm the save prompt.
            connect(list, &QComboBox::activated, this, [this] { pageEdited(PageKind::Analogue); });
            platform::enterMovesOn(list);
        }
    }

    // boxRows puts boxes 0, 1, 3 and 6 in the top row and 2, 4 and 5 in the bottom row. The -1
    // ends the bottom row early.
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < 4 && boxRows[r][j] >= 0; ++j) {
            const int i = boxRows[r][j];
            const int left = 240 + j * 2220;
            // The last frame ends at 300 + 3 * 960 + 840 = 4020 twips, so the first row of boxes
            // starts below it.
            const int top = 4260 + r * 960;
            // A long label takes two lines, upwards from its box.
            QLabel* label = labelAt(boxLabels[i], fraAnalogue, left, top);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            // Replaces labelAt's size: 2160 wide and 440 tall, starting 200 twips above `top` and
            // bottom-aligned, so the text sits just over the box at top + 240.
            label->setGeometry(twipsRect(left, top - 200, 2160, 440));
            auto* box = new QLineEdit(fraAnalogue);
            box->setFont(plainFont(fraAnalogue));
            box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
            box->setGeometry(twipsRect(left, top + 240, 1260, 300));
            // Digits only, up to fineLength(i) characters.
            platform::filterLineEdit(box, platform::isDigitChar, false, fineLength(i));
            auto* arrows = new UpDown(fraAnalogue);
            arrows->setObjectName(QStringLiteral("UpDown1(%1)").arg(i));
            arrows->setGeometry(twipsRect(left + 1275, top + 240, 270, 300));
            arrows->setRange(0, fineMax(i));
            // The arrows commit the box and step it as the arrow keys do, wrapping at the ends.
            platform::stepWith(box, arrows, [this, i](int direction) { Text1_Step(i, direction); });
            Text1[std::size_t(i)] = box;
            UpDown1[std::size_t(i)] = arrows;

            // An arrow step and a clamp change the text too, and count as edits.
            connect(box, &QLineEdit::textChanged, this, [this] { pageEdited(PageKind::Analogue); });
            // Entering a box selects its whole text, so typing replaces the value.
            platform::onFocusIn(box, [box](Qt::FocusReason reason) { platform::selectAllOf(box, reason); });
            platform::commitOnFocusLoss(box, [this, i] { Text1_LostFocus(i); });
            // Enter on most boxes acts as Tab. On the tone-level box it moves to button 3 instead.
            // If that button does not exist, Enter is still taken and the focus stays where it is.
            platform::handleEditKeys(box, {[this, i, box] {
                                               if (i != ToneLevelBox)
                                                   return platform::sendTab(box);
                                               if (QPushButton* apply = CmdAdv(3))
                                                   apply->setFocus(Qt::TabFocusReason);
                                               return true;
                                           },
                                           {}, {}, {}});
        }
}

// commitFineBox turns the typed text into the committed one. The box is rewritten only when that
// differs, for example after a clamp, and the new text then counts as an edit through textChanged.
void frmAdv::Text1_LostFocus(int box)
{
    QLineEdit* t = Text1[std::size_t(box)];
    const QString committed = commitFineBox(box, t->text());
    if (committed != t->text())
        t->setText(committed);
}

// Commits first, so the step starts from a committed value.
void frmAdv::Text1_Step(int box, int direction)
{
    QLineEdit* t = Text1[std::size_t(box)];
    Text1_LostFocus(box);
    const int v = stepFineBox(box, t->text(), direction);
    t->setText(QString::number(v));
    // Stepping up to 0 or down to fineMax counts as wrapping past an end. The box then keeps its
    // new text without taking the focus.
    const bool wrapped = direction > 0 ? v == 0 : v == fineMax(box);
    if (wrapped)
        return;
    t->setFocus(Qt::OtherFocusReason);
    t->selectAll();
}

// Reads the shown list indices and box texts in the same index order that RefreshAnalogSet writes
// them.
AnalogValues frmAdv::analogShown() const
{
    AnalogValues v;
    for (std::size_t k = 0; k < Cboinput.size(); ++k) {
        v.input[k] = Cboinput[k]->currentIndex();
        v.output[k] = Cbooutput[k]->currentIndex();
    }
    for (std::size_t i = 0; i < Text1.size(); ++i)
        v.fine[i] = Text1[i]->text();
    return v;
}

// Reads the values from the memory image at the layout's analog base. Each setText fires
// textChanged and arms the prompt, so the pageSettled at the end must come after the filling.
void frmAdv::RefreshAnalogSet()
{
    const AnalogValues v = RefreshAnalog(st().MemData, tuning_.analogBase);
    for (std::size_t k = 0; k < Cboinput.size(); ++k) {
        Cboinput[k]->setCurrentIndex(v.input[k]);
        Cbooutput[k]->setCurrentIndex(v.output[k]);
    }
    for (std::size_t i = 0; i < Text1.size(); ++i)
        Text1[i]->setText(v.fine[i]);
    // Filling the controls is no edit.
    pageSettled(PageKind::Analogue);
}

// Writes what the page shows into the memory image at the same analog base that RefreshAnalogSet
// reads from.
void frmAdv::ApplyAnalogSet()
{
    ApplyAnalog(st().MemData, tuning_.analogBase, analogShown());
}
