// The language switch: every text of the window follows it, the choice is kept for the next
// start, and names stay with their channels.

#include "image/channeledit.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/frmmain.h"
#include "mainwin/mainwindowaccess.h"
#include "model1/quarnelprofile.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/testmain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

namespace {

// Every text the window shows, by control.
QMap<QString, QString> textsOf(frmMain& w)
{
    // Each text is keyed by control kind plus object name, so two snapshots can be compared key by
    // key. An action's text and tooltip are joined with '|', so an action with empty text gives a
    // value that starts with '|'.
    QMap<QString, QString> t;
    t.insert(QStringLiteral("caption"), w.windowTitle());
    for (QAction* a : w.findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            t.insert(QStringLiteral("action ") + a->objectName(), a->text() + QLatin1Char('|') + a->toolTip());
    for (QLabel* l : w.findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            t.insert(QStringLiteral("label ") + l->objectName(), l->text());
    // Only push buttons and radio buttons are recorded; other button kinds are left out.
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (!b->objectName().isEmpty() && (qobject_cast<QPushButton*>(b) || qobject_cast<QRadioButton*>(b)))
            t.insert(QStringLiteral("button ") + b->objectName(), b->text());
    for (QGroupBox* g : w.findChildren<QGroupBox*>())
        if (!g->objectName().isEmpty())
            t.insert(QStringLiteral("frame ") + g->objectName(), g->title());
    // All items of a list are joined with line breaks, so any translated entry changes the value.
    for (QComboBox* c : w.findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        t.insert(QStringLiteral("list ") + c->objectName(), items.join(QLatin1Char('\n')));
    }
    // Rows 0 and 1 of all 15 columns of both grids cover the headers, the row labels and the first
    // channel.
    for (ChannelGridView* g : {ui(w).ChannelGrid, w.channelArea(1).grid})
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 15; ++c)
                t.insert(QStringLiteral("cell %1 %2 %3").arg(g->objectName()).arg(r).arg(c), g->textMatrix(r, c));
    return t;
}

// Controls whose texts are the same in both languages.
const QStringList fixedTexts = {
    "label Date", "label Time", "label ComStatus", "label LblSignalGUI4", "label LblPttIDGUI",
    "button OptModel1", "button CmdCloseGUI", "frame FraQTDQTGUI", "list CboSCRGroupGUI",
    "list CboSignalGUI2", "action mnuEdit_Insert", "action mnuProgram_OptFeatures",
    // column 0 holds the row labels, column 10's header is "PTT ID"
    "cell ChannelGrid 1 0", "cell ChannelGridB 1 0", "cell ChannelGrid 0 10", "cell ChannelGridB 0 10",
    // the first channel's frequencies, tones, name, scramble group and ">>"
    "cell ChannelGrid 1 1", "cell ChannelGrid 1 2", "cell ChannelGrid 1 3", "cell ChannelGrid 1 8",
    "cell ChannelGrid 1 13", "cell ChannelGrid 1 14",
};

// Controls that show no text of their own.
const QStringList withoutText = {"label ComStatus", "frame FraGUI", "frame FraMainGUI"};

}  // namespace

// The text Qt itself gives a message box's button.
QString qtButtonText(QMessageBox::StandardButton b)
{
    // A throwaway message box reads the text that Qt's current translation gives its own standard
    // button.
    QMessageBox box;
    return box.addButton(b)->text();
}

class TestMainLanguage : public QObject {
    Q_OBJECT

private slots:
    void init() { freshStart(); }

    void switchChangesEveryText()
    {
        MainWindow w;
        putChannel(1, 146.52, QStringLiteral("ONE"));
        w.RefreshChannels();
        // The cell is moved away from (1, 1) so that the later check shows the switch putting it
        // back.
        ui(w).ChannelGrid->setCell(6, 4);
        const QMap<QString, QString> english = textsOf(w);

        // Choosing Chinese sets Language to 1, checks the Chinese entry and unchecks the English
        // one.
        ui(w).mnuSet_LanC->trigger();
        QCOMPARE(st().Language, uint8_t(1));
        QVERIFY(ui(w).mnuSet_LanC->isChecked());
        QVERIFY(!ui(w).mnuSet_LanE->isChecked());
        const QMap<QString, QString> chinese = textsOf(w);
        // Equal key lists mean the switch adds or removes no control.
        QCOMPARE(chinese.keys(), english.keys());
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString& key = it.key();
            // Separators, untitled frames, the transfer panel and empty cells have no text; area B was not
            // decoded; the caption has no text of the table. Every other control has one.
            const bool cell = key.startsWith(QLatin1String("cell "));
            // Skipped keys: separators (named with _Bar), controls without text, empty cells, area
            // B's first channel row (not decoded), and the caption.
            if (key.contains(QLatin1String("_Bar")) || withoutText.contains(key)
                || (cell && it->isEmpty()) || key.startsWith(QLatin1String("cell ChannelGridB 1"))
                || key == QLatin1String("caption"))
                continue;
            // A value that starts with '|' is an action whose own text is empty.
            QVERIFY2(!it->isEmpty() && !it->startsWith(QLatin1Char('|')), qPrintable(key + QStringLiteral(" has no text")));
            // Fixed controls must keep exactly the same text; every other control must show a
            // different one.
            if (fixedTexts.contains(key))
                QVERIFY2(chinese.value(key) == *it, qPrintable(key));
            else
                QVERIFY2(chinese.value(key) != *it, qPrintable(key + QStringLiteral(": ") + *it));
        }
        QCOMPARE(chinese.value(QStringLiteral("action mnuFile")).section(QLatin1Char('|'), 0, 0),
                 QStringLiteral("文件(&F)"));
        QCOMPARE(chinese.value(QStringLiteral("cell ChannelGrid 0 0")), QStringLiteral("信道"));
        QCOMPARE(chinese.value(QStringLiteral("cell ChannelGrid 1 5")), QStringLiteral("高"));
        QCOMPARE(chinese.value(QStringLiteral("label LblModel")), QStringLiteral("机型类型:"));
        QCOMPARE(chinese.value(QStringLiteral("button OptModel0")), QStringLiteral("简单"));
        QCOMPARE(chinese.value(QStringLiteral("button OptModel2")), QStringLiteral("2音/5音"));
        QCOMPARE(w.tlbButton(QStringLiteral("Save"))->toolTip(), QStringLiteral("保存"));
        // The caption is the same in both languages.
        QCOMPARE(w.windowTitle(), QStringLiteral("Quarnel [File Name: Untitled] V1.11"));
        // Qt's own button texts follow the switch as well.
        QCOMPARE(qtButtonText(QMessageBox::Cancel), QStringLiteral("取消"));
        // The decode puts the current cell back at the start.
        QCOMPARE(ui(w).ChannelGrid->row(), 1);
        QCOMPARE(ui(w).ChannelGrid->col(), 1);

        // Switching back must restore the whole snapshot exactly, not merely change it.
        ui(w).mnuSet_LanE->trigger();
        QMap<QString, QString> back = textsOf(w);
        QCOMPARE(back, english);
        QCOMPARE(qtButtonText(QMessageBox::Cancel), QStringLiteral("Cancel"));
    }

    // Choosing the language already in use keeps its check mark.
    void choosingSameLanguageKeepsCheck()
    {
        // Choosing English while English is already current leaves it checked and Language at 0.
        MainWindow w;
        ui(w).mnuSet_LanE->trigger();
        QVERIFY(ui(w).mnuSet_LanE->isChecked());
        QVERIFY(!ui(w).mnuSet_LanC->isChecked());
        QCOMPARE(st().Language, uint8_t(0));
    }

    // The other area keeps its texts until it is shown again.
    void otherAreaFollowsWhenShown()
    {
        // Area B is shown once so it gets decoded, and then area A is shown again before the
        // switch.
        MainWindow w;
        putChannel(129, 145.5, QStringLiteral("B"));
        w.showArea(1);
        w.showArea(0);
        ui(w).mnuSet_LanC->trigger();
        // After the switch, B's headers are already translated, but its cells keep English until B
        // is decoded again.
        QCOMPARE(w.channelArea(1).grid->textMatrix(1, 5), QStringLiteral("High"));
        QCOMPARE(w.channelArea(1).grid->textMatrix(0, 5), QStringLiteral("发射功率"));
        w.showArea(1);
        QCOMPARE(w.channelArea(1).grid->textMatrix(1, 5), QStringLiteral("高"));
    }

    void rememberedAcrossRestart()
    {
        {
            // The inner scope destroys the first window before the stored setting is read back.
            MainWindow w;
            ui(w).mnuSet_LanC->trigger();
            QVERIFY(w.close());
        }
        QCOMPARE(languageInSettings().toString(), QStringLiteral("1"));
        // The state is reset while the settings are kept, so the new window can only take Chinese
        // from the stored "1".
        resetState(quarnelProfile());
        MainWindow again;
        QCOMPARE(st().Language, uint8_t(1));
        QVERIFY(ui(again).mnuSet_LanC->isChecked());
        QCOMPARE(ui(again).mnuHelp->title(), QStringLiteral("帮助(&H)"));
        QCOMPARE(again.channelArea(1).grid->textMatrix(0, 1), QStringLiteral("接收频率"));
        QCOMPARE(qtButtonText(QMessageBox::Ok), QStringLiteral("确定"));
        {
            // Going back to English and closing stores "0" again, which leaves the settings as the
            // other tests expect.
            ui(again).mnuSet_LanE->trigger();
            QVERIFY(again.close());
        }
        QCOMPARE(languageInSettings().toString(), QStringLiteral("0"));
    }

    // A channel moved in the grid keeps its name through the switch.
    void namesStayWithMovedChannels()
    {
        // With row 2 current, moving up swaps channels 1 and 2 in the grid. The switch decodes
        // again, and each name must stay with its frequency.
        MainWindow w;
        putChannel(1, 146.52, QStringLiteral("FIRST"));
        putChannel(2, 147.0, QStringLiteral("SECOND"));
        w.RefreshChannels();
        setCurrentRow(2);
        ChannelList list;
        QVERIFY(list.run(*ui(w).ChannelGrid, ChannelList::Up, [] { return true; }));
        QCOMPARE(ui(w).ChannelGrid->textMatrix(1, 8), QStringLiteral("SECOND "));

        ui(w).mnuSet_LanC->trigger();
        QCOMPARE(ui(w).ChannelGrid->textMatrix(1, 1), QStringLiteral("147.00000"));
        QCOMPARE(ui(w).ChannelGrid->textMatrix(1, 8), QStringLiteral("SECOND "));
        QCOMPARE(ui(w).ChannelGrid->textMatrix(2, 8), QStringLiteral("FIRST  "));
    }

    // The auto-reply entries follow the language only in the simple mode.
    void autoReplyFollowsOnlyInSimpleMode()
    {
        // In mode '1' the auto-reply list keeps English even though the first list is translated.
        MainWindow w;
        QComboBox* autoReply = ui(w).PicGUI->CboSignalGUI[1];
        st().SignalMode = '1';
        w.RefreshChannels();
        ui(w).mnuSet_LanC->trigger();
        QCOMPARE(autoReply->itemText(0), QStringLiteral("Off"));
        QCOMPARE(ui(w).PicGUI->CboSignalGUI[0]->itemText(0), QStringLiteral("无"));
        // Back in mode '0' the auto-reply list is translated and has two entries.
        st().SignalMode = '0';
        w.RefreshChannels();
        ui(w).mnuSet_LanC->trigger();
        QCOMPARE(autoReply->itemText(0), QStringLiteral("关"));
        QCOMPARE(autoReply->count(), 2);
    }
};

QUARNEL_TEST(TestMainLanguage)
#include "tst_mainlanguage.moc"
