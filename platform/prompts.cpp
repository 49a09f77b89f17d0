#include "platform/prompts.h"

namespace platform {

namespace {
Prompts* current = nullptr;
Prompts* standard = nullptr;
}  // namespace

Prompts& prompts()
{
    if (current)
        return *current;
    // Logic run without the window side asks nobody: answering for the user would hide a fault.
    if (!standard)
        qFatal("A prompt was raised with no prompts installed");
    return *standard;
}

void setPrompts(Prompts* p)
{
    current = p;
}

void setStandardPrompts(Prompts* p)
{
    standard = p;
}

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
              int defaultButton)
{
    return prompts().message({text, buttons, icon, title, defaultButton});
}

}  // namespace platform
