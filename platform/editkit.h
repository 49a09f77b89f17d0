#pragma once
// The editing kit shared by every grid and page: key filters that also govern pasted text,
// Enter/Esc/Ctrl-key handling that does what the window asks rather than Qt's defaults, commit
// on a real loss of focus, editors floating over a table cell, and selection in code that runs
// the same handler as a user's choice.

#include "platform/charsets.h"

#include <QObject>
#include <QValidator>
#include <qnamespace.h>
#include <functional>

class QAbstractButton;
class QComboBox;
class QDialog;
class QFontMetrics;
class QKeyEvent;
class QLineEdit;
class QTableWidget;
class QTreeWidget;
class QWidget;
class UpDown;

namespace platform {

// Admits the characters `accept` allows, upper-cases "a"-"z" when asked (other letters stay as
// they are, one character each), and caps the length.
// A key or a paste whose characters are all refused changes nothing: text, selection and caret
// stay as they were, so a selected text is never replaced by nothing. A paste from the keyboard
// (Ctrl+V, Shift+Insert) keeps its allowed characters, cut to the room the box has left; in
// Refuse mode it goes in whole or not at all, for boxes where a partly kept paste would store
// a wrong value. Whatever else changes the text (a drop, a middle-click paste, the box's own
// context menu) is turned away whole when it holds a refused character.
// A filter made with a line edit as its parent takes over that box's keyboard pastes, also
// when the box swaps between several filters.
enum class FilterMode { Clean, Refuse };

class CharFilter : public QValidator {
public:
    CharFilter(std::function<bool(QChar)> accept, bool upperCase, int maxLength, FilterMode mode,
               QObject* parent);
    State validate(QString& input, int& pos) const override;
    // What of `incoming` goes into a box that has room for `room` more characters.
    QString admit(const QString& incoming, int room) const;
    int maxLength() const { return maxLength_; }

private:
    bool takes(QChar c) const;
    bool accepts(const QString& text) const;
    QString cased(const QString& text) const;

    std::function<bool(QChar)> accept_;
    bool upper_;
    int maxLength_;
    FilterMode mode_;
};

// A key that types one printable character into a box: not an editing, moving or command key,
// and neither Ctrl nor Alt held.
bool typesCharacter(const QKeyEvent* k);
// The character a key types when `accepts` takes it ("a"-"z" upper-cased first), else an empty
// text; only keys that pass typesCharacter type anything.
QString typedKey(const QKeyEvent* k, const std::function<bool(QChar)>& accepts);
// Return or the keypad's Enter.
bool isEnterKey(const QKeyEvent* k);

// Installs a CharFilter on a line edit.
void filterLineEdit(QLineEdit* edit, std::function<bool(QChar)> accept, bool upperCase, int maxLength,
                    FilterMode mode = FilterMode::Clean);

// Keys a window handles itself on an editor: each handler returns true when it consumed the key.
struct EditKeyHandlers {
    std::function<bool()> enter;
    std::function<bool()> escape;
    // Ctrl+<letter> for the letters listed (upper case), Shift and Alt not held; the key is
    // taken from window shortcuts and from the editor itself.
    QString ctrlLetters;
    std::function<void(char letter)> ctrlLetter;
};
// Watches `target` for these keys; the object lives as long as the target.
QObject* handleEditKeys(QWidget* target, EditKeyHandlers handlers);

// Ctrl+letter keys other than `keepLetters` skip the editor's own editing (cut, select all, undo)
// and go to the window's shortcuts, so Ctrl+X and Ctrl+A run the window's commands instead of
// quietly emptying a box that is then stored.
QObject* ctrlKeysToWindow(QWidget* target, const QString& keepLetters);

// Runs `commit` when `target` loses the focus for real: not when a popup, a menu or another
// window takes it for a moment. Re-entry (a commit that moves the focus itself) is ignored.
QObject* commitOnFocusLoss(QWidget* target, std::function<void()> commit);

// Runs `handler` when `target` takes the focus from another control of the window. Coming back
// from a popup, a menu or another window is no new start of an edit: what was typed stays.
QObject* onFocusIn(QWidget* target, std::function<void(Qt::FocusReason)> handler);

// Hands the key presses of `target` to `handler` before the target sees them; a true result
// drops the key.
QObject* onKeyPress(QWidget* target, std::function<bool(const QKeyEvent*)> handler);

// Selects all of a box's text; after a mouse click the click itself would undo it, so then
// once more when the click is through.
void selectAllOf(QLineEdit* box, Qt::FocusReason reason);

// Sends a Tab keystroke to `from`, so the focus moves on as the user's Tab would. Returns true,
// for key handlers that consume the key they replace.
bool sendTab(QWidget* from);

// Enter on `from` moves the focus to `to`, or on as Tab does when there is none, and goes no
// further, so it presses no button.
QObject* enterMovesOn(QWidget* from, QWidget* to = nullptr, Qt::FocusReason reason = Qt::OtherFocusReason);
// The same with the next control picked at the key press; the pick may commit the box first,
// so the next control is chosen among those the commit leaves enabled.
QObject* enterMovesTo(QWidget* from, std::function<QWidget*()> pick, Qt::FocusReason reason = Qt::OtherFocusReason);

// The Up and Down keys in `box` and the arrows of `arrows` step it alike: `step` gets +1 for
// up, -1 for down. The arrows take no focus, so the box keeps it.
void stepWith(QLineEdit* box, UpDown* arrows, std::function<void(int direction)> step);

// Buttons of a window whose controls give Enter a meaning of their own: no Enter meant for
// another control presses them (no auto-default), and Enter on a focused button presses it, as
// Space does, so an Enter chain that ends on a button goes on with the next Enter.
void enterPressesButton(QAbstractButton* button);

// Esc closes nothing: a dialog rejects on Esc and would drop every unsaved edit. Only the
// window's own buttons and its close box end it.
void keepOpenOnEscape(QDialog* dialog);

// Lays `editor` over cell (row, col) of `table`, in the editor's parent's coordinates.
// widthFactor scales the cell width; keepHeight keeps the editor's own height.
void placeOverCell(QWidget* editor, QTableWidget* table, int row, int col, double widthFactor = 1.0,
                   bool keepHeight = false);

// The widest text of `length` characters that `accepts` lets through (printable Latin-1 ones),
// for sizing a box or a column to the longest text it can be given.
QString widestText(const QFontMetrics& fm, const std::function<bool(QChar)>& accepts, int length);
// The width at which `box` shows `text` whole, without scrolling it.
int lineEditWidthFor(const QLineEdit* box, const QString& text);
// The width at which `list` shows each of `items` whole beside its arrow.
int comboWidthFor(const QComboBox* list, const QStringList& items);

// Runs `handler` once for each click on a node of `tree` and each key move in it: also for a
// click on the node already current, and not twice for a click that moves the current node.
// Queued, it runs once the tree is through with the click or key, so a node the handler selects
// keeps the selection; moves in between make one run. A node made current in code under a
// QSignalBlocker on the tree runs nothing.
enum class NodeClickRun { AtOnce, Queued };
QObject* onNodeClick(QTreeWidget* tree, std::function<void()> handler, NodeClickRun run = NodeClickRun::AtOnce);

// Selects index in the combo (-1 for none) and runs `onSelected` even when the index did not
// change, as a user's choice would.
void selectInCode(QComboBox* combo, int index, const std::function<void()>& onSelected);

}  // namespace platform
