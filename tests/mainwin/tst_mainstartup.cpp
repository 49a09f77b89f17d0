// The main window after start-up, the stored language it starts in, and its layout.

#include "image/filecommands.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/frmmain.h"
#include "mainwin/languagesetting.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/help.h"
#include "platform/twips.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/testmain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

class TestMainStartUp : public QObject {
    Q_OBJECT

private slots:
    void init() { freshStart(); }

    void imageAndStateAfterLoad()
    {
        MainWindow w;
        const State& s = st();
        QCOMPARE(w.windowTitle(), QStringLiteral("Quarnel [File Name: Untitled] V1.11"));
        QCOMPARE(s.DataFileName, QStringLiteral("Untitled"));
        QVERIFY(!MemDataChanged());
        QCOMPARE(s.Language, uint8_t(0));
        QCOMPARE(s.ComPortNo, uint8_t(1));
        QCOMPARE(s.CurArea, uint8_t(0));
        QVERIFY(!s.DebugMode);
        QVERIFY(s.SingleClickEdit);
        QCOMPARE(s.SignalMode, '0');
        QCOMPARE(s.CurRow, int16_t(1));
        QCOMPARE(s.CurCol, int16_t(1));
        QCOMPARE(s.CurRowB, int16_t(1));
        QCOMPARE(s.CurColB, int16_t(1));

        // The image is a new image, as InitMemData makes it.
        const MemImage loaded = s.MemData;
        // InitMemData overwrites the current image, so an equal result proves that the start-up
        // image is a new image.
        InitMemData();
        QVERIFY(st().MemData == loaded);
        // The host that other windows reach is this window.
        QCOMPARE(mainHost(), static_cast<MainHost*>(&w));
    }

    void controlsAfterLoad()
    {
        MainWindow w;
        QVERIFY(!ui(w).mnuEdit_Paste->isEnabled());
        QVERIFY(!w.tlbButton(QStringLiteral("Paste"))->isEnabled());
        QVERIFY(ui(w).mnuEdit->menuAction()->isVisible());
        QVERIFY(!ui(w).mnuProgram_Advanced->isVisible());
        QVERIFY(!ui(w).mnuModel->menuAction()->isVisible());
        QVERIFY(!ui(w).mnuEdit_Insert->isVisible());
        QVERIFY(ui(w).mnuSet_SingleClick->isChecked());
        QVERIFY(ui(w).mnuSet_LanE->isChecked());
        QVERIFY(!ui(w).mnuSet_LanC->isChecked());
        QVERIFY(ui(w).mnuView_Status->isChecked());
        QVERIFY(ui(w).mnuView_Buttons->isChecked());
        QVERIFY(!ui(w).mnuSet_GUI->isChecked());
        // A new image has the Manual bit set (0x0831 = 0x17).
        QVERIFY(ui(w).mnuSet_Manual->isChecked());
        QVERIFY(ui(w).OptModel[0]->isChecked());
        QVERIFY(ui(w).OptModel[2]->isHidden());
        QVERIFY(ui(w).PicGUI->isHidden());
        QVERIFY(ui(w).TxtStatus->toPlainText().isEmpty());
        QVERIFY(ui(w).TxtStatus->isReadOnly());
        QCOMPARE(w.staPanel(QStringLiteral("ComStatus"))->text(), QString());
        QVERIFY(!w.staPanel(QStringLiteral("Date"))->text().isEmpty());
        QVERIFY(!w.staPanel(QStringLiteral("Time"))->text().isEmpty());
        QCOMPARE(ui(w).SSTab1->currentIndex(), 0);
        // Each cell editor stays hidden until an edit begins.
        for (QWidget* editor : std::initializer_list<QWidget*>{ui(w).txtMemChannel, ui(w).cboQtDqt, ui(w).cboPowerScan,
                                                               w.channelArea(1).text, w.channelArea(1).tone, w.channelArea(1).list})
            QVERIFY(editor->isHidden());
        QCOMPARE(ui(w).cboQtDqt->count(), 261);
        QCOMPARE(w.channelArea(1).tone->itemText(0), QStringLiteral("None"));
        QCOMPARE(ui(w).cboPowerScan->itemText(0), QStringLiteral("Low"));
        QCOMPARE(w.channelArea(1).list->itemText(1), QStringLiteral("High"));
        QCOMPARE(ui(w).PicGUI->CboDecodeGUI->count(), 261);
        QCOMPARE(ui(w).PicGUI->CboSCRGroupGUI->count(), 8);
        QCOMPARE(ui(w).PicGUI->CboSignalGUI[2]->count(), 8);
        QCOMPARE(ui(w).PicGUI->CboSignalGUI[1]->count(), 2);
        QCOMPARE(platform::helpFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/Quarnel_e.chm"));
        // AppDir must end with exactly one slash, so that appending a file name gives a valid
        // path.
        QVERIFY(w.AppDir.endsWith(QLatin1Char('/')) && !w.AppDir.endsWith(QStringLiteral("//")));
    }

    void gridsAfterLoad_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("letter");
        QTest::newRow("A") << 0 << "A";
        QTest::newRow("B") << 1 << "B";
    }
    void gridsAfterLoad()
    {
        QFETCH(int, area);
        QFETCH(QString, letter);
        MainWindow w;
        ChannelGridView* g = w.channelArea(area).grid;
        // 129 rows are the header plus 128 channels, and 15 columns are the row labels plus 14
        // data columns. Labels run A1 to A128 or B1 to B128.
        QCOMPARE(g->rows(), 129);
        QCOMPARE(g->cols(), 15);
        QCOMPARE(g->textMatrix(1, 0), letter + QStringLiteral("1"));
        QCOMPARE(g->textMatrix(128, 0), letter + QStringLiteral("128"));
        const QStringList headers = {"CH",       "RX Freq", "TX Freq", "Decode", "Encode",
                                     "TX Power", "Scan Add", "W/N",    "CH.Name", "BCL",
                                     "PTT ID",   "VOX",     "Option",  "Scrambler", "More"};
        for (int c = 0; c < 15; ++c) {
            QCOMPARE(g->textMatrix(0, c), headers[c]);
            // The column chooser gives these back.
            QCOMPARE(w.channelArea(area).ColWidths[std::size_t(c)], g->colWidth(c));
        }
        // The view's column numbers run one below the text-matrix ones, so data column 13,
        // Scrambler, is view column 12 and the only hidden one.
        QVERIFY(g->isColumnHidden(13 - 1));
        for (int c = 1; c < 15; ++c)
            QCOMPARE(g->isColumnHidden(c - 1), c == 13);
        // View column 0 is data column 1, RX Freq, which is 1200 twips wide.
        QCOMPARE(g->columnWidth(1 - 1), twipsX(1200));
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->col(), 1);
        for (int r = 1; r < 129; ++r)
            for (int c = 1; c < 15; ++c)
                QVERIFY(g->textMatrix(r, c).isEmpty());
        // Clickable headers and the grid's own edit triggers are off, so the window alone decides
        // what a click or key does.
        QVERIFY(g->verticalHeader()->defaultSectionSize() >= twipsY(300));
        QVERIFY(!g->horizontalHeader()->sectionsClickable());
        QVERIFY(!g->verticalHeader()->sectionsClickable());
        QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // Typed letters in a grid belong to the window, never to the grid's own search.
    void gridIgnoresTypedSearch()
    {
        // The window is shown and active so that the typed keys reach the grid.
        MainWindow w;
        QVERIFY(showActive(w));
        putChannel(1, 146.52, QStringLiteral("ZULU"));
        w.RefreshChannels();
        // On a list column letters begin no edit (on the name column they would).
        ui(w).ChannelGrid->setCell(5, 5);
        // Were the grid's keyboard search on, typing "zul" would jump to the row that holds ZULU;
        // the cell must stay at (5, 5).
        QTest::keyClicks(ui(w).ChannelGrid, QStringLiteral("zul"));
        QCOMPARE(ui(w).ChannelGrid->row(), 5);
        QCOMPARE(ui(w).ChannelGrid->col(), 5);
    }

    void toolbarOrder()
    {
        MainWindow w;
        const QStringList keys = {"New",  "Open",   "Save",     "",       "Copy",   "Paste",
                                  "Clear", "",      "MoveUp",   "MoveDown", "Insert", "Delete",
                                  "",     "Read",   "Write",    "",       "About"};
        // Positions count from 1. The 17 keys include separators as empty entries, and position 18
        // must return null.
        for (int i = 1; i <= keys.size(); ++i) {
            QAction* a = w.tlbButtonAt(i);
            QVERIFY(a);
            const QString& key = keys[i - 1];
            QCOMPARE(a->isSeparator(), key.isEmpty());
            if (!key.isEmpty()) {
                QCOMPARE(a->data().toString(), key);
                QCOMPARE(w.tlbButton(key), a);
                QVERIFY(!a->icon().isNull());
            }
        }
        QVERIFY(!w.tlbButtonAt(keys.size() + 1));
        // The tooltip is the English text after start-up.
        QCOMPARE(w.tlbButton(QStringLiteral("Save"))->toolTip(), QStringLiteral("Save"));
    }

    void menuShortcuts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("keys");
        QTest::newRow("New") << "mnuFile_New" << "Ctrl+N";
        QTest::newRow("Open") << "mnuFile_Open" << "Ctrl+O";
        QTest::newRow("Save") << "mnuFile_Save" << "Ctrl+S";
        QTest::newRow("Save As") << "mnuFile_SaveAs" << "Ctrl+A";
        QTest::newRow("Exit") << "mnuFile_Exit" << "Ctrl+X";
        QTest::newRow("Model") << "mnuModel_Info" << "Ctrl+M";
        QTest::newRow("Copy") << "mnuEdit_Copy" << "Ctrl+C";
        QTest::newRow("Paste") << "mnuEdit_Paste" << "Ctrl+V";
        QTest::newRow("Clear") << "mnuEdit_Clear" << "Ctrl+D";
        // Delete has no shortcut. Save As uses Ctrl+A and Exit uses Ctrl+X.
        QTest::newRow("Delete") << "mnuEdit_Delete" << "";
        QTest::newRow("Insert") << "mnuEdit_Insert" << "Ctrl+I";
        QTest::newRow("Read") << "mnuTransfer_Read" << "Ctrl+R";
        QTest::newRow("Write") << "mnuTransfer_Write" << "Ctrl+W";
    }
    void menuShortcuts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, keys);
        MainWindow w;
        auto* a = w.findChild<QAction*>(entry);
        QVERIFY(a);
        QCOMPARE(a->shortcut().toString(), keys);
    }

    // Menus top to bottom, entries in order; separators as "-".
    void menuStructure()
    {
        // The language menu sits directly on the menu bar, between Settings and View.
        MainWindow w;
        QStringList bar;
        for (QAction* a : w.menuBar()->actions())
            bar << a->objectName();
        QCOMPARE(bar, QStringList({"mnuFile", "mnuModel", "mnuEdit", "mnuProgram", "mnuTransfer", "mnuSet",
                                   "mnuSet_Lan", "mnuView", "mnuHelp"}));
        QStringList program;
        for (QAction* a : ui(w).mnuProgram->actions())
            program << a->objectName();
        QCOMPARE(program, QStringList({"mnuProgram_OptFeatures", "mnuProgram_OPSign", "mnuProgram_KeyAssign",
                                       "mnuProgram_Debug", "mnuProgram_Advanced", "mnuProgram_Deviation",
                                       "mnuProgram_Bar1", "mnuProgram_ANI", "mnuProgram_Bar2",
                                       "mnuProgram_EmbMsg"}));
        QStringList visible;
        for (QAction* a : ui(w).mnuProgram->actions())
            if (a->isVisible())
                visible << a->objectName();
        // After start-up only five Program entries are visible, two of them separators.
        QCOMPARE(visible, QStringList({"mnuProgram_OPSign", "mnuProgram_Bar1", "mnuProgram_ANI",
                                       "mnuProgram_Bar2", "mnuProgram_EmbMsg"}));
    }

    // The value stored at the last close decides the language; anything but 0 or 1 is English
    // and the start-up still completes.
    void storedLanguage_data()
    {
        // The stored value is rounded to a whole number, and only 0 and 1 are kept. For example,
        // 1.2 rounds to 1, while 1.5 rounds to 2, which falls back to English.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("language");
        QTest::newRow("nothing") << QVariant() << 0;
        QTest::newRow("empty") << QVariant(QString()) << 0;
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << 0;
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << 1;
        QTest::newRow("leading blank") << QVariant(QStringLiteral(" 1")) << 1;
        QTest::newRow("1.2") << QVariant(QStringLiteral("1.2")) << 1;
        QTest::newRow("0.5 rounds to even") << QVariant(QStringLiteral("0.5")) << 0;
        QTest::newRow("1.5 rounds to 2") << QVariant(QStringLiteral("1.5")) << 0;
        QTest::newRow("letters") << QVariant(QStringLiteral("abc")) << 0;
        QTest::newRow("number 1") << QVariant(1) << 1;
        QTest::newRow("2") << QVariant(QStringLiteral("2")) << 0;
        QTest::newRow("300") << QVariant(QStringLiteral("300")) << 0;
        QTest::newRow("-1") << QVariant(QStringLiteral("-1")) << 0;
    }
    void storedLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, language);
        // The conversion is checked on its own first, and then through a full start that reads the
        // same stored value.
        QCOMPARE(int(languageFromStored(stored)), language);

        freshStart(stored);
        MainWindow w;
        QCOMPARE(int(st().Language), language);
        QCOMPARE(ui(w).mnuSet_LanC->isChecked(), language == 1);
        QCOMPARE(ui(w).mnuFile->title(), language == 1 ? QStringLiteral("文件(&F)") : QStringLiteral("&File"));
        // The load ran to its end.
        QVERIFY(!ui(w).mnuProgram_Advanced->isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Quarnel [File Name: Untitled] V1.11"));
    }

    void firstCloseStoresLanguage()
    {
        {
            // The inner scope closes and destroys the window before the setting is read.
            MainWindow w;
            QVERIFY(w.close());
        }
        // The first close stores "0", although nothing was stored before.
        QCOMPARE(languageInSettings().toString(), QStringLiteral("0"));
    }

    void layoutAfterLoad()
    {
        MainWindow w;
        QVERIFY(showActive(w));
        // The splitters start at 2000 twips wide and 6000 twips high.
        QCOMPARE(ui(w).ImgSplit0->sizes().value(0), twipsX(2000));
        QCOMPARE(ui(w).ImgSplit1->sizes().value(0), twipsY(6000));
        // The panel, while shown, covers the buttons and the grids down to the status box.
        const QRect panel = ui(w).PicGUI->geometry();
        QCOMPARE(panel.topLeft(), QPoint(0, 0));
        QCOMPARE(panel.width(), ui(w).Picture1->width());
        // The panel's bottom is one pixel above picMain's bottom edge, mapped into Picture1's
        // coordinates.
        QCOMPARE(panel.bottom(), ui(w).picMain->mapTo(ui(w).Picture1, QPoint(0, ui(w).picMain->height())).y() - 1);
        QVERIFY(ui(w).ChannelGrid->hasFocus());
    }

    // Resizing the window keeps both split positions; the grids and the status box take it.
    void resizeKeepsSplits()
    {
        MainWindow w;
        QVERIFY(showActive(w));
        const QList<int> left = ui(w).ImgSplit0->sizes();
        const QList<int> top = ui(w).ImgSplit1->sizes();
        // The extra 100 pixels of width and 80 of height go to the second pane of each splitter.
        // QTRY waits while the layout settles through events.
        w.resize(w.width() + 100, w.height() + 80);
        QTRY_COMPARE(ui(w).ImgSplit0->sizes().value(1), left.value(1) + 100);
        QCOMPARE(ui(w).ImgSplit0->sizes().value(0), left.value(0));
        QCOMPARE(ui(w).ImgSplit1->sizes().value(0), top.value(0));
        QCOMPARE(ui(w).ImgSplit1->sizes().value(1), top.value(1) + 80);
        const QRect panel = ui(w).PicGUI->geometry();
        QCOMPARE(panel.width(), ui(w).Picture1->width());
    }
};

QUARNEL_TEST(TestMainStartUp)
#include "tst_mainstartup.moc"
