#pragma once
// The factory passwords: a setting holds a salted, slow hash of the password, never the
// password itself, as "pbkdf2-sha256$<count>$<salt>$<key>" with salt and key in base64. The
// program only reads it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace factory {

// PBKDF2 with HMAC-SHA256: `length` bytes derived from password and salt in `count` rounds.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int count, int length);

struct StoredPassword {
    int count = 0;
    QByteArray salt;
    QByteArray key;
};
// nullopt for a text that is not a stored password this program can check.
std::optional<StoredPassword> parseStoredPassword(const QString& text);

// Whether `entry` is the password that `stored` holds: exact and case-sensitive. An empty entry
// and an unreadable `stored` are never a match.
bool matchesStored(const QString& entry, const QString& stored);

// Whether `entry` opens what the program's setting `settingKey` guards; while the setting is
// absent, `defaultHash` holds. A setting that is present but unreadable opens nothing.
bool passwordMatches(const QString& entry, const QString& settingKey, const QString& defaultHash);

}  // namespace factory
