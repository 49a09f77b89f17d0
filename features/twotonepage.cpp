#include "features/twotonepage.h"

#include "image/state.h"
#include "platform/editkit.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int GridWidth = 6600;  // twips

int entries(int index)
{
    return index == DecodeGrid ? DecodeEntries : EncodeEntries;
}

}  // namespace

TwoTonePage::TwoTonePage(QString& oldText, QWidget* parent) : QWidget(parent), OldText(oldText)
{
    Tab2T = new QTabWidget(this);
    Tab2T->setObjectName(QStringLiteral("Tab2T"));
    for (int i : {EncodeGrid, DecodeGrid}) {
        auto* tab = new QWidget;
        auto* layout = new QVBoxLayout(tab);
        layout->addWidget(buildGrid(i), 0, Qt::AlignLeft | Qt::AlignTop);
        layout->addStretch();
        Tab2T->addTab(tab, Txt(i == EncodeGrid ? 1139 : 1140));
    }
    // A click on a tab takes no focus from an open editor, which would stay over a hidden grid.
    connect(Tab2T, &QTabWidget::currentChanged, this, [this] { Txt2T_Validate(); });

    Txt2T = new QLineEdit(this);
    Txt2T->setObjectName(QStringLiteral("Txt2T"));
    Txt2T->setFrame(false);
    Txt2T->setAlignment(Qt::AlignCenter);
    Txt2T->hide();
    platform::handleEditKeys(Txt2T, {[this] {
                                         Txt2T_Enter();
                                         return true;
                                     },
                                     [this] {
                                         Txt2T_Escape();
                                         return true;
                                     },
                                     {}, {}});
    platform::commitOnFocusLoss(Txt2T, [this] { Txt2T_Validate(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Tab2T);
    layout->addStretch();
}

FlexGrid* TwoTonePage::buildGrid(int index)
{
    auto* g = new FlexGrid(entries(index) + 1, 4, this);
    g->setObjectName(QStringLiteral("Grid2Tone(%1)").arg(index));
    g->setFixedLayout();
    const QString hz = QStringLiteral("[Hz]");
    g->setTextMatrix(0, 0, Txt(1160));
    g->setTextMatrix(0, 1, QStringLiteral("A") + Txt(1413) + hz);
    g->setTextMatrix(0, 2, QStringLiteral("B") + Txt(1413) + hz);
    g->setTextMatrix(0, 3, index == EncodeGrid ? Txt(1414) : Txt(1415) + hz);
    g->setColWidth(0, GridWidth / 10);
    for (int c = 1; c <= 3; ++c)
        g->setColWidth(c, GridWidth * 3 / 10);
    for (int r = 1; r <= entries(index); ++r)
        g->setTextMatrix(r, 0, QString::number(r - 1));
    // Every row as high as the header, all of them in view.
    const int rowHeight = g->horizontalHeader()->sizeHint().height();
    g->verticalHeader()->setMinimumSectionSize(rowHeight);
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
    g->setFixedWidth(g->verticalHeader()->width() + g->horizontalHeader()->length() + 2 * g->frameWidth());
    g->fitRows(entries(index));
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    Grid2Tone[std::size_t(index)] = g;
    return g;
}

ToneGrid TwoTonePage::texts(int index) const
{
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
    Txt2T_Validate();
    const TwoToneValues v = ::Load2TonePage(st().MemData);
    showTexts(EncodeGrid, v.encode);
    showTexts(DecodeGrid, v.decode);
}

void TwoTonePage::Save2TonePage()
{
    Txt2T_Validate();
    ::Save2TonePage(st().MemData, {texts(EncodeGrid), texts(DecodeGrid)});
}

void TwoTonePage::Show2ToneEditor(int index)
{
    Cur2ToneGrid = index;
    FlexGrid* g = Grid2Tone[std::size_t(index)];
    const int row = g->row();
    if (row < 1)
        return;
    const int col = twoToneEditorColumn(texts(index), index, row, g->col());
    if (col != g->col()) {
        g->setCell(row, col);
        g->setFocus();
    }
    const QValidator* previous = Txt2T->validator();
    platform::filterLineEdit(Txt2T, [index, col](QChar c) { return twoToneEditorAccepts(index, col, c); }, false,
                             twoToneEditorLength(index, col));
    delete previous;
    const QRect cell = g->cellRect(row, col);
    Txt2T->setGeometry(QRect(g->mapTo(this, cell.topLeft()), cell.size()));
    editRow_ = row;
    editCol_ = col;
    const QString t = g->textMatrix(row, col);
    Txt2T->setText(t == ToneDash ? QString() : t);
    Txt2T->show();
    Txt2T->raise();
    Txt2T->selectAll();
    Txt2T->setFocus(Qt::OtherFocusReason);
    OldText = t;
}

void TwoTonePage::Txt2T_Validate()
{
    if (!Txt2T->isVisible())
        return;
    Txt2T->hide();
    ToneGrid grid = texts(Cur2ToneGrid);
    check2ToneEdit(grid, Cur2ToneGrid, editRow_, editCol_, Txt2T->text(), OldText);
    showTexts(Cur2ToneGrid, grid);
}

void TwoTonePage::Txt2T_Enter()
{
    FlexGrid* g = Grid2Tone[std::size_t(Cur2ToneGrid)];
    g->setFocus();
    Txt2T_Validate();
    const GridCell to = twoToneEnter(Cur2ToneGrid, editRow_, editCol_, true);
    g->setCell(to.row, to.col);
}

void TwoTonePage::Txt2T_Escape()
{
    FlexGrid* g = Grid2Tone[std::size_t(Cur2ToneGrid)];
    g->setTextMatrix(editRow_, editCol_, OldText);
    // Hidden first, so losing the focus checks nothing.
    Txt2T->hide();
    g->setFocus();
}

void TwoTonePage::gridKey(int index, const QKeyEvent* key)
{
    FlexGrid* g = Grid2Tone[std::size_t(index)];
    if (platform::isEnterKey(key)) {
        const GridCell to = twoToneEnter(index, g->row(), g->col(), false);
        g->setCell(to.row, to.col);
        return;
    }
    const QString text = platform::typedKey(key, platform::isDigitChar);
    if (!text.isEmpty()) {
        Show2ToneEditor(index);
        if (Txt2T->isVisible()) {
            Txt2T->setText(text);
            Txt2T->end(false);
        }
    }
}

bool TwoTonePage::eventFilter(QObject* watched, QEvent* event)
{
    for (int i : {EncodeGrid, DecodeGrid}) {
        FlexGrid* g = Grid2Tone[std::size_t(i)];
        if (!g)
            continue;  // still being built
        if (watched == g && event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<const QKeyEvent*>(event);
            // Typed characters belong to the page; moving keys stay the grid's.
            const bool typed = !k->text().isEmpty() && k->text()[0].isPrint()
                               && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (!typed && !platform::isEnterKey(k))
                return false;
            gridKey(i, k);
            return true;
        }
        if (watched == g->viewport() && event->type() == QEvent::MouseButtonRelease
            && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
            Show2ToneEditor(i);
    }
    return QWidget::eventFilter(watched, event);
}
