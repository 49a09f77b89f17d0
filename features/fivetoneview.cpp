/*
 * Builds and runs the five-tone page: code boxes, a decode grid with a standard and an ID column,
 * two option lists, and a display of the chosen standard's digit tones. Load5TonePage and
 * Save5TonePage move values between these controls and st().MemData through the image's five-tone
 * functions. Two floating editors sit over the grid's cells. Cbo5T, for the standard column, is
 * driven by this object's event filter; Txt5T, for the ID column, is driven by a GridCellEditor.
 * OldText, shared with the window, holds the standard cell's text while Cbo5T is open, so Esc can
 * put it back.
 */
#include "features/fivetoneview.h"

#include "features/codelistgrid.h"
#include "image/fivetonepage.h"
#include "image/state.h"
#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/gridcelleditor.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/updown.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Indexes into Cbo5Tone: 0 is the display's standard list from buildToneDisplay, and 1 and 2 are
// the option lists from the constructor.
constexpr int StandardShown = 0, RespondWaitList = 1, FixDigitList = 2;
// Grid columns: 0 holds the entry number, 1 the tone standard and 2 the ID.
constexpr int StandardCol = 1, IdCol = 2;
// Range of each digit's up-down arrows.
constexpr int ToneMin = 4000, ToneMax = 30000;

}  // namespace

FiveToneView::FiveToneView(QString& oldText, QWidget* save, QWidget* parent)
    : QWidget(parent), OldText(oldText), save_(save)
{
    auto* left = new QVBoxLayout;
    left->addWidget(buildCodes());
    left->addWidget(buildDecodeList());
    left->addStretch();

    const PageTexts texts = fiveToneTexts();
    auto* lists = new QGridLayout;
    // Index 0 is empty so that items[i] lines up with the Cbo5Tone indexes; only lists 1 and 2 are
    // built here.
    const QStringList items[] = {{}, respondWaitItems(), fixDigitItems()};
    for (int i : {RespondWaitList, FixDigitList}) {
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("Cbo5Tone(%1)").arg(i));
        list->addItems(items[i]);
        // Labels are numbered apart from the lists: list 1 takes Lbl5Tone(1) and list 2 takes
        // Lbl5Tone(3). Their layout rows are i - 1, so 0 and 1.
        const int label = i == RespondWaitList ? 1 : 3;
        const QString name = QStringLiteral("Lbl5Tone(%1)").arg(label);
        Lbl5Tone[std::size_t(label)] = new QLabel(pageText(texts, name), this);
        Lbl5Tone[std::size_t(label)]->setObjectName(name);
        Lbl5Tone[std::size_t(label)]->setBuddy(list);
        lists->addWidget(Lbl5Tone[std::size_t(label)], i - 1, 0);
        lists->addWidget(list, i - 1, 1);
        Cbo5Tone[std::size_t(i)] = list;
    }
    auto* right = new QVBoxLayout;
    right->addLayout(lists);
    right->addWidget(buildToneDisplay());
    right->addStretch();

    // This runs after buildToneDisplay has filled Cbo5Tone[0], so all three lists exist; any
    // earlier, the loop would reach a null pointer.
    for (QComboBox* list : Cbo5Tone)
        platform::enterMovesOn(list);

    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->addLayout(left);
    h->addLayout(right, 1);
}

QWidget* FiveToneView::buildCodes()
{
    const PageTexts texts = fiveToneTexts();
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < FiveToneCodeCount; ++i) {
        QLineEdit* t = new QLineEdit(box);
        t->setObjectName(QStringLiteral("Txt5Tone2(%1)").arg(i));
        platform::filterLineEdit(t, fiveToneAccepts, true, FiveToneCodeLength);
        platform::onFocusIn(t, [t](Qt::FocusReason reason) { platform::selectAllOf(t, reason); });
        // Enter in the last code box moves on to Save; the other boxes pass no target.
        platform::enterMovesOn(t, i == FiveToneCodeCount - 1 ? save_ : nullptr);
        // Labels count from 1 while boxes count from 0: box i has Lbl5Tone2(i + 1), stored at
        // Lbl5Tone2[i + 1].
        const QString name = QStringLiteral("Lbl5Tone2(%1)").arg(i + 1);
        QLabel* label = new QLabel(pageText(texts, name), box);
        label->setObjectName(name);
        label->setBuddy(t);
        grid->addWidget(label, i, 0);
        grid->addWidget(t, i, 1);
        Txt5Tone2[std::size_t(i)] = t;
        Lbl5Tone2[std::size_t(i + 1)] = label;
    }
    return box;
}

QWidget* FiveToneView::buildDecodeList()
{
    const PageTexts texts = fiveToneTexts();
    Grid5Tone = new FlexGrid(FiveToneEntries + 1, 3, this);
    Grid5Tone->setObjectName(QStringLiteral("Grid5Tone"));
    for (int c = 0; c < 3; ++c)
        Grid5Tone->setTextMatrix(0, c, pageText(texts, QStringLiteral("Grid5Tone(%1)").arg(c)));
    for (int r = 1; r <= FiveToneEntries; ++r)
        Grid5Tone->setTextMatrix(r, 0, QString::number(r - 1));
    Grid5Tone->setMinRowHeight(240);
    // Column widths in twips; their sum, 2900, also fixes the grid's width.
    const int widths[] = {850, 1050, 1000};
    for (int c = 0; c < 3; ++c)
        Grid5Tone->setColWidth(c, widths[c]);
    Grid5Tone->setFixedWidth(twipsX(850 + 1050 + 1000) + 4);
    Grid5Tone->fitRows(FiveToneEntries);
    // The grid starts on the first entry's standard cell.
    Grid5Tone->setCell(1, StandardCol);
    // Key presses reach the grid itself and mouse releases reach its viewport; both go to
    // eventFilter.
    Grid5Tone->installEventFilter(this);
    Grid5Tone->viewport()->installEventFilter(this);

    Cbo5T = new QComboBox(this);
    Cbo5T->setObjectName(QStringLiteral("Cbo5T"));
    Cbo5T->addItems(ToneStandardNames());
    Cbo5T->hide();
    Cbo5T->installEventFilter(this);
    // Enter, Esc and Backspace hide the list before moving the focus. The isHidden check then
    // keeps the focus loss from committing those paths a second time.
    platform::commitOnFocusLoss(Cbo5T, [this] {
        if (!Cbo5T->isHidden())
            Cbo5T_Validate(false);
    });

    Txt5T = new QLineEdit(this);
    Txt5T->setObjectName(QStringLiteral("Txt5T"));
    Txt5T->setFrame(false);
    Txt5T->setAlignment(Qt::AlignCenter);
    platform::filterLineEdit(Txt5T, fiveToneAccepts, true, FiveToneIdLength);
    // The ID column's editor; the standard column has its list, below.
    platform::GridCellEditor::Hooks hooks;
    // Only the ID column of an entry row opens Txt5T; the standard column uses Cbo5T. The cell's
    // item is taken at (row - 1, col - 1), the same offset this code uses wherever it scrolls to a
    // cell.
    hooks.canOpen = [this](int row, int col) {
        if (row < 1 || col != IdCol)
            return false;
        Grid5Tone->scrollToItem(Grid5Tone->item(row - 1, col - 1));
        return true;
    };
    hooks.accepts = fiveToneAccepts;
    // The typed text and the text from before opening go through commitId together with the row's
    // current entry. The whole entry it returns is written back, so both columns may change.
    hooks.commit = [this](int row, int, const QString& typed, const QString& old) {
        setEntry(row, commitId(entry(row), typed, old));
    };
    // Enter on the grid in the standard column opens Cbo5T. In any other column it moves to the
    // next row's standard cell, and on the last row it does nothing.
    hooks.gridEnter = [this] {
        const int row = Grid5Tone->row();
        if (Grid5Tone->col() == StandardCol)
            showStandardEditor();
        else if (row < FiveToneEntries)
            Grid5Tone->setCell(row + 1, StandardCol);
    };
    hooks.editorEnter = [this] { Txt5T_Enter(); };
    // Esc puts the text back; the editor stays open.
    hooks.editorEscape = [this] { Txt5T->setText(idEditor_->oldText()); };
    idEditor_ = new platform::GridCellEditor(Grid5Tone, Txt5T, std::move(hooks));
    return Grid5Tone;
}

QWidget* FiveToneView::buildToneDisplay()
{
    const PageTexts texts = fiveToneTexts();
    fraTone = new QGroupBox(pageText(texts, QStringLiteral("fraTone")), this);
    fraTone->setObjectName(QStringLiteral("fraTone"));
    auto* grid = new QGridLayout(fraTone);
    auto* standard = new QComboBox(fraTone);
    standard->setObjectName(QStringLiteral("Cbo5Tone(0)"));
    standard->addItems(ToneStandardNames());
    connect(standard, &QComboBox::activated, this, [this] { Cbo5Tone_Click(); });
    Cbo5Tone[StandardShown] = standard;
    Lbl5Tone[0] = new QLabel(pageText(texts, QStringLiteral("Lbl5Tone(0)")), fraTone);
    Lbl5Tone[0]->setObjectName(QStringLiteral("Lbl5Tone(0)"));
    Lbl5Tone[0]->setBuddy(standard);
    grid->addWidget(Lbl5Tone[0], 0, 0, 1, 2);
    grid->addWidget(standard, 0, 2, 1, 4);
    // Digits 0-7 on the left, 8-F on the right.
    for (int d = 0; d < ToneDigits; ++d) {
        const int row = 1 + d % 8;
        const int col = d < 8 ? 0 : 3;
        lblTone[std::size_t(d)] = new QLabel(toneDigitLabel(d), fraTone);
        txtTone[std::size_t(d)] = new QLineEdit(fraTone);
        txtTone[std::size_t(d)]->setObjectName(QStringLiteral("txtTone(%1)").arg(d));
        txtTone[std::size_t(d)]->setFixedWidth(twipsX(900));
        updTone[std::size_t(d)] = new UpDown(fraTone);
        updTone[std::size_t(d)]->setObjectName(QStringLiteral("updTone(%1)").arg(d));
        updTone[std::size_t(d)]->setRange(ToneMin, ToneMax);
        // The arrows take no focus, so Tab skips them.
        updTone[std::size_t(d)]->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(lblTone[std::size_t(d)], row, col, Qt::AlignRight);
        grid->addWidget(txtTone[std::size_t(d)], row, col + 1);
        grid->addWidget(updTone[std::size_t(d)], row, col + 2);
    }
    return fraTone;
}

QList<QWidget*> FiveToneView::tabOrder() const
{
    return {Txt5Tone2[0], Txt5Tone2[1], Txt5Tone2[2], Cbo5Tone[RespondWaitList], Cbo5Tone[FixDigitList],
            Grid5Tone, Cbo5Tone[StandardShown]};
}

// The display only shows the table: its boxes and arrows take no input.
void FiveToneView::Cbo5Tone_Click()
{
    const int standard = Cbo5Tone[StandardShown]->currentIndex();
    // Nothing is shown while the list has no current entry.
    if (standard < 0)
        return;
    for (int d = 0; d < ToneDigits; ++d) {
        QLineEdit* t = txtTone[std::size_t(d)];
        t->setEnabled(false);
        QPalette p = t->palette();
        // The disabled boxes get the active button colour as their base.
        p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Button));
        t->setPalette(p);
        t->setText(fiveToneText(standard, d));
        updTone[std::size_t(d)]->setEnabled(false);
    }
}

FiveToneEntry FiveToneView::entry(int row) const
{
    return {Grid5Tone->textMatrix(row, StandardCol), Grid5Tone->textMatrix(row, IdCol)};
}

void FiveToneView::setEntry(int row, const FiveToneEntry& e)
{
    Grid5Tone->setTextMatrix(row, StandardCol, e.standard);
    Grid5Tone->setTextMatrix(row, IdCol, e.id);
}

void FiveToneView::showStandardEditor()
{
    const int row = Grid5Tone->row();
    const int col = Grid5Tone->col();
    // Only the standard column of an entry row opens the list, so a mouse release anywhere else
    // does nothing.
    if (row < 1 || col != StandardCol)
        return;
    Grid5Tone->scrollToItem(Grid5Tone->item(row - 1, col - 1));
    // The cell's text is kept in OldText for Esc.
    OldText = Grid5Tone->textMatrix(row, col);
    platform::placeOverCell(Cbo5T, Grid5Tone, row - 1, col - 1, 1.0, true);
    // An empty cell opens on the first standard; any other cell opens on the entry matching its
    // text.
    Cbo5T->setCurrentIndex(OldText.isEmpty() ? 0 : int(Cbo5T->findText(OldText)));
    Cbo5T->show();
    Cbo5T->raise();
    Cbo5T->setFocus();
}

void FiveToneView::Cbo5T_Validate(bool focusGrid)
{
    // Hiding first lets the focus-loss hook see the list as hidden and skip a second commit.
    Cbo5T->hide();
    if (focusGrid)
        Grid5Tone->setFocus();
    const int row = Grid5Tone->row();
    // The list's text goes through commitStandard with the row's entry, and the returned entry
    // replaces both columns.
    setEntry(row, commitStandard(entry(row), Cbo5T->currentText()));
}

void FiveToneView::Txt5T_Enter()
{
    // Commits and gives the grid the focus, then moves to the next row's standard cell; on the
    // last row the cell stays.
    idEditor_->commit(true);
    const int row = Grid5Tone->row();
    if (row < FiveToneEntries)
        Grid5Tone->setCell(row + 1, StandardCol);
}

void FiveToneView::commitEditors()
{
    // Commits Cbo5T while it is shown and then the ID editor; neither commit moves the focus.
    if (!Cbo5T->isHidden())
        Cbo5T_Validate(false);
    idEditor_->commit(false);
}

// A true result makes eventFilter swallow the key. A printable character such as "x" is dropped,
// while an arrow key, whose text is empty, passes on.
bool FiveToneView::Grid5Tone_KeyPress(const QKeyEvent* k)
{
    // Enter and the ID's characters went to the editor first. Arrows and Tab move as usual;
    // every other typed character is dropped.
    return !k->text().isEmpty() && k->text().front().isPrint();
}

bool FiveToneView::Cbo5T_KeyPress(const QKeyEvent* k)
{
    // Enter commits the chosen standard and then moves to the same row's ID cell.
    if (platform::isEnterKey(k)) {
        Cbo5T_Validate(true);
        Grid5Tone->setCell(Grid5Tone->row(), IdCol);
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        Cbo5T->hide();
        Grid5Tone->setFocus();
        // Esc puts back only the standard cell, from OldText, without a commit.
        Grid5Tone->setTextMatrix(Grid5Tone->row(), StandardCol, OldText);
        return true;
    }
    if (k->key() == Qt::Key_Backspace) {
        // The entry is deleted.
        Cbo5T->hide();
        Grid5Tone->setFocus();
        // An empty entry clears both columns of the row.
        setEntry(Grid5Tone->row(), {});
        return true;
    }
    return false;
}

bool FiveToneView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<const QKeyEvent*>(event);
        if (watched == Grid5Tone)
            return Grid5Tone_KeyPress(k);
        if (watched == Cbo5T)
            return Cbo5T_KeyPress(k);
    }
    // Esc must not reach the window; the list's own handling comes first.
    if (watched == Cbo5T && event->type() == QEvent::ShortcutOverride) {
        const auto* k = static_cast<const QKeyEvent*>(event);
        if (platform::isEnterKey(k) || k->key() == Qt::Key_Escape || k->key() == Qt::Key_Backspace) {
            // Accepting the override makes Qt deliver these keys to Cbo5T as key presses rather
            // than as window shortcuts, so Cbo5T_KeyPress handles them.
            event->accept();
            return true;
        }
    }
    // The ID column's editor opens on its own.
    if (watched == Grid5Tone->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The release still passes on below, so the grid handles the click as well.
        showStandardEditor();
    }
    return QWidget::eventFilter(watched, event);
}

bool FiveToneView::Check5ToneCodes()
{
    std::array<QString, FiveToneCodeCount> codes;
    for (int i = 0; i < FiveToneCodeCount; ++i)
        codes[std::size_t(i)] = Txt5Tone2[std::size_t(i)]->text();
    // shortFiveToneCode gives the index of the box to fix, or a negative value when every code
    // passes.
    const int box = shortFiveToneCode(codes);
    if (box < 0)
        return true;
    platform::msgBox(fiveToneCountMessage(), platform::Buttons::Ok, platform::Icon::Exclamation, st().profile->product);
    // Focuses the box reported, then returns false.
    Txt5Tone2[std::size_t(box)]->setFocus();
    return false;
}

void FiveToneView::Load5TonePage()
{
    const FiveToneValues v = ::Load5TonePage(st().MemData);
    // The display always opens on the first standard, whatever the memory holds, with
    // Cbo5Tone_Click passed so that its boxes fill.
    platform::selectInCode(Cbo5Tone[StandardShown], 0, [this] { Cbo5Tone_Click(); });
    Cbo5Tone[RespondWaitList]->setCurrentIndex(v.respondWait);
    Cbo5Tone[FixDigitList]->setCurrentIndex(v.fixDigits);
    for (int i = 0; i < FiveToneCodeCount; ++i)
        Txt5Tone2[std::size_t(i)]->setText(v.codes[std::size_t(i)]);
    // Entry n goes to grid row n + 1.
    for (int n = 0; n < FiveToneEntries; ++n)
        setEntry(n + 1, v.entries[std::size_t(n)]);
}

void FiveToneView::Save5TonePage()
{
    // Cbo5Tone[StandardShown] is not saved, as it only chooses what the display shows.
    FiveToneValues v;
    v.respondWait = Cbo5Tone[RespondWaitList]->currentIndex();
    v.fixDigits = Cbo5Tone[FixDigitList]->currentIndex();
    for (int i = 0; i < FiveToneCodeCount; ++i)
        v.codes[std::size_t(i)] = Txt5Tone2[std::size_t(i)]->text();
    for (int n = 0; n < FiveToneEntries; ++n)
        v.entries[std::size_t(n)] = entry(n + 1);
    ::Save5TonePage(st().MemData, v);
}
