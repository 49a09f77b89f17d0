// File New, Open, Save and Save As through the window, the close with its save question, and
// the switch between the channel areas.

#include "image/channeledit.h"
#include "image/datafile.h"
#include "image/state.h"
#include "mainwin/channelgridview.h"
#include "mainwin/channelpanel.h"
#include "mainwin/frmmain.h"
#include "mainwin/mainwindowaccess.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using platform::Answer;

namespace {

// Makes a data file holding a few channels in both areas, with the current image untouched.
bool writeSampleFile(const QString& path)
{
    // The image is copied first and put back after encoding, so the channels added here reach only
    // the bytes written to disk and the window under test starts from the image it already had.
    const MemImage keep = st().MemData;
    // Channels 1 and 3 land in area A, and channel 129 lands on row 1 of area B. Channel 2 stays
    // empty so that its row can be checked as blank. The false flag on channel 3 shows up as Low
    // in the power column.
    putChannel(1, 146.52, QStringLiteral("CALL"));
    putChannel(3, 446.00625, QStringLiteral("PMR1"), false);
    putChannel(129, 145.5, QStringLiteral("BEE1"));
    // The encoded result tests false when encoding fails, and then the && chain stops before any
    // file is opened.
    const auto stored = encodeDataFile(st().MemData);
    st().MemData = keep;
    QFile f(path);
    // A short write counts as failure, because the byte count written must equal the encoded size.
    return stored && f.open(QIODevice::WriteOnly) && f.write(*stored) == stored->size();
}

}  // namespace

// The temporary folder lives as long as the test object, so files written by one test remain for
// later tests in the same run. Only closeAsks removes its own file again.
class TestMainFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Builds a path inside the temporary folder from a Latin-1 name.
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

private slots:
    // Runs before every test function and before each data row, so image, state and settings never
    // carry over from the previous row.
    void init() { freshStart(); }

    void openFillsGridOfAreaShown_data()
    {
        QTest::addColumn<int>("area");
        QTest::newRow("area A") << 0;
        QTest::newRow("area B") << 1;
    }
    // The same sample file is opened once with area A shown and once with area B shown.
    void openFillsGridOfAreaShown()
    {
        QFETCH(int, area);
        MainWindow w;
        ScriptedPrompts prompts;
        // A failed write ends the test here, before any window action depends on the file.
        QVERIFY(writeSampleFile(path("sample.dat")));
        w.showArea(area);
        // Paste is turned on first, so the check below can see that opening a file turns it off.
        w.setPasteEnabled(true);
        // The queued path is what the Open dialog returns, so the menu command loads the sample
        // file without any real dialog.
        prompts.files.enqueue(path("sample.dat"));
        ui(w).mnuFile_Open->trigger();

        QVERIFY(prompts.messages.isEmpty());
        // The caption carries the bare file name without its folder.
        QCOMPARE(w.windowTitle(), QStringLiteral("Quarnel [File Name: sample.dat] V1.11"));
        QVERIFY(!ui(w).mnuEdit_Paste->isEnabled());
        // An image that has just been loaded counts as unchanged.
        QVERIFY(!MemDataChanged());
        if (area == 0) {
            // The row holds RX, TX, Decode, Encode, Power, Scan, W/N, Name, BCL, PTT ID, VOX,
            // Option, Scrambler and More. Frequencies show five decimals, so 146.52 becomes
            // 146.52000. The name is padded to seven characters, so CALL gets three blanks.
            QCOMPARE(rowTexts(ui(w).ChannelGrid, 1),
                     QStringList({"146.52000", "146.52000", "67.0", "None", "High", "Add", "Wide", "CALL   ",
                                  "Off", "Off", "Off", "Off", "7", ">>"}));
            // Channel 3 was stored with the false flag and so shows Low in the power column.
            QCOMPARE(ui(w).ChannelGrid->textMatrix(3, 5), QStringLiteral("Low"));
            // Channel 2 was never filled, so its RX cell stays empty.
            QCOMPARE(ui(w).ChannelGrid->textMatrix(2, 1), QString());
        } else {
            // Channel 129 is the first channel of area B, so it appears on row 1 of that grid.
            QCOMPARE(w.channelArea(1).grid->textMatrix(1, 1), QStringLiteral("145.50000"));
            QCOMPARE(w.channelArea(1).grid->textMatrix(1, 8), QStringLiteral("BEE1   "));
        }
        // Only the area shown is decoded.
        ChannelGridView* other = area == 0 ? w.channelArea(1).grid : ui(w).ChannelGrid;
        // The grid of the area that is not shown keeps its empty cells after the open.
        QCOMPARE(other->textMatrix(1, 1), QString());
        // Opening a file puts the current cell of the shown grid back at row 1, column 1.
        QCOMPARE(w.gridShown()->row(), 1);
        QCOMPARE(w.gridShown()->col(), 1);
    }

    // Through the menu, or through the hook other windows use, which also says what it did.
    void newAsksAndEmptiesBothGrids_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("hook");
        QTest::newRow("OK") << int(Answer::Ok) << false;
        QTest::newRow("Cancel") << int(Answer::Cancel) << false;
        QTest::newRow("OK, hook") << int(Answer::Ok) << true;
        QTest::newRow("Cancel, hook") << int(Answer::Cancel) << true;
    }
    // The file is opened first so both grids have content to lose. Area B is shown and its cell
    // moved to column 5, and Paste is turned on, so each reset after an OK answer can be seen.
    void newAsksAndEmptiesBothGrids()
    {
        QFETCH(int, answer);
        QFETCH(bool, hook);
        MainWindow w;
        ScriptedPrompts prompts;
        QVERIFY(writeSampleFile(path("sample.dat")));
        QVERIFY(ui(w).mnuFile_Open->isEnabled());
        prompts.files.enqueue(path("sample.dat"));
        w.mnuFile_Open_Click();
        w.showArea(1);
        w.channelArea(1).grid->setCell(1, 5);
        w.setPasteEnabled(true);
        prompts.answers.enqueue(Answer(answer));
        // Only an OK answer clears. On Cancel every grid, the Paste state and the caption must
        // stay as they were.
        const bool cleared = Answer(answer) == Answer::Ok;
        // The hook's return value must match the answer: true when the data was cleared, false
        // when the user cancelled.
        if (hook)
            QCOMPARE(mainHost()->fileNew(), cleared);
        else
            ui(w).mnuFile_New->trigger();

        // Exactly one question is asked, with the same text, whether the command came from the
        // menu or from the hook.
        QCOMPARE(prompts.texts(), QStringList{"ALL data will be cleared."});
        QCOMPARE(prompts.messages[0].title, QStringLiteral("alert"));
        QCOMPARE(ui(w).ChannelGrid->textMatrix(1, 1).isEmpty(), cleared);
        QCOMPARE(w.channelArea(1).grid->textMatrix(1, 1).isEmpty(), cleared);
        // Row labels and column headers survive the clear, because only the channel cells are
        // emptied.
        QCOMPARE(w.channelArea(1).grid->textMatrix(1, 0), QStringLiteral("B1"));
        QCOMPARE(ui(w).ChannelGrid->textMatrix(0, 1), QStringLiteral("RX Freq"));
        QCOMPARE(ui(w).mnuEdit_Paste->isEnabled(), !cleared);
        QCOMPARE(w.windowTitle().contains(QStringLiteral("Untitled")), cleared);
        if (cleared) {
            // Area B's column goes back to 1 both in the grid and in the stored CurColB.
            QCOMPARE(w.channelArea(1).grid->col(), 1);
            QCOMPARE(st().CurColB, int16_t(1));
        }
    }

    // Names shown in the grid are what gets saved.
    void saveAsStoresNamesShown()
    {
        // The name is changed only in the grid cell, not in the image, so the saved file can hold
        // NEW only if Save As takes the names from the grid.
        MainWindow w;
        ScriptedPrompts prompts;
        putChannel(2, 146.52, QStringLiteral("OLD"));
        w.RefreshChannels();
        ui(w).ChannelGrid->setTextMatrix(2, 8, QStringLiteral("NEW"));
        prompts.files.enqueue(path("names.dat"));
        QVERIFY(w.mnuFile_SaveAs_Click());
        QCOMPARE(w.windowTitle(), QStringLiteral("Quarnel [File Name: names.dat] V1.11"));
        QCOMPARE(prompts.fileDialogs.size(), 1);
        // Save As offers Untitled, while the first plain Save offers Untitled.dat, as the next
        // test checks.
        QCOMPARE(prompts.fileDialogs[0].fileName, QStringLiteral("Untitled"));

        // The state is reset so that the names read back can come only from the file.
        freshStart();
        MainWindow again;
        prompts.files.enqueue(path("names.dat"));
        ui(again).mnuFile_Open->trigger();
        // NEW is read back padded to seven characters.
        QCOMPARE(ui(again).ChannelGrid->textMatrix(2, 8), QStringLiteral("NEW    "));
    }

    void saveOfNamedFileAsksNothing()
    {
        // The first Save of an untitled image asks for a name, and that name then sticks to the
        // image.
        MainWindow w;
        ScriptedPrompts prompts;
        prompts.files.enqueue(path("first.dat"));
        ui(w).mnuFile_Save->trigger();
        QCOMPARE(prompts.fileDialogs.size(), 1);
        QCOMPARE(prompts.fileDialogs[0].fileName, QStringLiteral("Untitled.dat"));
        putChannel(5, 440.0, QStringLiteral("X"));
        QVERIFY(MemDataChanged());
        // The file now has a name, so the second Save writes without a dialog (the dialog count
        // stays 1) and clears the changed flag.
        ui(w).mnuFile_Save->trigger();
        QCOMPARE(prompts.fileDialogs.size(), 1);
        QVERIFY(!MemDataChanged());
        QVERIFY(prompts.messages.isEmpty());
    }

    // Closing asks only after a change; nothing edited is lost whatever the answer.
    void closeAsks_data()
    {
        // An answer of -1 queues no answer at all, because no question is expected when nothing
        // changed.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("file");  // "" cancels the save dialog, "bad" cannot be written
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("unchanged") << false << -1 << "" << true << false;
        QTest::newRow("No") << true << int(Answer::No) << "" << true << false;
        QTest::newRow("Cancel") << true << int(Answer::Cancel) << "" << false << false;
        QTest::newRow("Yes, saved") << true << int(Answer::Yes) << "closed.dat" << true << true;
        QTest::newRow("Yes, dialog cancelled") << true << int(Answer::Yes) << "" << false << false;
        QTest::newRow("Yes, write fails") << true << int(Answer::Yes) << "bad" << false << false;
    }
    void closeAsks()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(QString, file);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        // Each row checks whether the close goes through, that the commit counter went up at least
        // once, what was asked, and whether the file exists afterwards.
        Started<CommitCounter> w;
        ScriptedPrompts prompts;
        if (changed)
            putChannel(7, 146.0, QStringLiteral("EDITED"));
        // The image is copied after the edit, so the check at the end proves that no answer drops
        // or reverts the edit.
        const MemImage image = st().MemData;
        if (answer >= 0)
            prompts.answers.enqueue(Answer(answer));
        // A file in a folder that does not exist makes the write fail. An empty name queues
        // nullopt, which cancels the save dialog.
        const QString target = file == QLatin1String("bad") ? path("no-such-folder/x.dat")
                               : file.isEmpty()              ? QString()
                                                             : path("closed.dat");
        if (!target.isEmpty())
            prompts.files.enqueue(target);
        else
            prompts.files.enqueue(std::nullopt);

        // close() returns whether the window accepted the close. Only an unchanged image, No, or
        // Yes followed by a successful save let it go.
        QCOMPARE(w.close(), closes);
        QVERIFY(w.commits >= 1);
        QCOMPARE(prompts.texts().value(0), changed ? QStringLiteral("File hasn't been saved, save it now?")
                                                   : QString());
        if (changed) {
            QCOMPARE(prompts.messages[0].buttons, platform::Buttons::YesNoCancel);
            QCOMPARE(prompts.messages[0].icon, platform::Icon::Exclamation);
            QCOMPARE(prompts.messages[0].title, QStringLiteral("Quarnel"));
        }
        QVERIFY(st().MemData == image);
        QCOMPARE(QFile::exists(path("closed.dat")), saved);
        // The language reaches the settings only when the close goes through.
        QCOMPARE(languageInSettings().isValid(), closes);
        // The failed write adds its error message after the save question, which makes two
        // messages.
        if (file == QLatin1String("bad"))
            QCOMPARE(prompts.messages.size(), 2);  // the write error is shown
        // The file is removed so that the next row's existence check starts from false.
        QFile::remove(path("closed.dat"));
    }

    // While a transfer runs the window is disabled and stays open.
    void disabledWindowStaysOpen()
    {
        MainWindow w;
        ScriptedPrompts prompts;
        // A disabled window refuses to close without asking anything. Once enabled again, its
        // unchanged image closes without a question.
        w.setMainEnabled(false);
        QVERIFY(!w.close());
        QVERIFY(prompts.messages.isEmpty());
        w.setMainEnabled(true);
        QVERIFY(w.close());
    }

    void exitCloses()
    {
        MainWindow w;
        // The window is shown first, because Exit is judged by the window no longer being visible.
        QVERIFY(showActive(w));
        ui(w).mnuFile_Exit->trigger();
        QVERIFY(!w.isVisible());
    }

    // Area B is decoded when it is first shown, and again at every switch; the names of the
    // area left go into the image first.
    void areaSwitch()
    {
        // Channel 129 is the first channel of area B. RefreshChannels decodes only area A, so area
        // B's grid is still empty.
        MainWindow w;
        putChannel(1, 146.52, QStringLiteral("A-ONE"));
        putChannel(129, 145.5, QStringLiteral("B-ONE"));
        w.RefreshChannels();
        QCOMPARE(w.channelArea(1).grid->textMatrix(1, 1), QString());
        // The rename exists only in area A's grid, and the cell moved to (4, 6) is used to show
        // that A's position is kept.
        ui(w).ChannelGrid->setTextMatrix(1, 8, QStringLiteral("RENAMED"));
        ui(w).ChannelGrid->setCell(4, 6);

        // Switching stores area A's grid names into the image before area B is decoded. The
        // unpadded RENAMED then comes back from GetChannelName.
        w.showArea(1);
        QCOMPARE(st().CurArea, uint8_t(1));
        QCOMPARE(GetChannelName(1), QStringLiteral("RENAMED"));
        QCOMPARE(w.channelArea(1).grid->textMatrix(1, 1), QStringLiteral("145.50000"));
        QCOMPARE(w.channelArea(1).grid->textMatrix(1, 8), QStringLiteral("B-ONE  "));
        QCOMPARE(w.channelArea(1).grid->row(), 1);
        QCOMPARE(w.channelArea(1).grid->col(), 1);
        QCOMPARE(st().CurRowB, int16_t(1));
        QCOMPARE(st().CurColB, int16_t(1));
        // Area A's current cell stays where it was.
        QCOMPARE(st().CurRow, int16_t(4));

        // The image changed behind area B's back: the next switch shows it.
        putChannel(130, 147.0, QStringLiteral("LATE"));
        // Switching back to A decodes from the image again, so the rename stored at the previous
        // switch is shown.
        w.showArea(0);
        QCOMPARE(st().CurArea, uint8_t(0));
        QCOMPARE(ui(w).ChannelGrid->textMatrix(1, 8), QStringLiteral("RENAMED"));
        w.showArea(1);
        // Channel 130 is area B's second channel. It appears on row 2 only because every switch
        // decodes the area again.
        QCOMPARE(w.channelArea(1).grid->textMatrix(2, 1), QStringLiteral("147.00000"));
    }

    void decodeFollowsSignalMode_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("simple") << '0' << 0 << QStringList({"None", "MSK"});
        QTest::newRow("DTMF") << '1' << 1 << QStringList({"None", "MSK", "DTMF"});
        QTest::newRow("2-tone/5-tone") << '2' << 2 << QStringList({"None", "MSK", "2-Tone", "5-Tone"});
    }
    void decodeFollowsSignalMode()
    {
        // Modes '0', '1' and '2' go with model buttons 0, 1 and 2. The signalling list gains
        // entries from one mode to the next: two, three, then four.
        QFETCH(char, mode);
        QFETCH(int, button);
        QFETCH(QStringList, types);
        MainWindow w;
        st().SignalMode = mode;
        w.RefreshChannels();
        // The refresh checks the button that matches the mode, and checking it leaves the mode
        // unchanged.
        QVERIFY(ui(w).OptModel[std::size_t(button)]->isChecked());
        QCOMPARE(st().SignalMode, mode);
        QStringList shown;
        QComboBox* list = ui(w).PicGUI->CboSignalGUI[0];
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        // No entry is chosen in the list after the refresh.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(shown, types);
    }

    // Choosing the model type sets the signalling mode that a write checks against the radio.
    void modelButtonsSetSignalMode()
    {
        MainWindow w;
        // The window must be shown and active so that the mouse clicks reach the radio buttons.
        // Clicking 1 and then 0 checks the change in both directions.
        QVERIFY(showActive(w));
        QTest::mouseClick(ui(w).OptModel[1], Qt::LeftButton);
        QCOMPARE(st().SignalMode, '1');
        QTest::mouseClick(ui(w).OptModel[0], Qt::LeftButton);
        QCOMPARE(st().SignalMode, '0');
    }
};

QUARNEL_TEST(TestMainFiles)
#include "tst_mainfiles.moc"
