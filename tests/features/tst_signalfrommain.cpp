// The signalling pages from a real main window, after a read from the fake radio: the DTMF
// save's re-arm of the panel's ID-code box, and pages saved to a file and opened again.

#include "features/dtmfview.h"
#include "features/fivetoneview.h"
#include "features/frmopsign.h"
#include "image/channeledit.h"
#include "image/channels.h"
#include "image/state.h"
#include "link/clonelink.h"
#include "link/frmclone.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/comports.h"
#include "platform/flexgrid.h"
#include "platform/updown.h"
#include "tests/features/featurefixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/modal.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"
#include "tools/fakeradio/fakeradio.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray Code123 = hex("01 02 03 FF FF FF FF FF FF FF 03");
const QByteArray Code000 = hex("00 00 00 FF FF FF FF FF FF FF 03");

QByteArray codeOf(int n)
{
    return bytesAt(st().MemData, signalCodeAddr(n), 11);
}

// A radio memory with channels 1 and 2 in area A and 129 in area B, each with the ID code 123.
QByteArray radioMemory()
{
    const MemImage keep = st().MemData;
    st().MemData = MemImage(st().profile->imageRows);
    st().MemData.assign(FakeRadio::freshMemory().constData());
    putChannel(1, 146.52, QStringLiteral("CALL"));
    putChannel(2, 145.5, QStringLiteral("S20"));
    putChannel(129, 439.9, QStringLiteral("BEE"));
    for (int n : {1, 2, 129})
        storeSignalCode(n, QStringLiteral("123"));
    const QByteArray m = st().MemData.toByteArray();
    st().MemData = keep;
    return m;
}

// Opens the window from the menu, runs `act` on it, then closes it with its Close button.
void openFeatures(frmMain& w, const std::function<void(FrmOpSign&)>& act)
{
    testsupport::onNextModal([&](QWidget* modal) {
        auto* f = qobject_cast<FrmOpSign*>(modal);
        if (!f) {
            modal->close();
            return;
        }
        act(*f);
        QTest::mouseClick(f->CmdOps[2], Qt::LeftButton);
    });
    ui(w).mnuProgram_OPSign->trigger();
}

void pressOn(QWidget* w, Qt::Key key)
{
    w->setFocus();
    QTest::keyClick(w, key);
}

}  // namespace

class TestSignalFromMain : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeRadio> radio;
    QTemporaryDir dir;

    // A read from a radio reporting signalling mode `mode`.
    bool readRadio(frmMain& w, char mode)
    {
        FakeRadioOptions options;
        options.mode = mode;
        radio = std::make_unique<FakeRadio>(options);
        if (!radio->open())
            return false;
        radio->memory() = radioMemory();
        platform::setComPortOverride(1, radio->devicePath());
        ui(w).mnuTransfer_Read->trigger();
        const bool done = QTest::qWaitFor(
            [&w] { return w.staPanel(QStringLiteral("ComStatus"))->text() == QLatin1String("Complete.") && w.isEnabled(); },
            20000);
        return done && st().SignalMode == mode;
    }

private slots:
    void init()
    {
        freshStart();
        cloneTiming() = CloneTiming{};
        cloneTiming().replyWait = 0;
        cloneTiming().closeWait = 5;
    }
    void cleanup()
    {
        delete frmClone::loaded();
        platform::setComPortOverride(1, QString());
        radio.reset();
        cloneTiming() = CloneTiming{};
    }

    // Selective Call saved: the current channel's ID code becomes 000 and the panel's box
    // takes three digits; no later command writes 000 into another channel, area B included.
    void selectiveCallRearmsThePanel_data()
    {
        QTest::addColumn<bool>("panelShown");
        QTest::newRow("panel hidden") << false;
        QTest::newRow("panel shown") << true;
    }
    void selectiveCallRearmsThePanel()
    {
        QFETCH(bool, panelShown);
        ScriptedPrompts prompts;
        MainWindow w;
        QVERIFY(showActive(w));
        QVERIFY(readRadio(w, '1'));
        if (panelShown)
            ui(w).mnuSet_GUI->trigger();
        QCOMPARE(ui(w).PicGUI->isHidden(), !panelShown);
        openFeatures(w, [](FrmOpSign& f) {
            clickNode(f.TreeOPS, nodeOf(f, QStringLiteral("C1")));
            pressOn(f.dtmfPage->CboDTMFd[0], Qt::Key_Down);
            QTest::mouseClick(f.CmdOps[0], Qt::LeftButton);
        });
        QCOMPARE(codeOf(1), Code000);
        QCOMPARE(ui(w).PicGUI->TxtSignalGUI->maxLength(), 3);
        QCOMPARE(ui(w).PicGUI->TxtSignalGUI->text(), QStringLiteral("000"));
        QCOMPARE(int(st().MemData.at(0x0833) & 0x04), 0x04);

        // Commands that commit a pending edit, on other channels of both areas.
        w.showArea(1);
        w.CommitPendingEdit();
        w.showArea(0);
        if (panelShown)
            ui(w).PicGUI->UDChannelGUI->setValue(2);
        else
            ui(w).ChannelGrid->setCell(2, 1);
        w.CommitPendingEdit();
        QCOMPARE(codeOf(2), Code123);
        QCOMPARE(codeOf(129), Code123);
        QCOMPARE(codeOf(1), Code000);
    }

    // Code squelch gives the box ten digits again; the stored code of the current channel is
    // 000 whatever it was.
    void codeSquelchRearms()
    {
        ScriptedPrompts prompts;
        MainWindow w;
        QVERIFY(showActive(w));
        QVERIFY(readRadio(w, '1'));
        st().MemData.at(0x0833) |= 0x04;
        openFeatures(w, [](FrmOpSign& f) {
            QCOMPARE(f.dtmfPage->CboDTMFd[0]->currentIndex(), 1);
            clickNode(f.TreeOPS, nodeOf(f, QStringLiteral("C1")));
            pressOn(f.dtmfPage->CboDTMFd[0], Qt::Key_Up);
            QTest::mouseClick(f.CmdOps[0], Qt::LeftButton);
        });
        QCOMPARE(ui(w).PicGUI->TxtSignalGUI->maxLength(), 10);
        QCOMPARE(codeOf(1), Code000);
        QCOMPARE(int(st().MemData.at(0x0833) & 0x04), 0);
    }

    // Mode "2": a 5-tone code and a decode entry saved, written to a file, and shown again once
    // the file is opened after a new read has brought mode "2" back.
    void fiveToneThroughAFile()
    {
        ScriptedPrompts prompts;
        MainWindow w;
        QVERIFY(showActive(w));
        QVERIFY(readRadio(w, '2'));
        openFeatures(w, [](FrmOpSign& f) {
            QCOMPARE(f.nodeCount(), 8);
            clickNode(f.TreeOPS, nodeOf(f, QStringLiteral("C4")));
            FiveToneView* p = f.fiveTonePage;
            p->Txt5Tone2[0]->setFocus();
            QTest::keyClicks(p->Txt5Tone2[0], QStringLiteral("12ab345"));
            p->Grid5Tone->setFocus();
            p->Grid5Tone->setCell(3, 2);
            QTest::keyClicks(p->Grid5Tone, QStringLiteral("4"));
            QTest::keyClicks(p->Txt5T, QStringLiteral("2"));
            QTest::keyClick(p->Txt5T, Qt::Key_Return);
            QTest::mouseClick(f.CmdOps[0], Qt::LeftButton);
        });
        QCOMPARE(bytesAt(st().MemData, 0x0E70, 8), hex("0E 01 02 0A 0B 03 04 05"));
        QCOMPARE(bytesAt(st().MemData, 0x0EAC, 6), hex("00 04 02 0A 0A 0A"));
        // Mode "2" has no DTMF page, and its save still re-arms the panel's box.
        QCOMPARE(codeOf(1), Code000);

        const QString file = dir.filePath(QStringLiteral("fivetone.dat"));
        prompts.files.enqueue(file);
        QVERIFY(w.mnuFile_SaveAs_Click());
        prompts.answers.enqueue(platform::Answer::Ok);
        ui(w).mnuFile_New->trigger();
        QCOMPARE(st().SignalMode, '0');
        QVERIFY(readRadio(w, '2'));
        QCOMPARE(bytesAt(st().MemData, 0x0E70, 8), QByteArray(8, char(0xFF)));
        prompts.files.enqueue(file);
        prompts.answers.enqueue(platform::Answer::Yes);
        ui(w).mnuFile_Open->trigger();
        openFeatures(w, [](FrmOpSign& f) {
            FiveToneView* p = f.fiveTonePage;
            QCOMPARE(p->Txt5Tone2[0]->text(), QStringLiteral("12AB345"));
            QCOMPARE(p->Grid5Tone->textMatrix(3, 1), QStringLiteral("CCIR1"));
            QCOMPARE(p->Grid5Tone->textMatrix(3, 2), QStringLiteral("42AAA"));
        });
    }

    // The DTMF page through a file: Model Type picks mode "1" for the opened file.
    void dtmfThroughAFile()
    {
        ScriptedPrompts prompts;
        MainWindow w;
        QVERIFY(showActive(w));
        QVERIFY(readRadio(w, '1'));
        openFeatures(w, [](FrmOpSign& f) {
            clickNode(f.TreeOPS, nodeOf(f, QStringLiteral("C1")));
            DtmfView* p = f.dtmfPage;
            p->GridDTMF->setFocus();
            p->GridDTMF->setCell(2, 1);
            QTest::keyClicks(p->GridDTMF, QStringLiteral("1"));
            QTest::keyClicks(p->TxtDTMF, QStringLiteral("2*#a"));
            QTest::keyClick(p->TxtDTMF, Qt::Key_Return);
            p->TxtDTMFd[1]->setFocus();
            QTest::keyClicks(p->TxtDTMFd[1], QStringLiteral("987"));
            QTest::mouseClick(f.CmdOps[0], Qt::LeftButton);
        });
        const QString file = dir.filePath(QStringLiteral("dtmf.dat"));
        prompts.files.enqueue(file);
        QVERIFY(w.mnuFile_SaveAs_Click());
        prompts.answers.enqueue(platform::Answer::Ok);
        ui(w).mnuFile_New->trigger();
        prompts.files.enqueue(file);
        ui(w).mnuFile_Open->trigger();
        ui(w).OptModel[1]->click();
        openFeatures(w, [](FrmOpSign& f) {
            QCOMPARE(f.nodeCount(), 7);
            QCOMPARE(f.dtmfPage->GridDTMF->textMatrix(2, 1), QStringLiteral("12*#A"));
            QCOMPARE(f.dtmfPage->TxtDTMFd[1]->text(), QStringLiteral("987"));
        });
        QCOMPARE(bytesAt(st().MemData, 0x0E5B, 11), hex("09 08 07 FF FF FF FF FF FF FF 03"));
    }
};

QUARNEL_TEST(TestSignalFromMain)
#include "tst_signalfrommain.moc"
