#include "platform/editkit.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace platform {

CharFilter::CharFilter(std::function<bool(QChar)> accept, bool upperCase, int maxLength, FilterMode mode,
                       QObject* parent)
    : QValidator(parent), accept_(std::move(accept)), upper_(upperCase), maxLength_(maxLength), mode_(mode)
{
}

QString CharFilter::clean(const QString& text) const
{
    QString out;
    for (QChar c : text) {
        if (upper_)
            c = c.toUpper();
        if (accept_(c))
            out += c;
    }
    if (maxLength_ > 0)
        out.truncate(maxLength_);
    return out;
}

QValidator::State CharFilter::validate(QString& input, int& pos) const
{
    if (mode_ == FilterMode::Refuse) {
        const QString upper = upper_ ? input.toUpper() : input;
        const bool ok = std::all_of(upper.begin(), upper.end(), accept_)
                        && (maxLength_ <= 0 || upper.size() <= maxLength_);
        if (!ok)
            return Invalid;
        input = upper;
        return Acceptable;
    }
    const QString cleaned = clean(input);
    if (cleaned != input) {
        // Keep the caret where it stood relative to the characters that survived.
        pos = int(clean(input.left(pos)).size());
        pos = std::min(pos, int(cleaned.size()));
        input = cleaned;
    }
    return Acceptable;
}

bool isFreqChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',');
}

bool isNameChar(QChar c)
{
    return c.unicode() >= 32 && c.unicode() <= 122;
}

bool isDigitChar(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexChar(QChar c)
{
    return isDigitChar(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

void filterLineEdit(QLineEdit* edit, std::function<bool(QChar)> accept, bool upperCase, int maxLength,
                    FilterMode mode)
{
    edit->setValidator(new CharFilter(std::move(accept), upperCase, maxLength, mode, edit));
    // In Clean mode the box's own limit cuts a long paste down before the filter sees it; in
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
    const bool ctrl = exactCtrl ? mods == Qt::ControlModifier : bool(mods & Qt::ControlModifier);
    if (!ctrl || k->key() < Qt::Key_A || k->key() > Qt::Key_Z)
        return 0;
    return char('A' + (k->key() - Qt::Key_A));
}

class EditKeyFilter : public QObject {
public:
    EditKeyFilter(QWidget* target, EditKeyHandlers h) : QObject(target), h_(std::move(h))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // ShortcutOverride first, so window shortcuts (Ctrl+C) do not steal the key from us.
        const QKeyEvent* k = keyEventOf(e);
        if (!k)
            return false;
        const bool override = e->type() == QEvent::ShortcutOverride;
        const char letter = ctrlLetterOf(k, true);
        std::function<bool()> run;
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && h_.enter) {
            run = h_.enter;
        } else if (k->key() == Qt::Key_Escape && h_.escape) {
            run = h_.escape;
        } else if (letter && h_.ctrlLetter && h_.ctrlLetters.contains(QLatin1Char(letter))) {
            run = [this, letter] {
                h_.ctrlLetter(letter);
                return true;
            };
        }
        if (!run)
            return false;
        if (override) {
            e->accept();
            return true;
        }
        return run();
    }

private:
    EditKeyHandlers h_;
};

class CtrlKeysToWindow : public QObject {
public:
    CtrlKeysToWindow(QWidget* target, QString keep) : QObject(target), keep_(std::move(keep))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const QKeyEvent* k = keyEventOf(e);
        const char letter = k ? ctrlLetterOf(k, false) : 0;
        if (!letter || keep_.contains(QLatin1Char(letter)))
            return false;
        // Not taken here: the shortcut map gets its turn; without a shortcut the key dies.
        e->ignore();
        return true;
    }

private:
    QString keep_;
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

void placeOverCell(QWidget* editor, QTableWidget* table, int row, int col, double widthFactor, bool keepHeight)
{
    const QRect cell = table->visualRect(table->model()->index(row, col));
    const QPoint topLeft = table->viewport()->mapTo(editor->parentWidget(), cell.topLeft());
    const int width = int(cell.width() * widthFactor);
    const int height = keepHeight ? editor->sizeHint().height() : cell.height();
    editor->setGeometry(topLeft.x(), topLeft.y(), width, height);
}

void selectInCode(QComboBox* combo, int index, const std::function<void()>& onSelected)
{
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
    if (onSelected)
        onSelected();
}

}  // namespace platform
