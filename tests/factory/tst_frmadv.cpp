// The factory window without a radio: its load, the tree, the save prompt, the band-limit page
// and the keys and mouse as the window takes them.

#include "factory/frmadv.h"
#include "image/state.h"
#include "platform/twips.h"
#include "tests/factory/factoryfixture.h"
#include "tests/link/linkfixture.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/testmain.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platform::Answer;

namespace {

QByteArray limitRow()
{
    return imageBytes(0x0D00, 16);
}

}  // namespace

class TestFrmAdv : public QObject {
    Q_OBJECT

    std::unique_ptr<FactoryState> state;

private slots:
    void init() { state = std::make_unique<FactoryState>(); }
    void cleanup() { state.reset(); }

    void loadState_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");  // caption, nodes, grid headers, Read, Write, Apply, Close
        QTest::newRow("English") << 0
                                 << QStringList{"Advanded", "Advanded", "FreqSet", "Tuning", "Band400-490",
                                                "Band136-174", "Band220-260", "Band", "MIN(MHz)", "MAX(MHz)",
                                                "RX(UHF)", "TX(UHF)", "RX(VHF)", "TX(VHF)", "&Read", "&Write",
                                                "&Apply", "&Close"};
        QTest::newRow("Chinese") << 1
                                 << QStringList{"高级设置", "高级设置", "频率设置", "调试", "频段400-490",
                                                "频段136-174", "频段220-260", "频段", "最小(MHz)", "最大(MHz)",
                                                "接收(UHF)", "发射(UHF)", "接收(VHF)", "发射(VHF)", "读取(&R)",
                                                "写入(&W)", "应用(&A)", "关闭(&C)"};
    }
    void loadState()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        st().Language = uint8_t(language);
        st().FreqLow[0] = 410;
        frmAdv w(nullptr);

        QStringList shown{w.windowTitle()};
        for (const char* key : {"Root", "A", "B", "B0", "B1", "B2"})
            shown << w.node(QLatin1String(key))->text(0);
        for (int c = 0; c < 3; ++c)
            shown << w.GridFreqSet->textMatrix(0, c);
        for (int r = 1; r < 5; ++r)
            shown << w.GridFreqSet->textMatrix(r, 0);
        shown << w.CmdAdv(10)->text() << w.CmdAdv(11)->text() << w.CmdAdv(14)->text() << w.CmdAdv(2)->text();
        QCOMPARE(shown, texts);
        QCOMPARE(w.node("B1")->parent(), w.node("B"));

        QCOMPARE(limitCells(w), QStringList({"410", "490", "400", "490", "136", "174", "136", "174"}));
        QCOMPARE(w.pageShown(), frmAdv::Page::freqSet());
        QCOMPARE(nodeKey(w), QStringLiteral("A"));
        QVERIFY(!w.fraFreq->isHidden());
        QVERIFY(w.PicDev->isHidden());
        QCOMPARE(w.AdvChanged(), 0);
        QCOMPARE(w.GridFreqSet->row(), 1);
        QCOMPARE(w.GridFreqSet->col(), 1);
        QVERIFY(w.TxtFreqSet->isHidden());
        QVERIFY(w.Label2()->isHidden());
        QCOMPARE(w.Frame1[1]->title(), QStringLiteral("136-174"));
        // The window's own Read, Write and Apply exist and stay hidden; a fourth tuning page has none.
        for (int i : {0, 1, 3})
            QVERIFY(w.CmdAdv(i) && w.CmdAdv(i)->isHidden());
        QVERIFY(!w.Frame1[3]);
        for (int i : {12, 13, 15, 19, -1})
            QVERIFY(!w.CmdAdv(i));
    }

    // Every click on a node runs the page switch once, with its prompt; the node the switch
    // selects itself raises nothing more.
    void treeClick_data()
    {
        QTest::addColumn<QString>("start");  // node selected before
        QTest::addColumn<QString>("click");
        QTest::addColumn<frmAdv::Page>("page");
        QTest::addColumn<QString>("selected");
        QTest::newRow("root") << "B0" << "Root" << frmAdv::Page::freqSet() << "A";
        QTest::newRow("FreqSet") << "B0" << "A" << frmAdv::Page::freqSet() << "A";
        QTest::newRow("FreqSet again") << "A" << "A" << frmAdv::Page::freqSet() << "A";
        QTest::newRow("Tuning") << "A" << "B" << frmAdv::Page::tuning(1) << "B1";
        QTest::newRow("band 400-490") << "A" << "B0" << frmAdv::Page::tuning(0) << "B0";
        QTest::newRow("band 136-174") << "A" << "B1" << frmAdv::Page::tuning(1) << "B1";
        QTest::newRow("band 220-260 again") << "B2" << "B2" << frmAdv::Page::tuning(2) << "B2";
    }
    void treeClick()
    {
        QFETCH(QString, start);
        QFETCH(QString, click);
        QFETCH(frmAdv::Page, page);
        QFETCH(QString, selected);
        ActingPrompts prompts;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        w.selectNode(start);
        w.TreeAdv_NodeClick();
        if (start == QLatin1String("A"))
            typeLimit(w, 1, 1, "420");
        else
            typeTuning(w, start.mid(1).toInt(), 1, 1, "7");
        QCOMPARE(w.AdvChanged(), -1);
        prompts.answers << Answer::No;

        clickNode(w, click);
        QCOMPARE(prompts.texts(), QStringList{"Data has been changed,Save?"});
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Quarnel"));
        QCOMPARE(prompts.messages[0].icon, platform::Icon::Question);
        QCOMPARE(prompts.messages[0].buttons, platform::Buttons::YesNoCancel);
        QCOMPARE(w.pageShown(), page);
        QCOMPARE(nodeKey(w), selected);
        // The node shown as selected is the node of the page.
        QCOMPARE(w.TreeAdv->selectedItems(), QList<QTreeWidgetItem*>{w.node(selected)});
        const bool tuning = page.kind() == frmAdv::PageKind::Tuning;
        QCOMPARE(w.PicSet->isHidden(), tuning);
        QCOMPARE(w.PicDev->isHidden(), !tuning);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.Frame1[std::size_t(i)]->isHidden(), page != frmAdv::Page::tuning(i));
    }

    // A node chosen with the arrow keys switches the page as a click does, once.
    void treeKeys()
    {
        ActingPrompts prompts;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        typeLimit(w, 1, 1, "420");
        QCOMPARE(w.AdvChanged(), -1);
        w.TreeAdv->setFocus();
        prompts.answers << Answer::No << Answer::No;
        QTest::keyClick(w.TreeAdv, Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(nodeKey(w), QStringLiteral("B1"));
        QCOMPARE(w.TreeAdv->selectedItems(), QList<QTreeWidgetItem*>{w.node("B1")});
        QCOMPARE(w.pageShown(), frmAdv::Page::tuning(1));
        QCOMPARE(prompts.messages.size(), 1);
        typeTuning(w, 1, 1, 1, "7");
        QCOMPARE(w.AdvChanged(), -1);
        w.TreeAdv->setFocus();
        QTest::keyClick(w.TreeAdv, Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(w.pageShown(), frmAdv::Page::tuning(2));
        QCOMPARE(prompts.messages.size(), 2);
    }

    // Leaving a page with unapplied edits: Yes applies it, No reloads it, and the new page is
    // shown; Cancel keeps the flag, the edits and the page, with its node selected again.
    void savePrompt_data()
    {
        QTest::addColumn<bool>("limits");  // the band-limit page, else the page of band 220-260
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<int>("changed");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<frmAdv::Page>("page");
        QTest::addColumn<QString>("node");
        const QByteArray before = QByteArray::fromHex("40004900400049001360174013601740");
        const QByteArray applied = QByteArray::fromHex("42004900400049001360174013601740");
        const frmAdv::Page limitPage = frmAdv::Page::freqSet();
        const frmAdv::Page band0 = frmAdv::Page::tuning(0);
        const frmAdv::Page band2 = frmAdv::Page::tuning(2);
        QTest::newRow("limits, Yes") << true << "B0" << int(Answer::Yes) << "420" << applied << 0 << QStringList{"New"}
                                     << band0 << "B0";
        QTest::newRow("limits, No") << true << "B0" << int(Answer::No) << "400" << before << 0 << QStringList{} << band0
                                    << "B0";
        QTest::newRow("limits, Cancel") << true << "B0" << int(Answer::Cancel) << "420" << before << -1
                                        << QStringList{} << limitPage << "A";
        QTest::newRow("limits, Cancel on Tuning") << true << "B" << int(Answer::Cancel) << "420" << before << -1
                                                  << QStringList{} << limitPage << "A";
        QTest::newRow("tuning, Yes") << false << "A" << int(Answer::Yes) << "" << before << 0
                                     << QStringList{"ApplyDevDatas"} << limitPage << "A";
        QTest::newRow("tuning, No") << false << "A" << int(Answer::No) << "" << before << 0
                                    << QStringList{"RefreshDevDatas"} << limitPage << "A";
        QTest::newRow("tuning, Cancel") << false << "A" << int(Answer::Cancel) << "" << before << -1 << QStringList{}
                                        << band2 << "B2";
        QTest::newRow("tuning, Cancel on the root") << false << "Root" << int(Answer::Cancel) << "" << before << -1
                                                    << QStringList{} << band2 << "B2";
        QTest::newRow("tuning, Cancel on another band") << false << "B0" << int(Answer::Cancel) << "" << before << -1
                                                        << QStringList{} << band2 << "B2";
    }
    void savePrompt()
    {
        QFETCH(bool, limits);
        QFETCH(QString, click);
        QFETCH(int, answer);
        QFETCH(QString, cell);
        QFETCH(QByteArray, row);
        QFETCH(int, changed);
        QFETCH(QStringList, calls);
        QFETCH(frmAdv::Page, page);
        QFETCH(QString, node);
        ActingPrompts prompts;
        QStringList spied;
        AdvSpy w(spied);
        QVERIFY(showActive(w));
        if (limits) {
            typeLimit(w, 1, 1, "420");
        } else {
            clickNode(w, "B2");
            typeTuning(w, 2, 1, 1, "7");
        }
        QCOMPARE(w.AdvChanged(), -1);
        spied.clear();
        prompts.answers << Answer(answer) << Answer::Cancel;

        clickNode(w, click);
        QCOMPARE(prompts.messages[0].text, QStringLiteral("Data has been changed,Save?"));
        QCOMPARE(w.pageShown(), page);
        QCOMPARE(nodeKey(w), node);
        QCOMPARE(w.TreeAdv->selectedItems(), QList<QTreeWidgetItem*>{w.node(node)});
        QCOMPARE(w.PicSet->isHidden(), page.kind() == frmAdv::PageKind::Tuning);
        QCOMPARE(w.AdvChanged(), changed);
        QCOMPARE(limitRow(), row);
        if (limits)
            QCOMPARE(w.GridFreqSet->textMatrix(1, 1), cell);
        QCOMPARE(spied + state->host.calls, calls);
    }

    // Edits that Cancel kept are answered on their own page: a tuning read in between (as a
    // transfer started before ends) does not drop the question, and the answer covers them.
    void keptEditsAnsweredLater_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("Yes applies them") << int(Answer::Yes) << "420"
                                          << QByteArray::fromHex("42004900400049001360174013601740");
        QTest::newRow("No reloads them") << int(Answer::No) << "400"
                                         << QByteArray::fromHex("40004900400049001360174013601740");
    }
    void keptEditsAnsweredLater()
    {
        QFETCH(int, answer);
        QFETCH(QString, cell);
        QFETCH(QByteArray, row);
        ActingPrompts prompts;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        clickCell(w, 1, 1);
        QTest::keyClicks(w.TxtFreqSet, "420");
        QTest::keyClick(w.TxtFreqSet, Qt::Key_Return);

        prompts.answers << Answer::Cancel;
        clickNode(w, "B0");
        QCOMPARE(w.pageShown(), frmAdv::Page::freqSet());
        w.RefreshDevDatas();  // what a tuning read does
        QCOMPARE(w.AdvChanged(), -1);

        prompts.answers << Answer(answer) << Answer::Cancel;
        clickNode(w, "A");
        QCOMPARE(prompts.messages.size() >= 2, true);
        QCOMPARE(w.GridFreqSet->textMatrix(1, 1), cell);
        QCOMPARE(limitRow(), row);
        QCOMPARE(w.AdvChanged(), 0);
        const auto asked = prompts.messages.size();
        w.CmdAdv_Click(3);  // Apply: nothing left to ask about
        QCOMPARE(prompts.messages.size(), asked);
    }

    // Editing a limit in place: the editor's keys, the Enter walk and where a commit lands.
    void editLimits()
    {
        ActingPrompts prompts;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));

        // A click opens the editor with the cell's text selected; typing replaces it.
        clickCell(w, 2, 2);
        QVERIFY(w.freqSetEditorOpen());
        QCOMPARE(w.TxtFreqSet->selectedText(), QStringLiteral("490"));
        QTest::keyClicks(w.TxtFreqSet, "4a8.5");  // only digits go in, three at most
        QCOMPARE(w.TxtFreqSet->text(), QStringLiteral("485"));
        QTest::keyClick(w.TxtFreqSet, Qt::Key_Return);
        QCOMPARE(w.GridFreqSet->textMatrix(2, 2), QStringLiteral("485"));
        QCOMPARE(w.AdvChanged(), -1);
        QVERIFY(!w.freqSetEditorOpen());
        QCOMPARE(std::make_pair(w.GridFreqSet->row(), w.GridFreqSet->col()), std::make_pair(3, 1));
        QCOMPARE(std::make_pair(w.FreqSetRow, w.FreqSetCol), std::make_pair(3, 1));
        QCOMPARE(focused(), static_cast<QWidget*>(w.GridFreqSet));

        // No to the save prompt drops the edit; a digit on the grid opens the editor holding
        // that digit alone; Enter walks on.
        prompts.answers << Answer::No;
        w.CmdAdv(14)->click();
        QCOMPARE(w.AdvChanged(), 0);
        QTest::keyClick(w.GridFreqSet, Qt::Key_2);
        QCOMPARE(w.TxtFreqSet->text(), QStringLiteral("2"));
        QTest::keyClicks(w.TxtFreqSet, "00");
        QTest::keyClick(w.TxtFreqSet, Qt::Key_Return);
        QCOMPARE(w.GridFreqSet->textMatrix(3, 1), QStringLiteral("136"));  // 200 is not below 174
        QCOMPARE(w.AdvChanged(), 0);
        QCOMPARE(w.GridFreqSet->col(), 2);

        // Esc after typing puts the old text back and changes nothing.
        QTest::keyClick(w.GridFreqSet, Qt::Key_Return);
        QVERIFY(w.freqSetEditorOpen());
        QTest::keyClicks(w.TxtFreqSet, "150");
        QTest::keyClick(w.TxtFreqSet, Qt::Key_Escape);
        QVERIFY(!w.freqSetEditorOpen());
        QVERIFY(w.isVisible());
        QCOMPARE(w.GridFreqSet->textMatrix(3, 2), QStringLiteral("174"));
        QCOMPARE(w.AdvChanged(), 0);

        // From the last MAX, Enter goes back to the first MIN.
        w.GridFreqSet->setCell(4, 2);
        QTest::keyClick(w.GridFreqSet, Qt::Key_Return);
        QTest::keyClick(w.TxtFreqSet, Qt::Key_Return);
        QCOMPARE(std::make_pair(w.GridFreqSet->row(), w.GridFreqSet->col()), std::make_pair(1, 1));

        // A click on another cell commits to the cell the editor opened on.
        QTest::keyClick(w.GridFreqSet, Qt::Key_4);
        QTest::keyClicks(w.TxtFreqSet, "30");
        clickCell(w, 4, 1);
        QCOMPARE(w.GridFreqSet->textMatrix(1, 1), QStringLiteral("430"));
        QCOMPARE(w.GridFreqSet->textMatrix(4, 1), QStringLiteral("136"));
        QVERIFY(w.freqSetEditorOpen());  // the click opened it on the new cell

        // An emptied cell gets its text back; a click on the page commits without moving focus.
        w.TxtFreqSet->clear();
        QTest::mouseClick(w.fraFreq, Qt::LeftButton, {}, QPoint(w.fraFreq->width() - 20, w.fraFreq->height() / 2));
        QVERIFY(!w.freqSetEditorOpen());
        QCOMPARE(w.GridFreqSet->textMatrix(4, 1), QStringLiteral("136"));
        // Nothing of it is in the image until it is applied.
        QCOMPARE(limitRow(), QByteArray::fromHex("40004900400049001360174013601740"));
        QCOMPARE(st().FreqLow[0], int16_t(400));
    }

    // Enter on the grid or a list presses no button, Esc closes nothing.
    void enterAndEscapeKeepTheWindow()
    {
        ActingPrompts prompts;
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        w.GridFreqSet->setFocus();
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(focused(), Qt::Key_Return);
            QTest::keyClick(focused(), Qt::Key_Escape);
        }
        w.TreeAdv->setFocus();
        QTest::keyClick(w.TreeAdv, Qt::Key_Return);
        QTest::keyClick(w.TreeAdv, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(w.Label2()->isHidden());
        QVERIFY(prompts.messages.isEmpty());
        // Enter on a focused button does press it.
        w.CmdAdv(2)->setFocus();
        QTest::keyClick(w.CmdAdv(2), Qt::Key_Return);
        QVERIFY(!w.isVisible());
    }

    void splitterKeepsItsMargins()
    {
        frmAdv w(nullptr);
        QVERIFY(showActive(w));
        const int width = qRound(w.width() / pixelsPerTwipX());
        const int pageWidth = w.PicSet->width();
        QTest::mousePress(w.ImgSplit, Qt::LeftButton, {}, QPoint(2, 10));
        QVERIFY(w.SplitDragging);
        QTest::mouseMove(w.ImgSplit, QPoint(-500, 10));
        QCOMPARE(w.ImgSplit->x(), twipsX(2060));
        QTest::mouseMove(w.ImgSplit, QPoint(5000, 10));
        QCOMPARE(w.ImgSplit->x(), twipsX(width - 2060));
        QTest::mouseMove(w.ImgSplit, QPoint(-twipsX(1000), 10));
        QCOMPARE(w.ImgSplit->x(), twipsX(width - 3060));
        QCOMPARE(w.PicTree->width(), w.ImgSplit->x());
        QCOMPARE(w.PicSet->x(), twipsX(width - 3060 + 60));
        QCOMPARE(w.PicDev->x(), w.PicSet->x());
        // The pages move; their size stays.
        QCOMPARE(w.PicSet->width(), pageWidth);
        QTest::mouseRelease(w.ImgSplit, Qt::LeftButton, {}, QPoint(2, 10));
        QVERIFY(!w.SplitDragging);
        const int x = w.ImgSplit->x();
        QTest::mouseMove(w.ImgSplit, QPoint(40, 10));
        QCOMPARE(w.ImgSplit->x(), x);
    }

    // An apply with a changed limit offers File New, and every later apply too until the page
    // is refreshed. When New renewed the image, the other pages show the new image's values.
    void applyOffersNewUntilRefreshed_data()
    {
        QTest::addColumn<bool>("renews");
        QTest::newRow("New renews the image") << true;
        QTest::newRow("New cancelled") << false;
    }
    void applyOffersNewUntilRefreshed()
    {
        QFETCH(bool, renews);
        ActingPrompts prompts;
        QStringList spied;
        AdvSpy w(spied);
        state->host.newRenews = renews;
        QVERIFY(showActive(w));
        typeLimit(w, 3, 2, "170");
        prompts.answers << Answer::Yes << Answer::Yes;

        w.CmdAdv(14)->click();
        QCOMPARE(state->host.calls, QStringList{"New"});
        QCOMPARE(spied, renews ? QStringList({"RefreshAnalogSet", "RefreshDevDatas"}) : QStringList());
        QCOMPARE(st().FreqHigh[2], int16_t(170));
        QCOMPARE(w.AdvChanged(), 0);

        // Apply with nothing changed asks nothing.
        w.CmdAdv(14)->click();
        QCOMPARE(prompts.messages.size(), 1);
        // An apply of the same texts still offers New, until a refresh.
        typeLimit(w, 3, 2, "171");
        typeLimit(w, 3, 2, "170");
        w.CmdAdv(14)->click();
        QCOMPARE(state->host.calls, QStringList({"New", "New"}));
        w.RefreshFreqSet();
        typeLimit(w, 3, 2, "171");
        typeLimit(w, 3, 2, "170");
        prompts.answers << Answer::Yes;
        w.CmdAdv(14)->click();
        QCOMPARE(state->host.calls.size(), 2);
        QCOMPARE(prompts.messages.size(), 3);
    }
};

QUARNEL_TEST(TestFrmAdv)
#include "tst_frmadv.moc"
