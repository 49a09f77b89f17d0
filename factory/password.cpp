/*
 * Checks a typed password against a stored PBKDF2-HMAC-SHA256 hash. passwordMatches picks the
 * program setting or, while it is absent, the default text, and hands it to matchesStored.
 * matchesStored parses it with parseStoredPassword, derives a key as long as the stored one from
 * the entry's UTF-8 bytes and the salt, and compares every byte with sameBytes. A malformed text,
 * an empty entry or a count out of range each ends as a mismatch, never as an error.
 */
#include "factory/password.h"

#include "image/programsettings.h"

#include <QMessageAuthenticationCode>
#include <QStringList>
#include <QtEndian>

namespace factory {

namespace {

// Beyond this a check would freeze the window for minutes: such a value is taken as unreadable.
constexpr int MostRounds = 10'000'000;
// Accepted stored-key lengths in bytes. One SHA-256 block is 32 bytes, so the longest key takes
// two blocks.
constexpr int ShortestKey = 16;
constexpr int LongestKey = 64;

std::optional<QByteArray> base64(const QString& text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty text decodes without error but is still refused, so an empty salt or key never
    // parses.
    if (!decoded || text.isEmpty())
        return std::nullopt;
    return *decoded;
}

// Compares every byte whatever the first difference, so the time taken tells nothing.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= unsigned(uint8_t(a[i]) ^ uint8_t(b[i]));
    return diff == 0;
}

}  // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int count, int length)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray out;
    // Blocks are numbered from 1 and written big-endian after the salt. A 32-byte length takes one
    // block; 40 takes two, 64 bytes, cut to 40 at the end.
    for (quint32 block = 1; out.size() < length; ++block) {
        char index[4];
        qToBigEndian(block, index);
        // reset() clears the data but keeps the password as the HMAC key.
        mac.reset();
        mac.addData(salt);
        mac.addData(index, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        // Block t is U1 ^ U2 ^ … ^ Ucount. With count 1 this loop does not run and t is U1.
        for (int round = 1; round < count; ++round) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype i = 0; i < t.size(); ++i)
                t[i] = char(t[i] ^ u[i]);
        }
        out += t;
    }
    return out.left(length);
}

std::optional<StoredPassword> parseStoredPassword(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('$'));
    // The text must have exactly four '$'-separated parts and name this scheme, for example
    // "pbkdf2-sha256$1000$<salt>$<key>".
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return std::nullopt;
    bool ok = false;
    const int count = parts[1].toInt(&ok);
    const auto salt = base64(parts[2]);
    const auto key = base64(parts[3]);
    // A count that is not a number, is below 1 or is above MostRounds is refused, as are a salt or
    // key that is not base64 and a key outside 16..64 bytes.
    if (!ok || count < 1 || count > MostRounds || !salt || !key || key->size() < ShortestKey
        || key->size() > LongestKey)
        return std::nullopt;
    return StoredPassword{count, *salt, *key};
}

bool matchesStored(const QString& entry, const QString& stored)
{
    if (entry.isEmpty())
        return false;
    const auto p = parseStoredPassword(stored);
    if (!p)
        return false;
    // The stored key's length sets how many bytes are derived, so keys of different lengths
    // compare correctly.
    return sameBytes(pbkdf2Sha256(entry.toUtf8(), p->salt, p->count, int(p->key.size())), p->key);
}

bool passwordMatches(const QString& entry, const QString& settingKey, const QString& defaultHash)
{
    if (entry.isEmpty())
        return false;
    const QSettings settings = programSettings();
    if (!settings.contains(settingKey))
        return matchesStored(entry, defaultHash);
    // A list (a value with commas) or any other type is no stored password.
    const QVariant value = settings.value(settingKey);
    if (value.typeId() != QMetaType::QString)
        return false;
    return matchesStored(entry, value.toString());
}

}  // namespace factory
