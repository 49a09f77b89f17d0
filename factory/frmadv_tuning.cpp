// The factory window's tuning pages, one per page of the program's tuning layout: a power and
// squelch grid, the boxes beside it, and a deviation grid of tone groups by frequency segment.
// Two editors, one for each kind of grid, are laid over the cell being edited.

#include "factory/frmadv.h"

#include "image/state.h"
#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/gridcelleditor.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// All sizes are in twips. The deviation grid leaves 240 of the frame's width free, which makes it
// 9135 wide.
constexpr int FrameWidth = 9375;
constexpr int TunGridWidth = 4500;
constexpr int DevGridWidth = FrameWidth - 240;
constexpr int DevRowHeight = 300;

// A borderless, centred, digits-only editor. It stays hidden until a grid's cell editor places it
// over a cell.
QLineEdit* cellEditor(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    e->setAlignment(Qt::AlignCenter);
    platform::filterLineEdit(e, platform::isDigitChar, false, TuningCellLength);
    e->hide();
    return e;
}

void fixedGrid(FlexGrid* g)
{
    g->setFixedLayout();
    // The current cell shows by its focus frame alone: a selection colour would hide a red 0.
    g->setSelectionMode(QAbstractItemView::NoSelection);
}

// Rows of the design's height where the font allows, all `shownRows` of them in view.
void fitRows(FlexGrid* g, int rowTwips, int shownRows, int heightTwips)
{
    g->setMinRowHeight(rowTwips);
    const int row = g->verticalHeader()->defaultSectionSize();
    g->horizontalHeader()->setFixedHeight(row);
    // Makes the grid tall enough to show every row. For example, with 20-pixel rows, 5 shown rows
    // and a 1-pixel frame, it is at least 102 pixels even if the design height is less.
    g->resize(g->width(), std::max(twipsY(heightTwips), row * shownRows + 2 * g->frameWidth()));
}

}  // namespace

// The two boxes are parented to PicDev and shared by every page. Each page's grid gets its own
// GridCellEditor over them. Pages without a frame are skipped.
void frmAdv::makeTuningPages()
{
    TxtTun = cellEditor(PicDev);
    TxtTun->setObjectName(QStringLiteral("TxtTun"));
    TxtTun2 = cellEditor(PicDev);
    TxtTun2->setObjectName(QStringLiteral("TxtTun2"));
    tunEditor_.box = TxtTun;
    devEditor_.box = TxtTun2;
    devEditor_.deviation = true;
    for (std::size_t i = 0; i < tuning_.pages.size() && i < Frame1.size(); ++i)
        if (Frame1[i])
            makeTuningPage(int(i));
}

// Only pages whose deviation grid already exists are re-laid. A page not built yet lays out its
// segments when makeTuningPage runs.
void frmAdv::BuildTuningPages()
{
    tuning_ = st().profile->tuningLayout(freqLimits());
    for (std::size_t i = 0; i < tuning_.pages.size() && i < Frame1.size(); ++i)
        if (QTDevGrid[i])
            layoutSegments(int(i));
}

void frmAdv::setTuningBand(const TuningBand& band)
{
    // vector::at throws for a band page outside the layout.
    TuningPage& p = tuning_.pages.at(std::size_t(band.page));
    p.low = band.low;
    p.high = band.high;
    p.segmentWidth = band.width;
    Frame1.at(std::size_t(band.page))->setTitle(pageCaption(p));
    // Every tree node bound to this band's page gets its base text followed by the new caption.
    for (const FactoryNode& n : st().profile->factory.tree)
        if (n.band == band.page)
            node(n.key)->setText(0, (n.text ? Txt(n.text) : n.fixedText) + pageCaption(p));
    layoutSegments(band.page);
}

void frmAdv::makeTuningPage(int page)
{
    const TuningPage& p = tuning_.pages[std::size_t(page)];
    QGroupBox* frame = Frame1[std::size_t(page)];
    // Lets tuningEvent see clicks on the frame itself.
    frame->installEventFilter(this);

    auto* tun = new FlexGrid(int(p.tuningRows.size()) + 1, 4, frame);
    tun->setFont(plainFont(frame));
    tun->setObjectName(QStringLiteral("TunGrid(%1)").arg(page));
    tun->setGeometry(twipsRect(240, 300, TunGridWidth, p.tuningGridHeight));
    fixedGrid(tun);
    // Out of sight and out of reach of clicks and arrow keys.
    for (int r : p.hiddenTuningRows)
        tun->hideRow(r - 1);
    const int shownRows = tun->rows() - int(p.hiddenTuningRows.size());
    // Splits the design height evenly among the shown rows. For example, a height of 1500 with 5
    // rows, one of them hidden, gives 4 rows of 375.
    fitRows(tun, p.tuningGridHeight / shownRows, shownRows, p.tuningGridHeight);
    // A third of the width goes to the labels and 2/9 to each of the three value columns: 1500 + 3
    // * 1000 = 4500.
    tun->setColWidth(0, TunGridWidth / 3);
    const QStringList headers = tuningColumnHeaders();
    for (int c = 1; c <= 3; ++c) {
        tun->setColWidth(c, TunGridWidth * 2 / 9);
        tun->setTextMatrix(0, c, headers[c - 1]);
    }
    const QStringList rowLabels = p.tuningRowLabels();
    // QStringList::value yields an empty label for rows beyond the list.
    for (int r = 1; r < tun->rows(); ++r)
        tun->setTextMatrix(r, 0, rowLabels.value(r - 1));
    tun->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    TunGrid[std::size_t(page)] = tun;

    std::vector<QLineEdit*>& boxes = TuningBoxes[std::size_t(page)];
    QWidget* previous = tun;
    // The boxes are stacked 480 twips apart, right of the tuning grid. The tab order runs from the
    // grid through the boxes in layout order.
    for (std::size_t b = 0; b < p.boxes.size(); ++b) {
        const int top = 420 + int(b) * 480;
        auto* label = new QLabel(p.boxes[b].label(), frame);
        label->setFont(plainFont(frame));
        label->move(twipsX(5040), twipsY(top + 30));
        label->adjustSize();
        auto* box = new QLineEdit(frame);
        box->setFont(plainFont(frame));
        box->setObjectName(p.boxes[b].control);
        box->setGeometry(twipsRect(7440, top, 720, 300));
        box->setAlignment(Qt::AlignCenter);
        platform::filterLineEdit(box, platform::isDigitChar, false, TuningCellLength);
        const bool keep = p.boxes[b].keepTyped;
        platform::onFocusIn(box, [this, box, keep](Qt::FocusReason reason) { tuningBoxFocusIn(box, keep, reason); });
        // A box that keeps what was typed takes Enter and Esc as nothing, so they reach neither
        // a button nor the dialog.
        platform::handleEditKeys(box, {[box, keep] { return keep || platform::sendTab(box); },
                                       [this, box, keep] {
                                           if (!keep)
                                               box->setText(boxOldText_);
                                           return true;
                                       },
                                       {}, {}});
        platform::commitOnFocusLoss(box, [this, box, keep] { tuningBoxLostFocus(box, keep); });
        setTabOrder(previous, box);
        previous = box;
        boxes.push_back(box);
    }

    const QStringList devLabels = p.deviationRowLabels();
    auto* dev = new FlexGrid(deviationRows(p) + 1, 2, frame);
    dev->setFont(plainFont(frame));
    dev->setObjectName(QStringLiteral("QTDevGrid(%1)").arg(page));
    dev->setGeometry(twipsRect(120, 1740, DevGridWidth, p.deviationGridHeight));
    fixedGrid(dev);
    dev->setWordWrap(true);
    fitRows(dev, DevRowHeight, dev->rows(), p.deviationGridHeight);
    // Column 0 gets a sixth of the usable 9075 less 20, which is 1492. layoutSegments shares the
    // other five sixths among the segments.
    dev->setColWidth(0, (DevGridWidth - 60) / 6 - 20);
    for (int r = 1; r < dev->rows(); ++r)
        dev->setTextMatrix(r, 0, devLabels.value(r - 1));
    dev->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    QTDevGrid[std::size_t(page)] = dev;
    layoutSegments(page);
    setTabOrder(previous, dev);
    previous = dev;
    // The page's own buttons, in the profile's order.
    const QString key = QStringLiteral("B%1").arg(page);
    // The tab order continues from the deviation grid through the buttons whose page key is "B"
    // plus this page's number.
    for (const FactoryButton& fb : st().profile->factory.buttons)
        if (QPushButton* b = CmdAdv(fb.index); b && fb.page == key) {
            setTabOrder(previous, b);
            previous = b;
        }

    for (FlexGrid* g : {tun, dev})
        g->setCell(1, 1);
    // Each page registers one editor per grid kind, all over the two shared boxes.
    makeCellEditor(tunEditor_, page);
    makeCellEditor(devEditor_, page);
    // A point would open the editor with a text that commits as 0 and wipes the cell.
    platform::onKeyPress(dev, [](const QKeyEvent* k) { return k->key() == Qt::Key_Period; });
    // Remembers the current cell of the deviation grid that was last entered.
    connect(dev, &FlexGrid::enterCell, this, [this](int row, int col) {
        DevRow = row;
        DevCol = col;
    });
}

// Rebuilds the segment columns from the page's band. For example, 4 segments each get 9075 * 5 / 6
// / 4 = 1890 twips.
void frmAdv::layoutSegments(int page)
{
    FlexGrid* dev = QTDevGrid[std::size_t(page)];
    const QStringList segments = segmentHeaders(tuning_.pages[std::size_t(page)]);
    const int count = int(segments.size());
    dev->setCols(count + 1);
    for (int s = 1; s <= count; ++s) {
        dev->setColWidth(s, (DevGridWidth - 60) * 5 / 6 / count);
        dev->setTextMatrix(0, s, segments[s - 1]);
    }
}

FlexGrid* frmAdv::gridOf(const CellEditor& e, int page) const
{
    return (e.deviation ? QTDevGrid : TunGrid)[std::size_t(page)];
}

// Returns the first open editor in page order, or nullptr when none is open.
platform::GridCellEditor* frmAdv::CellEditor::open() const
{
    for (platform::GridCellEditor* e : pages)
        if (e && e->isOpen())
            return e;
    return nullptr;
}

void frmAdv::TxtTun_Validate()
{
    validateCell(tunEditor_);
}

void frmAdv::TxtTun2_Validate()
{
    validateCell(devEditor_);
}

void frmAdv::makeCellEditor(CellEditor& e, int page)
{
    FlexGrid* g = gridOf(e, page);
    platform::GridCellEditor::Hooks hooks;
    // The header row and label column never open. Opening here moves the shared box off any other
    // page's open grid by committing it, then records this page as the edit page.
    hooks.canOpen = [this, &e, page](int row, int col) {
        if (row < 1 || col < 1)
            return false;
        // The box leaves another page's grid first, as a click on this grid would make it.
        if (platform::GridCellEditor* other = e.open(); other && other != e.pages[std::size_t(page)])
            other->commit(false);
        TunEditPage = page;
        return true;
    };
    // The deviation editor is placed with platform::placeOverCell using indices one less than the
    // row and column, then moved 10 twips up and left. The tuning editor keeps the default
    // placement.
    if (e.deviation)
        hooks.place = [g, box = e.box](int row, int col) {
            platform::placeOverCell(box, g, row - 1, col - 1);
            box->move(box->x() - twipsX(10), box->y() - twipsY(10));
        };
    // Keypad digits type their digit as the digit keys do.
    hooks.accepts = platform::isDigitChar;
    // commitTuningCell gives the final text, whether it changed, and whether the cell shows red.
    hooks.commit = [this, g](int row, int col, const QString& typed, const QString& old) {
        const TuningCommit c = commitTuningCell(typed, old);
        if (c.changed)
            pageEdited(PageKind::Tuning);
        g->setTextMatrix(row, col, c.text);
        paintCell(g, row, col, c.red);
    };
    // Enter on a grid opens this page's editor on the current cell.
    hooks.gridEnter = [this, &e, page] { e.pages[std::size_t(page)]->open(); };
    hooks.editorEnter = [this, &e] { cellEditorEnter(e); };
    // Esc cancels whichever page's editor is open, not only this page's.
    hooks.editorEscape = [&e] {
        if (platform::GridCellEditor* open = e.open())
            open->cancel();
    };
    e.pages[std::size_t(page)] = new platform::GridCellEditor(g, e.box, std::move(hooks));
}

void frmAdv::validateCell(CellEditor& e)
{
    if (platform::GridCellEditor* open = e.open())
        open->commit(false);
}

// Commits, returns the focus to the grid, then moves on. The next step is another cell of the same
// grid, the start of the deviation grid, or the page's apply button if the program has one.
void frmAdv::cellEditorEnter(CellEditor& e)
{
    validateCell(e);
    const int page = TunEditPage;
    FlexGrid* g = gridOf(e, page);
    g->setFocus(Qt::OtherFocusReason);
    // The walk goes on from this grid's own current cell, whatever another page's grid did.
    const TuningPage& p = tuning_.pages[std::size_t(page)];
    const WalkStep step = e.deviation ? nextDeviationCell(p, g->row(), g->col()) : nextTuningCell(p, g->row(), g->col());
    switch (step.kind) {
    case WalkStep::Cell:
        g->setCell(step.row, step.col);
        break;
    case WalkStep::DeviationStart: {
        FlexGrid* dev = QTDevGrid[std::size_t(page)];
        dev->setFocus(Qt::OtherFocusReason);
        dev->setCell(1, 1);
        break;
    }
    case WalkStep::Apply:
        if (QPushButton* apply = CmdAdv(p.applyButton))
            apply->setFocus(Qt::TabFocusReason);
        break;
    }
}

// Red, or the default background. A cell with no item is left as it is.
void frmAdv::paintCell(FlexGrid* grid, int row, int col, bool red)
{
    if (QTableWidgetItem* item = grid->cellItem(row, col))
        item->setBackground(red ? QBrush(QColor(255, 0, 0)) : QBrush());
}

// Remembers the text on focus-in, for Esc and for the commit on focus loss to compare against.
void frmAdv::tuningBoxFocusIn(QLineEdit* box, bool keepTyped, Qt::FocusReason reason)
{
    boxOldText_ = box->text();
    if (!keepTyped) {
        platform::selectAllOf(box, reason);
        return;
    }
    // The box itself selects all on a Tab once this hook has run.
    QTimer::singleShot(0, box, [box] { box->deselect(); });
}

void frmAdv::tuningBoxLostFocus(QLineEdit* box, bool keepTyped)
{
    // A keep box commits through commitKeptBox, any other box through commitTuningBox. Both
    // compare the text with the one the box had on focus-in.
    const TuningCommit c = (keepTyped ? commitKeptBox : commitTuningBox)(box->text(), boxOldText_);
    box->setText(c.text);
    if (c.changed)
        pageEdited(PageKind::Tuning);
}

bool frmAdv::tuningEvent(QObject* watched, QEvent* event)
{
    // Only a left-button release is handled. The event is never consumed, because the method
    // always returns false.
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    for (std::size_t i = 0; i < tuning_.pages.size() && i < Frame1.size(); ++i) {
        if (watched == Frame1[i]) {
            // A click on the page moves no focus, so the editors commit here.
            for (CellEditor* e : {&tunEditor_, &devEditor_})
                if (platform::GridCellEditor* open = e->open()) {
                    open->commit(false);
                    gridOf(*e, TunEditPage)->setFocus(Qt::OtherFocusReason);
                }
        }
    }
    return false;
}

std::vector<TuningTexts> frmAdv::tuningShown() const
{
    std::vector<TuningTexts> texts;
    for (std::size_t p = 0; p < tuning_.pages.size(); ++p) {
        // A page without a frame gives back its texts from the last refresh, so RefreshDevDatas
        // must have run first.
        if (p >= Frame1.size() || !Frame1[p]) {
            texts.push_back(hiddenTexts_.at(p));
            continue;
        }
        TuningTexts t;
        // The cells are read in tuningCells order, the same order RefreshDevDatas writes them, so
        // text i always matches cell i.
        for (const TuningCell& c : tuningCells(tuning_.pages[p])) {
            switch (c.part) {
            case TuningPart::TuningGrid: t << TunGrid[p]->textMatrix(c.row, c.col); break;
            case TuningPart::DeviationGrid: t << QTDevGrid[p]->textMatrix(c.row, c.col); break;
            case TuningPart::Box: t << TuningBoxes[p][std::size_t(c.col)]->text(); break;
            }
        }
        texts.push_back(t);
    }
    return texts;
}

void frmAdv::RefreshDevDatas()
{
    const std::vector<TuningTexts> texts = RefreshTuning(st().MemData, tuning_);
    // Keeps every page's texts, including the pages without a frame, so tuningShown can return
    // them unchanged.
    hiddenTexts_ = texts;
    for (std::size_t p = 0; p < tuning_.pages.size() && p < Frame1.size(); ++p) {
        if (!Frame1[p])
            continue;
        const std::vector<TuningCell> cells = tuningCells(tuning_.pages[p]);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const TuningCell& c = cells[i];
            const QString& text = texts[p][qsizetype(i)];
            if (c.part == TuningPart::Box) {
                QLineEdit* box = TuningBoxes[p][std::size_t(c.col)];
                box->setText(text);
                // A box that has the focus takes the refreshed text as its focus-in text, so its
                // later focus loss does not count the refresh as an edit.
                if (box->hasFocus())
                    boxOldText_ = text;
                continue;
            }
            FlexGrid* g = c.part == TuningPart::TuningGrid ? TunGrid[p] : QTDevGrid[p];
            g->setTextMatrix(c.row, c.col, text);
            // Each grid cell is coloured by tuningRed of its text, as a commit would colour it.
            paintCell(g, c.row, c.col, tuningRed(text));
        }
    }
    pageSettled(PageKind::Tuning);
}

void frmAdv::ApplyDevDatas()
{
    // Disarms the prompt for the tuning pages, then writes every page's texts into the memory
    // image.
    pageSettled(PageKind::Tuning);
    ApplyTuning(st().MemData, tuning_, tuningShown());
}
