// The factory password: PBKDF2, the stored form, and the check against the setting or its
// default.

#include "factory/password.h"
#include "image/state.h"
#include "model1/quarnelprofile.h"
#include "tests/factory/factoryfixture.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <unistd.h>

using factory::matchesStored;
using factory::passwordMatches;
using factory::pbkdf2Sha256;

namespace {

// The entry accepted when no LoginPassword setting is present.
const QString defaultPassword = QStringLiteral("738514");

// The settings scope uses the profile's product as the application name, which is where the
// password check is expected to find LoginPassword.
QSettings settings()
{
    return QSettings(QStringLiteral("Norvane"), st().profile->product);
}

// Checks an entry the same way the login does: against the setting named by the profile's key,
// falling back to the profile's default hash.
bool opens(const QString& entry)
{
    const PasswordSetting& s = st().profile->factory.login;
    return passwordMatches(entry, s.key, s.defaultHash);
}

}  // namespace

class TestPassword : public QObject {
    Q_OBJECT

private slots:
    // Resets the state to the quarnel profile and clears the settings; sync pushes the removal to
    // disk so a LoginPassword stored by an earlier test is gone.
    void init()
    {
        resetState(quarnelProfile());
        QSettings s = settings();
        s.clear();
        s.sync();
    }

    // Each row gives a password, a salt, an iteration count and the expected 64-byte derived key.
    void pbkdf2MatchesPublishedVectors_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("one round") << QByteArray("passwd") << QByteArray("salt") << 1
                                   << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                                          "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("80000 rounds") << QByteArray("Password") << QByteArray("NaCl") << 80000
                                      << QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                                                             "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    }
    void pbkdf2MatchesPublishedVectors()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, count);
        QFETCH(QByteArray, key);
        QCOMPARE(pbkdf2Sha256(password, salt, count, 64).toHex(), key.toHex());
        // A 20-byte request must equal the first 20 bytes of the 64-byte result, since PBKDF2
        // output is its blocks joined in order and then cut to length.
        QCOMPARE(pbkdf2Sha256(password, salt, count, 20).toHex(), key.left(20).toHex());
    }

    // Without the setting the default opens, exactly.
    void defaultWithoutSetting_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the default") << defaultPassword << true;
        // These rows show the match is exact: empty, a prefix, an extension and a trailing blank
        // are all refused.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("one short") << "73851" << false;
        QTest::newRow("one more") << "7385140" << false;
        QTest::newRow("other digits") << "123456" << false;
        QTest::newRow("with a blank") << "738514 " << false;
    }
    void defaultWithoutSetting()
    {
        QFETCH(QString, entry);
        QFETCH(bool, opens);
        // Guards that init really removed the setting, so only the default can be in play.
        QVERIFY(!settings().contains(QStringLiteral("LoginPassword")));
        QCOMPARE(::opens(entry), opens);
    }

    // The setting replaces the default; letters count in their case.
    void settingReplacesDefault_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("opens");
        QTest::newRow("as set") << "Qx7Rt" << true;
        QTest::newRow("lower case") << "qx7rt" << false;
        QTest::newRow("upper case") << "QX7RT" << false;
        QTest::newRow("the default") << defaultPassword << false;
        QTest::newRow("empty") << "" << false;
    }
    void settingReplacesDefault()
    {
        QFETCH(QString, entry);
        QFETCH(bool, opens);
        // storedPassword turns Qx7Rt into the stored form; from then on the default no longer
        // opens.
        settings().setValue(QStringLiteral("LoginPassword"), storedPassword(QStringLiteral("Qx7Rt")));
        QCOMPARE(::opens(entry), opens);
    }

    // A setting that is there but cannot be read opens nothing, not even the default or the
    // setting's own text.
    void unreadableSettingOpensNothing_data()
    {
        QTest::addColumn<QVariant>("value");
        // The good value splits at '$' into four fields (scheme, count, salt and key), and each
        // row below breaks one of them.
        const QString good = storedPassword(QStringLiteral("111111"));
        const QStringList parts = good.split(QLatin1Char('$'));
        QTest::newRow("the password in clear") << QVariant(defaultPassword);
        QTest::newRow("empty") << QVariant(QString());
        QTest::newRow("other scheme") << QVariant(QString(good).replace("sha256", "sha1"));
        QTest::newRow("no count") << QVariant(QStringList{parts[0], "", parts[2], parts[3]}.join('$'));
        QTest::newRow("count 0") << QVariant(QStringList{parts[0], "0", parts[2], parts[3]}.join('$'));
        // A count this large is refused outright rather than run.
        QTest::newRow("count far too big") << QVariant(QStringList{parts[0], "2000000000", parts[2], parts[3]}.join('$'));
        QTest::newRow("salt not base64") << QVariant(QStringList{parts[0], parts[1], "*!", parts[3]}.join('$'));
        // A key this short cannot be a full SHA-256 result, so the value is unreadable.
        QTest::newRow("key too short") << QVariant(QStringList{parts[0], parts[1], parts[2], "AAAA"}.join('$'));
        QTest::newRow("a part missing") << QVariant(QStringList{parts[0], parts[1], parts[3]}.join('$'));
        QTest::newRow("a list") << QVariant(QStringList{good, good});
        QTest::newRow("a number") << QVariant(738514);
    }
    void unreadableSettingOpensNothing()
    {
        QFETCH(QVariant, value);
        settings().setValue(QStringLiteral("LoginPassword"), value);
        // Three entries are tried: the default, the password behind the good value, and the
        // value's own text, so neither the fallback nor a clear-text setting opens.
        for (const QString& entry : {defaultPassword, QStringLiteral("111111"), value.toString()})
            QVERIFY2(!opens(entry), qPrintable(entry));
    }

    void storedFormIsRead()
    {
        // With the count and salt given, parsing returns them unchanged and a 32-byte key, the
        // SHA-256 output length, and the same password then matches.
        const auto p = factory::parseStoredPassword(storedPassword(QStringLiteral("1"), 1234, "salt-bytes"));
        QVERIFY(p);
        QCOMPARE(p->count, 1234);
        QCOMPARE(p->salt, QByteArray("salt-bytes"));
        QCOMPARE(p->key.size(), 32);
        QVERIFY(matchesStored(QStringLiteral("1"), storedPassword(QStringLiteral("1"), 1234, "salt-bytes")));
    }

    // What the README tells a user to run makes a value that, written into the settings file,
    // opens the window.
    void readmeRecipeMakesAWorkingSetting()
    {
        // The test is skipped when python3 is not on the PATH.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("no python3");
        QFile readme(QStringLiteral(QUARNEL_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        QString recipe;
        // The last line that starts with python3 -c and calls pbkdf2_hmac becomes the recipe.
        for (const QString& line : QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(QLatin1String("python3 -c")) && line.contains(QLatin1String("pbkdf2_hmac")))
                recipe = line.trimmed();
        QVERIFY2(!recipe.isEmpty(), "no recipe in the README");

        QProcess p;
        // Without a terminal the recipe reads the password from its input.
        p.setChildProcessModifier([] { ::setsid(); });
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), recipe});
        QVERIFY(p.waitForStarted());
        // The password is sent with a newline, and closing the channel ends the input so the
        // recipe does not wait for more.
        p.write("Sec9rt\n");
        p.closeWriteChannel();
        // Thirty seconds leaves room for a slow hash.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString value = QString::fromLatin1(p.readAllStandardOutput()).trimmed();
        QVERIFY2(value.startsWith(QLatin1String("pbkdf2-sha256$")), qPrintable(value));

        // Written by hand, as the README says, not through QSettings.
        const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Norvane");
        QVERIFY(QDir().mkpath(dir));
        QFile conf(dir + QStringLiteral("/Quarnel.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The [General] section is where QSettings keeps top-level keys in an ini file; Language
        // is written again because Truncate emptied the file.
        conf.write("[General]\nLanguage=0\nLoginPassword=" + value.toLatin1() + "\n");
        conf.close();

        // The password from the recipe opens, a change of case does not, and the default is shut
        // out now that a setting exists.
        QVERIFY(opens(QStringLiteral("Sec9rt")));
        QVERIFY(!opens(QStringLiteral("sec9rt")));
        QVERIFY(!opens(defaultPassword));
    }
};

QUARNEL_TEST(TestPassword)
#include "tst_password.moc"
