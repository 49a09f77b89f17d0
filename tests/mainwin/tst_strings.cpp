// The string table holds every text the program asks for, in both languages.

#include "image/state.h"
#include "mainwin/frmmain.h"
#include "mainwin/mainwindowaccess.h"
#include "platform/strings.h"
#include "strings/textidnames.h"
#include "tests/mainwin/mainfixture.h"
#include "tests/support/testmain.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QStringList missingIds;

void catchMissing(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtWarningMsg && msg.startsWith(QLatin1String("string id")))
        missingIds << msg;
}

// Every text the sources name (T::CompletionPercentage), and every N they still give as a
// number: in Txt(N), in the {control, N} rows and in the text ids a profile sets
// ("t.percent = 1287;", "q.readTip = 1066;"). A name no table gives lands in `unknown`.
QSet<int> idsInSources(const QStringList& folders, QStringList& unknown)
{
    QHash<QString, int> byName;
    for (const auto& [name, id] : T::names)
        byName.insert(QString::fromLatin1(name), id);
    const QRegularExpression named(QStringLiteral(R"(\bT::([A-Z]\w*))"));
    QSet<int> ids;
    const QRegularExpression txt(QStringLiteral(R"(Txt\((\d{4})(?:\s*\+\s*i)?\))"));
    // Two-element rows of a table: a control or key, then its text number.
    const QRegularExpression row(QStringLiteral(R"(\{\s*[^{}\n,\d\s][^{}\n,]*,\s*(1[0-5]\d\d)\})"));
    // A profile's link texts and toolbar tips.
    const QRegularExpression setting(QStringLiteral(R"(\b(?:t\.\w+|\w\.\w*Tip)\s*=\s*(1\d\d\d);)"));
    for (const QString& folder : folders) {
        QDirIterator it(QStringLiteral(QUARNEL_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString src = QString::fromUtf8(f.readAll());
            for (auto m = named.globalMatch(src); m.hasNext();) {
                const QString name = m.next().captured(1);
                if (byName.contains(name))
                    ids << byName.value(name);
                else
                    unknown << name;
            }
            for (const auto& re : {txt, row, setting}) {
                auto m = re.globalMatch(src);
                while (m.hasNext())
                    ids << m.next().captured(1).toInt();
            }
        }
    }
    return ids;
}

}  // namespace

class TestStrings : public QObject {
    Q_OBJECT

private slots:
    void init() { freshStart(); }

    // The shared code's texts are in both programs' tables, the second program's own in its
    // table: the first program's with its own texts over it.
    void everyIdInSourcesExistsInBothLanguages_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("overlay");
        const QStringList shared = {"image", "link", "mainwin", "features", "factory", "model1"};
        QTest::newRow("first program") << shared << QString();
        QTest::newRow("second program") << (shared + QStringList{"model2"}) << QStringLiteral(":/w6/strings.json");
    }
    void everyIdInSourcesExistsInBothLanguages()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, overlay);
        QStringList unknown;
        const QSet<int> ids = idsInSources(folders, unknown);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));
        QVERIFY(ids.size() > 60);
        for (int n : {1313, 1002, 1062, 1355, 1201, 1287, 1066})
            QVERIFY2(ids.contains(n), qPrintable(QString::number(n)));
        platform::StringTable table;
        QVERIFY(table.load(QStringLiteral(":/quarnel/strings.json")));
        if (!overlay.isEmpty()) {
            QVERIFY(table.add(overlay));
            for (int n : {1600, 1601, 1526})
                QVERIFY2(ids.contains(n), qPrintable(QString::number(n)));
        }
        for (int n : ids) {
            QVERIFY2(table.has(n), qPrintable(QStringLiteral("English %1").arg(n)));
            QVERIFY2(table.has(1000 + n), qPrintable(QStringLiteral("Chinese %1").arg(n)));
            QVERIFY2(!table.text(n).isEmpty() && !table.text(1000 + n).isEmpty(), qPrintable(QString::number(n)));
        }
    }

    // The window asks for no id the table lacks, in any language or signalling mode, with a
    // channel that uses every decoded text.
    void windowAsksForNoMissingId()
    {
        missingIds.clear();
        const auto previous = qInstallMessageHandler(catchMissing);
        {
            MainWindow w;
            putChannel(1, 146.52, QStringLiteral("ALL"));
            ChannelRecord r = channelRecord(1);
            r.setBusyLock(1);
            r.setPttId(3);
            r.setOption(2);
            r.setVox(true);
            r.setNarrow(true);
            for (uint8_t lang : {0, 1}) {
                for (char mode : {'0', '1', '2'}) {
                    st().SignalMode = mode;
                    lang ? ui(w).mnuSet_LanC->trigger() : ui(w).mnuSet_LanE->trigger();
                }
            }
        }
        qInstallMessageHandler(previous);
        QCOMPARE(missingIds, QStringList());
    }

    void tableRules()
    {
        const platform::StringTable& t = platform::stringTable();
        QCOMPARE(t.text(2319), t.text(2322));
        QCOMPARE(t.text(1319), t.text(1322));
        QVERIFY(t.text(1291).endsWith(QLatin1Char('\t')) && !t.text(2291).endsWith(QLatin1Char('\t')));
        QVERIFY(t.text(1384).endsWith(QLatin1Char('\t')) && !t.text(2384).endsWith(QLatin1Char('\t')));
        QVERIFY(t.text(2388).endsWith(QLatin1Char('\t')) && !t.text(1388).endsWith(QLatin1Char('\t')));
        for (int n : {1069, 1176, 1177, 1178, 1407})
            QVERIFY(!t.has(n) && !t.has(1000 + n));
        // Every English text has its Chinese text and the other way round.
        for (int id : t.ids())
            QVERIFY2(t.has(id < 2000 ? id + 1000 : id - 1000), qPrintable(QString::number(id)));
    }
};

QUARNEL_TEST(TestStrings)
#include "tst_strings.moc"
