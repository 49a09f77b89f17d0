#pragma once
// Qt's own texts (message box buttons, file dialogs) in the program's language, from the
// translations the distribution installs.

namespace platform {

// Chinese or English from now on; true when the Chinese texts were found (English always is).
bool useQtTexts(bool chinese);

}  // namespace platform
