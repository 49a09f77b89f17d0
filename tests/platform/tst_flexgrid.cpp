// The flex grid's addressing, with and without a fixed column.

#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "tests/support/testmain.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

class TestFlexGrid : public QObject {
    Q_OBJECT

private slots:
    void addressing_data()
    {
        QTest::addColumn<int>("fixedCols");
        QTest::newRow("fixed column") << 1;
        QTest::newRow("no fixed column") << 0;
    }
    void addressing()
    {
        QFETCH(int, fixedCols);
        FlexGrid g(4, 3, nullptr, fixedCols);
        QCOMPARE(g.rows(), 4);
        QCOMPARE(g.cols(), 3);
        QCOMPARE(g.columnCount(), 3 - fixedCols);
        QCOMPARE(g.verticalHeader()->isHidden(), fixedCols == 0);
        for (int c = 0; c < 3; ++c) {
            g.setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
            g.setTextMatrix(2, c, QStringLiteral("R2C%1").arg(c));
        }
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(g.textMatrix(0, c), QStringLiteral("H%1").arg(c));
            QCOMPARE(g.textMatrix(2, c), QStringLiteral("R2C%1").arg(c));
            // Column 0 is a data cell only without a fixed column.
            QCOMPARE(g.cellItem(2, c) != nullptr, c >= fixedCols);
        }
        QCOMPARE(g.item(1, 0)->text(), QStringLiteral("R2C%1").arg(fixedCols));
        QSignalSpy entered(&g, &FlexGrid::enterCell);
        g.setCell(3, 2);
        QCOMPARE(g.row(), 3);
        QCOMPARE(g.col(), 2);
        QCOMPARE(entered.takeLast(), (QList<QVariant>{3, 2}));
        g.setColWidth(2, 1440);
        QCOMPARE(g.colWidth(2), 1440);
        QCOMPARE(g.cellRect(3, 2).size(), g.visualItemRect(g.cellItem(3, 2)).size());
    }

    // Columns come and go as the count says; the cells that stay keep their texts, new ones are
    // empty, centred and take a text.
    void columnCount()
    {
        FlexGrid g(3, 3);
        g.setTextMatrix(1, 2, QStringLiteral("kept"));
        g.setCols(5);
        QCOMPARE(g.cols(), 5);
        QCOMPARE(g.textMatrix(1, 2), QStringLiteral("kept"));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(g.textMatrix(r, 4), QString());
        QCOMPARE(g.cellItem(2, 4)->textAlignment(), int(Qt::AlignCenter));
        g.setTextMatrix(0, 4, QStringLiteral("H4"));
        g.setTextMatrix(2, 4, QStringLiteral("R2C4"));
        g.setColWidth(4, 720);
        QCOMPARE(g.textMatrix(0, 4), QStringLiteral("H4"));
        QCOMPARE(g.textMatrix(2, 4), QStringLiteral("R2C4"));
        g.setCols(2);
        QCOMPARE(g.cols(), 2);
        QCOMPARE(g.columnCount(), 1);
        g.setCols(4);
        QCOMPARE(g.textMatrix(2, 3), QString());
    }

    // A column given too few twips for a text still shows it whole, also when its width is set
    // again; its width in twips stays the design's, and a wide design width is kept.
    void minimumWidthShowsTheTextWhole()
    {
        FlexGrid g(3, 3);
        const QString text = QStringLiteral("MMMMMMM");
        g.setColWidth(1, 300);
        g.setColMinWidth(1, g.cellWidthFor(text));
        const auto fits = [&] { return g.columnWidth(0) > g.fontMetrics().horizontalAdvance(text) + 2; };
        QVERIFY(fits());
        g.setColWidth(1, 0);
        QVERIFY(g.isColumnHidden(0));
        g.setColWidth(1, 300);
        QVERIFY(fits());
        QCOMPARE(g.colWidth(1), 300);
        g.setColWidth(2, 14400);
        g.setColMinWidth(2, g.cellWidthFor(QStringLiteral("M")));
        QCOMPARE(g.columnWidth(1), twipsX(14400));
    }

    // Made in a frame with a bold caption and given a plain font, the grid's column header is
    // plain too, as its row header is.
    void headersTakeTheGridsFont()
    {
        QWidget frame;
        QFont bold = frame.font();
        bold.setBold(true);
        frame.setFont(bold);
        auto* g = new FlexGrid(3, 3, &frame);
        QFont plain = bold;
        plain.setBold(false);
        g->setFont(plain);
        QVERIFY(!g->verticalHeader()->font().bold());
        QVERIFY(!g->horizontalHeader()->font().bold());
    }
};

QUARNEL_TEST(TestFlexGrid)
#include "tst_flexgrid.moc"
