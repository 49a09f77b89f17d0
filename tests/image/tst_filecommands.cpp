// File New, Open, Save and Save As with their prompts, and the window caption.

#include "image/channels.h"
#include "image/datafile.h"
#include "image/eliminator.h"
#include "image/filecommands.h"
#include "image/areas.h"
#include "image/state.h"
#include "model2/w6profile.h"
#include "model1/quarnelprofile.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using platform::Answer;

namespace {

// Logs each view hook as a short word in `calls`, in call order, and keeps the last caption and
// paste state, so a test can check which hooks a command ran and in what order; focusMainWindow is
// not logged.
struct RecordingView : FileView {
    QStringList calls;
    QString caption;
    // Starts true, so a test can see a command turn pasting off.
    bool paste = true;
    void commitPendingEdit() override { calls << "commit"; }
    void saveChannelNames() override { calls << "names"; }
    void focusMainWindow() override {}
    void clearChannelGrids() override { calls << "clear"; }
    void refreshChannels() override { calls << "refresh"; }
    void refreshPanel() override { calls << "panel"; }
    void setPasteEnabled(bool e) override { paste = e; }
    void setCaption(const QString& c) override { caption = c; }
};

// Compresses an arbitrary plain form, as a foreign writer might.
QByteArray storedForm(QByteArray plain)
{
    // `plain` is taken by value, so the caller's bytes are left alone; the encoding works on the
    // copy, which is then returned as the file's bytes.
    EncodeEliminator(plain);
    return plain;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // True only when the file opens and every byte is written; a short write counts as a failure.
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

void fillSomeChannels()
{
    // Every fifth channel from 1 to 256 (1, 6, …, 256), 52 in all; frequencies rise 2500 per
    // channel, so channel 6 gets 14015000.
    for (int n = 1; n <= 256; n += 5) {
        ChannelRecord r = channelRecord(n);
        r.setRxFreq(14000000 + uint32_t(n) * 2500);
        r.setTxFreq(14000000 + uint32_t(n) * 2500);
        r.setNewChannelOptions();
        SetChannelName(n, QStringLiteral("CH%1").arg(n));
    }
    st().MemData.at(0x3ABC) = 0x42;  // file-only area travels too
}

// Every channel of the program in use, so the data file is several kilobytes.
void fillAllChannels()
{
    // channelCount() follows the profile in use, so this fills the whole program. RX rises 1250
    // per channel and TX falls 625: channel 2 gets 40002500 and 42998750, and the name N74.
    for (int n = 1; n <= channelCount(); ++n) {
        ChannelRecord r = channelRecord(n);
        r.setRxFreq(40000000 + uint32_t(n) * 1250);
        r.setTxFreq(43000000 - uint32_t(n) * 625);
        r.setNewChannelOptions();
        SetChannelName(n, QStringLiteral("N%1").arg(n * 37));
    }
}

// Files this process writes may not grow past `bytes` while it lives, as on a disk that is
// full: a write beyond fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    // The old limit and handler are saved first so the destructor can put them back. Ignoring
    // SIGXFSZ makes an over-limit write return an error rather than end the process. Only the soft
    // limit changes, and ok_ stays false if setrlimit refuses, for example for a value above the
    // hard limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit is lifted before the old handler returns, so no write in between can raise SIGXFSZ
    // under a handler that ends the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool ok() const { return ok_; }

private:
    // Zero-filled until the constructor's getrlimit fills it.
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

}  // namespace

// Each test starts from the state init() builds. All tests share one QTemporaryDir, so a test that
// needs a file to be absent removes it itself.
class TestFileCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Joins a Latin-1 name onto the shared temporary folder.
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

private slots:
    // Runs before every test. The backup is taken after the image is initialized, so
    // MemDataChanged() starts false.
    void init()
    {
        resetState(quarnelProfile());
        InitMemData();
        BackupMemData();
    }

    void caption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Only the last path part appears, spaces kept: "/home/u/radios/site a.dat" gives "site
        // a.dat", and a bare name is shown as it is.
        QTest::newRow("untitled") << "Untitled" << "Quarnel [File Name: Untitled] V1.11";
        QTest::newRow("path") << "/home/u/radios/site a.dat" << "Quarnel [File Name: site a.dat] V1.11";
        QTest::newRow("no folder") << "plain.dat" << "Quarnel [File Name: plain.dat] V1.11";
    }
    void caption()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // BuildCaption reads the name from the shared state, not from an argument.
        st().DataFileName = name;
        QCOMPARE(BuildCaption(), caption);
    }

    // The first Save of an untitled image asks for a name, and later Saves go straight to that
    // file. Open then restores the exact image from that file.
    void saveThenOpenRoundTrip()
    {
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        fillSomeChannels();
        // Set away from its start value, to show that Open does not take it from the file.
        st().SignalMode = '1';
        // Taken after filling, so it is the image that Save writes.
        const MemImage saved = st().MemData;

        // ScriptedPrompts answers file dialogs from this queue, in order.
        prompts.files.enqueue(path("round.dat"));
        QVERIFY(cmd.mnuFile_Save_Click());
        QCOMPARE(prompts.fileDialogs.size(), 1);
        QCOMPARE(prompts.fileDialogs[0].fileName, QStringLiteral("Untitled.dat"));
        QVERIFY(prompts.fileDialogs[0].save && prompts.fileDialogs[0].confirmOverwrite);
        QCOMPARE(view.caption, QStringLiteral("Quarnel [File Name: round.dat] V1.11"));
        // A successful save resets the snapshot, so the image no longer counts as modified.
        QVERIFY(!MemDataChanged());
        // The pending edit and the channel names are written into the image before anything else.
        QCOMPARE(view.calls.mid(0, 2), QStringList({"commit", "names"}));

        // Saving a named image asks for nothing.
        QVERIFY(cmd.mnuFile_Save_Click());
        // Still one dialog: the second Save asked nothing.
        QCOMPARE(prompts.fileDialogs.size(), 1);

        // Wipes the image and its snapshot, so only the file can bring the data back.
        InitMemData();
        BackupMemData();
        view.calls.clear();
        prompts.files.enqueue(path("round.dat"));
        cmd.mnuFile_Open_Click();
        QVERIFY(st().MemData == saved);
        QCOMPARE(st().SignalMode, '0');  // not in the file: stays as it was
        // Open commits the pending edit and refreshes the channels, and calls no other logged
        // hook.
        QCOMPARE(view.calls, QStringList({"commit", "refresh"}));
        QVERIFY(!view.paste);
        QCOMPARE(st().DataFileName, path("round.dat"));
        // A successful Open shows no message.
        QVERIFY(prompts.messages.isEmpty());
    }

    // Bad files give the message and leave image, snapshot and name as they were.
    void openRefusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The valid encoding and each plain form come from the same 0xFF-filled image.
        MemImage img(1024);
        img.fill(0xFF);
        const QByteArray good = *encodeDataFile(img);
        QByteArray plain = dataFilePlain(img);
        QByteArray shortPlain = plain.left(plain.size() - 1);
        QByteArray longPlain = plain + char(0xFF);
        QByteArray badSig = plain;
        badSig[0] = 'X';
        // A well-formed plain form of a different size, so only the length check can reject it.
        QByteArray small = dataFilePlain(MemImage(512));
        // Each plain variant is encoded the normal way, so decoding succeeds and only the content
        // check can refuse it.
        const auto stored = storedForm;
        QTest::newRow("truncated") << good.left(good.size() - 3);
        QTest::newRow("random") << QByteArray("not a data file at all, just text");
        QTest::newRow("one byte short") << stored(shortPlain);
        QTest::newRow("one byte long") << stored(longPlain);
        QTest::newRow("wrong signature") << stored(badSig);
        QTest::newRow("other program's length") << stored(small);
        // 1 MiB plus 10 bytes of text.
        QTest::newRow("oversized") << QByteArray((1 << 20) + 10, 'a');
    }
    void openRefusesBadFiles()
    {
        QFETCH(QByteArray, content);
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        fillSomeChannels();
        // The snapshot is taken after filling, so any load, partial or whole, would show in
        // MemDataChanged().
        BackupMemData();
        const MemImage before = st().MemData;
        QVERIFY(writeAll(path("bad.dat"), content));
        prompts.files.enqueue(path("bad.dat"));
        cmd.mnuFile_Open_Click();
        // Exactly one message, with this text.
        QCOMPARE(prompts.texts(), QStringList{"Incorrect File Type."});
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(prompts.messages[0].icon, platform::Icon::Critical);
        QVERIFY(st().MemData == before);
        QVERIFY(!MemDataChanged());
        QCOMPARE(st().DataFileName, QStringLiteral("Untitled"));
        // No refresh call, so the grids were never redrawn from a half-loaded image.
        QVERIFY(!view.calls.contains("refresh"));
    }

    void openEmptyOrMissingFileIsSilent()
    {
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        // The two queued names are used by the two Opens in order: first an empty file, then one
        // that does not exist.
        QVERIFY(writeAll(path("empty.dat"), QByteArray()));
        prompts.files.enqueue(path("empty.dat"));
        prompts.files.enqueue(path("missing.dat"));
        cmd.mnuFile_Open_Click();
        cmd.mnuFile_Open_Click();
        QVERIFY(prompts.messages.isEmpty());
        // Neither case sets a file name.
        QCOMPARE(st().DataFileName, QStringLiteral("Untitled"));
    }

    void openAcceptsAnyHeaderPadding()
    {
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        MemImage img(1024);
        img.fill(0x11);
        QByteArray plain = dataFilePlain(img);
        // The file must still load after byte 9 of the plain form is changed; the image decodes to
        // the 0x11 fill.
        plain[9] = 0x00;
        QVERIFY(writeAll(path("pad.dat"), storedForm(plain)));
        prompts.files.enqueue(path("pad.dat"));
        cmd.mnuFile_Open_Click();
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(st().MemData == img);
    }

    // The modified-image question before Open, with each answer.
    void openAsksToSaveFirst_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveNameGiven");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("opened");
        // Rows: Yes with a name saves and then opens; Yes with the dialog cancelled saves nothing
        // but still opens; No opens without saving; Cancel does neither.
        QTest::newRow("yes") << Answer::Yes << true << true << true;
        QTest::newRow("yes, save dialog cancelled") << Answer::Yes << false << false << true;
        QTest::newRow("no") << Answer::No << false << false << true;
        QTest::newRow("cancel") << Answer::Cancel << false << false << false;
    }
    void openAsksToSaveFirst()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, saveNameGiven);
        QFETCH(bool, saved);
        QFETCH(bool, opened);
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        MemImage other(1024);
        other.fill(0x22);
        QVERIFY(writeAll(path("other.dat"), *encodeDataFile(other)));
        // The folder is shared by every row, so a first.dat left by the "yes" row must not count
        // for the next one.
        QFile::remove(path("first.dat"));

        // Makes the image differ from init's snapshot, so Open asks about saving.
        fillSomeChannels();
        prompts.answers.enqueue(answer);
        // The save dialog comes before the open dialog, so its answer is queued first; nullopt
        // cancels it.
        if (answer == Answer::Yes)
            prompts.files.enqueue(saveNameGiven ? std::optional<QString>(path("first.dat")) : std::nullopt);
        prompts.files.enqueue(path("other.dat"));
        cmd.mnuFile_Open_Click();

        // The save question is always the first message.
        QCOMPARE(prompts.messages[0].text, QStringLiteral("File has been modified, save it now?"));
        QCOMPARE(prompts.messages[0].buttons, platform::Buttons::YesNoCancel);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Quarnel"));
        QCOMPARE(QFile::exists(path("first.dat")), saved);
        // The image equals the other file only when the Open went ahead.
        QCOMPARE(st().MemData == other, opened);
    }

    // A save that fails after Yes ends the Open: the unsaved edits stay in memory.
    void openStopsWhenTheSaveFirstFails()
    {
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        MemImage other(1024);
        other.fill(0x22);
        QVERIFY(writeAll(path("other2.dat"), *encodeDataFile(other)));
        // A folder named like a data file cannot be written as a file, so saving to it fails.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.dat")));
        fillSomeChannels();
        const MemImage edited = st().MemData;
        // A named image saves without a dialog, so the failure comes straight after Yes.
        st().DataFileName = path("folder.dat");
        prompts.answers.enqueue(Answer::Yes);
        prompts.files.enqueue(path("other2.dat"));
        cmd.mnuFile_Open_Click();
        QCOMPARE(prompts.messages.size(), 2);  // the question, then the save's error
        // No dialog at all: neither a save dialog nor the open dialog came up.
        QCOMPARE(prompts.fileDialogs.size(), 0);
        QVERIFY(st().MemData == edited);
    }

    void newFile_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("cleared");
        // Ok clears everything; Cancel leaves every value below as it was.
        QTest::newRow("ok") << Answer::Ok << true;
        QTest::newRow("cancel") << Answer::Cancel << false;
    }
    void newFile()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, cleared);
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        fillSomeChannels();
        // Values away from what New sets, so clearing can be seen in each one.
        st().DataFileName = QStringLiteral("/tmp/x.dat");
        st().CurRow = 9;
        st().SignalMode = '2';
        prompts.answers.enqueue(answer);
        QCOMPARE(cmd.mnuFile_New_Click(), cleared);
        const auto& box = prompts.messages.at(0);
        QCOMPARE(box.text, QStringLiteral("ALL data will be cleared."));
        QCOMPARE(box.buttons, platform::Buttons::OkCancel);
        QCOMPARE(box.icon, platform::Icon::Exclamation);
        QCOMPARE(box.defaultButton, 1);
        QCOMPARE(box.title, QStringLiteral("alert"));
        QCOMPARE(channelRecord(1).isEmpty(), cleared);
        QCOMPARE(st().DataFileName == QStringLiteral("Untitled"), cleared);
        QCOMPARE(st().CurRow == 1, cleared);
        QCOMPARE(st().SignalMode == '0', cleared);
        QCOMPARE(view.calls.contains("clear"), cleared);
        // New turns pasting off only when it clears.
        QCOMPARE(!view.paste, cleared);
        // After clearing, the snapshot matches the image, so nothing counts as modified.
        if (cleared)
            QVERIFY(!MemDataChanged());
    }

    // Quarnel's New puts the current row and column at 1 itself; W6's leaves them to the grid,
    // whose move to its first cell sets them (this view has no grid).
    void newFileCurrentCell_data()
    {
        QTest::addColumn<bool>("w6");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("Quarnel") << false << 1 << 1;
        QTest::newRow("W6") << true << 9 << 3;
    }
    void newFileCurrentCell()
    {
        QFETCH(bool, w6);
        QFETCH(int, row);
        QFETCH(int, col);
        // Replaces the Quarnel profile that init() set when the row asks for W6.
        resetState(w6 ? w6Profile() : quarnelProfile());
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        st().CurRow = 9;
        st().CurCol = 3;
        prompts.answers.enqueue(Answer::Ok);
        QVERIFY(cmd.mnuFile_New_Click());
        QCOMPARE(int(st().CurRow), row);
        QCOMPARE(int(st().CurCol), col);
        // Both profiles clear the channel grids.
        QVERIFY(view.calls.contains("clear"));
    }

    void saveAsProposesCurrentName()
    {
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        st().DataFileName = path("a.dat");
        // nullopt cancels the dialog: SaveAs returns false and writes nothing.
        prompts.files.enqueue(std::nullopt);
        QVERIFY(!cmd.mnuFile_SaveAs_Click());
        // The dialog proposes the full current path.
        QCOMPARE(prompts.fileDialogs[0].fileName, path("a.dat"));
        QVERIFY(!QFile::exists(path("a.dat")));
    }

    // A save that fails keeps the name the image had: the caption stays true, and the next Save
    // does not quietly try the failed file again. The error names the file before the reason.
    void failedSaveKeepsFileName_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("before");  // "" for an untitled image
        QTest::newRow("save as, named image") << true << "a.dat";
        QTest::newRow("save as, untitled image") << true << "";
        QTest::newRow("save of an untitled image") << false << "";
    }
    void failedSaveKeepsFileName()
    {
        QFETCH(bool, saveAs);
        QFETCH(QString, before);
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        // A folder stands where the file would go, so every attempt to write there fails.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("blocked.dat")));
        // An untitled image carries the name "Untitled".
        const QString name = before.isEmpty() ? QStringLiteral("Untitled") : dir.filePath(before);
        st().DataFileName = name;
        fillSomeChannels();
        prompts.files.enqueue(path("blocked.dat"));
        // Save of an untitled image asks for a name too, so both commands take blocked.dat from
        // the queue.
        QVERIFY(!(saveAs ? cmd.mnuFile_SaveAs_Click() : cmd.mnuFile_Save_Click()));
        QCOMPARE(st().DataFileName, name);
        // The view was fresh, so an empty caption means the command never set one.
        QVERIFY(view.caption.isEmpty());
        QVERIFY(MemDataChanged());
        const QString text = prompts.messages.value(0).text;
        // The native path, then CR LF; the test also needs some reason text after this head.
        const QString head = QStringLiteral("The file %1 was not saved.\r\n").arg(QDir::toNativeSeparators(path("blocked.dat")));
        QVERIFY2(text.startsWith(head) && text.size() > head.size(), qPrintable(text));
        QCOMPARE(prompts.messages[0].icon, platform::Icon::Exclamation);

        // The next Save goes to the file the image still has, or asks for one.
        prompts.files.enqueue(path("second.dat"));
        QVERIFY(cmd.mnuFile_Save_Click());
        // A named image goes to its own file without a dialog, so there is one dialog in all; an
        // untitled one asks again and takes second.dat.
        QCOMPARE(prompts.fileDialogs.size(), before.isEmpty() ? 2 : 1);
        QCOMPARE(st().DataFileName, before.isEmpty() ? path("second.dat") : name);
        QVERIFY(QFile::exists(st().DataFileName));
        // The caption follows whichever name the image now has.
        QCOMPARE(view.caption, BuildCaption());
    }

    // A write that fails late (a full disk) cancels the save: the old file stays whole, the
    // error names the file, and the image still counts as unsaved under its old name.
    void saveOntoFullDiskKeepsOldFile_data()
    {
        QTest::addColumn<bool>("w6");
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("Quarnel, save") << false << false;
        QTest::newRow("Quarnel, save as over a file") << false << true;
        QTest::newRow("W6, save") << true << false;
        QTest::newRow("W6, save as over a file") << true << true;
    }
    void saveOntoFullDiskKeepsOldFile()
    {
        QFETCH(bool, w6);
        QFETCH(bool, saveAs);
        // Each row chooses its profile, and the image and snapshot are then rebuilt for it.
        resetState(w6 ? w6Profile() : quarnelProfile());
        InitMemData();
        BackupMemData();
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        // A folder of its own, so the file list below sees only this test's files.
        QTemporaryDir here;
        const QString target = here.filePath(QStringLiteral("radio.dat"));
        // The old file holds the empty image, which differs from what is saved below.
        const QByteArray old = *encodeDataFile(st().MemData);
        QVERIFY(writeAll(target, old));
        // For Save As, the image's own name is a different file, which must never be created.
        const QString name = saveAs ? here.filePath(QStringLiteral("current.dat")) : target;
        st().DataFileName = name;

        // Every channel is filled so the encoding passes 2048 bytes; a limit at half the size then
        // fails the write part way through, not at open.
        fillAllChannels();
        const qint64 size = encodeDataFile(st().MemData)->size();
        QVERIFY2(size > 2048, qPrintable(QString::number(size)));
        if (saveAs)
            prompts.files.enqueue(target);
        bool saved = true;
        {
            // A 6000-byte encoding would get a 3000-byte cap. The block ends before the checks, so
            // the limit is already lifted when the file is read back and saved again.
            FileSizeLimit full(rlim_t(size / 2));
            QVERIFY(full.ok());
            saved = saveAs ? cmd.mnuFile_SaveAs_Click() : cmd.mnuFile_Save_Click();
        }
        // Old bytes intact, and radio.dat is the only file: no partial or extra file is left, and
        // current.dat was not made.
        QVERIFY(!saved);
        QCOMPARE(readAll(target), old);
        QCOMPARE(QDir(here.path()).entryList(QDir::Files), QStringList{"radio.dat"});
        QCOMPARE(prompts.messages.size(), 1);
        // The reason is strerror(EFBIG) in the local 8-bit encoding, after the native path and CR
        // LF.
        QCOMPARE(prompts.messages[0].text, QStringLiteral("The file %1 was not saved.\r\n%2")
                                               .arg(QDir::toNativeSeparators(target), QString::fromLocal8Bit(strerror(EFBIG))));
        QCOMPARE(prompts.messages[0].icon, platform::Icon::Exclamation);
        // The title is the product name of the profile in use.
        QCOMPARE(prompts.messages[0].title, st().profile->product);
        QCOMPARE(st().DataFileName, name);
        QVERIFY(view.caption.isEmpty());
        QVERIFY(MemDataChanged());

        // With room again the same command saves.
        if (saveAs)
            prompts.files.enqueue(target);
        // Save As takes its target from the queue again; with the limit gone, both commands
        // succeed.
        QVERIFY(saveAs ? cmd.mnuFile_SaveAs_Click() : cmd.mnuFile_Save_Click());
        // The file is decoded with the profile's own row count and must give back the image in
        // memory.
        QCOMPARE(decodeDataFile(readAll(target), st().profile->imageRows).value(), st().MemData);
        QVERIFY(!MemDataChanged());
    }

    // Both save dialogs add ".dat" to a name typed without an extension.
    void saveDialogsAddExtension()
    {
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        // Nothing is queued, and each command returns false after showing its dialog: first Save
        // of the untitled image, then Save As.
        QVERIFY(!cmd.mnuFile_Save_Click());
        st().DataFileName = path("a.dat");
        QVERIFY(!cmd.mnuFile_SaveAs_Click());
        QCOMPARE(prompts.fileDialogs.size(), 2);
        // Both dialogs carry "dat" as their default suffix.
        for (const auto& d : prompts.fileDialogs)
            QCOMPARE(d.defaultSuffix, QStringLiteral("dat"));
    }

    // Saving over a longer file leaves nothing of it; a failed save leaves the old file whole.
    void saveReplacesWholeFileAndFailsSafely()
    {
        RecordingView view;
        ScriptedPrompts prompts;
        FileCommands cmd(view);
        const QString target = path("keep.dat");
        // 100000 bytes, longer than any encoding of the image.
        QVERIFY(writeAll(target, QByteArray(100000, 'z')));
        st().DataFileName = target;
        QVERIFY(cmd.mnuFile_Save_Click());
        // The whole file is read, so any tail of the old 'z' bytes would be part of what is
        // decoded.
        QCOMPARE(decodeDataFile(readAll(target), 1024).value(), st().MemData);

        // A save that cannot write (here the target is a folder) shows why and changes nothing.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("blocked.dat")));
        st().DataFileName = path("blocked.dat");
        fillSomeChannels();
        // The earlier successful Save set a caption; clearing it lets the check below see that the
        // failed one sets none.
        view.caption.clear();
        QVERIFY(!cmd.mnuFile_Save_Click());
        // One message in all: the earlier successful Save showed none.
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages[0].title, QStringLiteral("Quarnel"));
        QVERIFY(!prompts.messages[0].text.isEmpty());
        QVERIFY(MemDataChanged());
        QVERIFY(view.caption.isEmpty());
    }
};

QUARNEL_TEST(TestFileCommands)
#include "tst_filecommands.moc"
