// The factory window's band-limit page: a grid of the limit pairs with an editor laid over the
// cell being edited.

#include "factory/frmadv.h"

#include "image/state.h"
#include "link/mainhost.h"
#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/gridcelleditor.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>

// One row per limit row of the profile, plus header row 0. The columns are band label, minimum and
// maximum.
void frmAdv::buildFreqSetPage()
{
    const FactoryProfile& f = st().profile->factory;
    const int rows = int(f.limitRows.size());
    GridFreqSet = new FlexGrid(rows + 1, 3, fraFreq);
    GridFreqSet->setGeometry(twipsRect(120, 360, 3450, f.limitGridHeight));
    GridFreqSet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridFreqSet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridFreqSet->setColWidth(0, 1230);
    GridFreqSet->setColWidth(1, 1090);
    GridFreqSet->setColWidth(2, 1090);
    GridFreqSet->setMinRowHeight(240);
    GridFreqSet->setTextMatrix(0, 0, Txt(T::Band));
    GridFreqSet->setTextMatrix(0, 1, Txt(T::MIN) + QStringLiteral("(MHz)"));
    GridFreqSet->setTextMatrix(0, 2, Txt(T::MAX) + QStringLiteral("(MHz)"));
    for (int r = 1; r <= rows; ++r) {
        const LimitRow& row = f.limitRows[std::size_t(r - 1)];
        GridFreqSet->setTextMatrix(r, 0, Txt(row.label) + row.suffix);
    }
    // Every row in view, with the desktop's font too.
    const int needed = GridFreqSet->horizontalHeader()->height() + rows * GridFreqSet->rowHeight(0)
                       + 2 * GridFreqSet->frameWidth();
    // Only grows the grid, never shrinks it below the profile's design height.
    if (GridFreqSet->height() < needed)
        GridFreqSet->resize(GridFreqSet->width(), needed);
    // Starts on the first minimum cell, matching the defaults of FreqSetRow and FreqSetCol.
    GridFreqSet->setCell(1, 1);
    connect(GridFreqSet, &FlexGrid::enterCell, this, [this](int row, int col) {
        // The editor commits to the cell it opened on, before the new cell counts.
        TxtFreqSet_Validate();
        FreqSetRow = row;
        FreqSetCol = col;
    });
    // When the focus comes back to the grid, any open editor commits.
    platform::onFocusIn(GridFreqSet, [this](Qt::FocusReason) { TxtFreqSet_Validate(); });

    TxtFreqSet = new QLineEdit(fraFreq);
    TxtFreqSet->setFrame(false);
    TxtFreqSet->setAlignment(Qt::AlignCenter);
    QFont font = TxtFreqSet->font();
    font.setPointSizeF(9.75);
    TxtFreqSet->setFont(font);
    // Digits only, up to 3 characters.
    platform::filterLineEdit(TxtFreqSet, platform::isDigitChar, false, 3);
    platform::GridCellEditor::Hooks hooks;
    // The header row never opens an editor. A data row records its cell even in column 0, then
    // refuses the label column, so only the min and max columns open.
    hooks.canOpen = [this](int row, int col) {
        if (row < 1)
            return false;
        FreqSetRow = row;
        FreqSetCol = col;
        return col >= 1 && col <= 2;
    };
    // Keypad digits type their digit as the digit keys do.
    hooks.accepts = platform::isDigitChar;
    // validateFreqSet checks the typed text against the pair's other column. It may also rewrite
    // that other column, which happens only when otherText is not empty. Only a real change arms
    // the save prompt.
    hooks.commit = [this](int row, int col, const QString& typed, const QString& old) {
        const int otherCol = col == 1 ? 2 : 1;
        const LimitEdit e = validateFreqSet(row, col, typed, old, GridFreqSet->textMatrix(row, otherCol));
        GridFreqSet->setTextMatrix(row, col, e.text);
        if (!e.otherText.isEmpty())
            GridFreqSet->setTextMatrix(row, otherCol, e.otherText);
        if (e.changed)
            pageEdited(PageKind::FreqSet);
    };
    hooks.gridEnter = [this] { ShowFreqSetEditor(); };
    hooks.editorEnter = [this] { TxtFreqSet_Enter(); };
    freqEditor_ = new platform::GridCellEditor(GridFreqSet, TxtFreqSet, std::move(hooks));
}

// Collects data rows 1 to rows() - 1 in order, so entry k of min and max belongs to grid row k +
// 1.
FreqSetTexts frmAdv::freqSetShown() const
{
    FreqSetTexts t;
    for (int r = 1; r < GridFreqSet->rows(); ++r) {
        t.min.push_back(GridFreqSet->textMatrix(r, 1));
        t.max.push_back(GridFreqSet->textMatrix(r, 2));
    }
    return t;
}

// Keeps what was written, so that ApplyFreqSet can tell whether the user changed anything since
// then.
void frmAdv::RefreshFreqSet()
{
    const FreqSetTexts t = freqSetTexts();
    for (std::size_t k = 0; k < t.min.size(); ++k) {
        GridFreqSet->setTextMatrix(int(k) + 1, 1, t.min[k]);
        GridFreqSet->setTextMatrix(int(k) + 1, 2, t.max[k]);
    }
    FreqSetShownAtRefresh = t;
}

void frmAdv::ApplyFreqSet()
{
    const FactoryProfile& f = st().profile->factory;
    // applyFreqSet compares the shown texts with the refreshed ones. For example, if nothing was
    // edited, changed is false and no new image is offered.
    const bool changed = applyFreqSet(freqSetShown(), FreqSetShownAtRefresh);
    if (changed && f.applyOffersNew) {
        MainHost* host = mainHost();
        QPointer<frmAdv> self(this);
        const bool renewed = host && host->fileNew();
        // If this window was destroyed during fileNew, the QPointer is now null, and the method
        // stops before touching any member.
        if (!self)
            return;
        // The new image's gain and tuning rows are what a Write would now send: show them.
        if (renewed) {
            RefreshAnalogSet();
            RefreshDevDatas();
        }
    }
    // The profile maps the applied limits to a tuning band. setTuningBand then relabels that page
    // and re-lays its segments.
    if (f.afterLimitsApplied)
        setTuningBand(f.afterLimitsApplied(freqLimits()));
    pageSettled(PageKind::FreqSet);
}

void frmAdv::ShowFreqSetEditor()
{
    freqEditor_->open();
}

bool frmAdv::freqSetEditorOpen() const
{
    return freqEditor_->isOpen();
}

void frmAdv::TxtFreqSet_Validate()
{
    freqEditor_->commit(false);
}

void frmAdv::TxtFreqSet_Enter()
{
    TxtFreqSet_Validate();
    // The next cell is found from the grid's current cell, with rows() - 1 as the last data row.
    const auto [row, col] = nextFreqSetCell(GridFreqSet->row(), GridFreqSet->col(), GridFreqSet->rows() - 1);
    GridFreqSet->setCell(row, col);
    // The next digit or Enter goes to the grid, which opens the editor again.
    GridFreqSet->setFocus(Qt::OtherFocusReason);
}
