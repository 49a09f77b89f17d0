// The in-cell grid editor: how it opens, where a commit lands, Esc, and the keys the grid keeps.

#include "platform/flexgrid.h"
#include "platform/gridcelleditor.h"
#include "tests/support/testmain.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using platform::GridCellEditor;

namespace {

// A grid of three rows by two data columns, its box, and a box that takes the focus elsewhere.
struct Window {
    QWidget w;
    FlexGrid* grid = new FlexGrid(4, 3, &w);
    QLineEdit* box = new QLineEdit(&w);
    QLineEdit* other = new QLineEdit(&w);
    GridCellEditor* editor = nullptr;

    explicit Window(GridCellEditor::Hooks hooks = {})
    {
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(grid);
        layout->addWidget(other);
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 2; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        if (!hooks.accepts)
            hooks.accepts = [](QChar c) { return c.isDigit(); };
        editor = new GridCellEditor(grid, box, std::move(hooks));
        grid->setCell(2, 1);
    }
    bool show()
    {
        w.show();
        w.activateWindow();
        grid->setFocus();
        return QTest::qWaitForWindowActive(&w);
    }
};

}  // namespace

class TestGridCellEditor : public QObject {
    Q_OBJECT

private slots:
    // A typed key opens the box with it; the commit goes to the cell the box opened on, with the
    // old text handed to the rule, even after the grid's current cell moved.
    void typedKeyOpensAndCommitsToItsCell()
    {
        QStringList commits;
        GridCellEditor::Hooks hooks;
        Window* win = nullptr;
        hooks.commit = [&](int row, int col, const QString& typed, const QString& old) {
            commits << QStringLiteral("%1,%2 %3->%4").arg(row).arg(col).arg(old, typed);
            win->grid->setTextMatrix(row, col, typed);
        };
        Window t(std::move(hooks));
        win = &t;
        QVERIFY(t.show());
        QTest::keyClick(t.grid, Qt::Key_7);
        QVERIFY(t.editor->isOpen());
        QVERIFY(t.box->isVisible());
        QCOMPARE(t.box->text(), QStringLiteral("7"));
        QCOMPARE(t.box->cursorPosition(), 1);
        QVERIFY(!t.box->hasSelectedText());
        QTest::keyClicks(t.box, "5");
        t.grid->setCell(3, 2);
        t.other->setFocus();
        QVERIFY(!t.editor->isOpen());
        QVERIFY(t.box->isHidden());
        QCOMPARE(commits, QStringList{QStringLiteral("2,1 21->75")});
        QCOMPARE(t.grid->textMatrix(3, 2), QStringLiteral("32"));
        // Shut, it commits nothing again.
        t.editor->commit(true);
        QCOMPARE(commits.size(), 1);
    }

    // Opened without a key, the cell's text is all selected; Esc puts it back, Enter commits,
    // and the grid has the focus after either.
    void escapeAndEnter()
    {
        GridCellEditor::Hooks hooks;
        Window* win = nullptr;
        hooks.gridEnter = [&win] { win->editor->open(); };
        Window t(std::move(hooks));
        win = &t;
        QVERIFY(t.show());
        QTest::keyClick(t.grid, Qt::Key_Return);
        QCOMPARE(t.box->selectedText(), QStringLiteral("21"));
        QTest::keyClicks(t.box, "9");
        QTest::keyClick(t.box, Qt::Key_Escape);
        QVERIFY(!t.editor->isOpen());
        QCOMPARE(t.grid->textMatrix(2, 1), QStringLiteral("21"));
        QVERIFY(t.grid->hasFocus());
        QTest::keyClick(t.grid, Qt::Key_Enter);
        QTest::keyClicks(t.box, "4");
        QTest::keyClick(t.box, Qt::Key_Return);
        QVERIFY(!t.editor->isOpen());
        QCOMPARE(t.grid->textMatrix(2, 1), QStringLiteral("4"));
        QVERIFY(t.grid->hasFocus());
    }

    // Which keys on the grid the editor takes, and which of them open it.
    void gridKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dropOtherChars");
        QTest::addColumn<bool>("cellOpens");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("opened");
        const int none = Qt::NoModifier;
        QTest::newRow("digit") << int(Qt::Key_3) << none << "3" << false << true << true << true;
        QTest::newRow("digit, cell shut") << int(Qt::Key_3) << none << "3" << false << false << true << false;
        QTest::newRow("keypad digit") << int(Qt::Key_3) << int(Qt::KeypadModifier) << "3" << false << true << true
                                      << true;
        QTest::newRow("Alt+digit") << int(Qt::Key_3) << int(Qt::AltModifier) << "3" << true << true << false << false;
        QTest::newRow("letter") << int(Qt::Key_X) << none << "x" << false << true << false << false;
        QTest::newRow("letter, dropped") << int(Qt::Key_X) << none << "x" << true << true << true << false;
        QTest::newRow("arrow, dropping") << int(Qt::Key_Left) << none << "" << true << true << false << false;
    }
    void gridKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, dropOtherChars);
        QFETCH(bool, cellOpens);
        GridCellEditor::Hooks hooks;
        hooks.canOpen = [cellOpens](int, int) { return cellOpens; };
        hooks.dropOtherChars = dropOtherChars;
        Window t(std::move(hooks));
        const QKeyEvent k(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QTEST(t.editor->gridKey(&k), "taken");
        QTEST(t.editor->isOpen(), "opened");
    }
};

QUARNEL_TEST(TestGridCellEditor)
#include "tst_gridcelleditor.moc"
