/*
 * Keeps the help path and an optional URL opener in file-scope variables; showHelp checks that the
 * file exists, then hands its file URL to the opener or to QDesktopServices.
 */
#include "platform/help.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace platform {

namespace {
QString theHelpFile;
std::function<bool(const QUrl&)> theOpener;
}  // namespace

void setHelpFile(const QString& path)
{
    theHelpFile = path;
}

QString helpFile()
{
    return theHelpFile;
}

bool showHelp()
{
    if (theHelpFile.isEmpty() || !QFileInfo(theHelpFile).isFile())
        return false;
    const QUrl url = QUrl::fromLocalFile(theHelpFile);
    return theOpener ? theOpener(url) : QDesktopServices::openUrl(url);
}

void setUrlOpener(std::function<bool(const QUrl&)> opener)
{
    theOpener = std::move(opener);
}

}  // namespace platform
