// The editing kit: filters that hold for pasted text too, keys, focus commits, combo selection.

#include "platform/editkit.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace platform;

class TestEditKit : public QObject {
    Q_OBJECT

private slots:
    void filter_data()
    {
        QTest::addColumn<int>("kind");  // 0 frequency, 1 name (upper-cased), 2 digits
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        QTest::newRow("freq keeps digits and points") << 0 << "146.52,0" << "146.52,0";
        QTest::newRow("freq drops letters") << 0 << "14a6.5 x" << "146.5";
        QTest::newRow("freq cap 9") << 0 << "1234567890123" << "123456789";
        QTest::newRow("name upper-cases") << 1 << "home" << "HOME";
        QTest::newRow("name drops tilde and braces") << 1 << "a~b{c" << "ABC";
        QTest::newRow("name drops control and tab") << 1 << "A\tB\nC" << "ABC";
        QTest::newRow("name cap 7") << 1 << "ABCDEFGHIJ" << "ABCDEFG";
        QTest::newRow("name drops wide chars") << 1 << "中A" << "A";
        QTest::newRow("digits") << 2 << "12a3-4" << "1234";
    }
    void filter()
    {
        QFETCH(int, kind);
        QFETCH(QString, input);
        QFETCH(QString, result);
        QLineEdit edit;
        if (kind == 0)
            filterLineEdit(&edit, isFreqChar, false, 9);
        else if (kind == 1)
            filterLineEdit(&edit, isNameChar, true, 7);
        else
            filterLineEdit(&edit, isDigitChar, false, 10);
        // Pasted text goes through the same rule as typed text.
        QGuiApplication::clipboard()->setText(input);
        edit.paste();
        QCOMPARE(edit.text(), result);
        edit.clear();
        edit.insert(input);
        QCOMPARE(edit.text(), result);
        // QTest can type printable ASCII only.
        if (std::any_of(input.begin(), input.end(), [](QChar c) { return c.unicode() < 32 || c.unicode() > 126; }))
            return;
        edit.clear();
        QTest::keyClicks(&edit, input);
        QCOMPARE(edit.text(), result);
    }

    void keys()
    {
        QMainWindow w;
        QLineEdit* edit = new QLineEdit(&w);
        w.setCentralWidget(edit);
        int shortcutFired = 0;
        QAction* copyShortcut = new QAction(&w);
        copyShortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
        QAction* saveShortcut = new QAction(&w);
        saveShortcut->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        w.addAction(copyShortcut);
        w.addAction(saveShortcut);
        connect(copyShortcut, &QAction::triggered, [&] { ++shortcutFired; });
        connect(saveShortcut, &QAction::triggered, [&] { shortcutFired += 10; });
        QString log;
        handleEditKeys(edit, {[&] { log += 'E'; return true; }, [&] { log += 'X'; return true; },
                              QStringLiteral("CDV"), [&](char c) { log += c; }});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QTest::keyClick(edit, Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(log, QStringLiteral("EEXCV"));
        QCOMPARE(edit->text(), QStringLiteral("a"));
        QCOMPARE(shortcutFired, 0);
        // Keys it does not claim still reach the window's shortcuts.
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(shortcutFired, 10);
    }

    // Ctrl+letters the editor would use for its own editing go to the window instead.
    void ctrlKeysReachTheWindow()
    {
        QMainWindow w;
        auto* edit = new QLineEdit(QStringLiteral("446.00000"), &w);
        w.setCentralWidget(edit);
        int exits = 0;
        auto* exit = new QAction(&w);
        exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        w.addAction(exit);
        connect(exit, &QAction::triggered, [&] { ++exits; });
        ctrlKeysToWindow(edit, QStringLiteral("V"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);  // the window's shortcut
        QCOMPARE(exits, 1);
        QCOMPARE(edit->text(), QStringLiteral("446.00000"));
        edit->setCursorPosition(0);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // no shortcut: the key dies
        QVERIFY(!edit->hasSelectedText());
        QGuiApplication::clipboard()->setText(QStringLiteral("1"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // kept for the editor
        QCOMPARE(edit->text(), QStringLiteral("1446.00000"));
    }

    void focusLoss()
    {
        QWidget w;
        auto* layout = new QVBoxLayout(&w);
        auto* edit = new QLineEdit(&w);
        auto* other = new QLineEdit(&w);
        layout->addWidget(edit);
        layout->addWidget(other);
        int commits = 0;
        commitOnFocusLoss(edit, [&] {
            ++commits;
            other->setFocus();  // a commit that moves the focus itself must not recurse
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());

        // A popup menu takes the focus for a moment: no commit.
        QMenu menu;
        menu.addAction(QStringLiteral("x"));
        QTimer::singleShot(50, &menu, &QMenu::close);
        menu.exec(edit->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(commits, 0);

        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(commits, 1);
        QVERIFY(other->hasFocus());
    }

    void selectInCodeRunsHandler()
    {
        QComboBox combo;
        combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
        int handled = 0;
        int signalled = 0;
        connect(&combo, &QComboBox::currentIndexChanged, [&] { ++signalled; });
        combo.setCurrentIndex(1);
        signalled = 0;
        selectInCode(&combo, 1, [&] { ++handled; });  // same index: Qt itself would stay silent
        selectInCode(&combo, -1, [&] { ++handled; });
        QCOMPARE(handled, 2);
        QCOMPARE(signalled, 0);
        QCOMPARE(combo.currentIndex(), -1);
    }

    void placeOverCellCoversTheCell()
    {
        QWidget host;
        auto* table = new QTableWidget(5, 3, &host);
        table->setGeometry(10, 20, 300, 200);
        auto* editor = new QLineEdit(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        placeOverCell(editor, table, 2, 1, 0.99);
        const QRect cell = table->visualRect(table->model()->index(2, 1));
        const QPoint cellTopLeft = table->viewport()->mapTo(&host, cell.topLeft());
        QCOMPARE(editor->pos(), cellTopLeft);
        QCOMPARE(editor->height(), cell.height());
        QCOMPARE(editor->width(), int(cell.width() * 0.99));
    }
};

QUARNEL_TEST(TestEditKit)
#include "tst_editkit.moc"
