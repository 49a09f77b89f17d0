/*
 * Edits the FM broadcast presets in a grid of number and frequency column pairs: each preset has a
 * number cell and, one column to its right, a frequency cell that a frameless box laid over it
 * edits. The constructor builds the grid, connects the box to a GridCellEditor through hooks and
 * loads the presets from the image. Enter in the box or the grid moves on to the cell
 * fmPresetEnter picks. Command1_Click commits any open edit and then writes the list's index and
 * every frequency back to the image in preset order.
 */
#include "features/frmradio.h"

#include "image/fmpresets.h"
#include "image/state.h"
#include "platform/dialogsetup.h"
#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/gridcelleditor.h"
#include "platform/prompts.h"
#include "platform/twips.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Row 0 is the header, which leaves ten rows for preset cells.
constexpr int GridRows = 11;
// Three column pairs: even columns hold preset numbers, odd columns hold frequencies.
constexpr int GridCols = 6;
constexpr int NumberWidth = 1000;  // twips
constexpr int FreqWidth = 1450;
// The gap in twips left free on each side of the editor inside its cell, so a 1450-twip frequency
// column gets an editor 100 twips narrower.
constexpr int EditorInset = 50;

}  // namespace

frmRadio::frmRadio(QWidget* owner) : QDialog(owner)
{
    platform::setUpFixedDialog(this, Txt(T::Radio1445), st().profile->icon);

    Frame1 = new QGroupBox(Txt(T::Radio1445) + Txt(T::Channel), this);
    Label1 = new QLabel(Txt(T::Channel), Frame1);
    cboRadioCh = new QComboBox(Frame1);
    for (int k = 1; k <= FmPresetCount; ++k)
        cboRadioCh->addItem(Txt(T::CH) + QString::number(k));
    Label1->setBuddy(cboRadioCh);
    MSRadioGrid = new FlexGrid(GridRows, GridCols, Frame1, 0);
    setUpGrid();

    txtRadio = new QLineEdit(Frame1);
    txtRadio->setFrame(false);
    txtRadio->setAlignment(Qt::AlignCenter);
    platform::filterLineEdit(txtRadio, platform::isFreqChar, false, 0);
    platform::GridCellEditor::Hooks hooks;
    // A cell that fmPresetAt maps to 0 never opens the editor.
    hooks.canOpen = [](int row, int col) { return fmPresetAt(row, col) != 0; };
    hooks.place = [this](int row, int col) {
        const QRect cell = MSRadioGrid->cellRect(row, col);
        // The cell rectangle is in the grid's coordinates, and the box is a child of Frame1, so
        // its corner is mapped into Frame1 before the box is placed.
        const QPoint at = MSRadioGrid->mapTo(Frame1, cell.topLeft());
        txtRadio->setGeometry(at.x() + twipsX(EditorInset), at.y(), cell.width() - twipsX(2 * EditorInset),
                              cell.height());
    };
    hooks.accepts = platform::isDigitChar;
    hooks.commit = [this](int row, int col, const QString& typed, const QString&) { commitPreset(row, col, typed); };
    hooks.gridEnter = [this] { gridEnter(); };
    hooks.editorEnter = [this] { txtRadio_Enter(); };
    // Esc takes the edit back, the editor stays open.
    hooks.editorEscape = [this] { txtRadio->setText(editor_->oldText()); };
    editor_ = new platform::GridCellEditor(MSRadioGrid, txtRadio, std::move(hooks));
    platform::onFocusIn(txtRadio, [this](Qt::FocusReason r) { platform::selectAllOf(txtRadio, r); });

    Command1 = new QPushButton(Txt(T::OK), Frame1);
    Command2 = new QPushButton(Txt(T::Cancel), Frame1);
    // Enter belongs to the grid and its editor: it presses no button.
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &frmRadio::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    // Esc does not close the window, so the editor's Esc hook can take the edit back.
    platform::keepOpenOnEscape(this);

    platform::handleEditKeys(cboRadioCh, {[this] {
                                              // Returning true marks the key as handled, and the
                                              // focus moves into the grid at cell (1, 1).
                                              MSRadioGrid->setCell(1, 1);
                                              MSRadioGrid->setFocus();
                                              return true;
                                          },
                                          {}, {}, {}});

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(cboRadioCh);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* inner = new QVBoxLayout(Frame1);
    inner->addLayout(top);
    inner->addWidget(MSRadioGrid);
    inner->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    loadPresets();
}

void frmRadio::setUpGrid()
{
    FlexGrid* g = MSRadioGrid;
    g->setFixedLayout();
    g->setMinRowHeight(0);
    for (int c = 0; c < GridCols; ++c) {
        const bool number = c % 2 == 0;
        g->setColWidth(c, number ? NumberWidth : FreqWidth);
        g->setTextMatrix(0, c, number ? Txt(T::Radio1445) + Txt(T::CH) : Txt(T::Frequency) + QStringLiteral("(MHz)"));
    }
    // The desktop's font can be wider than the design's: no header is clipped.
    for (int c = 0; c < GridCols; ++c)
        g->setColumnWidth(c, std::max(g->columnWidth(c), g->horizontalHeader()->sectionSizeHint(c)));
    const QBrush buttonFace = QApplication::palette().button();
    // Number cells get the button colour, which sets them apart from the editable frequency cells.
    for (int k = 1; k <= FmPresetCount; ++k) {
        const GridCell c = fmPresetCell(k);
        g->setTextMatrix(c.row, c.col, QString::number(k));
        g->cellItem(c.row, c.col)->setBackground(buttonFace);
    }
    // The fixed width is every column plus both frame edges, so all the columns show at once.
    g->setFixedWidth(g->horizontalHeader()->length() + 2 * g->frameWidth());
    // Only the data rows are fitted; the header row is not counted.
    g->fitRows(g->rows() - 1);
}

void frmRadio::loadPresets()
{
    // p.texts is indexed by preset number minus one, and each text goes one column to the right of
    // its preset's number cell.
    const FmPresets p = loadFmPresets(st().MemData);
    cboRadioCh->setCurrentIndex(p.current);
    for (int k = 1; k <= FmPresetCount; ++k) {
        const GridCell c = fmPresetCell(k);
        MSRadioGrid->setTextMatrix(c.row, c.col + 1, p.texts[k - 1]);
    }
}

void frmRadio::ShowRadioEditor()
{
    editor_->open();
}

void frmRadio::commitPreset(int row, int col, const QString& typed)
{
    // The box is emptied first. The cell then takes whatever text commitFmPreset returns, and it
    // does so even after the out-of-range message.
    txtRadio->clear();
    const FmCommit c = commitFmPreset(typed, st().profile->features.fmPresetStep);
    if (c.outOfRange)
        platform::msgBox(Txt(T::FrequencyIsOutOfRange), platform::Buttons::Ok, platform::Icon::Exclamation, st().profile->product);
    MSRadioGrid->setTextMatrix(row, col, c.text);
}

void frmRadio::txtRadio_Enter()
{
    // The focus goes to the grid before the commit so the box is left. The current cell is then
    // set back to the edited cell, because gridEnter moves on from the current cell.
    MSRadioGrid->setFocus(Qt::OtherFocusReason);
    editor_->commit(false);
    MSRadioGrid->setCell(editor_->row(), editor_->col());
    gridEnter();
}

void frmRadio::gridEnter()
{
    const auto to = fmPresetEnter(MSRadioGrid->row(), MSRadioGrid->col());
    // When there is no next cell, a Tab moves the focus out of the grid.
    if (to)
        MSRadioGrid->setCell(to->row, to->col);
    else
        platform::sendTab(MSRadioGrid);
}

void frmRadio::Command1_Click()
{
    // OK reached by Alt+O takes no focus from an open editor.
    editor_->commit(false);
    FmPresets p;
    p.current = cboRadioCh->currentIndex();
    for (int k = 1; k <= FmPresetCount; ++k) {
        const GridCell c = fmPresetCell(k);
        // Texts are read in the same preset order that loadPresets writes them, one column to the
        // right of each number cell.
        p.texts << MSRadioGrid->textMatrix(c.row, c.col + 1);
    }
    saveFmPresets(st().MemData, p);
    // Only this path writes to the image; Command2 rejects the window without saving.
    accept();
}
