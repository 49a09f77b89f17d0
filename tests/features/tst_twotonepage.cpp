// The 2-tone page in the optional-features window: its grids and editor as the user works
// them, and a radio read, edited and saved.

#include "features/frmopsign.h"
#include "features/twotonepage.h"
#include "image/state.h"
#include "link/clonelink.h"
#include "link/frmclone.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/comports.h"
#include "platform/flexgrid.h"
#include "tests/features/featurefixture.h"
#include "tests/support/imagebytes.h"
#include "tests/support/modal.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"
#include "tools/fakeradio/fakeradio.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList rowOf(const FlexGrid* g, int row)
{
    return {g->textMatrix(row, 1), g->textMatrix(row, 2), g->textMatrix(row, 3)};
}

// Shows the window on its 2-tone page; false when the window never became active.
bool showPage(FrmOpSign& w)
{
    if (!showActive(w))
        return false;
    if (QTreeWidgetItem* node = nodeOf(w, QStringLiteral("C3")))
        clickNode(w.TreeOPS, node);
    return true;
}

// A click on a cell, as the user makes it.
void clickCell(FlexGrid* g, int row, int col)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->cellItem(row, col)).center());
}

// Types `text` on a grid: its first digit opens the editor, the rest goes into the editor.
void typeOn(TwoTonePage& p, int grid, const QString& text)
{
    QTest::keyClicks(p.Grid2Tone[std::size_t(grid)], text.left(1));
    QTest::keyClicks(p.Txt2T, text.mid(1));
}

// The same on cell (row, col).
void typeInto(TwoTonePage& p, int grid, int row, int col, const QString& text)
{
    FlexGrid* g = p.Grid2Tone[std::size_t(grid)];
    g->setFocus();
    g->setCell(row, col);
    typeOn(p, grid, text);
}

}  // namespace

class TestTwoTonePage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        freshImage(0, '2');
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        BackupMemData();
    }

    void layout_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("encode");  // tab, then the headers
        QTest::addColumn<QStringList>("decode");
        QTest::newRow("English") << 0 << QStringList{"Encode", "No.", "ATone[Hz]", "BTone[Hz]", "GAP Time[ms]"}
                                 << QStringList{"Decode", "No.", "ATone[Hz]", "BTone[Hz]", "Group Call[Hz]"};
        QTest::newRow("Chinese") << 1 << QStringList{"编码", "编号", "A音[Hz]", "B音[Hz]", "间隔时间[毫秒]"}
                                 << QStringList{"解码", "编号", "A音[Hz]", "B音[Hz]", "组呼[Hz]"};
    }
    void layout()
    {
        QFETCH(int, language);
        QFETCH(QStringList, encode);
        QFETCH(QStringList, decode);
        st().Language = uint8_t(language);
        st().MemData.set(0x0C5F, {0x0B, 0x45, 0x0B, 0xB8, 0x64});  // entry 3 across a row
        st().MemData.set(0x0CB6, {0xFF, 0xFF, 0xFF, 0xFF, 0x27, 0x10});
        HostSpy host;
        FrmOpSign w(host, nullptr);
        QVERIFY(showPage(w));
        TwoTonePage& p = *w.twoTone;
        QCOMPARE(w.FraOPS->title(), language ? QStringLiteral("两音") : QStringLiteral("2-Tone"));
        QVERIFY(p.isVisible());
        for (int i : {0, 1}) {
            const QStringList& texts = i ? decode : encode;
            const FlexGrid* g = p.Grid2Tone[std::size_t(i)];
            QCOMPARE(p.Tab2T->tabText(i), texts[0]);
            QCOMPARE(g->rows(), i ? 9 : 11);
            for (int c = 0; c < 4; ++c)
                QCOMPARE(g->textMatrix(0, c), texts[c + 1]);
            QCOMPARE(g->textMatrix(1, 0), QStringLiteral("0"));
            QCOMPARE(g->textMatrix(g->rows() - 1, 0), QString::number(g->rows() - 2));
            QCOMPARE(g->colWidth(1), 3 * g->colWidth(0));
        }
        QCOMPARE(rowOf(p.Grid2Tone[0], 4), (QStringList{"288.5", "300.0", "100"}));
        QCOMPARE(rowOf(p.Grid2Tone[1], 2), (QStringList{"-", "-", "1000.0"}));
        QCOMPARE(p.Cur2ToneGrid, 0);
        QVERIFY(!p.Txt2T->isVisible());
    }

    // Typing into the grids, the editor's moves and keys; Save writes what is shown, Close
    // before it nothing.
    void editing()
    {
        HostSpy host;
        FrmOpSign w(host, nullptr);
        QVERIFY(showPage(w));
        TwoTonePage& p = *w.twoTone;
        FlexGrid* enc = p.Grid2Tone[0];

        // A click on the gap of an empty entry opens the editor on its A.
        clickCell(enc, 1, 3);
        QVERIFY(p.Txt2T->isVisible());
        QCOMPARE(enc->col(), 1);
        QTest::keyClicks(p.Txt2T, QStringLiteral("250"));
        QTest::keyClick(p.Txt2T, Qt::Key_Return);
        QCOMPARE(enc->textMatrix(1, 1), QStringLiteral("288.5"));
        QCOMPARE(enc->col(), 2);
        QCOMPARE(QApplication::focusWidget(), enc);
        typeOn(p, 0, QStringLiteral("3500"));
        QTest::keyClick(p.Txt2T, Qt::Key_Return);
        QCOMPARE(rowOf(enc, 1), (QStringList{"288.5", "3000.0", "100"}));
        // The gap takes digits only, typed or pasted.
        typeOn(p, 0, QStringLiteral("7.5"));
        QGuiApplication::clipboard()->setText(QStringLiteral("-5"));
        QTest::keyClick(p.Txt2T, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.Txt2T->text(), QStringLiteral("755"));
        QTest::keyClick(p.Txt2T, Qt::Key_Return);
        QCOMPARE(enc->textMatrix(1, 3), QStringLiteral("254"));
        QCOMPARE(enc->row(), 2);
        QCOMPARE(enc->col(), 1);

        // The last gap's Enter goes back to its A; the grid's own Enter there stays.
        typeInto(p, 0, 10, 1, QStringLiteral("1000"));
        QTest::keyClick(p.Txt2T, Qt::Key_Return);
        typeOn(p, 0, QStringLiteral("2000"));
        QTest::keyClick(p.Txt2T, Qt::Key_Return);
        QCOMPARE(enc->textMatrix(10, 3), QStringLiteral("100"));
        typeOn(p, 0, QStringLiteral("5"));
        QTest::keyClick(p.Txt2T, Qt::Key_Return);
        QCOMPARE(enc->row(), 10);
        QCOMPARE(enc->col(), 1);
        enc->setCell(10, 3);
        QTest::keyClick(enc, Qt::Key_Return);
        QCOMPARE(enc->col(), 3);

        // Esc puts the text back and closes nothing but the editor.
        typeInto(p, 0, 10, 1, QStringLiteral("9"));
        QTest::keyClick(p.Txt2T, Qt::Key_Escape);
        QVERIFY(!p.Txt2T->isVisible());
        QCOMPARE(enc->textMatrix(10, 1), QStringLiteral("1000.0"));
        QVERIFY(w.isVisible());
        // Letters are no keys of the grid.
        QTest::keyClicks(enc, QStringLiteral("x"));
        QVERIFY(!p.Txt2T->isVisible());

        // The decode grid: A copies into B; Enter in the last cell stays.
        p.Tab2T->setCurrentIndex(1);
        FlexGrid* dec = p.Grid2Tone[1];
        typeInto(p, 1, 1, 1, QStringLiteral("1500"));
        QTest::keyClick(p.Txt2T, Qt::Key_Return);
        QCOMPARE(rowOf(dec, 1), (QStringList{"1500.0", "1500.0", ""}));
        typeInto(p, 1, 8, 3, QStringLiteral("2000"));
        QTest::keyClick(p.Txt2T, Qt::Key_Return);
        QCOMPARE(rowOf(dec, 8), (QStringList{"-", "-", "2000.0"}));
        QCOMPARE(dec->row(), 8);
        QCOMPARE(dec->col(), 3);
        // B of a row whose A is "-" opens on A, shown empty.
        clickCell(dec, 8, 2);
        QCOMPARE(dec->col(), 1);
        QCOMPARE(p.Txt2T->text(), QString());
        QTest::keyClick(p.Txt2T, Qt::Key_Return);
        QCOMPARE(rowOf(dec, 8), (QStringList{"-", "-", "2000.0"}));

        // Nothing reaches the image before Save.
        QCOMPARE(bytesAt(st().MemData, 0x0C50, 0x0CE0 - 0x0C50), QByteArray(0x0CE0 - 0x0C50, '\xFF'));
        QTest::mouseClick(w.CmdOps[0], Qt::LeftButton);
        QCOMPARE(bytesAt(st().MemData, 0x0C50, 5), hex("0B 45 75 30 FE"));
        QCOMPARE(bytesAt(st().MemData, 0x0C50 + 45, 5), hex("27 10 4E 20 05"));
        QCOMPARE(bytesAt(st().MemData, 0x0CB0, 6), hex("3A 98 3A 98 FF FF"));
        QCOMPARE(bytesAt(st().MemData, 0x0CB0 + 42, 6), hex("00 00 00 00 4E 20"));
    }

    // A click on the other tab commits the open editor, which would stay over a hidden grid;
    // a Save by its access key commits it too.
    void editorCommittedWithoutFocusChange()
    {
        HostSpy host;
        FrmOpSign w(host, nullptr);
        QVERIFY(showPage(w));
        TwoTonePage& p = *w.twoTone;
        typeInto(p, 0, 2, 1, QStringLiteral("300"));
        QTest::mouseClick(p.Tab2T->tabBar(), Qt::LeftButton, {}, p.Tab2T->tabBar()->tabRect(1).center());
        QCOMPARE(p.Tab2T->currentIndex(), 1);
        QVERIFY(!p.Txt2T->isVisible());
        QCOMPARE(p.Grid2Tone[0]->textMatrix(2, 1), QStringLiteral("300.0"));

        typeInto(p, 1, 3, 1, QStringLiteral("400"));
        QVERIFY(p.Txt2T->hasFocus());
        w.CmdOps[0]->click();
        QCOMPARE(rowOf(p.Grid2Tone[1], 3), (QStringList{"400.0", "400.0", ""}));
        QCOMPARE(bytesAt(st().MemData, 0x0C55, 2), hex("0B B8"));
        QCOMPARE(bytesAt(st().MemData, 0x0CBC, 4), hex("0F A0 0F A0"));

        // Reset drops an open edit with the rest.
        typeInto(p, 1, 4, 1, QStringLiteral("500"));
        w.CmdOps[1]->click();
        QVERIFY(!p.Txt2T->isVisible());
        QCOMPARE(rowOf(p.Grid2Tone[1], 4), (QStringList{"", "", ""}));
        QCOMPARE(bytesAt(st().MemData, 0x0CC2, 2), hex("FF FF"));
    }

    // A text that is no number, typed into B of a full decode entry, leaves the entry as it
    // was, and Save stores it unchanged.
    void slipInBKeepsTheEntry()
    {
        st().MemData.set(0x0CB0, {0x27, 0x10, 0x2E, 0xE0, 0x4E, 0x20});
        HostSpy host;
        FrmOpSign w(host, nullptr);
        QVERIFY(showPage(w));
        TwoTonePage& p = *w.twoTone;
        p.Tab2T->setCurrentIndex(1);
        typeInto(p, 1, 1, 2, QStringLiteral("1000,5"));
        QTest::keyClick(p.Txt2T, Qt::Key_Return);
        QCOMPARE(rowOf(p.Grid2Tone[1], 1), (QStringList{"1000.0", "1200.0", "2000.0"}));
        QTest::mouseClick(w.CmdOps[0], Qt::LeftButton);
        QCOMPARE(bytesAt(st().MemData, 0x0CB0, 6), hex("27 10 2E E0 4E 20"));
    }

    // Read from a radio of mode 2, the 2-Tone page edited in both grids and saved, then the
    // image saved to a file and opened again.
    void fromARadioRead()
    {
        QTemporaryDir dir;
        cloneTiming() = CloneTiming{};
        cloneTiming().replyWait = 0;
        cloneTiming().closeWait = 5;
        FakeRadioOptions options;
        options.mode = '2';
        FakeRadio radio(options);
        QVERIFY2(radio.open(), qPrintable(radio.errorString()));
        QByteArray memory = radio.memory();
        memory.replace(0x0C50, 5, hex("27 10 3A 98 32"));
        radio.memory() = memory;
        platform::setComPortOverride(1, radio.devicePath());
        ScriptedPrompts prompts;
        freshImage();
        MainWindow m;
        ui(m).mnuTransfer_Read->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(m.staPanel(QStringLiteral("ComStatus"))->text(), QStringLiteral("Complete."), 20000);
        QTRY_VERIFY(m.isEnabled());
        delete frmClone::loaded();
        platform::setComPortOverride(1, QString());
        cloneTiming() = CloneTiming{};
        QCOMPARE(st().SignalMode, '2');

        QStringList shown;
        testsupport::onNextModal([&shown](QWidget* modal) {
            auto* w = qobject_cast<FrmOpSign*>(modal);
            const bool active = showPage(*w);
            if (!active)
                w->close();  // or the failed check would leave the test waiting on it
            QVERIFY(active);
            TwoTonePage& p = *w->twoTone;
            shown = rowOf(p.Grid2Tone[0], 1);
            typeInto(p, 0, 1, 2, QStringLiteral("2000"));
            QTest::keyClick(p.Txt2T, Qt::Key_Return);
            p.Tab2T->setCurrentIndex(1);
            typeInto(p, 1, 1, 1, QStringLiteral("1200"));
            QTest::keyClick(p.Txt2T, Qt::Key_Return);
            QTest::mouseClick(w->CmdOps[0], Qt::LeftButton);
            QTest::mouseClick(w->CmdOps[2], Qt::LeftButton);
        });
        ui(m).mnuProgram_OPSign->trigger();
        QCOMPARE(shown, (QStringList{"1000.0", "1500.0", "50"}));
        QCOMPARE(bytesAt(st().MemData, 0x0C50, 5), hex("27 10 4E 20 32"));
        QCOMPARE(bytesAt(st().MemData, 0x0CB0, 6), hex("2E E0 2E E0 FF FF"));
        const MemImage edited = st().MemData;
        prompts.files.enqueue(dir.filePath(QStringLiteral("two-tone.dat")));
        QVERIFY(m.mnuFile_SaveAs_Click());

        freshImage();
        MainWindow again;
        prompts.files.enqueue(dir.filePath(QStringLiteral("two-tone.dat")));
        ui(again).mnuFile_Open->trigger();
        QVERIFY(st().MemData == edited);
    }
};

QUARNEL_TEST(TestTwoTonePage)
#include "tst_twotonepage.moc"
