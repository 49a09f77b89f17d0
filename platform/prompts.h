#pragma once
// Every message box, input box and file dialog of the programs goes through Prompts,
// so tests can script the answers instead of blocking on a real dialog. The interface needs no
// widget: logic below the windows asks through it too.

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct MessageBox {
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString title;
    int defaultButton = 0;  // 0 the first button, 1 the second, ...
};

struct FileDialog {
    bool save = false;
    QString fileName;     // proposed name, may be empty
    QString filter;       // "Description (*.ext)|*.ext" as the programs write it
    QString defaultSuffix;  // added to a name typed without an extension
    bool confirmOverwrite = false;
    bool mustExist = false;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer message(const MessageBox& box) = 0;
    // Empty optional when the user cancels.
    virtual std::optional<QString> file(const FileDialog& dialog) = 0;
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& value) = 0;
};

// The prompts in force: a test's own if it installed them, else the standard ones (the real
// dialogs, which the window side installs at start-up).
Prompts& prompts();
void setPrompts(Prompts* p);  // nullptr restores the standard prompts
void setStandardPrompts(Prompts* p);

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
              int defaultButton = 0);

}  // namespace platform
