// Band limits in the image, their plausibility check, and NormalizeFreq.

#include "model1/quarnelimage.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QTest>

namespace {
using Limits = std::array<int16_t, 4>;
using namespace quarnel;
}  // namespace

class TestBandLimits : public QObject {
    Q_OBJECT

private slots:
    // Qt calls this before every test function, so each test starts from a reset state and a newly
    // initialised image.
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    void defaultsInNewImage()
    {
        // The limit row holds four low/high pairs of two bytes each, one decimal digit per nibble
        // in hundreds, tens, units, tenths order: "40 00" is 400.0 and "13 60" is 136.0 MHz.
        QCOMPARE(bytesAt(st().MemData, 0x0D00, 16), hex("40 00 49 00 40 00 49 00 13 60 17 40 13 60 17 40"));
        // The lows of pairs 0 and 2 also appear at 0x0810 and 0x0820 as 16-byte records, with the
        // frequency in both of their first two 4-byte fields.
        QCOMPARE(bytesAt(st().MemData, 0x0810, 16), hex("40 00 00 00 40 00 00 00 FF FF FF FF 04 00 46 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0820, 16), hex("13 60 00 00 13 60 00 00 FF FF FF FF 04 00 46 00"));
    }

    void writeBand2Low144()
    {
        FreqLimits limits = quarnel::DefaultFreqLimits();
        limits.low[2] = 144;
        WriteFreqLimits(st().MemData, limits);
        // 144 is written as the digits 1, 4, 4, 0, so only the low of pair 2 at 0x0D08 changes.
        QCOMPARE(bytesAt(st().MemData, 0x0D08, 2), hex("14 40"));
        // The same write updates the record at 0x0820 in both frequency fields, its digits padded
        // with zeros to eight.
        QCOMPARE(bytesAt(st().MemData, 0x0820, 8), hex("14 40 00 00 14 40 00 00"));
    }

    void readLimits_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<Limits>("low");
        QTest::addColumn<Limits>("high");
        // A rejected pair falls back to these defaults, while a plausible pair keeps its stored
        // values.
        const Limits dLow{400, 400, 136, 136}, dHigh{490, 490, 174, 174};
        QTest::newRow("defaults") << hex("40 00 49 00 40 00 49 00 13 60 17 40 13 60 17 40") << dLow << dHigh;
        QTest::newRow("all FF") << hex("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF") << dLow << dHigh;
        QTest::newRow("50 and 530 plausible")
            << hex("05 00 53 00 40 00 49 00 13 60 17 40 13 60 17 40") << Limits{50, 400, 136, 136}
            << Limits{530, 490, 174, 174};
        // "04 90" reads 49.0, below the lowest accepted 50, so pair 0 reverts as a whole,
        // including its plausible high of 530.
        QTest::newRow("low 49") << hex("04 90 53 00 40 00 49 00 13 60 17 40 13 60 17 40") << dLow << dHigh;
        // 531 is above 530, the highest accepted value, so the pair reverts.
        QTest::newRow("high 531") << hex("05 00 53 10 40 00 49 00 13 60 17 40 13 60 17 40") << dLow << dHigh;
        // Pair 3 has its low equal to its high (174) and is rejected, so a low must lie strictly
        // below its high.
        QTest::newRow("equal limits") << hex("40 00 49 00 40 00 49 00 13 60 17 40 17 40 17 40") << dLow << dHigh;
        // Hex nibbles end the decimal reading: 0x4A reads 4, the tenths digit is dropped.
        QTest::newRow("odd nibbles") << hex("40 0A 49 05 40 00 49 00 13 60 17 4F 13 60 17 40")
                                     << Limits{400, 400, 136, 136} << Limits{490, 490, 170, 174};
    }
    void readLimits()
    {
        QFETCH(QByteArray, row);
        QFETCH(Limits, low);
        QFETCH(Limits, high);
        FreqLimits limits = quarnel::DefaultFreqLimits();
        // These nonsense lows show whether the read overwrote every entry.
        limits.low = {1, 2, 3, 4};
        put(st().MemData, 0x0D00, row);
        ReadFreqLimits(st().MemData, limits);
        QCOMPARE(limits.low, low);
        QCOMPARE(limits.high, high);
        QCOMPARE(bytesAt(st().MemData, 0x0D00, 16), row);  // the image is never corrected by a read
    }

    void writeThenReadGivesLimitsBack()
    {
        // v runs 50, 57, … 526, all inside the 50–530 window and below the high of 530, so every
        // pair passes the check and must come back unchanged.
        for (int v = 50; v < 530; v += 7) {
            FreqLimits limits{{int16_t(v), int16_t(v), int16_t(v), int16_t(v)}, {530, 530, 530, 530}};
            WriteFreqLimits(st().MemData, limits);
            // Clearing the lows makes sure the values that come back are read from the image.
            limits.low = {};
            ReadFreqLimits(st().MemData, limits);
            QCOMPARE(limits.low[3], int16_t(v));
            QCOMPARE(limits.high[0], int16_t(530));
        }
    }

    void normalize_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // Results are snapped to a 2.5 kHz or 6.25 kHz step and printed with five decimals;
        // 145.00125 lies 1.25 kHz from both 145.000 and 145.0025, and the tie goes to the 2.5 kHz
        // step.
        QTest::newRow("tie goes to 2.5 kHz") << 0 << "145.00125" << "145.00250";
        QTest::newRow("tie a hair below .5 in binary") << 0 << "136.01125" << "136.01250";
        QTest::newRow("6.25 grid") << 0 << "446.00625" << "446.00625";
        QTest::newRow("2.5 grid") << 0 << "446.003" << "446.00250";
        QTest::newRow("plain") << 0 << "146.52" << "146.52000";
        QTest::newRow("one decimal") << 0 << "446.1" << "446.10000";
        // The band check uses the typed value, so 489.99999 is accepted and only then rounds up
        // onto the excluded high of 490.
        QTest::newRow("just below high limit") << 0 << "489.99999" << "490.00000";
        // Rejected text, including empty or unparsable text, yields the low of the kind's first
        // pair: pair 0 for receive, 400 with the defaults.
        QTest::newRow("high limit excluded") << 0 << "490" << "400.00000";
        QTest::newRow("above") << 0 << "500" << "400.00000";
        QTest::newRow("band 2 low limit") << 0 << "136" << "136.00000";
        QTest::newRow("below band 2") << 0 << "135.99" << "400.00000";
        QTest::newRow("empty") << 0 << "" << "400.00000";
        QTest::newRow("no number") << 0 << "abc" << "400.00000";
        // Only a leading number is read; trailing text is ignored, but any text before the number
        // rejects it.
        QTest::newRow("leading number with dot") << 0 << "145.5abc" << "145.50000";
        QTest::newRow("letter first with dot") << 0 << "a145.5" << "400.00000";
        QTest::newRow("transmit fallback") << 1 << "600" << "400.00000";
    }
    void normalize()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, result);
        // Kind 0 is receive and 1 is transmit, cast from the column value.
        QCOMPARE(NormalizeFreq(text, FreqKind(kind), quarnel::DefaultFreqLimits()), result);
    }

    // A text without a point is read the user's way.
    void normalizeReadsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("decimal comma") << "de_DE" << "146,52" << "146.52000";
        QTest::newRow("comma not a decimal sign") << "en_US" << "146,52" << "400.00000";
        QTest::newRow("point still a point") << "de_DE" << "146.52" << "146.52000";
        QTest::newRow("whole number") << "de_DE" << "446" << "446.00000";
    }
    void normalizeReadsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, result);
        // The default locale is restored before comparing, because a failing QCOMPARE returns at
        // once and would leave the locale set for later tests.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QString got = NormalizeFreq(text, FreqKind::Receive, quarnel::DefaultFreqLimits());
        QLocale::setDefault(before);
        QCOMPARE(got, result);
    }

    void normalizeUsesTransmitLimits()
    {
        // Transmit uses pairs 1 and 3, here 410–480 and 140–170, which are narrower than the
        // receive pairs 0 and 2.
        const FreqLimits limits{{400, 410, 136, 140}, {490, 480, 174, 170}};
        // 405 lies in no transmit band, so the result falls back to pair 1's low of 410.
        QCOMPARE(NormalizeFreq(QStringLiteral("405"), FreqKind::Transmit, limits), QStringLiteral("410.00000"));
        // 138 lies in receive pair 2 but below transmit pair 3's low of 140, so it also falls
        // back.
        QCOMPARE(NormalizeFreq(QStringLiteral("138"), FreqKind::Transmit, limits), QStringLiteral("410.00000"));
        QCOMPARE(NormalizeFreq(QStringLiteral("145"), FreqKind::Transmit, limits), QStringLiteral("145.00000"));
        QCOMPARE(NormalizeFreq(QStringLiteral("405"), FreqKind::Receive, limits), QStringLiteral("405.00000"));
    }

    // A kind's band is its two pairs, each low inclusive and high exclusive.
    void inBandOfKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("f");
        QTest::addColumn<bool>("in");
        QTest::newRow("receive pair 0") << 0 << 405.0 << true;
        QTest::newRow("receive pair 2") << 0 << 172.0 << true;
        QTest::newRow("receive pair 2's high") << 0 << 174.0 << false;
        QTest::newRow("transmit pair 1's low") << 1 << 410.0 << true;
        QTest::newRow("transmit below pair 1") << 1 << 405.0 << false;
        QTest::newRow("transmit below pair 3") << 1 << 139.0 << false;
        QTest::newRow("transmit pair 3's low") << 1 << 140.0 << true;
        QTest::newRow("transmit above pair 3") << 1 << 172.0 << false;
    }
    void inBandOfKind()
    {
        QFETCH(int, kind);
        QFETCH(double, f);
        QFETCH(bool, in);
        const FreqLimits limits{{400, 410, 136, 140}, {490, 480, 174, 170}};
        // With these limits, 172 lies inside receive pair 2 (136–174) but above transmit pair 3's
        // high of 170.
        QCOMPARE(inBand(limits, f, FreqKind(kind)), in);
    }
};

QUARNEL_TEST(TestBandLimits)
#include "tst_bandlimits.moc"
