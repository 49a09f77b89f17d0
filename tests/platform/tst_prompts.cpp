// The real dialogs behind the prompts, driven as a user would.

#include "platform/dialogprompts.h"
#include "platform/prompts.h"
#include "platform/qttexts.h"
#include "tests/support/modal.h"
#include "tests/support/testmain.h"

#include <QDialogButtonBox>
#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QStyle>
#include <QTest>
#include <QTreeView>

using namespace platform;

class TestPrompts : public QObject {
    Q_OBJECT

private slots:
    // A box meant to have no title shows none: an empty one would show the program's name.
    void emptyTitleStaysEmpty_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << "";
        QTest::newRow("own title") << "Error";
    }
    void emptyTitleStaysEmpty()
    {
        QFETCH(QString, title);
        QCoreApplication::setApplicationName(QStringLiteral("Quarnel"));
        QString shown;
        testsupport::onNextModal([&](QWidget* modal) {
            shown = modal->windowTitle();
            modal->close();
        });
        msgBox(QStringLiteral("COM7: /dev/ttyUSB9 not found"), Buttons::Ok, Icon::Exclamation, title);
        if (title.isEmpty())
            QVERIFY(!shown.isEmpty() && shown.trimmed().isEmpty());
        else
            QCOMPARE(shown, title);
    }

    // The message boxes' buttons and the file dialogs speak the program's language.
    void qtTextsFollowLanguage()
    {
        const auto buttonTexts = [] {
            QMessageBox box;
            QStringList texts;
            for (auto b : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No, QMessageBox::Retry})
                texts << box.addButton(b)->text();
            QFileDialog dialog;
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            return texts << (buttons ? buttons->button(QDialogButtonBox::Save)->text() : QString());
        };
        const QStringList english = buttonTexts();
        QVERIFY(useQtTexts(true));
        const QStringList chinese = buttonTexts();
        QVERIFY(useQtTexts(false));
        QCOMPARE(buttonTexts(), english);
        QCOMPARE(english, QStringList({"OK", "Cancel", "&Yes", "&No", "Retry", "&Save"}));
        QCOMPARE(chinese, QStringList({"确定", "取消", "是(&Y)", "否(&N)", "重试", "保存(&S)"}));
    }

    // A name typed without an extension in a save dialog gets the one asked for.
    void saveDialogAddsSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no extension") << "mine" << "mine.dat";
        QTest::newRow("extension typed") << "mine.dat" << "mine.dat";
        QTest::newRow("another extension") << "mine.bak" << "mine.bak";
    }
    void saveDialogAddsSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        FileDialog d;
        d.save = true;
        d.fileName = dir.filePath(QStringLiteral("Untitled.dat"));
        d.filter = QStringLiteral("Vantor Data Files (*.dat)|*.dat");
        d.defaultSuffix = QStringLiteral("dat");
        d.confirmOverwrite = true;
        testsupport::onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        const auto answer = prompts().file(d);
        QVERIFY(answer);
        QCOMPARE(*answer, dir.filePath(chosen));
    }

    // The dialogs never read a file to show it: a read of some system files never returns.
    void fileDialogsTellTypesByName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.dat"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("89504E470D0A1A0A0000000D49484452"));
        f.close();
        const QFileInfo info(path);
        const QMimeDatabase db;
        QCOMPARE(db.mimeTypeForFile(info).name(), QStringLiteral("image/png"));

        FileDialog d;
        d.fileName = path;
        QString type;
        testsupport::onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog && dialog->iconProvider());
            type = dialog->iconProvider()->type(info);
            dialog->reject();
        });
        QVERIFY(!prompts().file(d));
        QVERIFY(!type.isEmpty());
        QVERIFY(type != db.mimeTypeForName(QStringLiteral("image/png")).comment());
    }

    // A data file and a folder show their size and date whole and no Type column ("unknown"
    // and an untranslated "Folder"); Qt's next file dialog, which reads the layout Qt keeps for
    // every program, still has all its columns.
    void fileDialogColumns()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFile f(dir.filePath(QStringLiteral("Channels.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(20000, '\xFF'));
        f.close();
        FileDialog d;
        d.fileName = f.fileName();
        d.filter = QStringLiteral("Vantor Data Files (*.dat)|*.dat");
        // What the list shows, gathered before the dialog closes whatever it finds.
        bool listed = false;
        QList<bool> hidden;
        QStringList clipped;
        testsupport::onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* list = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
            if (list) {
                dialog->setViewMode(QFileDialog::Detail);
                listed = QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) == 2; });
                QHeaderView* h = list->header();
                for (int c = 0; c < 4; ++c)
                    hidden << h->isSectionHidden(c);
                // A cell's text has the item view's margin on either side.
                const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
                const auto clippedTexts = [&] {
                    QStringList texts;
                    for (int c : {1, 3}) {
                        if (h->sectionSize(c) < h->sectionSizeHint(c))
                            texts << h->model()->headerData(c, Qt::Horizontal).toString();
                        for (int r = 0; r < 2; ++r) {
                            const QString text = list->model()->index(r, c, list->rootIndex()).data().toString();
                            if (h->sectionSize(c) < list->fontMetrics().horizontalAdvance(text) + 2 * margin)
                                texts << text;
                        }
                    }
                    return texts;
                };
                // Columns settle after the dialog shows; what is still clipped is checked below.
                (void)QTest::qWaitFor([&] { return clippedTexts().isEmpty(); }, 1000);
                clipped = clippedTexts();
            }
            modal->close();
        });
        QVERIFY(!prompts().file(d));
        QVERIFY(listed);
        QCOMPARE(hidden, (QList<bool>{false, false, true, false}));
        QCOMPARE(clipped, QStringList());
        QFileDialog next;
        auto* list = next.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(list);
        QVERIFY(!list->header()->isSectionHidden(2));
    }
};

QUARNEL_TEST(TestPrompts)
#include "tst_prompts.moc"
