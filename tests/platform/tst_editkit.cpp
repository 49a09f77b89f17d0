// The editing kit: filters that hold for pasted text too, keys, focus commits, combo selection.

#include "platform/dialogprompts.h"
#include "platform/editkit.h"
#include "platform/prompts.h"
#include "platform/updown.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace platform;

namespace {

// The box's text with "[" and "]" around the selection (the caret at its end; "|[" marks a
// caret at its start), or "|" at the caret.
QString shown(const QLineEdit& e)
{
    // Renders the box in the data rows' notation. With all of "146.52000" selected and the caret
    // at the end this gives "[146.52000]"; with the caret at the start it gives "|[146.52000]".
    QString s = e.text();
    if (!e.hasSelectedText())
        return s.insert(e.cursorPosition(), QLatin1Char('|'));
    const int start = e.selectionStart();
    const int end = start + int(e.selectedText().size());
    // The closing bracket goes in first, at the higher index, so start still points at the same
    // character when the opening bracket is added.
    s.insert(end, QLatin1Char(']'));
    s.insert(start, QLatin1Char('['));
    // The caret mark is also inserted at start, ahead of the bracket, which yields "|[".
    return e.cursorPosition() == end ? s : s.insert(start, QLatin1Char('|'));
}

// Reverses shown for the forms the rows use: the markers are stripped, then a bracketed part
// becomes the selection, otherwise "|" sets the caret.
void setShown(QLineEdit& e, const QString& s)
{
    QString text = s;
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(QLatin1Char('|'));
    e.setText(text);
    const qsizetype open = s.indexOf(QLatin1Char('['));
    // The length is the ']' index less the '[' index, less one for the '[' itself. "1234567[89]"
    // has them at 7 and 10, which selects 2 characters from 7, and the caret ends after the
    // selection as shown expects.
    if (open >= 0)
        e.setSelection(int(open), int(s.indexOf(QLatin1Char(']')) - open - 1));
    else
        e.setCursorPosition(int(s.indexOf(QLatin1Char('|'))));
}

}  // namespace

// Drives plain Qt widgets with simulated keys, pastes, clicks and focus moves to check the
// edit-kit helpers hooked onto them.
class TestEditKit : public QObject {
    Q_OBJECT

private slots:
    // Typed keys and keyboard pastes over every kind of filtered box. A box is written as its
    // text with the selection in brackets, or with "|" for the caret when nothing is selected.
    // A refused key or a paste with nothing allowed leaves text, selection and caret alone.
    void input_data()
    {
        QTest::addColumn<QString>("box");  // freq, name, digits, hex, or "grid name": swapped filters
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("how");  // key (each character typed), ctrl+v, shift+insert, commit
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        // Turns the UTF-8 literals into QStrings, so rows with accented or wide characters keep
        // them.
        const auto row = [](const char* name, const char* box, const char* before, const char* how,
                            const char* input, const char* after) {
            QTest::newRow(name) << QString::fromUtf8(box) << QString::fromUtf8(before) << QString::fromUtf8(how)
                                << QString::fromUtf8(input) << QString::fromUtf8(after);
        };
        // A refused key typed over a selection keeps the selection, not just the text.
        row("freq: letter over selection", "freq", "[146.52000]", "key", "h", "[146.52000]");
        row("freq: digit over selection", "freq", "[146.52000]", "key", "1", "1|");
        row("freq: letter at caret", "freq", "146|.52", "key", "x", "146|.52");
        // Letters and the space are dropped while digits, "." and "," stay, so the box reads
        // 146.5,0.
        row("freq: typing drops letters", "freq", "|", "key", "14a6.5 x,0", "146.5,0|");
        // Nine is the length passed to filterLineEdit, so every key from the tenth on is refused.
        row("freq: typing stops at 9", "freq", "|", "key", "1234567890123", "123456789|");
        row("freq: refused paste over selection", "freq", "[146.52000]", "shift+insert", "h", "[146.52000]");
        row("freq: empty clipboard", "freq", "[146.52000]", "shift+insert", "", "[146.52000]");
        row("freq: refused paste at caret", "freq", "14|6.5", "ctrl+v", "MHz", "14|6.5");
        // A paste keeps the allowed characters of the clipboard and puts them in place of the
        // selection: "14a5.5 MHz" gives 145.5.
        row("freq: paste keeps digits", "freq", "[146.52000]", "ctrl+v", "14a5.5 MHz", "145.5|");
        row("freq: paste cut to 9", "freq", "|", "ctrl+v", "1234567890123", "123456789|");
        // Filtering comes before the cut. "x9y0" becomes "90", and only the "9" fits the one free
        // place.
        row("freq: paste filtered, then cut", "freq", "12345678|", "ctrl+v", "x9y0", "123456789|");
        // The box is full and "ab" is refused, so nothing changes, selection included.
        row("freq: full box", "freq", "1234567[89]", "ctrl+v", "ab", "1234567[89]");
        row("name: tilde over selection", "name", "[NAME]", "key", "~", "[NAME]");
        row("name: letter upper-cased", "name", "[NAME]", "key", "a", "A|");
        row("name: typing drops tilde and braces", "name", "|", "key", "a~b{c", "ABC|");
        row("name: eighth key", "name", "ABCDEFG|", "key", "h", "ABCDEFG|");
        // The accented letters are dropped, the rest is upper-cased, and then the seven-character
        // limit cuts the result at "HLLO WR".
        row("name: paste filtered, then cut", "name", "|", "ctrl+v", "héllo wörld", "HLLO WR|");
        row("name: paste drops control characters", "name", "|", "ctrl+v", "A\tB\nC", "ABC|");
        row("name: paste drops wide characters", "name", "|", "ctrl+v", "中A", "A|");
        // Only a-z are upper-cased: a letter whose capital is ASCII stays itself, and is refused.
        row("name: paste upper-cases a-z only", "name", "|", "ctrl+v", "ıſb", "B|");
        // Replacing the two selected characters leaves room for two, so only "WX" of the four goes
        // in, and the caret sits after them.
        row("name: paste fills the room", "name", "[AB]CDEFG", "ctrl+v", "wxyz", "WX|CDEFG");
        row("name: refused paste", "name", "[NAME]", "shift+insert", "~{}", "[NAME]");
        // Text committed by an input method passes through the same filter, so a refused commit
        // leaves the box as it was.
        row("name: input method", "name", "[NAME]", "commit", "中", "[NAME]");
        row("digits: letter", "digits", "[123]", "key", "a", "[123]");
        row("digits: paste", "digits", "[123]", "ctrl+v", "12a3-4", "1234|");
        // The filter's limit of 0 sets no length, so the box's maxLength of 10 is what cuts the
        // paste.
        row("digits: box's own limit", "digits", "|", "ctrl+v", "1234567890123", "1234567890|");
        row("hex: refused key", "hex", "[FF]", "key", "g", "[FF]");
        row("hex: letter upper-cased", "hex", "[FF]", "key", "a", "A|");
        // In Refuse mode, a key that would make the text too long is refused.
        row("hex: third digit", "hex", "0F|", "key", "1", "0F|");
        // Refuse mode takes a paste whole or not at all, unlike the Clean filters of the other
        // boxes, which drop the refused characters.
        row("hex: paste with a refused character", "hex", "[FF]", "ctrl+v", "1x", "[FF]");
        row("hex: paste too long", "hex", "[FF]", "ctrl+v", "abc", "[FF]");
        row("hex: paste", "hex", "[FF]", "ctrl+v", "1f", "1F|");
        // A box that takes any single byte still takes no control character.
        row("byte: paste drops control characters", "byte", "|", "ctrl+v", "a\tb\001c\nd\177", "abcd|");
        // é and þ are below 0xFF, so the predicate keeps them.
        row("byte: paste keeps the high half", "byte", "[x]", "ctrl+v", "é~þ", "é~þ|");
        // This box has two validators set in turn, and the name filter, the last one set, is the
        // one that rules.
        row("grid name: tilde", "grid name", "[NAME]", "key", "~", "[NAME]");
        row("grid name: paste", "grid name", "|", "shift+insert", "héllo wörld", "HLLO WR|");
    }
    void input()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QLineEdit edit;
        // The bool turns on upper-casing, set for the name and hex boxes. The number is the
        // filter's length limit.
        if (box == "freq") {
            filterLineEdit(&edit, isFreqChar, false, 9);
        } else if (box == "name") {
            filterLineEdit(&edit, isNameChar, true, 7);
        } else if (box == "digits") {
            filterLineEdit(&edit, isDigitChar, false, 0);
            edit.setMaxLength(10);
        } else if (box == "byte") {
            filterLineEdit(&edit, [](QChar c) { return c.unicode() < 0xFF; }, false, 16);
        } else if (box == "hex") {
            filterLineEdit(&edit, isHexChar, true, 2, FilterMode::Refuse);
        } else {
            // The grid's editor: one box, a filter per kind of column, swapped as it moves.
            auto* freq = new CharFilter(isFreqChar, false, 9, FilterMode::Clean, &edit);
            auto* name = new CharFilter(isNameChar, true, 7, FilterMode::Clean, &edit);
            // setValidator replaces the validator rather than adding one, so this is the swap a
            // grid editor makes when it moves to a name column.
            edit.setValidator(freq);
            edit.setValidator(name);
            edit.setMaxLength(7);
        }
        setShown(edit, before);
        // Checks that the notation round-trips, so a wrong starting state fails here rather than
        // showing up as a wrong result.
        QCOMPARE(shown(edit), before);
        if (how == "key") {
            // Each character of input is its own key click, so the filter sees the characters one
            // at a time.
            for (QChar c : input)
                QTest::keyClick(&edit, char(c.unicode()));
        } else if (how == "commit") {
            // A commit event reaches the box without any key press, the way an input method
            // delivers text.
            QInputMethodEvent commit;
            commit.setCommitString(input);
            QCoreApplication::sendEvent(&edit, &commit);
        } else {
            // Both paste keys read the system clipboard, so the clipboard is set first.
            QGuiApplication::clipboard()->setText(input);
            if (how == "ctrl+v")
                QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        }
        // QTEST compares against the row's "after" column.
        QTEST(shown(edit), "after");
    }

    // What reaches a box other than by the keyboard holds no refused character either.
    void otherWaysIn()
    {
        QLineEdit edit;
        filterLineEdit(&edit, isFreqChar, false, 9);
        edit.setText(QStringLiteral("146.5"));
        edit.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("14a5"));
        edit.paste();  // as the box's own context menu does
        // Called as a slot, paste() refuses a text holding a letter as a whole and keeps the
        // selection, where a keyboard paste drops only the letter.
        QCOMPARE(shown(edit), QStringLiteral("[146.5]"));
        // insert passes through the same filter; an allowed text replaces the selection.
        edit.insert(QStringLiteral("145"));
        QCOMPARE(shown(edit), QStringLiteral("145|"));
    }

    void keys()
    {
        QMainWindow w;
        QLineEdit* edit = new QLineEdit(&w);
        w.setCentralWidget(edit);
        // Ctrl+C adds 1 and Ctrl+S adds 10, so the total tells which shortcut fired.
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
        // The handlers are, in order, Enter, Escape, the Ctrl letters claimed and the handler they
        // reach. Return and Enter both log E, Escape logs X, Ctrl+C and Ctrl+V log their letters,
        // and a plain key still types.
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
        // The edit claims Ctrl+C, so the window's Ctrl+C action never runs.
        QCOMPARE(shortcutFired, 0);
        // Keys it does not claim still reach the window's shortcuts.
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        // Ctrl+S is not among the claimed letters, so only the save action fired.
        QCOMPARE(shortcutFired, 10);
    }

    // Enter goes to the given control or on as Tab, and presses no default button; a pick made
    // at the key press runs each time.
    void enterMovesOn()
    {
        QDialog d;
        auto* first = new QLineEdit(&d);
        auto* second = new QLineEdit(&d);
        auto* last = new QLineEdit(&d);
        auto* ok = new QPushButton(QStringLiteral("OK"), &d);
        ok->setDefault(true);
        auto* layout = new QVBoxLayout(&d);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                           static_cast<QWidget*>(last), static_cast<QWidget*>(ok)})
            layout->addWidget(w);
        int picks = 0;
        int accepted = 0;
        connect(&d, &QDialog::accepted, [&] { ++accepted; });
        platform::enterMovesOn(first);
        // The picker returns last on its first call and nullptr after that. The second press still
        // lands on last, the next box in tab order.
        platform::enterMovesTo(second, [&]() -> QWidget* { return ++picks == 1 ? last : nullptr; });
        platform::enterMovesOn(last, first);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), second);
        QTest::keyClick(second, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), last);
        QTest::keyClick(last, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), first);
        second->setFocus();
        QTest::keyClick(second, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), last);
        // Two picks show the picker ran at both presses, not once when it was set up.
        QCOMPARE(picks, 2);
        // No Enter press triggered the default OK button.
        QCOMPARE(accepted, 0);
    }

    // The arrow keys and the arrow buttons step the box alike; the box keeps the focus.
    void stepWith()
    {
        QWidget w;
        auto* box = new QLineEdit(&w);
        auto* arrows = new UpDown(&w);
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(box);
        layout->addWidget(arrows);
        QList<int> steps;
        // Up passes +1 and Down passes -1 to the callback.
        platform::stepWith(box, arrows, [&](int direction) { steps << direction; });
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Down);
        // findChildren gives no fixed order, so the two clicks are checked only to give one +1
        // between them.
        const auto buttons = arrows->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), 2);
        for (QToolButton* b : buttons)
            QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(steps.size(), 4);
        QCOMPARE(steps.mid(0, 2), (QList<int>{1, -1}));
        QCOMPARE(steps.mid(2).count(1), 1);
        QCOMPARE(QApplication::focusWidget(), box);
        // Steps reach only the callback; the box's text is left untouched.
        QCOMPARE(box->text(), QString());
    }

    // One run per click, also on the current node, and per key move; a node made current in
    // code under a signal blocker runs nothing. Queued, a node the handler selects stays.
    void nodeClick_data()
    {
        QTest::addColumn<bool>("queued");
        QTest::newRow("at once") << false;
        QTest::newRow("queued") << true;
    }
    void nodeClick()
    {
        QFETCH(bool, queued);
        QTreeWidget tree;
        auto* a = new QTreeWidgetItem(&tree, {QStringLiteral("a")});
        auto* b = new QTreeWidgetItem(&tree, {QStringLiteral("b")});
        auto* c = new QTreeWidgetItem(&tree, {QStringLiteral("c")});
        QStringList runs;
        platform::onNodeClick(
            &tree,
            [&] {
                runs << tree.currentItem()->text(0);
                // The handler sends "c" back to "a".
                if (tree.currentItem() == c) {
                    const QSignalBlocker block(&tree);
                    tree.setCurrentItem(a);
                }
            },
            queued ? platform::NodeClickRun::Queued : platform::NodeClickRun::AtOnce);
        {
            // The first current item is set under a blocker, so setting it causes no run.
            const QSignalBlocker block(&tree);
            tree.setCurrentItem(a);
        }
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        const auto click = [&tree](QTreeWidgetItem* item) {
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
            // Processing events lets a queued run happen before the next click or check.
            QCoreApplication::processEvents();
        };
        click(b);
        // Clicking b again, while it is already current, runs the handler again, although the
        // tree's own currentItemChanged stays silent when the item does not change.
        click(b);
        tree.setFocus();
        // Up moves from b to a, which counts as one run for the key move.
        QTest::keyClick(&tree, Qt::Key_Up);
        QCoreApplication::processEvents();
        QCOMPARE(runs, (QStringList{"b", "b", "a"}));
        click(c);
        QCOMPARE(runs.size(), 4);
        QCOMPARE(runs.last(), QStringLiteral("c"));
        // Only in queued mode is the handler's move back to a expected to last after the click on
        // c.
        if (queued)
            QCOMPARE(tree.currentItem(), a);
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
        // Leaves the editor only the Ctrl letters listed here, V alone; every other Ctrl+letter
        // goes to the window.
        ctrlKeysToWindow(edit, QStringLiteral("V"));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);  // the window's shortcut
        QCOMPARE(exits, 1);
        // Ctrl+X ran the window's action instead of cutting, so the selected text is all still
        // there.
        QCOMPARE(edit->text(), QStringLiteral("446.00000"));
        edit->setCursorPosition(0);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // no shortcut: the key dies
        // Ctrl+A does not act as the editor's select-all here. With no shortcut behind it nothing
        // happens, and the caret stays at 0 with no selection.
        QVERIFY(!edit->hasSelectedText());
        QGuiApplication::clipboard()->setText(QStringLiteral("1"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // kept for the editor
        // The paste lands at caret 0: "1" followed by "446.00000".
        QCOMPARE(edit->text(), QStringLiteral("1446.00000"));
    }

    // A dialog whose controls own Enter: a list's Enter presses no default button, Enter on a
    // focused button presses it, and Esc closes nothing.
    void dialogKeys()
    {
        QDialog d;
        auto* list = new QComboBox(&d);
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        auto* save = new QPushButton(QStringLiteral("&Save"), &d);
        auto* close = new QPushButton(QStringLiteral("&Close"), &d);
        auto* layout = new QVBoxLayout(&d);
        for (QWidget* c : {static_cast<QWidget*>(list), static_cast<QWidget*>(save), static_cast<QWidget*>(close)})
            layout->addWidget(c);
        int saves = 0;
        connect(save, &QPushButton::clicked, [&] { ++saves; });
        connect(close, &QPushButton::clicked, &d, &QDialog::reject);
        // After these calls, Enter on either button presses it, and Escape leaves the dialog open.
        enterPressesButton(save);
        enterPressesButton(close);
        keepOpenOnEscape(&d);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        // Return in the list presses neither button.
        QCOMPARE(saves, 0);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        save->setFocus();
        QTest::keyClick(save, Qt::Key_Return);
        QTest::keyClick(save, Qt::Key_Enter);
        QCOMPARE(saves, 2);
        QVERIFY(d.isVisible());
        save->setEnabled(false);
        // With save disabled, Return on the dialog presses nothing.
        QTest::keyClick(&d, Qt::Key_Return);
        QCOMPARE(saves, 2);
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Return);
        // Return on the focused Close button runs reject, which hides the dialog.
        QVERIFY(!d.isVisible());
    }

    // A message raised from a modal tool window sits over that window, else over the main one.
    void promptOwnerIsTheModalWindow()
    {
        QWidget main;
        setPromptParent(&main);
        QCOMPARE(promptOwner(), &main);
        QDialog tool(&main);
        QWidget* owner = nullptr;
        // The zero-delay timer fires inside tool.exec()'s event loop, so promptOwner is read while
        // the tool is modal; reject then ends exec.
        QTimer::singleShot(0, &tool, [&] {
            owner = promptOwner();
            tool.reject();
        });
        tool.exec();
        QCOMPARE(owner, &tool);
        QCOMPARE(promptOwner(), &main);
        // Clears the global parent so later tests do not see a widget destroyed at the end of this
        // one.
        setPromptParent(nullptr);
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
        // The commit callback moves the focus to other itself. commits staying at 1 shows that
        // this move does not start a second commit.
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
        // The timer closes the menu after 50 ms so that exec returns. The focus going to the popup
        // must not count as a loss.
        QTimer::singleShot(50, &menu, &QMenu::close);
        menu.exec(edit->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(commits, 0);

        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // A real move to another control commits exactly once.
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
        // Selecting index 1 first makes the later selectInCode(…, 1) a selection that changes
        // nothing. The counter is then reset so only later signals count.
        combo.setCurrentIndex(1);
        signalled = 0;
        selectInCode(&combo, 1, [&] { ++handled; });  // same index: Qt itself would stay silent
        // An index of -1 clears the selection, and this call runs the handler too.
        selectInCode(&combo, -1, [&] { ++handled; });
        QCOMPARE(handled, 2);
        // selectInCode changes the index without emitting currentIndexChanged, yet runs its
        // handler on every call.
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
        // The last argument scales the width: the editor gets 0.99 of the cell's width, truncated
        // to int, at the cell's full height.
        placeOverCell(editor, table, 2, 1, 0.99);
        const QRect cell = table->visualRect(table->model()->index(2, 1));
        // The cell rectangle is in viewport coordinates, so it is mapped into the host, the
        // editor's parent, before the positions are compared.
        const QPoint cellTopLeft = table->viewport()->mapTo(&host, cell.topLeft());
        QCOMPARE(editor->pos(), cellTopLeft);
        QCOMPARE(editor->height(), cell.height());
        QCOMPARE(editor->width(), int(cell.width() * 0.99));
    }
};

// Registers the class with the test runner. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QUARNEL_TEST(TestEditKit)
#include "tst_editkit.moc"
