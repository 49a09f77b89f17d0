// The second program's factory window without a radio: its shell and tree, the band-limit page
// with its check and the relabelled tuning page, the analog page at its rows, and the tuning
// page's grids, boxes and walks as a user works them.

#include "factory/frmadv.h"
#include "image/state.h"
#include "model2/w6profile.h"
#include "tests/factory/factoryfixture.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/layoutchecks.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTest>

using platform::Answer;

namespace {

QStringList headers(const FlexGrid* g)
{
    QStringList h;
    for (int c = 1; c < g->cols(); ++c)
        h << g->textMatrix(0, c);
    return h;
}

QLineEdit* qtBox(frmAdv& w)
{
    return w.TuningBoxes[1].at(0);
}

QLineEdit* dqtBox(frmAdv& w)
{
    return w.TuningBoxes[1].at(1);
}

}  // namespace

class TestW6FactoryWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<FactoryState> state;

private slots:
    void init() { state = std::make_unique<FactoryState>(w6Profile()); }
    void cleanup() { state.reset(); }

    void load_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");  // caption, nodes, grid, buttons 0-3
        QTest::newRow("English") << 0
                                 << QStringList{"Advanded", "Advanced", "FreqSet", "Analogue Setting Gain", "Tuning",
                                                "Band400-470", "Band", "MIN(MHz)", "MAX(MHz)", "RX", "TX", "Tuning",
                                                "&Read", "&Write", "&Close", "&Apply"};
        QTest::newRow("Chinese") << 1
                                 << QStringList{"高级设置", "高级设置", "频率设置", "Analogue Setting Gain", "调试",
                                                "频段400-470", "频段", "最小(MHz)", "最大(MHz)", "接收", "发射", "调试",
                                                "读取(&R)", "写入(&W)", "关闭(&C)", "应用(&A)"};
    }
    void load()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        st().Language = uint8_t(language);
        frmAdv w(nullptr);
        QStringList shown{w.windowTitle()};
        for (const char* key : {"Root", "A", "C", "B", "B1"})
            shown << w.node(QLatin1String(key))->text(0);
        for (int c = 0; c < 3; ++c)
            shown << w.GridFreqSet->textMatrix(0, c);
        for (int r = 1; r < w.GridFreqSet->rows(); ++r)
            shown << w.GridFreqSet->textMatrix(r, 0);
        for (int i = 0; i < 4; ++i)
            shown << w.CmdAdv(i)->text();
        QCOMPARE(shown, texts);
        QCOMPARE(w.TreeAdv->topLevelItem(0)->childCount(), 3);
        QCOMPARE(w.node("B1")->parent(), w.node("B"));
        QVERIFY(!w.windowIcon().isNull());
        QCOMPARE(w.fraAnalogue->title(), QStringLiteral("Analogue Setting Gain"));
        QCOMPARE(w.Frame1[1]->title(), QStringLiteral("400-470"));
        QVERIFY(!w.Frame1[0] && !w.Frame1[2] && !w.Frame1[3]);
        QCOMPARE(limitCells(w), QStringList({"400", "470", "400", "470", "400", "470"}));
        QCOMPARE(nodeKey(w), QStringLiteral("A"));
        QCOMPARE(w.pageShown(), frmAdv::Page::freqSet());
        QCOMPARE(w.AdvChanged(), 0);
    }

    // Every node of the tree shows whole without scrolling, in either language; the pages keep
    // their place beside the splitter.
    void treeShowsWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 1;
    }
    void treeShowsWhole()
    {
        QFETCH(int, language);
        st().Language = uint8_t(language);
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "C");
        QCOMPARE(w.TreeAdv->horizontalScrollBar()->maximum(), 0);
        QVERIFY(w.TreeAdv->geometry().right() <= w.ImgSplit->geometry().right());
        QVERIFY(w.fraAnalogue->mapTo(&w, QPoint(0, 0)).x() > w.TreeAdv->geometry().right());
        QVERIFY(w.fraAnalogue->mapTo(&w, QPoint(w.fraAnalogue->width(), 0)).x() <= w.width());
    }

    // The four buttons in one row under every page, none pressed by an Enter meant elsewhere;
    // the busy label beside them.
    void buttons()
    {
        frmAdv w(nullptr);
        for (int i = 0; i < 4; ++i) {
            QPushButton* b = w.CmdAdv(i);
            QCOMPARE(b->parentWidget(), static_cast<QWidget*>(&w));
            QVERIFY(!b->isHidden());
            QVERIFY(!b->autoDefault());
        }
        for (int i = 4; i <= 18; ++i)
            QVERIFY(!w.CmdAdv(i));
        // Read, Write, Apply and Close from the left, then the label.
        const QList<const QWidget*> row = {w.CmdAdv(0), w.CmdAdv(1), w.CmdAdv(3), w.CmdAdv(2), w.Label2()};
        QCOMPARE(testsupport::layoutFault(&w, row), QString());
        for (qsizetype i = 1; i < row.size(); ++i) {
            QCOMPARE(row[i]->y(), row[0]->y());
            QVERIFY(row[i]->x() > row[i - 1]->x());
        }
        QVERIFY(w.Label2()->isHidden());
    }

    // 136-174 in all three rows by the keys, then Apply: the limit row and both VFO rows as the
    // limits give them, no File New, the channels as they were; the tuning page follows in
    // 10 MHz steps until it is opened again.
    void applyLimits()
    {
        ScriptedPrompts prompts;
        prompts.answers << Answer::Yes;
        putChannel(1, 446.00625, QStringLiteral("PMR"));
        const QByteArray channels = bytesAt(st().MemData, 0x0010, 128 * 16);
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        w.GridFreqSet->setFocus();
        for (int r = 0; r < 3; ++r) {
            typeLimit(w, "136");
            typeLimit(w, "174");
        }
        QCOMPARE(std::make_pair(w.GridFreqSet->row(), w.GridFreqSet->col()), std::make_pair(1, 1));
        QCOMPARE(limitCells(w), QStringList({"136", "174", "136", "174", "136", "174"}));
        QCOMPARE(w.AdvChanged(), -1);
        w.CmdAdv(3)->click();

        QCOMPARE(prompts.texts(), QStringList{"Data has been changed,Save?"});
        QCOMPARE(prompts.messages[0].title, QStringLiteral("W6"));
        QCOMPARE(bytesAt(st().MemData, 0x0D00, 16), hex("13 60 17 40 13 60 17 40 13 60 17 40 13 50 FF FF"));
        QCOMPARE(bytesAt(st().MemData, 0x0810, 16), hex("13 60 00 00 13 60 00 00 FF FF FF FF 04 00 46 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0820, 16), hex("13 60 00 00 13 60 00 00 FF FF FF FF 04 00 46 00"));
        QCOMPARE(bytesAt(st().MemData, 0x0010, 128 * 16), channels);
        QVERIFY(!state->host.calls.contains(QStringLiteral("New")));
        QCOMPARE(w.AdvChanged(), 0);

        QCOMPARE(headers(w.QTDevGrid[1]), QStringList({"136-139", "140-149", "150-159", "160-169", "170-173"}));
        QCOMPARE(w.node("B1")->text(0), QStringLiteral("Band136-174"));
        QCOMPARE(w.Frame1[1]->title(), QStringLiteral("136-174"));

        clickNode(w, "B1");
        QCOMPARE(headers(w.QTDevGrid[1]), QStringList({"136-139", "140-144", "145-149", "150-154", "155-159",
                                                        "160-164", "165-169", "170-173"}));
        QCOMPARE(w.QTDevGrid[1]->textMatrix(1, 8), QString::number(st().MemData.at(0x0F61 + 7 * 13)));
        QCOMPARE(prompts.messages.size(), 1);
    }

    // A click on "Tuning" shows the page of the tuning range with node "B1" selected, laid out
    // and loaded afresh. Cancel on leaving it keeps the page with its edits; edits dropped by
    // No are gone on return.
    void tuningPageReloads()
    {
        ScriptedPrompts prompts;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B");
        QCOMPARE(nodeKey(w), QStringLiteral("B1"));
        QCOMPARE(w.pageShown(), frmAdv::Page::tuning(1));
        QVERIFY(w.Frame1[1]->isVisible());
        clickCell(w.TunGrid[1], 1, 1);
        typeEnter(w.TxtTun, "9");
        QCOMPARE(w.AdvChanged(), -1);

        prompts.answers << Answer::Cancel << Answer::No;
        clickNode(w, "A");
        QCOMPARE(w.AdvChanged(), -1);
        QCOMPARE(w.pageShown(), frmAdv::Page::tuning(1));
        QCOMPARE(nodeKey(w), QStringLiteral("B1"));
        QCOMPARE(w.TunGrid[1]->textMatrix(1, 1), QStringLiteral("9"));
        clickNode(w, "A");
        QCOMPARE(w.pageShown(), frmAdv::Page::freqSet());
        st().FreqLow[2] = 350;
        st().FreqHigh[2] = 360;
        clickNode(w, "B1");
        QCOMPARE(prompts.messages.size(), 2);
        QCOMPARE(w.TunGrid[1]->textMatrix(1, 1), QStringLiteral("80"));
        QCOMPARE(w.AdvChanged(), 0);
        QCOMPARE(headers(w.QTDevGrid[1]), QStringList{"350-359"});
        // The caption and the node keep the range they were given.
        QCOMPARE(w.node("B1")->text(0), QStringLiteral("Band400-470"));
    }

    // The analog page is reachable and works on 0x0F00 and 0x0F10; Enter in the tone level box
    // goes to Apply.
    void analogPage()
    {
        ScriptedPrompts prompts;
        prompts.answers << Answer::Yes;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "C");
        QCOMPARE(w.pageShown(), frmAdv::Page::analogue());
        QVERIFY(w.fraAnalogue->isVisible());
        QCOMPARE(w.Cbooutput[1]->currentText(), QStringLiteral("-9.6db"));
        QCOMPARE(w.Text1[3]->text(), QStringLiteral("11000"));
        w.Text1[5]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.Text1[5], "1234");
        QTest::keyClick(w.Text1[5], Qt::Key_Return);
        QCOMPARE(focused(), static_cast<QWidget*>(w.CmdAdv(3)));
        QTest::keyClick(w.CmdAdv(3), Qt::Key_Return);
        QCOMPARE(bytesAt(st().MemData, 0x0F1A, 2), hex("04 D2"));
        QCOMPARE(bytesAt(st().MemData, 0x0EFA, 2), hex("FF FF"));
    }

    // The narrow boxes: no selection on focus, Enter and Esc do nothing and close nothing, a
    // number above 255 is 255 and an empty box 0 when left, a text in range stays as typed.
    void narrowBoxes()
    {
        ScriptedPrompts prompts;
        prompts.answers << Answer::Yes;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B1");
        QLineEdit* qt = qtBox(w);
        QLineEdit* dqt = dqtBox(w);
        qt->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!qt->hasSelectedText());
        QTest::keyClick(qt, Qt::Key_Return);
        QTest::keyClick(qt, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(focused(), static_cast<QWidget*>(qt));
        QCOMPARE(qt->text(), QStringLiteral("128"));
        QCOMPARE(w.AdvChanged(), 0);

        qt->selectAll();
        QTest::keyClicks(qt, "300");
        QTest::keyClick(qt, Qt::Key_Escape);
        QCOMPARE(qt->text(), QStringLiteral("300"));
        QTest::keyClick(qt, Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget*>(dqt));
        QCOMPARE(qt->text(), QStringLiteral("255"));
        QCOMPARE(w.AdvChanged(), -1);
        dqt->selectAll();
        QTest::keyClicks(dqt, "007");
        w.TunGrid[1]->setFocus();
        QCOMPARE(dqt->text(), QStringLiteral("007"));
        qt->setFocus();
        qt->clear();
        w.CmdAdv(3)->setFocus();
        QCOMPARE(qt->text(), QStringLiteral("0"));

        w.CmdAdv(3)->click();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(int(st().MemData.at(0x0FC9)), 0);
        QCOMPARE(int(st().MemData.at(0x0FCA)), 7);
    }

    // The Apply mnemonic commits a box before the save prompt sees the flag.
    void mnemonicCommitsFirst()
    {
        ScriptedPrompts prompts;
        prompts.answers << Answer::Yes;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B1");
        qtBox(w)->setFocus();
        qtBox(w)->selectAll();
        QTest::keyClicks(qtBox(w), "300");
        QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(prompts.messages.size(), 1);
        QCOMPARE(int(st().MemData.at(0x0FC9)), 255);
    }

    // Enter walks low and high power, then from their last cell into the deviation grid, and
    // from its last cell to Apply; the sensitivity row is out of reach. Esc in an editor puts
    // the cell back and closes nothing.
    void walksAndKeys()
    {
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickNode(w, "B1");
        FlexGrid* tun = w.TunGrid[1];
        FlexGrid* dev = w.QTDevGrid[1];
        QVERIFY(tun->isRowHidden(2));
        QCOMPARE(tun->textMatrix(3, 1), QStringLiteral("52"));

        clickCell(tun, 2, 3);
        typeEnter(w.TxtTun, "200");
        QCOMPARE(focused(), static_cast<QWidget*>(dev));
        QCOMPARE(std::make_pair(dev->row(), dev->col()), std::make_pair(1, 1));
        QCOMPARE(tun->textMatrix(2, 3), QStringLiteral("200"));

        tun->setFocus();
        tun->setCell(2, 1);
        QTest::keyClick(tun, Qt::Key_Down);
        QCOMPARE(tun->row(), 2);

        dev->setFocus();
        dev->setCell(13, 7);
        QTest::keyClick(dev, Qt::Key_Return);
        QTest::keyClicks(w.TxtTun2, "12");
        QTest::keyClick(w.TxtTun2, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(w.TxtTun2->isHidden());
        QCOMPARE(dev->textMatrix(13, 7), QString::number(st().MemData.at(0x0FBB)));
        QTest::keyClick(dev, Qt::Key_Return);
        typeEnter(w.TxtTun2, "");
        QCOMPARE(focused(), static_cast<QWidget*>(w.CmdAdv(3)));
    }

    // Close asks nothing and drops what was not applied.
    void closeAsksNothing()
    {
        ScriptedPrompts prompts;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        typeLimit(w, 1, 1, "136");
        QCOMPARE(w.AdvChanged(), -1);
        w.CmdAdv(2)->click();
        QVERIFY(!w.isVisible());
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(st().FreqLow[0], int16_t(400));
    }
};

QUARNEL_TEST(TestW6FactoryWindow)
#include "tst_w6factory.moc"
