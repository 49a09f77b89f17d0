/*
 * Keeps numbered texts in one hash filled from JSON arrays of rows. load empties the hash first,
 * while add lays further rows over it, so a later text replaces an earlier one with the same id.
 * text looks an id up and warns on a miss.
 */
#include "platform/strings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {

bool StringTable::load(const QString& resourcePath)
{
    texts_.clear();
    return add(resourcePath);
}

bool StringTable::add(const QString& resourcePath)
{
    QFile f(resourcePath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isArray())
        return false;
    for (const QJsonValue& row : doc.array()) {
        const QJsonObject o = row.toObject();
        // A row without n gets id 0; for example, a row with n 5 and both texts fills ids 5 and
        // 1005.
        const int n = o.value(QStringLiteral("n")).toInt();
        if (o.contains(QStringLiteral("en")))
            texts_.insert(n, o.value(QStringLiteral("en")).toString());
        if (o.contains(QStringLiteral("zh")))
            texts_.insert(1000 + n, o.value(QStringLiteral("zh")).toString());
    }
    return true;
}

QString StringTable::text(int id) const
{
    const auto it = texts_.constFind(id);
    if (it == texts_.constEnd()) {
        qWarning("string id %d is missing", id);
        return QStringLiteral("#%1").arg(id);
    }
    return *it;
}

StringTable& stringTable()
{
    static StringTable table;
    return table;
}

}  // namespace platform
