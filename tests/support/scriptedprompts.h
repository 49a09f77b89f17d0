#pragma once
// A Prompts double: records every prompt and answers from a script, never blocking.

#include "platform/prompts.h"

#include <QList>
#include <QQueue>
#include <optional>

class ScriptedPrompts : public platform::Prompts {
public:
    ScriptedPrompts() { platform::setPrompts(this); }
    ~ScriptedPrompts() override { platform::setPrompts(nullptr); }

    // Answers are used in order; an unscripted message answers its default button,
    // an unscripted file dialog or input box is cancelled.
    QQueue<platform::Answer> answers;
    QQueue<std::optional<QString>> files;
    QQueue<std::optional<QString>> inputs;

    QList<platform::MessageBox> messages;
    QList<platform::FileDialog> fileDialogs;

    platform::Answer message(const platform::MessageBox& box) override;
    std::optional<QString> file(const platform::FileDialog& dialog) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& value) override;

    QStringList texts() const;
};
