#pragma once
// The program's help file: F1 opens it with the desktop's viewer when it is there.

#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// The file F1 opens; set at start-up.
void setHelpFile(const QString& path);
QString helpFile();

// Opens the help file; nothing happens when it does not exist. True when it was handed to
// the viewer.
bool showHelp();

// Tests replace the desktop's viewer; nullptr restores it.
void setUrlOpener(std::function<bool(const QUrl&)> opener);

}  // namespace platform
