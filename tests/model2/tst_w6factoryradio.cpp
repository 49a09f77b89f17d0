// The second program's factory window against the fake radio of its model: the four shared
// buttons by the page shown, and the whole path from the status-bar gesture through limits and
// tuning to the radio, a read, a close in the middle of a transfer, and a data file.

#include "factory/frmadv.h"
#include "image/state.h"
#include "link/frmadvclone.h"
#include "mainwin/mainwindowaccess.h"
#include "model2/w6profile.h"
#include "tests/factory/factoryfixture.h"
#include "tests/link/linkfixture.h"
#include "tests/model2/w6fixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/testmain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using platform::Answer;

namespace {

bool buttonsFree(frmAdv& w)
{
    for (int i = 0; i < 4; ++i)
        if (!w.CmdAdv(i)->isEnabled())
            return false;
    return w.Label2()->isHidden();
}

QByteArray rowOf(const QByteArray& memory, int row)
{
    return memory.mid(row * 16, 16);
}

// The tuning rows once the page, as loaded from calibrationRows(0x100), is applied with `dev`
// typed into the first deviation cell: the apply clears the unread run before the deviation
// table.
QByteArray tuningApplied(int dev)
{
    QByteArray rows = calibrationRows(0x100);
    rows.replace(0x2D, 0x61 - 0x2D, QByteArray(0x61 - 0x2D, char(0xFF)));
    rows[0x61] = char(dev);
    return rows;
}

}  // namespace

class TestW6FactoryRadio : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void cleanup() { delete frmAdvClone::loaded(); }

    // Read and Write take the band-limit rows on the band-limit page and the whole tuning area
    // on the other two; the notice shows and the four buttons wait for the transfer's end.
    void readAndWrite_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("status");
        QTest::newRow("band limits, Read") << "A" << 0 << 0;
        QTest::newRow("band limits, Write") << "A" << 1 << 1;
        QTest::newRow("analog, Read") << "C" << 0 << 2;
        QTest::newRow("analog, Write") << "C" << 1 << 3;
        QTest::newRow("tuning, Read") << "B1" << 0 << 2;
        QTest::newRow("tuning, Write") << "B1" << 1 << 3;
    }
    void readAndWrite()
    {
        QFETCH(QString, page);
        QFETCH(int, button);
        QFETCH(int, status);
        LinkFixture f(FakeRadioOptions::forModel(2), w6Profile());
        QByteArray radio = f.radio->memory();
        for (int a = 0x0F00; a < 0x1000; ++a)
            radio[a] = char((a * 5 + 1) % 251);
        radio.replace(0x0D00, 16, QByteArray::fromHex("40004800400047004000470040000000"));
        f.radio->memory() = radio;
        st().MemData.set(0x0D00, {0x40, 0x00, 0x48, 0x00, 0x40, 0x00, 0x47, 0x00, 0x40, 0x00, 0x47, 0x00});
        const MemImage before = st().MemData;
        frmAdv w(nullptr);
        w.show();
        w.selectNode(page);
        w.TreeAdv_NodeClick();

        w.CmdAdv(button)->click();
        QCOMPARE(int(w.CloneTunStatus()), status);
        QCOMPARE(w.Label2()->text(), button == 0 ? QStringLiteral("Now Reading !") : QStringLiteral("Now Writting !"));
        QVERIFY(!w.Label2()->isHidden());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!w.CmdAdv(i)->isEnabled());
        QVERIFY(waitFor([&] { return buttonsFree(w); }));
        QCOMPARE(int(packetHex(*f.radio).count(hexOf("VBE8428"))), 1);
        QVERIFY(f.prompts.messages.isEmpty());

        const bool tuning = status >= 2;
        const QList<int> rows = tuning ? QList<int>{240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252,
                                                    253, 254, 255}
                                       : QList<int>{208, 129, 130};
        for (int r = 0; r < 512; ++r) {
            const QByteArray image = rowOf(st().MemData.toByteArray(), r);
            if (status % 2 == 1)
                QCOMPARE(rowOf(f.radio->memory(), r), rows.contains(r) ? image : rowOf(radio, r));
            else
                QCOMPARE(image, rowOf(rows.contains(r) ? radio : before.toByteArray(), r));
        }
        if (status == 0)
            QCOMPARE(limitCells(w), QStringList({"400", "480", "400", "470", "400", "470"}));
        if (status == 2) {
            QCOMPARE(w.TunGrid[1]->textMatrix(1, 1), QString::number(uint8_t(radio[0x0FD9])));
            QCOMPARE(w.QTDevGrid[1]->textMatrix(1, 1), QString::number(uint8_t(radio[0x0F61])));
            QCOMPARE(w.Cboinput[0]->currentIndex(), uint8_t(radio[0x0F00]) < 8 ? int(uint8_t(radio[0x0F00])) : 0);
        }
    }

    // An edit kept by Cancel on leaving its page keeps the user on that page, and is applied
    // there, in the layout it was typed in: a tuning range applied later relays the page without
    // moving bytes under it. A Write from the page asks again: Cancel sends nothing, Yes sends
    // what the page showed, and the radio's other rows stay as they were.
    void keptEditsAndTheRadio_data()
    {
        QTest::addColumn<bool>("tuning");  // the first deviation cell edited, else the tuning range's MAX
        QTest::addColumn<int>("answer");   // to the prompt of the button pressed on the kept page
        QTest::addColumn<bool>("apply");   // that button is Apply, and the range follows; else Write
        QTest::addColumn<QStringList>("asked");
        const QString save = QStringLiteral("Data has been changed,Save?");
        QTest::newRow("range, Write, Yes") << false << int(Answer::Yes) << false
                                           << QStringList{save, save, "FrequencyRange has been changed!Go on?"};
        QTest::newRow("range, Write, Cancel") << false << int(Answer::Cancel) << false << QStringList{save, save};
        QTest::newRow("deviation, Write, Yes") << true << int(Answer::Yes) << false << QStringList{save, save};
        QTest::newRow("deviation, Write, Cancel") << true << int(Answer::Cancel) << false << QStringList{save, save};
        // The radio still holds the old range: the tuning write asks too.
        QTest::newRow("deviation, Apply, Yes, then the range")
            << true << int(Answer::Yes) << true
            << QStringList{save, save, save, "FrequencyRange has been changed!Go on?"};
    }
    void keptEditsAndTheRadio()
    {
        QFETCH(bool, tuning);
        QFETCH(int, answer);
        QFETCH(bool, apply);
        QFETCH(QStringList, asked);
        freshStart(w6Profile());
        W6Ports ports({1});
        FakeRadio& radio = *ports.radio(1);
        ActingPrompts prompts;
        Started<W6MainWindow> main;
        QVERIFY(showActive(main));
        QByteArray memory = patternMemory(radio.memory().size(), 5);
        memory.replace(0x0D00, 16, imageBytes(0x0D00, 16));
        memory.replace(0x0F00, 0x100, calibrationRows(0x100));
        radio.memory() = memory;
        // The radio's calibration was read before.
        put(st().MemData, 0x0F00, calibrationRows(0x100));
        const MemImage before = st().MemData;

        prompts.answers << Answer::Cancel << Answer(answer);
        if (apply)
            prompts.answers << Answer::Yes << Answer::Ok;
        else if (!tuning)
            prompts.answers << Answer::Ok;
        frmAdv::Page keptPage = frmAdv::Page::analogue();
        QString keptNode;
        QString keptText;
        bool started = false;
        bool reached = false;
        logInToFactory("738514", [&](frmAdv& w) {
            reached = true;
            if (tuning) {
                clickNode(w, "B1");
                typeDeviation(w, 1, 1, 1, "77");
                clickNode(w, "A");
                keptText = w.QTDevGrid[1]->textMatrix(1, 1);
            } else {
                typeLimit(w, 3, 2, "490");
                clickNode(w, "B1");
                keptText = w.GridFreqSet->textMatrix(3, 2);
            }
            keptPage = w.pageShown();
            keptNode = nodeKey(w);
            if (apply) {
                QTest::mouseClick(w.CmdAdv(3), Qt::LeftButton);
                clickNode(w, "A");
                typeLimit(w, 3, 2, "490");
                QTest::mouseClick(w.CmdAdv(3), Qt::LeftButton);
                clickNode(w, "B1");
                QCOMPARE(w.QTDevGrid[1]->textMatrix(1, 1), QStringLiteral("77"));
                QCOMPARE(w.QTDevGrid[1]->textMatrix(0, 8), QStringLiteral("470-489"));
            }
            QTest::mouseClick(w.CmdAdv(1), Qt::LeftButton);
            started = !w.Label2()->isHidden();
            QVERIFY(waitFor([&] { return buttonsFree(w); }));
            QTest::qWait(50);
            w.close();
        });
        QTest::mousePress(ui(main).staDateTime, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QVERIFY(reached);

        QCOMPARE(keptPage, tuning ? frmAdv::Page::tuning(1) : frmAdv::Page::freqSet());
        QCOMPARE(keptNode, tuning ? QStringLiteral("B1") : QStringLiteral("A"));
        QCOMPARE(keptText, tuning ? QStringLiteral("77") : QStringLiteral("490"));
        QCOMPARE(prompts.texts(), asked);
        QCOMPARE(started, answer == int(Answer::Yes));
        if (answer == int(Answer::Cancel)) {
            QVERIFY(packetHex(radio).isEmpty());
            QCOMPARE(radio.memory(), memory);
            QCOMPARE(st().MemData.toByteArray(), before.toByteArray());
            return;
        }
        QByteArray expected = memory;
        if (tuning) {
            expected.replace(0x0F00, 0x100, tuningApplied(77));
        } else {
            QCOMPARE(st().FreqHigh[2], int16_t(490));
            for (int row : {208, 129, 130})
                expected.replace(row * 16, 16, imageBytes(row * 16, 16));
        }
        QCOMPARE(hexOf(radio.memory().mid(0x0F00, 0x100)), hexOf(expected.mid(0x0F00, 0x100)));
        QCOMPARE(radio.memory(), expected);
    }

    // While a transfer runs, nothing is applied: Apply and leaving the page with edits ask
    // nothing and keep them, so the write sends the image as it was when it started. Once it
    // has ended, Apply works again.
    void applyWaitsForTheTransfer()
    {
        LinkFixture f(stoppingAfter(2, 2), w6Profile());
        cloneTiming().replyTimeout = 100;
        put(st().MemData, 0x0F00, calibrationRows(0x100));
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B1");
        QTest::mouseClick(w.CmdAdv(1), Qt::LeftButton);
        QVERIFY(waitFor([&] { return f.radio->blocksAnswered() == 2; }));

        typeDeviation(w, 1, 1, 1, "77");
        f.prompts.answers << Answer::Yes;
        QTest::mouseClick(w.CmdAdv(3), Qt::LeftButton);
        clickNode(w, "A");
        const QString save = QStringLiteral("Data has been changed,Save?");
        QVERIFY(!f.prompts.texts().contains(save));
        QCOMPARE(bytesAt(st().MemData, 0x0F00, 0x100), calibrationRows(0x100));
        QCOMPARE(w.AdvChanged(), -1);
        QCOMPARE(w.pageShown(), frmAdv::Page::tuning(1));
        QCOMPARE(nodeKey(w), QStringLiteral("B1"));
        f.prompts.answers.clear();
        f.prompts.answers << Answer::Cancel;  // to the retry, once the radio has stopped answering
        QVERIFY(waitFor([&] { return buttonsFree(w); }));

        f.prompts.answers << Answer::Yes;
        QTest::mouseClick(w.CmdAdv(3), Qt::LeftButton);
        QCOMPARE(f.prompts.texts().count(save), 1);
        QCOMPARE(bytesAt(st().MemData, 0x0F00, 0x100), tuningApplied(77));
        QCOMPARE(w.AdvChanged(), 0);
    }

    // A band-limit read shows the radio's limits; the tuning page keeps its caption and node
    // until it is opened again, which lays it out by the new range.
    void limitReadKeepsTheCaption()
    {
        LinkFixture f(FakeRadioOptions::forModel(2), w6Profile());
        f.radio->memory().replace(0x0D00, 16, QByteArray::fromHex("13601740136017401360174013500000"));
        frmAdv w(nullptr);
        w.show();
        w.CmdAdv(0)->click();
        QVERIFY(waitFor([&] { return buttonsFree(w); }));
        QCOMPARE(limitCells(w), QStringList({"136", "174", "136", "174", "136", "174"}));
        QCOMPARE(w.Frame1[1]->title(), QStringLiteral("400-470"));
        QCOMPARE(w.node("B1")->text(0), QStringLiteral("Band400-470"));
        w.selectNode(QStringLiteral("B1"));
        w.TreeAdv_NodeClick();
        QCOMPARE(w.QTDevGrid[1]->cols(), 9);
        QCOMPARE(w.QTDevGrid[1]->textMatrix(0, 8), QStringLiteral("170-173"));
        QCOMPARE(w.Frame1[1]->title(), QStringLiteral("400-470"));
    }

    // As a person does it: Ctrl and a click on the status bar, the password, the tuning range
    // and both limit pairs set to 136-174 and written, a deviation cell written, a read of
    // other tuning values, a close in the middle of a read, then Save As and Open.
    void endToEnd()
    {
        freshStart(w6Profile());
        W6Ports ports({1});
        FakeRadio& radio = *ports.radio(1);
        ActingPrompts prompts;
        Started<W6MainWindow> main;
        QVERIFY(showActive(main));
        const QByteArray channelRows = radio.memory().mid(0x10, 128 * 16);
        QByteArray otherTuning(256, 0);
        for (int i = 0; i < 256; ++i)
            otherTuning[i] = char((i * 11 + 40) % 250 + 1);
        bool reached = false;

        logInToFactory("738514", [&](frmAdv& w) {
            reached = true;

            w.GridFreqSet->setFocus();
            for (int r = 0; r < 3; ++r) {
                typeLimit(w, "136");
                typeLimit(w, "174");
            }
            prompts.answers << Answer::Yes;
            QTest::mouseClick(w.CmdAdv(3), Qt::LeftButton);
            QCOMPARE(w.node("B1")->text(0), QStringLiteral("Band136-174"));
            // The radio still holds 400-470: the write asks first.
            prompts.answers << Answer::Ok;
            QTest::mouseClick(w.CmdAdv(1), Qt::LeftButton);
            QVERIFY(waitFor([&] { return buttonsFree(w); }));
            QCOMPARE(prompts.texts(),
                     QStringList({"Data has been changed,Save?", "FrequencyRange has been changed!Go on?"}));
            for (int row : {208, 129, 130})
                QCOMPARE(rowOf(radio.memory(), row), imageBytes(row * 16, 16));

            clickNode(w, "B1");
            QCOMPARE(w.QTDevGrid[1]->cols(), 9);
            typeDeviation(w, 1, 2, 8, "123");
            prompts.answers << Answer::Yes;
            QTest::mouseClick(w.CmdAdv(1), Qt::LeftButton);
            QVERIFY(waitFor([&] { return buttonsFree(w); }));
            QCOMPARE(prompts.messages.size(), 3);
            QCOMPARE(int(st().MemData.at(0x0F61 + 7 * 13 + 1)), 123);
            QCOMPARE(radio.memory().mid(0x0F00, 256), imageBytes(0x0F00, 256));

            radio.memory().replace(0x0F00, 256, otherTuning);
            QTest::mouseClick(w.CmdAdv(0), Qt::LeftButton);
            QVERIFY(waitFor([&] { return buttonsFree(w); }));
            QCOMPARE(imageBytes(0x0F00, 256), otherTuning);
            QCOMPARE(w.TunGrid[1]->textMatrix(2, 2), QString::number(uint8_t(otherTuning[0xDD])));
            QCOMPARE(w.QTDevGrid[1]->textMatrix(1, 1), QString::number(uint8_t(otherTuning[0x61])));
            QCOMPARE(w.TuningBoxes[1][0]->text(), QString::number(uint8_t(otherTuning[0xC9])));
            clickNode(w, "C");
            const int fine = uint8_t(otherTuning[0x16]) < 64 ? uint8_t(otherTuning[0x16]) * 256 + uint8_t(otherTuning[0x17])
                                                              : 0x3F00 + uint8_t(otherTuning[0x17]);
            QCOMPARE(w.Text1[3]->text(), QString::number(fine));

            // The close box in the middle of a read: the window goes, the radio gets "E".
            radio.options().stopAfterBlocks = radio.blocksAnswered() + 4;
            QTest::mouseClick(w.CmdAdv(0), Qt::LeftButton);
            QVERIFY(waitFor([&] { return radio.blocksAnswered() == radio.options().stopAfterBlocks; }));
            QVERIFY(frmAdvClone::loaded());
            w.close();
        });
        QTest::mousePress(ui(main).staDateTime, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QVERIFY(reached);
        QVERIFY(!frmAdvClone::loaded());
        QVERIFY(waitFor([&] { return packetHex(radio).last() == QLatin1String("45"); }, 3000));
        QCOMPARE(prompts.messages.size(), 3);
        radio.options().stopAfterBlocks = -1;
        QCOMPARE(radio.memory().mid(0x10, 128 * 16), channelRows);

        const QString file = dir.filePath(QStringLiteral("w6-factory.dat"));
        prompts.files.enqueue(file);
        ui(main).mnuFile_SaveAs->trigger();
        st().FreqLow = {400, 400, 400, 400};
        st().FreqHigh = {470, 470, 470, 470};
        prompts.files.enqueue(file);
        ui(main).mnuFile_Open->trigger();
        QCOMPARE(st().FreqLow[2], int16_t(136));
        QCOMPARE(st().FreqHigh[2], int16_t(174));
        QCOMPARE(st().FreqLow[0], int16_t(136));
    }
};

QUARNEL_TEST(TestW6FactoryRadio)
#include "tst_w6factoryradio.moc"
