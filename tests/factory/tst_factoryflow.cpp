// The factory settings as a person uses them: from the main window's hidden entry through the
// password to the band-limit page, then saving, opening and reading from the radio.

#include "factory/frmadv.h"
#include "factory/frmlogin.h"
#include "image/channels.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/mainwindowaccess.h"
#include "tests/factory/factoryfixture.h"
#include "tests/link/linkfixture.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/modal.h"
#include "tests/support/testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using platform::Answer;

namespace {

// Types a wrong password, then the right one, each confirmed with Enter twice; `inside` runs on
// the factory window once it is open.
void logIn(const std::function<void(frmAdv&)>& inside)
{
    testsupport::onNextModal([inside](QWidget* login) {
        for (const char* entry : {"111111", "738514"}) {
            if (QByteArray(entry) == "738514") {
                testsupport::onNextModal([inside](QWidget* adv) {
                    inside(*static_cast<frmAdv*>(adv));
                    if (adv->isVisible())
                        adv->close();
                });
            }
            QTest::keyClicks(login->focusWidget(), entry);
            QTest::keyClick(login->focusWidget(), Qt::Key_Return);
            QTest::keyClick(login->focusWidget(), Qt::Key_Return);
        }
    });
}

// The Write button of the page shown.
QPushButton* writeShown(frmAdv& w)
{
    for (int i : {1, 5, 7, 9, 11, 13})
        if (QPushButton* b = w.CmdAdv(i); b && b->isVisible())
            return b;
    return nullptr;
}

}  // namespace

class TestFactoryFlow : public QObject {
    Q_OBJECT

private slots:
    void bandLimitsEndToEnd()
    {
        LinkFixture f;
        f.radio->memory().replace(0x0D00, 16, QByteArray::fromHex("43004700430046001440170014401700"));
        freshStart();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("limits.dat"));
        {
            MainWindow w;
            QVERIFY(showActive(w));
            putChannel(1, 446.0, QStringLiteral("KEEP"));
            putChannel(2, 145.5, QStringLiteral("TWO"));
            w.RefreshChannels();

            // 1-2: the password, then 420 as the UHF receive MIN, applied on the way to Tuning.
            f.prompts.answers << Answer::Ok << Answer::Yes << Answer::Cancel;
            bool shownTuning = false;
            logIn([&](frmAdv& adv) {
                typeLimit(adv, 1, 1, "420");
                clickNode(adv, QStringLiteral("B"));
                shownTuning = adv.pageShown() == frmAdv::Page::tuning(1);
                adv.CmdAdv(2)->click();
            });
            ui(w).mnuProgram_Advanced->trigger();
            QVERIFY(shownTuning);
            QCOMPARE(f.prompts.texts(), QStringList({"Wrong Password,Please try again!", "Data has been changed,Save?",
                                                     "ALL data will be cleared."}));

            // 3: Save As.
            f.prompts.files << file;
            QVERIFY(w.mnuFile_SaveAs_Click());
        }

        // 3-4: opened again, the channels are there with the new limits.
        freshStart();
        MainWindow w;
        QVERIFY(showActive(w));
        f.prompts.files << file;
        ui(w).mnuFile_Open->trigger();
        QCOMPARE(ui(w).ChannelGrid->textMatrix(1, 8), QStringLiteral("KEEP   "));
        QCOMPARE(ui(w).ChannelGrid->textMatrix(2, 1), QStringLiteral("145.50000"));
        QCOMPARE(imageBytes(0x0D00, 16), QByteArray::fromHex("42004900400049001360174013601740"));
        QCOMPARE(imageBytes(0x0810, 16), QByteArray::fromHex("4200000042000000FFFFFFFF04004600"));
        QCOMPARE(st().FreqLow[0], int16_t(420));

        // 5-6: again, with OK to the new image; then the radio's limits read into the page.
        f.prompts.messages.clear();
        f.prompts.answers << Answer::Ok << Answer::Yes << Answer::Ok;
        QStringList afterRead;
        bool busyWhileReading = false;
        logIn([&](frmAdv& adv) {
            QCOMPARE(adv.GridFreqSet->textMatrix(1, 1), QStringLiteral("420"));
            typeLimit(adv, 1, 1, "430");
            adv.CmdAdv(14)->click();
            adv.CmdAdv(10)->click();
            busyWhileReading = !adv.Label2()->isHidden();
            QVERIFY(waitFor([&] { return adv.Label2()->isHidden(); }));
            afterRead = limitCells(adv);
        });
        ui(w).mnuProgram_Advanced->trigger();
        QCOMPARE(f.prompts.texts().mid(1), QStringList({"Data has been changed,Save?", "ALL data will be cleared."}));
        QVERIFY(channelRecord(1).isEmpty());
        QVERIFY(ui(w).ChannelGrid->textMatrix(1, 1).isEmpty());
        QVERIFY(w.windowTitle().contains(QStringLiteral("Untitled")));
        QVERIFY(busyWhileReading);
        QCOMPARE(afterRead, QStringList({"430", "470", "430", "460", "144", "170", "144", "170"}));
        QCOMPARE(imageBytes(0x0D00, 16), f.radio->memory().mid(0x0D00, 16));
        QCOMPARE(st().FreqHigh[1], int16_t(460));
    }

    // An edit kept by Cancel on leaving its page keeps the user on that page. A Write from there
    // asks again: Cancel sends nothing, Yes applies the page and sends what it showed, and the
    // radio's other rows, its calibration above all, stay as they were.
    void keptEditsAndTheRadio_data()
    {
        QTest::addColumn<bool>("tuning");  // a deviation cell edited, else the UHF receive MAX
        QTest::addColumn<int>("answer");   // to the Write's prompt
        QTest::addColumn<QStringList>("asked");
        const QString save = QStringLiteral("Data has been changed,Save?");
        QTest::newRow("limit, Write, Yes and OK to New")
            << false << int(Answer::Yes)
            << QStringList{save, save, "ALL data will be cleared.", "FrequencyRange has been changed!Go on?"};
        QTest::newRow("limit, Write, Cancel") << false << int(Answer::Cancel) << QStringList{save, save};
        QTest::newRow("deviation, Write, Yes") << true << int(Answer::Yes) << QStringList{save, save};
        QTest::newRow("deviation, Write, Cancel") << true << int(Answer::Cancel) << QStringList{save, save};
    }
    void keptEditsAndTheRadio()
    {
        QFETCH(bool, tuning);
        QFETCH(int, answer);
        QFETCH(QStringList, asked);
        LinkFixture f;
        freshStart();
        const QByteArray limits = QByteArray::fromHex("40004900400049001360174013601740");
        QByteArray radio = patternMemory(f.radio->memory().size(), 3);
        radio.replace(0x0D00, 16, limits);
        const QByteArray tuningRows = calibrationRows(0x1000 - 0x0EE0);
        radio.replace(0x0EE0, tuningRows.size(), tuningRows);
        f.radio->memory() = radio;
        MainWindow w;
        QVERIFY(showActive(w));
        // The radio's calibration was read before.
        put(st().MemData, 0x0EE0, tuningRows);
        putChannel(1, 446.0, QStringLiteral("KEEP"));
        const MemImage before = st().MemData;

        f.prompts.answers << Answer::Ok << Answer::Cancel << Answer(answer) << Answer::Ok << Answer::Ok;
        frmAdv::Page keptPage = frmAdv::Page::analogue();
        QString keptNode;
        QString keptText;
        bool keptChanged = false;
        bool started = false;
        logIn([&](frmAdv& adv) {
            if (tuning) {
                clickNode(adv, QStringLiteral("B1"));
                typeDeviation(adv, 1, 1, 1, "77");
                clickNode(adv, QStringLiteral("A"));
                keptText = adv.QTDevGrid[1]->textMatrix(1, 1);
            } else {
                typeLimit(adv, 1, 2, "480");
                clickNode(adv, QStringLiteral("B1"));
                keptText = adv.GridFreqSet->textMatrix(1, 2);
            }
            keptPage = adv.pageShown();
            keptNode = nodeKey(adv);
            keptChanged = adv.AdvChanged() == -1;
            QPushButton* write = writeShown(adv);
            QVERIFY(write);
            QTest::mouseClick(write, Qt::LeftButton);
            started = !adv.Label2()->isHidden();
            QVERIFY(waitFor([&] { return adv.Label2()->isHidden(); }));
            QTest::qWait(50);
        });
        ui(w).mnuProgram_Advanced->trigger();

        QCOMPARE(keptPage, tuning ? frmAdv::Page::tuning(1) : frmAdv::Page::freqSet());
        QCOMPARE(keptNode, tuning ? QStringLiteral("B1") : QStringLiteral("A"));
        QCOMPARE(keptText, tuning ? QStringLiteral("77") : QStringLiteral("480"));
        QVERIFY(keptChanged);
        QCOMPARE(f.prompts.texts().mid(1), asked);
        QCOMPARE(started, answer == int(Answer::Yes));
        if (answer == int(Answer::Cancel)) {
            QVERIFY(packetHex(*f.radio).isEmpty());
            QCOMPARE(f.radio->memory(), radio);
            QCOMPARE(st().MemData.toByteArray(), before.toByteArray());
            return;
        }
        QByteArray expected = radio;
        if (tuning) {
            expected[0x0F63] = char(77);  // band 136-174, first segment, first tone group
        } else {
            expected.replace(0x0D00, 16, QByteArray::fromHex("40004800400049001360174013601740"));
            for (int row : {0x0810, 0x0820})
                expected.replace(row, 16, imageBytes(row, 16));
            // OK to New: a new image, with the new limits.
            QVERIFY(channelRecord(1).isEmpty());
            QCOMPARE(imageBytes(0x0D00, 16), expected.mid(0x0D00, 16));
        }
        QCOMPARE(hexOf(f.radio->memory().mid(0x0EE0, 0x120)), hexOf(expected.mid(0x0EE0, 0x120)));
        QCOMPARE(f.radio->memory(), expected);
    }
};

QUARNEL_TEST(TestFactoryFlow)
#include "tst_factoryflow.moc"
