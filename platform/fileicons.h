#pragma once

class QAbstractFileIconProvider;

namespace platform {

// Icons and type names for the file dialogs, told from the file's name alone.
QAbstractFileIconProvider* fileIconsByName();

}  // namespace platform
