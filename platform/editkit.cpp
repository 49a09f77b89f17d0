/*
 * The kit's filter classes are QObjects parented to the widget they watch, so they go with it.
 * CharFilter checks every change a line edit makes and, given a line edit as parent, adds one
 * PasteGuard that routes keyboard pastes through the filter's admit with the room left.
 * EditKeyFilter and CtrlKeysToWindow are KeyClaimers, so PasteGuard leaves alone a paste key
 * either of them takes. The other helpers wire focus, Enter, arrows and tree clicks onto such
 * filters, and measure widths through the widget's style.
 */
#include "platform/editkit.h"
#include "platform/eventhook.h"
#include "platform/updown.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace platform {

namespace {

// Keys one of the kit's key filters takes on a box before the box itself sees them.
class KeyClaimer : public QObject {
public:
    using QObject::QObject;
    // True when this filter takes the key itself; PasteGuard asks each claimer so that a paste key
    // taken for a window command is not also pasted.
    virtual bool claims(const QKeyEvent* k) const = 0;
};

bool claimedByKeyFilter(const QWidget* box, const QKeyEvent* k)
{
    // Only direct children are asked; the kit's key filters are parented to the box they watch.
    for (const QObject* child : box->children()) {
        const auto* claimer = dynamic_cast<const KeyClaimer*>(child);
        if (claimer && claimer->claims(k))
            return true;
    }
    return false;
}

// Puts a keyboard paste through the box's filter before it reaches the box. The box would
// otherwise cut the paste to its length first, so refused characters could cost allowed ones.
class PasteGuard : public QObject {
public:
    // The name CharFilter looks for among the box's children, so swapping filters never adds a
    // second guard.
    static constexpr const char* Name = "platform.pasteGuard";

    explicit PasteGuard(QLineEdit* box) : QObject(box)
    {
        setObjectName(QLatin1String(Name));
        box->installEventFilter(this);
        // The filters take no text an input method could compose, and a composition would
        // replace the selection before the filter sees what it brings.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* box = static_cast<QLineEdit*>(watched);
        const auto* k = static_cast<const QKeyEvent*>(e);
        // Read at each key, so the guard serves whichever CharFilter the box has now; with another
        // validator or none, the box pastes by itself.
        const auto* filter = dynamic_cast<const CharFilter*>(box->validator());
        if (!filter || box->isReadOnly() || !k->matches(QKeySequence::Paste) || claimedByKeyFilter(box, k))
            return false;
        const int selected = int(box->selectedText().size());
        int limit = box->maxLength();
        if (filter->maxLength() > 0)
            limit = std::min(limit, filter->maxLength());
        // The limit is the smaller of the box's and the filter's; the selection is replaced, so it
        // counts as room: limit 8, text "ABCDEF" with "CD" selected gives 8 - (6 - 2) = 4.
        const int room = std::max(0, limit - (int(box->text().size()) - selected));
        const QString text = filter->admit(QGuiApplication::clipboard()->text(), room);
        if (!text.isEmpty())
            box->insert(text);
        // Consumed even when nothing was admitted, so the box never runs its own paste.
        return true;
    }
};

}  // namespace

CharFilter::CharFilter(std::function<bool(QChar)> accept, bool upperCase, int maxLength, FilterMode mode,
                       QObject* parent)
    : QValidator(parent), accept_(std::move(accept)), upper_(upperCase), maxLength_(maxLength), mode_(mode)
{
    auto* box = qobject_cast<QLineEdit*>(parent);
    if (box && !box->findChild<QObject*>(QLatin1String(PasteGuard::Name), Qt::FindDirectChildrenOnly))
        new PasteGuard(box);
}

QString CharFilter::cased(const QString& text) const
{
    if (!upper_)
        return text;
    QString out = text;
    for (QChar& c : out)
        c = upperAscii(c);
    return out;
}

// No key types a control character, so no other way in brings one either, whatever a box's
// own rule takes.
bool CharFilter::takes(QChar c) const
{
    return c.isPrint() && accept_(c);
}

bool CharFilter::accepts(const QString& text) const
{
    return std::all_of(text.begin(), text.end(), [this](QChar c) { return takes(c); });
}

QString CharFilter::admit(const QString& incoming, int room) const
{
    const QString text = cased(incoming);
    // Refuse mode: all of the cased text or nothing; with room 3, "ab!" with "!" refused gives
    // empty, and so does an allowed "abcd".
    if (mode_ == FilterMode::Refuse)
        return accepts(text) && text.size() <= room ? text : QString();
    QString out;
    // Clean mode keeps allowed characters in order until the room is full: room 2, upper-casing on
    // and only letters allowed turn "a-b-c" into "AB".
    for (QChar c : text) {
        if (out.size() >= room)
            break;
        if (takes(c))
            out += c;
    }
    return out;
}

// A refused change is undone by the box, which puts back its text, selection and caret.
QValidator::State CharFilter::validate(QString& input, int&) const
{
    const QString text = cased(input);
    // A refused character, or a length over maxLength_ when that is above 0, makes the whole
    // change Invalid; Intermediate is never returned.
    if (!accepts(text) || (maxLength_ > 0 && text.size() > maxLength_))
        return Invalid;
    // The casing goes back into the box's text, so a typed "a" shows as "A"; pos can stay because
    // casing keeps the length.
    input = text;
    return Acceptable;
}

bool typesCharacter(const QKeyEvent* k)
{
    const QString t = k->text();
    // Only Ctrl and Alt are checked, so Shift-typed characters pass; a text of several characters
    // or a control code does not.
    return t.size() == 1 && t[0].isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

QString typedKey(const QKeyEvent* k, const std::function<bool(QChar)>& accepts)
{
    if (!typesCharacter(k))
        return {};
    const QChar c = upperAscii(k->text().front());
    return accepts(c) ? QString(c) : QString();
}

bool isEnterKey(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

void filterLineEdit(QLineEdit* edit, std::function<bool(QChar)> accept, bool upperCase, int maxLength,
                    FilterMode mode)
{
    edit->setValidator(new CharFilter(std::move(accept), upperCase, maxLength, mode, edit));
    // In Clean mode the box's own limit cuts a long drop down before the filter sees it; in
    // Refuse mode an overlong text must reach the filter to be turned away whole.
    if (maxLength > 0 && mode == FilterMode::Clean)
        edit->setMaxLength(maxLength);
}

namespace {

// The key event of a key press or its shortcut check; nullptr for other events.
const QKeyEvent* keyEventOf(const QEvent* e)
{
    return e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride
               ? static_cast<const QKeyEvent*>(e)
               : nullptr;
}

// "A".."Z" for Ctrl+letter (Shift and Alt as `exactCtrl` says), else 0.
char ctrlLetterOf(const QKeyEvent* k, bool exactCtrl)
{
    const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // exactCtrl demands Ctrl alone among Shift, Ctrl and Alt; without it Ctrl+Shift+Z also gives
    // 'Z'.
    const bool ctrl = exactCtrl ? mods == Qt::ControlModifier : bool(mods & Qt::ControlModifier);
    if (!ctrl || k->key() < Qt::Key_A || k->key() > Qt::Key_Z)
        return 0;
    return char('A' + (k->key() - Qt::Key_A));
}

class EditKeyFilter : public KeyClaimer {
public:
    EditKeyFilter(QWidget* target, EditKeyHandlers h) : KeyClaimer(target), h_(std::move(h))
    {
        target->installEventFilter(this);
    }
    bool claims(const QKeyEvent* k) const override { return bool(handlerFor(k)); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // ShortcutOverride first, so window shortcuts (Ctrl+C) do not steal the key from us.
        const QKeyEvent* k = keyEventOf(e);
        if (!k)
            return false;
        const std::function<bool()> run = handlerFor(k);
        if (!run)
            return false;
        // Accepting the shortcut check makes Qt send the key as a KeyPress instead of firing a
        // shortcut; the handler runs only on that KeyPress, so once per key.
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        return run();
    }

private:
    std::function<bool()> handlerFor(const QKeyEvent* k) const
    {
        const char letter = ctrlLetterOf(k, true);
        if (isEnterKey(k) && h_.enter)
            return h_.enter;
        if (k->key() == Qt::Key_Escape && h_.escape)
            return h_.escape;
        if (letter && h_.ctrlLetter && h_.ctrlLetters.contains(QLatin1Char(letter))) {
            return [this, letter] {
                h_.ctrlLetter(letter);
                return true;
            };
        }
        return {};
    }

    EditKeyHandlers h_;
};

class CtrlKeysToWindow : public KeyClaimer {
public:
    CtrlKeysToWindow(QWidget* target, QString keep) : KeyClaimer(target), keep_(std::move(keep))
    {
        target->installEventFilter(this);
    }
    bool claims(const QKeyEvent* k) const override
    {
        const char letter = ctrlLetterOf(k, false);
        // Ctrl with Shift or Alt also counts here; keepLetters are compared in upper case.
        return letter && !keep_.contains(QLatin1Char(letter));
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const QKeyEvent* k = keyEventOf(e);
        if (!k || !claims(k))
            return false;
        // Not taken here: the shortcut map gets its turn; without a shortcut the key dies.
        e->ignore();
        // Returning true keeps the box from accepting the shortcut check, as a line edit does for
        // its editing keys, and from seeing the later key press.
        return true;
    }

private:
    QString keep_;
};

// A click that moves the current node raises currentItemChanged before itemClicked; clickRan_
// marks that the change already ran the handler, so the itemClicked of that click skips it and
// clears the mark.
class NodeClickWatch : public QObject {
public:
    NodeClickWatch(QTreeWidget* tree, std::function<void()> handler, NodeClickRun run)
        : QObject(tree), handler_(std::move(handler)), run_(run)
    {
        tree->viewport()->installEventFilter(this);
        connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now) {
            if (now)
                currentChanged();
        });
        connect(tree, &QTreeWidget::itemClicked, this, [this] {
            if (!clickRan_)
                handler_();
            clickRan_ = false;
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A press clears a mark left by a key move or by code, so a click on the node already
        // current, which changes nothing, still runs the handler from itemClicked.
        if (e->type() == QEvent::MouseButtonPress)
            clickRan_ = false;
        return false;
    }

private:
    void currentChanged()
    {
        if (run_ == NodeClickRun::AtOnce) {
            handler_();
            clickRan_ = true;
            return;
        }
        // Marked before the deferred run, so this click's itemClicked does not run the handler
        // too.
        clickRan_ = true;
        if (queued_)
            return;
        queued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the handler runs, so a current change it makes without a signal
                // blocker queues a fresh run.
                queued_ = false;
                handler_();
            },
            Qt::QueuedConnection);
    }

    std::function<void()> handler_;
    NodeClickRun run_;
    bool clickRan_ = false;
    bool queued_ = false;
};

class FocusCommit : public QObject {
public:
    FocusCommit(QWidget* target, std::function<void()> commit) : QObject(target), commit_(std::move(commit))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // busy_ drops a FocusOut caused by commit_ itself moving the focus.
        if (e->type() != QEvent::FocusOut || busy_)
            return false;
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        busy_ = true;
        commit_();
        busy_ = false;
        return false;
    }

private:
    std::function<void()> commit_;
    bool busy_ = false;
};

}  // namespace

QObject* handleEditKeys(QWidget* target, EditKeyHandlers handlers)
{
    return new EditKeyFilter(target, std::move(handlers));
}

QObject* ctrlKeysToWindow(QWidget* target, const QString& keepLetters)
{
    return new CtrlKeysToWindow(target, keepLetters);
}

QObject* commitOnFocusLoss(QWidget* target, std::function<void()> commit)
{
    return new FocusCommit(target, std::move(commit));
}

QObject* onFocusIn(QWidget* target, std::function<void(Qt::FocusReason)> handler)
{
    return new EventHook(target, [handler = std::move(handler)](QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // The reasons FocusCommit skips are skipped here too, so a skipped focus loss is never
            // followed by a fresh start of the edit.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                handler(reason);
        }
        return false;
    });
}

QObject* onKeyPress(QWidget* target, std::function<bool(const QKeyEvent*)> handler)
{
    return new EventHook(target, [handler = std::move(handler)](QEvent* e) {
        return e->type() == QEvent::KeyPress && handler(static_cast<QKeyEvent*>(e));
    });
}

QObject* onNodeClick(QTreeWidget* tree, std::function<void()> handler, NodeClickRun run)
{
    return new NodeClickWatch(tree, std::move(handler), run);
}

void selectAllOf(QLineEdit* box, Qt::FocusReason reason)
{
    box->selectAll();
    // After a mouse focus-in, the press itself places the caret and clears the selection, so a
    // zero-delay timer selects again once the press is handled; tied to the box, it never fires
    // after the box is gone.
    if (reason == Qt::MouseFocusReason)
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

bool sendTab(QWidget* from)
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Sent synchronously, so the widget's filters and its own handling treat it as a typed Tab and
    // move the focus along the chain.
    QCoreApplication::sendEvent(from, &tab);
    return true;
}

QObject* enterMovesOn(QWidget* from, QWidget* to, Qt::FocusReason reason)
{
    return enterMovesTo(from, [to] { return to; }, reason);
}

QObject* enterMovesTo(QWidget* from, std::function<QWidget*()> pick, Qt::FocusReason reason)
{
    // Only Enter gets a handler; Esc and Ctrl letters stay unhandled and pass. The pick runs
    // inside the key press, so any commit it makes comes first.
    return handleEditKeys(from, {[from, pick = std::move(pick), reason] {
                                     if (QWidget* to = pick())
                                         to->setFocus(reason);
                                     else
                                         sendTab(from);
                                     return true;
                                 },
                                 {}, {}, {}});
}

void stepWith(QLineEdit* box, UpDown* arrows, std::function<void(int direction)> step)
{
    arrows->setFocusPolicy(Qt::NoFocus);
    // The box is the connection's context, so the arrows stop stepping once it is deleted.
    QObject::connect(arrows, &UpDown::stepped, box, step);
    onKeyPress(box, [step](const QKeyEvent* k) {
        if (k->key() != Qt::Key_Up && k->key() != Qt::Key_Down)
            return false;
        step(k->key() == Qt::Key_Up ? 1 : -1);
        return true;
    });
}

void enterPressesButton(QAbstractButton* button)
{
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        push->setAutoDefault(false);
        push->setDefault(false);
    }
    handleEditKeys(button, {[button] {
                                if (button->isEnabled())
                                    button->click();
                                return true;
                            },
                            {}, {}, {}});
}

void keepOpenOnEscape(QDialog* dialog)
{
    onKeyPress(dialog, [](const QKeyEvent* k) {
        // Only a plain Esc is swallowed; with a modifier held it reaches the dialog.
        return k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier;
    });
}

void placeOverCell(QWidget* editor, QTableWidget* table, int row, int col, double widthFactor, bool keepHeight)
{
    const QRect cell = table->visualRect(table->model()->index(row, col));
    // The cell rectangle is in viewport coordinates; mapTo needs the editor's parent to be an
    // ancestor of the viewport.
    const QPoint topLeft = table->viewport()->mapTo(editor->parentWidget(), cell.topLeft());
    const int width = int(cell.width() * widthFactor);
    const int height = keepHeight ? editor->sizeHint().height() : cell.height();
    editor->setGeometry(topLeft.x(), topLeft.y(), width, height);
}

QString widestText(const QFontMetrics& fm, const std::function<bool(QChar)>& accepts, int length)
{
    QChar widest = QLatin1Char(' ');
    // Only a strictly wider character replaces the current one, so ties keep the earlier; if
    // nothing allowed is wider than a space, the text is spaces even when space is refused.
    for (char16_t u = 0x20; u <= 0xFF; ++u) {
        const QChar c(u);
        if (c.isPrint() && accepts(c) && fm.horizontalAdvance(c) > fm.horizontalAdvance(widest))
            widest = c;
    }
    return QString(length, widest);
}

int lineEditWidthFor(const QLineEdit* box, const QString& text)
{
    // As the box lays out its text: the caret behind it, the bearings that reach out of it,
    // its fixed inner margin of 2 on each side, its text and contents margins, then its frame.
    const QFontMetrics fm = box->fontMetrics();
    const QMargins tm = box->textMargins();
    const QMargins cm = box->contentsMargins();
    // A text 50 pixels wide, with bearings inside and no margins, gives 50 + 1 + 4 = 55 before the
    // style adds the frame.
    const int inner = fm.horizontalAdvance(text) + 1 + std::max(0, -fm.minLeftBearing())
                      + std::max(0, -fm.minRightBearing()) + 2 * 2 + tm.left() + tm.right() + cm.left() + cm.right();
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(inner, fm.height()), box).width();
}

int comboWidthFor(const QComboBox* list, const QStringList& items)
{
    // As the list measures its own entries for its size hint.
    const QFontMetrics fm = list->fontMetrics();
    int text = 0;
    for (const QString& item : items)
        text = std::max(text, fm.boundingRect(item).width());
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = list->isEditable();
    opt.frame = list->hasFrame();
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(text, fm.height()), list).width();
}

void selectInCode(QComboBox* combo, int index, const std::function<void()>& onSelected)
{
    // The blocker silences the combo's signals, so its own change handlers stay quiet and
    // onSelected runs once whether or not the index changed; the block still holds while
    // onSelected runs.
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
    if (onSelected)
        onSelected();
}

}  // namespace platform
