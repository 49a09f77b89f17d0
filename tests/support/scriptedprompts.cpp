/*
 * Each prompt is recorded, then answered from its script queue. An empty queue gives a message's
 * default button, or cancels a file dialog or input box.
 */
#include "tests/support/scriptedprompts.h"

using namespace platform;

namespace {
QList<Answer> answersOf(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    // Reached only for a Buttons value outside the switch, which answers Ok.
    return {Answer::Ok};
}
}  // namespace

Answer ScriptedPrompts::message(const MessageBox& box)
{
    messages << box;
    if (!answers.isEmpty())
        return answers.dequeue();
    const auto list = answersOf(box.buttons);
    // defaultButton indexes the button list, and an index out of range falls back to the first
    // button: YesNo with index 5 answers Yes.
    return list.value(box.defaultButton, list.front());
}

std::optional<QString> ScriptedPrompts::file(const FileDialog& dialog)
{
    fileDialogs << dialog;
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

// Unlike message and file, input keeps no record of what was asked.
std::optional<QString> ScriptedPrompts::input(const QString&, const QString&, const QString&)
{
    return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}

QStringList ScriptedPrompts::texts() const
{
    QStringList t;
    for (const auto& m : messages)
        t << m.text;
    return t;
}
