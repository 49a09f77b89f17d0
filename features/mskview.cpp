/*
 * Builds the MSK page: an own-ID box and a CodeListGrid call list that has its own in-cell editor.
 * Both use mskAccepts and MskIdLength. Loading and saving copy the page's values to and from the
 * image through the free functions in image/mskpage.h.
 */
#include "features/mskview.h"

#include "features/codelistgrid.h"
#include "image/mskpage.h"
#include "image/state.h"
#include "platform/editkit.h"
#include "platform/flexgrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The call grid's width in twips, passed to CodeListGrid::setWidth.
constexpr int GridWidth = 2600;  // twips
}

MskView::MskView(QWidget* save, QWidget* parent) : QWidget(parent)
{
    const PageTexts texts = mskTexts();
    const auto text = [&texts](const char* control) { return pageText(texts, QString::fromLatin1(control)); };

    TxtMSK[0] = new QLineEdit(this);
    TxtMSK[0]->setObjectName(QStringLiteral("TxtMSK(0)"));
    // Typing is limited to mskAccepts characters and to MskIdLength characters in all.
    platform::filterLineEdit(TxtMSK[0], mskAccepts, true, MskIdLength);
    platform::onFocusIn(TxtMSK[0], [this](Qt::FocusReason reason) { platform::selectAllOf(TxtMSK[0], reason); });
    // Esc changes nothing here.
    platform::enterMovesOn(TxtMSK[0]);
    // The second key hook returns true, so Esc is swallowed by the box and does not reach the
    // window.
    platform::handleEditKeys(TxtMSK[0], {{}, [] { return true; }, {}, {}});
    LblMSK = new QLabel(text("LblMSK"), this);
    LblMSK->setObjectName(QStringLiteral("LblMSK"));
    LblMSK->setBuddy(TxtMSK[0]);

    FraMSK = new QGroupBox(text("FraMSK"), this);
    FraMSK->setObjectName(QStringLiteral("FraMSK"));
    calls = new CodeListGrid(FraMSK,
                             {QStringLiteral("GridMSK"), QStringLiteral("TxtMSK(1)"), MskCallEntries, mskAccepts,
                              MskIdLength, 0, 0, true},
                             save);
    // The grid and its in-cell editor belong to the CodeListGrid; the page keeps pointers to them
    // under the window's control names.
    GridMSK = calls->grid;
    TxtMSK[1] = calls->editor;
    calls->setHeaders(text("GridMSK(0)"), text("GridMSK(1)"));
    calls->setWidth(GridWidth);
    auto* frame = new QVBoxLayout(FraMSK);
    frame->addWidget(GridMSK);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(LblMSK, 0, 0);
    grid->addWidget(TxtMSK[0], 0, 1);
    grid->addWidget(FraMSK, 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
}

QList<QWidget*> MskView::tabOrder() const
{
    return {TxtMSK[0], GridMSK};
}

void MskView::commitEditor()
{
    // A commit runs only while a cell is being edited, so a closed editor writes nothing.
    if (calls->editing())
        calls->commitEditor(false);
}

void MskView::LoadMskPage()
{
    // The leading :: selects the free function from image/mskpage.h; without it the name would
    // resolve to this member.
    const MskValues v = ::LoadMskPage(st().MemData);
    TxtMSK[0]->setText(v.ownId);
    for (int k = 0; k < MskCallEntries; ++k)
        calls->setCode(k, v.calls[std::size_t(k)]);
}

void MskView::SaveMskPage()
{
    MskValues v;
    v.ownId = TxtMSK[0]->text();
    for (int k = 0; k < MskCallEntries; ++k)
        v.calls[std::size_t(k)] = calls->code(k);
    ::SaveMskPage(st().MemData, v);
}
