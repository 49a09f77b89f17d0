#include "platform/dialogprompts.h"

#include "platform/fileicons.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTreeView>

namespace platform {

namespace {

QPointer<QWidget> promptParent;

// A box raised from a modal tool window sits over that window; otherwise over the main window.
QWidget* owner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return promptParent;
}

// The file dialogs list data files and folders only, so the Type column tells nothing (a data
// file is "unknown", a folder "Folder" in every language): it is hidden, and the size and date
// show whole. Qt keeps a file dialog's column layout for every Qt program of the user, so the
// layout it had goes back before the dialog closes.
class FileColumns {
public:
    explicit FileColumns(QFileDialog& dialog) : list_(dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
    {
        if (!list_)
            return;
        QHeaderView* h = list_->header();
        saved_ = h->saveState();
        h->setSectionHidden(TypeColumn, true);
        for (int c : {SizeColumn, DateColumn})
            h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    ~FileColumns()
    {
        if (list_)
            list_->header()->restoreState(saved_);
    }
    FileColumns(const FileColumns&) = delete;
    FileColumns& operator=(const FileColumns&) = delete;

private:
    // The columns of Qt's file list.
    enum { SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };
    QPointer<QTreeView> list_;
    QByteArray saved_;
};

QList<QMessageBox::StandardButton> buttonList(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return {QMessageBox::Ok};
    case Buttons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case Buttons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case Buttons::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case Buttons::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

QMessageBox::Icon qtIcon(Icon i)
{
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Answer fromQt(int b)
{
    switch (b) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Cancel;
    }
}

// Converts the programs' "Description (*.ext)|*.ext" filter into Qt's form.
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& desc = parts[i];
        out << (desc.contains(QLatin1Char('(')) ? desc : desc + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

class DialogPrompts final : public Prompts {
public:
    Answer message(const MessageBox& box) override
    {
        // The window system puts the program's name on a window without a title; a box meant
        // to have none gets a blank one.
        const QString title = box.title.isEmpty() ? QStringLiteral(" ") : box.title;
        QMessageBox mb(qtIcon(box.icon), title, box.text, QMessageBox::NoButton, owner());
        const auto list = buttonList(box.buttons);
        for (auto b : list)
            mb.addButton(b);
        if (box.defaultButton >= 0 && box.defaultButton < list.size())
            mb.setDefaultButton(list[box.defaultButton]);
        // Closing the box with Esc or the title bar answers like its cancelling button.
        if (list.contains(QMessageBox::Cancel))
            mb.setEscapeButton(QMessageBox::Cancel);
        else if (list.size() == 1)
            mb.setEscapeButton(list.front());
        else
            mb.setEscapeButton(QMessageBox::No);
        return fromQt(mb.exec());
    }

    std::optional<QString> file(const FileDialog& d) override
    {
        QFileDialog dlg(owner());
        dlg.setIconProvider(fileIconsByName());
        dlg.setNameFilter(qtFilter(d.filter));
        dlg.setAcceptMode(d.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(d.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dlg.setDefaultSuffix(d.defaultSuffix);
        if (!d.confirmOverwrite)
            dlg.setOption(QFileDialog::DontConfirmOverwrite);
        if (!d.fileName.isEmpty())
            dlg.selectFile(d.fileName);
        const FileColumns columns(dlg);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return std::nullopt;
        return dlg.selectedFiles().front();
    }

    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& value) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(owner(), title, prompt, QLineEdit::Normal,
                                                   value, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }
};

DialogPrompts dialogPrompts;

}  // namespace

void useDialogPrompts()
{
    setStandardPrompts(&dialogPrompts);
}

void setPromptParent(QWidget* parent)
{
    promptParent = parent;
}

QWidget* promptOwner()
{
    return owner();
}

}  // namespace platform
