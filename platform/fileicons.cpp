#include "platform/fileicons.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>

namespace platform {

namespace {

// Qt's own provider reads the start of each file listed to tell its type; a read of a file
// such as /proc/kmsg never returns, and the program would hang with its edits.
class IconsByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir())
            return icon(Folder);
        const QString name = mimeOf(info).iconName();
        return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : icon(File);
    }

    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        const QMimeType mime = mimeOf(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    static QMimeType mimeOf(const QFileInfo& info)
    {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

}  // namespace

QAbstractFileIconProvider* fileIconsByName()
{
    static IconsByName provider;
    return &provider;
}

}  // namespace platform
