// Reading and writing a radio through the window, against the fake radio on a pseudo-terminal.

#include "image/channels.h"
#include "image/state.h"
#include "link/clonelink.h"
#include "link/frmclone.h"
#include "mainwin/channelgridview.h"
#include "mainwin/frmmain.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/comports.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"
#include "tools/fakeradio/fakeradio.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A radio memory with channels in both areas, made with the program's own codecs.
QByteArray radioMemory()
{
    // The image is swapped for one sized from the profile and filled from the fake radio's fresh
    // memory. The channels are then encoded into it and the original image is put back.
    const MemImage keep = st().MemData;
    st().MemData = MemImage(st().profile->imageRows);
    const QByteArray fresh = FakeRadio::freshMemory();
    st().MemData.assign(fresh.constData());
    putChannel(1, 146.52, QStringLiteral("CALL"));
    putChannel(2, 446.00625, QStringLiteral("PMR1"), false);
    // Channel 128 is the last row of area A, and channel 129 is the first row of area B.
    putChannel(128, 439.9, QStringLiteral("LAST"));
    putChannel(129, 145.5, QStringLiteral("BEE1"));
    st().MemData.at(0x0831) &= uint8_t(~0x10);  // Manual off
    const QByteArray m = st().MemData.toByteArray();
    st().MemData = keep;
    return m;
}

}  // namespace

class TestMainRadio : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeRadio> radio;

private slots:
    // The clone timing goes back to its defaults and then gets the two waits set for this test;
    // cleanup resets it again.
    void init()
    {
        freshStart();
        cloneTiming() = CloneTiming{};
        cloneTiming().replyWait = 0;
        cloneTiming().closeWait = 5;
        radio = std::make_unique<FakeRadio>();
        // If the pseudo-terminal cannot be opened, the test stops with the fake radio's own error
        // text.
        QVERIFY2(radio->open(), qPrintable(radio->errorString()));
        radio->memory() = radioMemory();
        // Port 1 is the port a fresh start selects, so transfers go to the fake radio.
        platform::setComPortOverride(1, radio->devicePath());
    }
    // The clone window is deleted, and the port override is cleared before the radio is closed.
    void cleanup()
    {
        delete frmClone::loaded();
        platform::setComPortOverride(1, QString());
        radio.reset();
        cloneTiming() = CloneTiming{};
    }

    // A read fills the grid of the area shown; a save of it opens again with the same channels.
    void readFillsAreaShown_data()
    {
        QTest::addColumn<int>("area");
        QTest::newRow("area A") << 0;
        QTest::newRow("area B") << 1;
    }
    // A read must fill only the shown area's grid and count as unchanged. The test then saves and
    // reopens the result to compare all 128 rows.
    void readFillsAreaShown()
    {
        QFETCH(int, area);
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        MainWindow w;
        w.showArea(area);
        ui(w).mnuTransfer_Read->trigger();
        QCOMPARE(prompts.texts().value(0), QStringLiteral("Read data from radio\r\nDo you wish to continue?"));
        // Waits up to 20 s for the status panel to report completion, then for the window to be
        // enabled again.
        QTRY_COMPARE_WITH_TIMEOUT(w.staPanel(QStringLiteral("ComStatus"))->text(), QStringLiteral("Complete."), 20000);
        QTRY_VERIFY(w.isEnabled());
        QVERIFY(!ui(w).TxtStatus->toPlainText().isEmpty());
        QVERIFY(!MemDataChanged());
        // The radio memory has its Manual bit cleared, and the menu check follows the image that
        // was read.
        QVERIFY(!ui(w).mnuSet_Manual->isChecked());

        ChannelGridView* shown = area == 0 ? ui(w).ChannelGrid : w.channelArea(1).grid;
        ChannelGridView* other = area == 0 ? w.channelArea(1).grid : ui(w).ChannelGrid;
        if (area == 0) {
            QCOMPARE(rowTexts(shown, 1), QStringList({"146.52000", "146.52000", "67.0", "None", "High", "Add", "Wide",
                                                      "CALL   ", "Off", "Off", "Off", "Off", "7", ">>"}));
            QCOMPARE(shown->textMatrix(2, 5), QStringLiteral("Low"));
            QCOMPARE(shown->textMatrix(128, 8), QStringLiteral("LAST   "));
        } else {
            QCOMPARE(shown->textMatrix(1, 1), QStringLiteral("145.50000"));
            QCOMPARE(shown->textMatrix(1, 8), QStringLiteral("BEE1   "));
        }
        QCOMPARE(other->textMatrix(1, 1), QString());
        QCOMPARE(shown->row(), 1);
        QCOMPARE(shown->col(), 1);

        // Saved and opened again, the channels are the same.
        QStringList before;
        // The texts of rows 1 to 128 of the shown grid are recorded before the save, for
        // comparison after reopening.
        for (int r = 1; r < 129; ++r)
            before << rowTexts(shown, r);
        prompts.files.enqueue(dir.filePath(QStringLiteral("read.dat")));
        QVERIFY(w.mnuFile_SaveAs_Click());
        QVERIFY(!MemDataChanged());
        const MemImage saved = st().MemData;

        freshStart();
        MainWindow again;
        again.showArea(area);
        prompts.files.enqueue(dir.filePath(QStringLiteral("read.dat")));
        ui(again).mnuFile_Open->trigger();
        // The reopened image must be byte-equal to the one saved, and the grid texts must match as
        // well.
        QVERIFY(st().MemData == saved);
        QStringList after;
        for (int r = 1; r < 129; ++r)
            after << rowTexts(area == 0 ? ui(again).ChannelGrid : again.channelArea(1).grid, r);
        QCOMPARE(after, before);
    }

    // A write sends the names shown in the grid, and changes neither snapshot nor caption.
    void writeSendsNamesShown()
    {
        ScriptedPrompts prompts;
        MainWindow w;
        ui(w).mnuTransfer_Read->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(w.staPanel(QStringLiteral("ComStatus"))->text(), QStringLiteral("Complete."), 20000);
        QTRY_VERIFY(w.isEnabled());
        // The read image is backed up before the rename, and the rename exists only in the grid.
        BackupMemData();
        ui(w).ChannelGrid->setTextMatrix(1, 8, QStringLiteral("RENAMED"));

        w.tlbButton(QStringLiteral("Write"))->trigger();
        QCOMPARE(prompts.texts().last(), QStringLiteral("Write data to radio\r\nDo you wish to continue?"));
        // The window is disabled as soon as the write starts and is enabled again when it ends.
        QVERIFY(!w.isEnabled());
        // 188 blocks of 68 bytes take 13 s on the wire at 9600 baud.
        QTRY_VERIFY_WITH_TIMEOUT(w.isEnabled(), 30000);
        QCOMPARE(w.staPanel(QStringLiteral("ComStatus"))->text(), QStringLiteral("Complete."));
        // The seven bytes at channel 1's name address must hold the name taken from the grid.
        QCOMPARE(radio->memory().mid(channelNameAddr(1), 7), QByteArray("RENAMED"));
        // A write saves no file, so the caption still shows Untitled.
        QCOMPARE(w.windowTitle(), QStringLiteral("Quarnel [File Name: Untitled] V1.11"));
    }
};

QUARNEL_TEST(TestMainRadio)
#include "tst_mainradio.moc"
