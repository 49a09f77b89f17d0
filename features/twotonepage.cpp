/*
 * Builds the 2-tone page: an encode grid and a decode grid on two tabs, and one shared box with a
 * GridCellEditor for each grid. Cur2ToneGrid records which grid the box was last prepared for, and
 * the Esc, Enter and tab-change paths act on that editor. A commit reads the whole grid into a
 * ToneGrid, lets check2ToneEdit apply the rules and writes every cell back. Loading and saving
 * pass both grids to the image functions.
 */
#include "features/twotonepage.h"

#include "image/state.h"
#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/gridcelleditor.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Column 0 takes a tenth of this and columns 1 to 3 take three tenths each: 660 + 3 × 1980 = 6600
// twips.
constexpr int GridWidth = 6600;  // twips

// The number of data rows in grid `index`, not counting the header.
int entries(int index)
{
    return index == DecodeGrid ? DecodeEntries : EncodeEntries;
}

}  // namespace

TwoTonePage::TwoTonePage(QWidget* parent) : QWidget(parent)
{
    Tab2T = new QTabWidget(this);
    Tab2T->setObjectName(QStringLiteral("Tab2T"));
    for (int i : {EncodeGrid, DecodeGrid}) {
        auto* tab = new QWidget;
        auto* layout = new QVBoxLayout(tab);
        layout->addWidget(buildGrid(i), 0, Qt::AlignLeft | Qt::AlignTop);
        layout->addStretch();
        Tab2T->addTab(tab, Txt(i == EncodeGrid ? T::Encode : T::Decode));
    }
    // A click on a tab takes no focus from an open editor, which would stay over a hidden grid.
    connect(Tab2T, &QTabWidget::currentChanged, this, [this] { Txt2T_Validate(); });

    Txt2T = new QLineEdit(this);
    Txt2T->setObjectName(QStringLiteral("Txt2T"));
    Txt2T->setFrame(false);
    Txt2T->setAlignment(Qt::AlignCenter);
    // One box for both grids: Enter and Esc go to the editor of the grid it was opened on.
    for (int i : {EncodeGrid, DecodeGrid}) {
        platform::GridCellEditor::Hooks hooks;
        hooks.canOpen = [this, i](int row, int col) { return prepareEditor(i, row, col); };
        // A cell holding ToneDash opens as an empty box.
        hooks.shownText = [](const QString& cell) { return cell == ToneDash ? QString() : cell; };
        hooks.accepts = platform::isDigitChar;
        // The whole grid is read and written back because check2ToneEdit may change cells other
        // than the one edited.
        hooks.commit = [this, i](int row, int col, const QString& typed, const QString& old) {
            ToneGrid grid = texts(i);
            check2ToneEdit(grid, i, row, col, typed, old);
            showTexts(i, grid);
        };
        hooks.gridEnter = [this, i] {
            FlexGrid* g = Grid2Tone[std::size_t(i)];
            // Enter on the grid passes false and Enter in the box passes true to twoToneEnter.
            const GridCell to = twoToneEnter(i, g->row(), g->col(), false);
            g->setCell(to.row, to.col);
        };
        hooks.editorEnter = [this] { Txt2T_Enter(); };
        // Esc cancels through the editor of the grid the box was opened on, not through the grid
        // of this hook.
        hooks.editorEscape = [this] { editors_[std::size_t(Cur2ToneGrid)]->cancel(); };
        hooks.dropOtherChars = true;
        editors_[std::size_t(i)] = new platform::GridCellEditor(Grid2Tone[std::size_t(i)], Txt2T, std::move(hooks));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Tab2T);
    layout->addStretch();
}

FlexGrid* TwoTonePage::buildGrid(int index)
{
    // One extra row for the header, and four columns: the number, tone A, tone B, and gap time
    // (encode) or group call (decode).
    auto* g = new FlexGrid(entries(index) + 1, 4, this);
    g->setObjectName(QStringLiteral("Grid2Tone(%1)").arg(index));
    g->setFixedLayout();
    const QString hz = QStringLiteral("[Hz]");
    g->setTextMatrix(0, 0, Txt(T::No));
    g->setTextMatrix(0, 1, QStringLiteral("A") + Txt(T::Tone) + hz);
    g->setTextMatrix(0, 2, QStringLiteral("B") + Txt(T::Tone) + hz);
    g->setTextMatrix(0, 3, index == EncodeGrid ? Txt(T::GAPTimeMs) : Txt(T::GroupCall) + hz);
    g->setColWidth(0, GridWidth / 10);
    for (int c = 1; c <= 3; ++c)
        g->setColWidth(c, GridWidth * 3 / 10);
    for (int r = 1; r <= entries(index); ++r)
        g->setTextMatrix(r, 0, QString::number(r - 1));
    // Every row as high as the header, all of them in view.
    const int rowHeight = g->horizontalHeader()->sizeHint().height();
    g->verticalHeader()->setMinimumSectionSize(rowHeight);
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
    // The vertical header is part of the width, so all four columns show without scrolling.
    g->setFixedWidth(g->verticalHeader()->width() + g->horizontalHeader()->length() + 2 * g->frameWidth());
    g->fitRows(entries(index));
    Grid2Tone[std::size_t(index)] = g;
    return g;
}

ToneGrid TwoTonePage::texts(int index) const
{
    // Only columns 1 to 3 are copied, one ToneGrid row per data row starting at row 1. The number
    // column stays out.
    ToneGrid grid(entries(index));
    const FlexGrid* g = Grid2Tone[std::size_t(index)];
    for (int r = 1; r <= grid.rows(); ++r)
        for (int c = 1; c <= 3; ++c)
            grid.cell(r, c) = g->textMatrix(r, c);
    return grid;
}

void TwoTonePage::showTexts(int index, const ToneGrid& grid)
{
    FlexGrid* g = Grid2Tone[std::size_t(index)];
    for (int r = 1; r <= grid.rows(); ++r)
        for (int c = 1; c <= 3; ++c)
            g->setTextMatrix(r, c, grid.cell(r, c));
}

void TwoTonePage::Load2TonePage()
{
    const TwoToneValues v = ::Load2TonePage(st().MemData);
    showTexts(EncodeGrid, v.encode);
    showTexts(DecodeGrid, v.decode);
}

void TwoTonePage::Save2TonePage()
{
    ::Save2TonePage(st().MemData, {texts(EncodeGrid), texts(DecodeGrid)});
}

bool TwoTonePage::prepareEditor(int index, int row, int col)
{
    // The box leaves the other grid first, as a click on this grid would make it.
    editors_[std::size_t(1 - index)]->commit(false);
    Cur2ToneGrid = index;
    FlexGrid* g = Grid2Tone[std::size_t(index)];
    // Cur2ToneGrid is already set when a header row refuses the open.
    if (row < 1)
        return false;
    const int to = twoToneEditorColumn(texts(index), index, row, col);
    // The rules may move the edit to another column. The current cell follows it, and the box's
    // filter and length are set for that column.
    if (to != col) {
        g->setCell(row, to);
        g->setFocus();
    }
    const QValidator* previous = Txt2T->validator();
    platform::filterLineEdit(Txt2T, [index, to](QChar c) { return twoToneEditorAccepts(index, to, c); }, false,
                             twoToneEditorLength(index, to));
    // The filter from the previous open is deleted only after the new one is installed, so the box
    // never points at a deleted validator.
    delete previous;
    return true;
}

void TwoTonePage::Txt2T_Validate()
{
    editors_[std::size_t(Cur2ToneGrid)]->commit(false);
}

void TwoTonePage::Txt2T_Enter()
{
    platform::GridCellEditor* e = editors_[std::size_t(Cur2ToneGrid)];
    FlexGrid* g = Grid2Tone[std::size_t(Cur2ToneGrid)];
    // The focus moves to the grid before the commit, so the box is left before twoToneEnter picks
    // the next cell from the edited cell.
    g->setFocus();
    e->commit(false);
    const GridCell to = twoToneEnter(Cur2ToneGrid, e->row(), e->col(), true);
    g->setCell(to.row, to.col);
}
