#pragma once
// The real dialogs behind the prompts, and the window they sit over.

#include <QString>

class QWidget;

namespace platform {

// Makes the real dialogs the standard prompts; a program or a window test calls it at start-up.
void useDialogPrompts();
void setPromptParent(QWidget* parent);
// The window a prompt shown now sits over: the modal window open, else the prompt parent.
QWidget* promptOwner();

}  // namespace platform
