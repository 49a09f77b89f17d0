// The optional-features pages as logic, between the image bytes and what their controls show:
// Common Set, Function Setting and PTT ID here, and every page together over random images.

#include "image/commonpage.h"
#include "image/dtmfpage.h"
#include "image/fivetonepage.h"
#include "image/functionpage.h"
#include "image/mskpage.h"
#include "image/profile.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "model2/w6profile.h"
#include "tests/image/imageproperties.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QSet>
#include <QTest>

namespace {

MemImage& mem()
{
    return st().MemData;
}

FieldRows rows()
{
    return functionRows(*st().profile);
}

// The bytes and bits that pages 0, 1, 2, 4, 5 and 6 own: nothing else may change when they load
// and save.
const std::vector<OwnedBytes> ownedByPages = {
    {0x0830, 0x0830, 0xC4}, {0x0831, 0x0831, 0x3F}, {0x0832, 0x0832, 0xFF}, {0x0833, 0x0833, 0xC4},
    {0x0834, 0x0836, 0xFF}, {0x083A, 0x083A, 0xFF}, {0x0840, 0x0846, 0xFF}, {0x0D20, 0x0D25, 0xFF},
    {0x0D26, 0x0D26, 0x07}, {0x0D27, 0x0D27, 0xFF}, {0x0D30, 0x0D33, 0xFF}, {0x0D38, 0x0D5F, 0xFF},
    {0x0D90, 0x0D96, 0xFF}, {0x0D98, 0x0D9E, 0xFF}, {0x0DA0, 0x0DA6, 0xFF}, {0x0DA8, 0x0DAD, 0xFF},
    {0x0DB0, 0x0E65, 0xFF}, {0x0E70, 0x0E87, 0xFF}, {0x0EA0, 0x0ECF, 0xFF},
};

// What the window does with untouched pages: load them and save them back.
void loadAndSave(MemImage& m)
{
    const CommonValues common = LoadCommonPage(m);
    const DtmfValues dtmf = LoadDtmfPage(m);
    const MskValues msk = LoadMskPage(m);
    const FiveToneValues fiveTone = Load5TonePage(m);
    const FunctionValues function = LoadFunctionPage(m, rows());
    SaveCommonPage(m, common);
    SaveDtmfPage(m, dtmf);
    SaveMskPage(m, msk);
    Save5TonePage(m, fiveTone);
    SaveFunctionPage(m, rows(), function);
}

// The bytes behind a 5-tone code that loads with 1 to 6 digits: its save leaves them as they
// were, so digits standing there show on the next load.
QSet<int> behindShortFiveToneCodes(const MemImage& m)
{
    QSet<int> behind;
    const FiveToneValues v = Load5TonePage(m);
    for (int i = 0; i < FiveToneCodeCount; ++i) {
        const auto n = v.codes[std::size_t(i)].size();
        if (n > 0 && n < FiveToneCodeLength)
            for (auto b = n + 1; b < 8; ++b)
                behind << int(0x0E70 + 8 * i + b);
    }
    return behind;
}

}  // namespace

class TestFeaturePages : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
    }

    void commonLoad_data()
    {
        QTest::addColumn<int>("delayByte");
        QTest::addColumn<int>("resetByte");
        QTest::addColumn<int>("deadBeatByte");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("reset");
        QTest::addColumn<int>("deadBeat");
        QTest::newRow("new image") << 0x1E << 10 << 0xFF << "400" << "10" << 2;
        QTest::newRow("lowest") << 0 << 0 << 0 << "100" << "Off" << 2;
        QTest::newRow("highest") << 90 << 15 << 85 << "1000" << "15" << 0;
        QTest::newRow("94 is 18 steps") << 94 << 1 << 100 << "1000" << "1" << 0;
        QTest::newRow("95 and above show 400") << 95 << 16 << 170 << "400" << "10" << 1;
        QTest::newRow("FF") << 0xFF << 0xFF << 84 << "400" << "10" << 2;
    }
    void commonLoad()
    {
        QFETCH(int, delayByte);
        QFETCH(int, resetByte);
        QFETCH(int, deadBeatByte);
        QFETCH(QString, delay);
        QFETCH(QString, reset);
        QFETCH(int, deadBeat);
        mem().at(0x0D21) = uint8_t(delayByte);
        mem().at(0x0D20) = uint8_t(resetByte);
        mem().at(0x083A) = uint8_t(deadBeatByte);
        const CommonValues v = LoadCommonPage(mem());
        QCOMPARE(v.digitDelay, delay);
        QCOMPARE(v.autoReset, reset);
        QCOMPARE(v.deadBeat, deadBeat);
    }

    // A box's check when it is left, and the arrows at both ends (they wrap).
    void commonBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("arrow");  // 0: the check alone
        QTest::addColumn<QString>("shown");
        QTest::newRow("delay too big") << 0 << "1234" << 0 << "1000";
        QTest::newRow("delay too small") << 0 << "99" << 0 << "100";
        QTest::newRow("delay empty") << 0 << "" << 0 << "100";
        QTest::newRow("delay between steps") << 0 << "175" << 0 << "150";
        QTest::newRow("delay up at top wraps") << 0 << "1000" << 1 << "100";
        QTest::newRow("delay down at bottom wraps") << 0 << "100" << -1 << "1000";
        QTest::newRow("delay up from between steps") << 0 << "175" << 1 << "200";
        QTest::newRow("reset zero") << 1 << "0" << 0 << "Off";
        QTest::newRow("reset empty") << 1 << "" << 0 << "Off";
        QTest::newRow("reset too big") << 1 << "20" << 0 << "15";
        QTest::newRow("reset leading zero stays") << 1 << "07" << 0 << "07";
        QTest::newRow("reset Off stays") << 1 << "Off" << 0 << "Off";
        QTest::newRow("reset up at top wraps") << 1 << "15" << 1 << "Off";
        QTest::newRow("reset down at Off wraps") << 1 << "Off" << -1 << "15";
        QTest::newRow("reset up from Off") << 1 << "Off" << 1 << "1";
        QTest::newRow("reset up from 07") << 1 << "07" << 1 << "8";
    }
    void commonBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, arrow);
        QFETCH(QString, shown);
        QCOMPARE(arrow == 0 ? checkCommonBox(box, text) : stepCommonBox(box, text, arrow), shown);
    }

    // The save runs each box's check first: a text that never passed it still stores a value
    // the box could show.
    void commonSave_data()
    {
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("reset");
        QTest::addColumn<int>("deadBeat");
        QTest::addColumn<QByteArray>("d20d21");
        QTest::addColumn<int>("deadBeatByte");
        QTest::newRow("plain") << "400" << "10" << 2 << hex("0A 1E") << 255;
        QTest::newRow("typed 1234") << "1234" << "07" << 0 << hex("07 5A") << 85;
        QTest::newRow("empty delay") << "" << "Off" << 1 << hex("00 00") << 170;
        QTest::newRow("reset above a byte") << "175" << "300" << 2 << hex("0F 05") << 255;
    }
    void commonSave()
    {
        QFETCH(QString, delay);
        QFETCH(QString, reset);
        QFETCH(int, deadBeat);
        QFETCH(QByteArray, d20d21);
        QFETCH(int, deadBeatByte);
        SaveCommonPage(mem(), {delay, reset, deadBeat, false});
        QCOMPARE(bytesAt(mem(), 0x0D20, 2), d20d21);
        QCOMPARE(int(mem().at(0x083A)), deadBeatByte);
    }

    void commonSideToneAndChineseOff()
    {
        mem().at(0x0832) = 0xDF;
        CommonValues v = LoadCommonPage(mem());
        QVERIFY(!v.sideTone);
        v.sideTone = true;
        SaveCommonPage(mem(), v);
        QCOMPARE(int(mem().at(0x0832)), 0xFF);
        st().Language = 1;
        mem().at(0x0D20) = 0;
        v = LoadCommonPage(mem());
        QCOMPARE(v.autoReset, QStringLiteral("关"));
        v.autoReset = QStringLiteral("关");
        mem().at(0x0D20) = 9;
        SaveCommonPage(mem(), v);
        QCOMPARE(int(mem().at(0x0D20)), 0);
    }

    // What a new image shows, and opening it writes spaces into the power-on message.
    void functionNewImage()
    {
        const FunctionValues v = LoadFunctionPage(mem(), rows());
        const FieldValues expected = {
            {"cboSqLevel", 5}, {"cboTot", 0}, {"cboScanModes", 0}, {"cboVoxLevel", 3}, {"cboVoxDelay", 0},
            {"cboBattSave", 1}, {"cboBeepTone", 1}, {"CboChord", 1}, {"cboChDis", 0}, {"ChkManual", 1},
            {"cboRogerTone", 0}, {"cboLocalRoger", 0}, {"cboLamp", 2}, {"cboCh1", 2}, {"cboMsgMode", 0},
            {"chkRecStop", 1}, {"chkOp", 0}, {"ChkRelay", 0}, {"chkSet(0)", 0}, {"chkSet(1)", 0},
            {"ChkPTTID", 0}, {"CboPttID", 0},
        };
        QCOMPARE(v.choices, expected);
        QCOMPARE(v.codes, (PttCodes{}));
        QCOMPARE(v.message, QStringLiteral("       "));
        QCOMPARE(bytesAt(mem(), 0x0840, 7), QByteArray(7, ' '));
    }

    // A stored value without an entry shows the replacement, exactly as given.
    void functionBadValues_data()
    {
        QTest::addColumn<int>("addr");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("item");
        QTest::newRow("squelch 12") << 0x0834 << 12 << "cboSqLevel" << 5;
        QTest::newRow("squelch 9") << 0x0834 << 9 << "cboSqLevel" << 9;
        QTest::newRow("time-out 10") << 0x0835 << 10 << "cboTot" << 0;
        QTest::newRow("scan 3") << 0x0830 << 0xC0 << "cboScanModes" << 0;
        QTest::newRow("scan 2") << 0x0830 << 0x80 << "cboScanModes" << 2;
        QTest::newRow("lamp 3") << 0x0832 << 0xC0 << "cboLamp" << 0;
        QTest::newRow("message mode 3") << 0x0833 << 0xC0 << "cboMsgMode" << 0;
        QTest::newRow("vox gain of 0x49") << 0x0836 << 0x49 << "cboVoxLevel" << 5;
        QTest::newRow("vox delay of 0x49") << 0x0836 << 0x49 << "cboVoxDelay" << 1;
        QTest::newRow("vox delay 0") << 0x0836 << 0x07 << "cboVoxDelay" << 0;
        QTest::newRow("vox delay 3") << 0x0836 << 0x37 << "cboVoxDelay" << 3;
        QTest::newRow("alarm 11") << 0x0D27 << 11 << "cboCh1" << 2;
        QTest::newRow("alarm 10") << 0x0D27 << 10 << "cboCh1" << 10;
    }
    void functionBadValues()
    {
        QFETCH(int, addr);
        QFETCH(int, byte);
        QFETCH(QString, control);
        QFETCH(int, item);
        mem().at(addr) = uint8_t(byte);
        QCOMPARE(LoadFunctionPage(mem(), rows()).choices.value(control), item);
    }

    // Every field goes into its own bits: over an image of 0xFF, clearing every control clears
    // exactly the bits they own, and choices land where they belong.
    void functionKeepsOtherBits()
    {
        mem().fill(0xFF);
        FunctionValues v = LoadFunctionPage(mem(), rows());
        for (auto it = v.choices.begin(); it != v.choices.end(); ++it)
            *it = 0;
        v.codes = {};
        v.message.clear();
        SaveFunctionPage(mem(), rows(), v);
        // The side tone (0x0832 bit 5) and the hidden TOT penalty (0x0831 bit 5) keep theirs.
        QCOMPARE(bytesAt(mem(), 0x0830, 7), hex("3B E0 20 3F 00 00 00"));
        QCOMPARE(bytesAt(mem(), 0x0D26, 2), hex("F8 00"));
        v.choices[QStringLiteral("cboScanModes")] = 1;
        v.choices[QStringLiteral("cboVoxDelay")] = 2;
        v.choices[QStringLiteral("cboVoxLevel")] = 7;
        v.choices[QStringLiteral("cboCh1")] = 5;
        v.choices[QStringLiteral("cboLocalRoger")] = 1;
        SaveFunctionPage(mem(), rows(), v);
        QCOMPARE(int(mem().at(0x0830)), 0x7B);
        QCOMPARE(int(mem().at(0x0836)), 0x27);
        QCOMPARE(bytesAt(mem(), 0x0D26, 2), hex("FC 05"));
    }

    // A program without the four extra settings never touches 0x0D26 and 0x0D27.
    void functionWithoutExtras()
    {
        Profile second = quarnelProfile();
        second.features.functionExtras = false;
        const FieldRows fewer = functionRows(second);
        QCOMPARE(fewer.size() + 4, rows().size());
        put(mem(), 0x0D26, hex("07 05"));
        FunctionValues v = LoadFunctionPage(mem(), fewer);
        QVERIFY(!v.choices.contains(QStringLiteral("cboCh1")));
        for (auto it = v.choices.begin(); it != v.choices.end(); ++it)
            *it = 1;
        SaveFunctionPage(mem(), fewer, v);
        QCOMPARE(bytesAt(mem(), 0x0D26, 2), hex("07 05"));
    }

    // The page places each control its rows have, once, and its tab order and Enter chain name
    // only controls it has: a row left out would be loaded and saved but never shown.
    void functionLayoutMatchesRows_data()
    {
        QTest::addColumn<bool>("w6");
        QTest::newRow("quarnel") << false;
        QTest::newRow("w6") << true;
    }
    void functionLayoutMatchesRows()
    {
        QFETCH(bool, w6);
        const Profile& profile = w6 ? w6Profile() : quarnelProfile();
        const FunctionLayout& l = profile.features.functionLayout;
        const FieldRows rows = functionRows(profile);
        for (const FieldRow& row : rows) {
            int placed = 0;
            for (const QStringList* list : {&l.leftColumn, &l.voxFrame, &l.powerFrame, &l.checks, &l.pttPage})
                placed += int(list->count(row.control));
            QVERIFY2(placed == 1, qPrintable(row.control));
        }
        const auto known = [&rows](const QString& name) {
            return name == PowerOnMessageBox || name == SaveButtonName || findRow(rows, name);
        };
        for (const QStringList* list : {&l.leftColumn, &l.voxFrame, &l.powerFrame, &l.checks, &l.pttPage, &l.tabOrder})
            for (const QString& name : *list)
                QVERIFY2(known(name), qPrintable(name));
        for (auto it = l.enterTo.cbegin(); it != l.enterTo.cend(); ++it) {
            QVERIFY2(known(it.key()), qPrintable(it.key()));
            QVERIFY2(known(it.value()), qPrintable(it.value()));
        }
    }

    // A stored VOX delay of 0 shows the first entry and is written back as 0.
    void voxDelayZeroSurvives()
    {
        mem().at(0x0836) = 0x03;
        const FunctionValues v = LoadFunctionPage(mem(), rows());
        QCOMPARE(v.choices.value(QStringLiteral("cboVoxDelay")), 0);
        SaveFunctionPage(mem(), rows(), v);
        QCOMPARE(int(mem().at(0x0836)), 0x03);
    }

    // The message is stored whatever the mode; bytes outside 32-122 load as spaces, in the image
    // too, in every mode.
    void powerOnMessage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Off") << 0;
        QTest::newRow("DC") << 1;
        QTest::newRow("MSG") << 2;
    }
    void powerOnMessage()
    {
        QFETCH(int, mode);
        field::set(mem(), field::bitsAt(0x0833, 7, 6), mode);
        put(mem(), 0x0840, hex("48 7B 69 00 21 FF 7A"));
        FunctionValues v = LoadFunctionPage(mem(), rows());
        QCOMPARE(v.message, QStringLiteral("H i ! z"));
        QCOMPARE(bytesAt(mem(), 0x0840, 7), hex("48 20 69 20 21 20 7A"));
        v.message = QStringLiteral("AB");
        SaveFunctionPage(mem(), rows(), v);
        QCOMPARE(bytesAt(mem(), 0x0840, 8), hex("41 42 20 20 20 20 20 FF"));
    }

    // The codes of each type: what is saved, what loads back.
    void pttCodes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("bot");
        QTest::addColumn<QString>("eot");
        QTest::addColumn<int>("addr");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("botBack");
        QTest::addColumn<QString>("eotBack");
        QTest::newRow("dtmf") << 1 << "1A*#" << "" << 0x0D90
                              << hex("01 0A 0E 0F FF FF FF 00 FF FF FF FF FF FF FF 00") << "1A*#" << "";
        QTest::newRow("dtmf eot") << 1 << "" << "#9" << 0x0D90
                                  << hex("FF FF FF FF FF FF FF 00 0F 09 FF FF FF FF FF 00") << "" << "#9";
        QTest::newRow("dtmf capped at 7") << 1 << "12345678" << "ABCD*#01" << 0x0D90
                                          << hex("01 02 03 04 05 06 07 00 0A 0B 0C 0D 0E 0F 00 00") << "1234567" << "ABCD*#0";
        QTest::newRow("msk two digits") << 0 << "12" << "" << 0x0DA0
                                        << hex("01 02 FF FF FF FF FF 00 FF FF FF FF FF FF") << "12" << "";
        QTest::newRow("msk four digits") << 0 << "1234" << "" << 0x0DA0
                                         << hex("01 02 03 04 00 00 00 00 FF FF FF FF FF FF") << "1234" << "";
        QTest::newRow("msk empty") << 0 << "" << "AB-1" << 0x0DA0
                                   << hex("FF FF FF FF 00 00 00 00 41 42 2D 31 FF FF") << "" << "AB-1";
        QTest::newRow("msk capped") << 0 << "121212" << "ABCDEFGH" << 0x0DA0
                                    << hex("01 02 01 02 00 00 00 00 41 42 43 44 45 46") << "1212" << "ABCDEF";
        QTest::newRow("msk skips what it cannot hold") << 0 << "1x2" << QString::fromUtf8("A中\u00FFé") << 0x0DA0
                                                       << hex("01 02 FF FF FF FF FF 00 41 E9 FF FF FF FF") << "12"
                                                       << QString::fromUtf8("Aé");
    }
    void pttCodes()
    {
        QFETCH(int, type);
        QFETCH(QString, bot);
        QFETCH(QString, eot);
        QFETCH(int, addr);
        QFETCH(QByteArray, stored);
        QFETCH(QString, botBack);
        QFETCH(QString, eotBack);
        put(mem(), 0x0D90, QByteArray(0x0DAE - 0x0D90, '\0'));
        savePttCodes(mem(), type, {bot, eot});
        QCOMPARE(bytesAt(mem(), addr, int(stored.size())), stored);
        QCOMPARE(loadPttCodes(mem(), type), (PttCodes{botBack, eotBack}));
        // Nothing of the other type, nor a byte no code owns, is written.
        QCOMPARE(int(mem().at(0x0D97)), 0);
        QCOMPARE(int(mem().at(0x0D9F)), 0);
        QCOMPARE(int(mem().at(0x0DA7)), 0);
        QCOMPARE(bytesAt(mem(), type == PttIdDtmf ? 0x0DA0 : 0x0D90, 7), QByteArray(7, '\0'));
    }

    // Bytes a code would not write load as longer text; the save still stays within its bytes.
    void pttCodesFromOddBytes()
    {
        put(mem(), 0x0DA0, hex("0C 0C 0C 0C 00 00 00 55"));
        put(mem(), 0x0D90, hex("1F FF 0E FF FF FF 0F 55 FF FF FF FF FF FF FF 55"));
        QCOMPARE(loadPttCodes(mem(), PttIdMsk).bot, QStringLiteral("12121212"));
        QCOMPARE(loadPttCodes(mem(), PttIdDtmf).bot, QStringLiteral("1F*#"));
        savePttCodes(mem(), PttIdMsk, loadPttCodes(mem(), PttIdMsk));
        QCOMPARE(bytesAt(mem(), 0x0DA0, 8), hex("01 02 01 02 00 00 00 55"));
        savePttCodes(mem(), PttIdDtmf, loadPttCodes(mem(), PttIdDtmf));
        QCOMPARE(bytesAt(mem(), 0x0D90, 8), hex("01 0F 0E 0F FF FF FF 55"));
    }

    // A type change keeps the other type's bytes; only the chosen type's codes are saved.
    void pttTypeChange()
    {
        savePttCodes(mem(), PttIdMsk, {QStringLiteral("12"), QStringLiteral("AB")});
        FunctionValues v = LoadFunctionPage(mem(), rows());
        QCOMPARE(v.codes, (PttCodes{QStringLiteral("12"), QStringLiteral("AB")}));
        const QByteArray msk = bytesAt(mem(), 0x0DA0, 14);
        v.choices[fn::PttIdType] = PttIdDtmf;
        v.codes = {QStringLiteral("5"), QString()};
        SaveFunctionPage(mem(), rows(), v);
        QCOMPARE(bytesAt(mem(), 0x0D90, 7), hex("05 FF FF FF FF FF FF"));
        QCOMPARE(bytesAt(mem(), 0x0DA0, 14), msk);
        QCOMPARE(int(mem().at(0x0832) & 0x10), 0x10);
    }

    void pttKeys_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("bot");  // characters the BOT box takes (upper-cased first)
        QTest::addColumn<QString>("eot");
        QTest::addColumn<QString>("refused");  // refused by both boxes
        QTest::newRow("dtmf") << 1 << "0129ABCD*#" << "0129ABCD*#" << "EFZ-+ ";
        QTest::newRow("msk") << 0 << "0129" << QString::fromUtf8("0129AZ-+ é\u00FE") << QString::fromUtf8("\u00FF中");
    }
    void pttKeys()
    {
        QFETCH(int, type);
        QFETCH(QString, bot);
        QFETCH(QString, eot);
        QFETCH(QString, refused);
        for (QChar c : bot)
            QVERIFY2(pttBotAccepts(type, c), qPrintable(QString(c)));
        for (QChar c : eot)
            QVERIFY2(pttEotAccepts(type, c), qPrintable(QString(c)));
        for (QChar c : refused)
            QVERIFY2(!pttBotAccepts(type, c) && !pttEotAccepts(type, c), qPrintable(QString(c)));
        QCOMPARE(pttBotLength(type), type == PttIdDtmf ? 7 : 4);
        QCOMPARE(pttEotLength(type), type == PttIdDtmf ? 7 : 6);
    }

    // Over random images: loading and saving the pages changes only what they own, and a second
    // load and save changes nothing, except behind a short 5-tone code, which keeps the bytes
    // behind its digits.
    void loadAndSaveTouchOnlyTheirOwn()
    {
        // Codes also of the shapes the pages write, not only noise.
        const auto shape = [](MemImage& m, int round) {
            if (round % 3 != 0)
                return;
            savePttCodes(m, round % 2, {QStringLiteral("1A*"), QStringLiteral("b-")});
            Save5TonePage(m, {round % 4, round % 5, {QStringLiteral("1234567"), QString(), QStringLiteral("AB")},
                              {FiveToneEntry{QStringLiteral("EIA"), QStringLiteral("12AAA")}}});
            m.at(0x0D25) = uint8_t(10 + round % 6);
        };
        const QString failure = checkLoadAndSave(mem(), ownedByPages, loadAndSave, shape, behindShortFiveToneCodes);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QUARNEL_TEST(TestFeaturePages)
#include "tst_featurepages.moc"
