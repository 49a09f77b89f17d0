#include "image/filecommands.h"

#include "image/areas.h"
#include "image/datafile.h"
#include "image/state.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace platform;

namespace {

const QString filter = QStringLiteral("Vantor Data Files (*.dat)|*.dat");
const QString untitled = QStringLiteral("Untitled");
constexpr qint64 maxFileSize = 1 << 20;

// A flush that wrote part of the bytes fails without a reason; the next one, which can write
// none, fails with it ("No space left on device").
bool flushed(QFileDevice& file)
{
    if (file.flush())
        return true;
    file.flush();
    return false;
}

}  // namespace

QString BuildCaption()
{
    const QString& name = st().DataFileName;
    const QString shown = name == untitled ? untitled : name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    return st().profile->product + QStringLiteral(" [File Name: ") + shown + QLatin1Char(']')
           + st().profile->version;
}

bool FileCommands::mnuFile_New_Click()
{
    view_.commitPendingEdit();
    return NewFile();
}

void FileCommands::mnuFile_Open_Click()
{
    view_.commitPendingEdit();
    OpenFile();
}

bool FileCommands::mnuFile_Save_Click()
{
    return saveCommand() == Saved::Yes;
}

FileCommands::Saved FileCommands::saveCommand()
{
    view_.focusMainWindow();
    view_.commitPendingEdit();
    view_.saveChannelNames();
    QString target = st().DataFileName;
    if (target == untitled) {
        const auto chosen = askFileName(QStringLiteral("Untitled.dat"));
        if (!chosen)
            return Saved::Cancelled;
        target = *chosen;
    }
    return saveTo(target) ? Saved::Yes : Saved::Failed;
}

bool FileCommands::mnuFile_SaveAs_Click()
{
    view_.commitPendingEdit();
    view_.saveChannelNames();
    const auto chosen = askFileName(st().DataFileName);
    return chosen && saveTo(*chosen);
}

std::optional<QString> FileCommands::askFileName(const QString& proposed)
{
    FileDialog d;
    d.save = true;
    d.fileName = proposed;
    d.filter = filter;
    // A name typed without one gets ".dat", or the program's own Open would not list the file.
    d.defaultSuffix = QStringLiteral("dat");
    d.confirmOverwrite = true;
    return prompts().file(d);
}

bool FileCommands::NewFile()
{
    if (msgBox(Txt(T::ALLDataWillBeCleared), Buttons::OkCancel, Icon::Exclamation, QStringLiteral("alert"), 1) != Answer::Ok)
        return false;
    InitMemData();
    BackupMemData();
    if (st().profile->newSetsCurrentCell) {
        for (int area = 0; area < areaCount(); ++area)
            areaRow(area) = areaCol(area) = 1;
    }
    view_.clearChannelGrids();
    view_.refreshPanel();
    st().DataFileName = untitled;
    view_.setCaption(BuildCaption());
    view_.setPasteEnabled(false);
    return true;
}

void FileCommands::OpenFile()
{
    if (MemDataChanged()) {
        const Answer a = msgBox(Txt(T::FileHasBeenModifiedSaveItNow), Buttons::YesNoCancel, Icon::Exclamation, st().profile->product);
        if (a == Answer::Cancel)
            return;
        // A save that failed has told the user why; opening now would drop the edits it kept.
        if (a == Answer::Yes && saveCommand() == Saved::Failed)
            return;
    }
    FileDialog d;
    d.filter = filter;
    d.mustExist = true;
    const auto chosen = prompts().file(d);
    if (chosen)
        openPath(*chosen);
}

bool FileCommands::openPath(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Read one byte past the cap so an oversized file is refused, not truncated.
    const QByteArray stored = f.read(maxFileSize + 1);
    if (stored.isEmpty())
        return false;
    const auto image = decodeDataFile(stored, st().profile->imageRows);
    if (!image) {
        msgBox(Txt(T::IncorrectFileType), Buttons::Ok, Icon::Critical, QStringLiteral("Error"));
        return false;
    }
    st().MemData = *image;
    ReadFreqLimits();
    view_.refreshChannels();
    BackupMemData();
    st().DataFileName = path;
    view_.setCaption(BuildCaption());
    view_.setPasteEnabled(false);
    return true;
}

bool FileCommands::SaveFile()
{
    return saveTo(st().DataFileName);
}

bool FileCommands::saveTo(const QString& path)
{
    const auto stored = encodeDataFile(st().MemData);
    QString error;
    if (!stored) {
        error = QStringLiteral("Overflow");
    } else {
        // Written beside the old file and renamed over it, so a failed save leaves it whole.
        // A write that fits the buffer reports success, and commit() renames the file into place
        // even when its last flush failed (a full disk): the flush is checked first.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(*stored) != stored->size() || !flushed(out)
            || !out.commit())
            error = out.errorString();
    }
    if (!error.isEmpty()) {
        // The reason alone ("Permission denied") would not say which file or what became of it.
        msgBox(Txt(T::TheFileWasNotSaved).arg(QDir::toNativeSeparators(path)) + QStringLiteral("\r\n") + error, Buttons::Ok,
               Icon::Exclamation, st().profile->product);
        return false;
    }
    st().DataFileName = path;
    view_.setCaption(BuildCaption());
    BackupMemData();
    return true;
}
