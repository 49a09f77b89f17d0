// The flex grid's addressing, with and without a fixed column.

#include "platform/flexgrid.h"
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
};

QUARNEL_TEST(TestFlexGrid)
#include "tst_flexgrid.moc"
