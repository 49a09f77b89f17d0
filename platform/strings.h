#pragma once
// A program's numbered string table, loaded from a UTF-8 JSON resource of rows
// {"n": N, "en": "...", "zh": "..."}: English is id N, Chinese id 1000 + N.

#include <QHash>
#include <QString>

namespace platform {

class StringTable {
public:
    bool load(const QString& resourcePath);
    // Rows of another table over those loaded: where it has a text, that text wins.
    bool add(const QString& resourcePath);
    bool has(int id) const { return texts_.contains(id); }
    // A missing id is a programming error; it shows as "#id" rather than crashing the window.
    QString text(int id) const;
    QList<int> ids() const { return texts_.keys(); }

private:
    QHash<int, QString> texts_;
};

// The table of the program that runs.
StringTable& stringTable();

}  // namespace platform
