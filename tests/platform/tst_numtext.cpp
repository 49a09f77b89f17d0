// The lenient number reader and the fixed-decimal formats.

#include "platform/numtext.h"
#include "tests/support/testmain.h"

#include <QTest>

// Tests the lenient reader val, the strict toNumber, the fixed-decimal formatter and the half-away
// rounding. Each pair works the same way: the _data slot adds named rows and the test slot fetches
// one row and compares one call against it. Rows cover junk, blanks, signs, exponents, overflow
// and decimal halves that a double stores below .5.
class TestNumText : public QObject {
    Q_OBJECT

private slots:
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "145.5" << 145.5;
        QTest::newRow("trailing junk") << "145.5abc" << 145.5;
        QTest::newRow("letter first") << "a145" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("leading blanks") << "  12" << 12.0;
        // A second dot ends the number as any other junk would, so "1.2.3" reads as 1.2.
        QTest::newRow("second dot ends") << "1.2.3" << 1.2;
        QTest::newRow("sign") << "-3.5" << -3.5;
        QTest::newRow("exponent") << "1e2x" << 100.0;
        // An "e" with no digits after it is not an exponent and is dropped, so "12e" reads as 12.
        QTest::newRow("bare exponent letter") << "12e" << 12.0;
        QTest::newRow("dot only") << "." << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(platform::val(text), value);
    }

    void toNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "446" << true << 446.0;
        QTest::newRow("blanks") << " 446 " << true << 446.0;
        QTest::newRow("junk") << "446x" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        // The value 1e999 is too big for a double, so toNumber gives no value instead of infinity.
        QTest::newRow("overflow") << "1e999" << false << 0.0;
    }
    void toNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto n = platform::toNumber(text);
        QCOMPARE(bool(n), ok);
        // An empty result is never dereferenced; its value is compared only when one is expected.
        if (ok)
            QCOMPARE(*n, value);
    }

    void formatFixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("five decimals") << 400.0 << 5 << "400.00000";
        QTest::newRow("tone") << 67.0 << 1 << "67.0";
        QTest::newRow("half away up") << 2.5 << 0 << "3";
        QTest::newRow("half away down") << -2.5 << 0 << "-3";
        // The double for 0.15 lies just below 0.15, yet "0.2" is expected, so the typed decimal
        // half is what gets rounded.
        QTest::newRow("decimal half stored low") << 0.15 << 1 << "0.2";
        QTest::newRow("limit minus 5 kHz") << 469.995 << 5 << "469.99500";
    }
    void formatFixed()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(platform::formatFixed(value, decimals), text);
    }

    // Steps worked out from typed decimals: halves that floating point leaves below .5.
    void roundDecimalHalfAway_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("rounded");
        // In decimals, 88.10125 * 100000 / 250 is 35240.5, but the double product can land just
        // under .5; the expected 35241 shows it still rounds up.
        QTest::newRow("2.5 kHz half") << 88.10125 * 100000 / 250 << 35241LL;
        QTest::newRow("low half") << 76.00625 * 100000 / 250 << 30403LL;
        QTest::newRow("5 kHz half") << 88.0025 * 100000 / 500 << 17601LL;
        // 88.1012 * 100000 / 250 is 35240.48, truly under half, so it rounds down to 35240.
        QTest::newRow("below half") << 88.1012 * 100000 / 250 << 35240LL;
        // Halves go away from zero, so -2.5 becomes -3, not -2.
        QTest::newRow("negative half") << -2.5 << -3LL;
    }
    void roundDecimalHalfAway()
    {
        QFETCH(double, value);
        QFETCH(qlonglong, rounded);
        QCOMPARE(platform::roundDecimalHalfAway(value), rounded);
    }
};

QUARNEL_TEST(TestNumText)
#include "tst_numtext.moc"
