#pragma once

#include <string>

namespace engine {

/// The folder the saved game lives in, ending in '/': `$XDG_DATA_HOME/isleborn/` when that variable
/// holds an absolute path, else `$HOME/.local/share/isleborn/` (the home folder comes from the user
/// database when HOME is unset). The folder is not created here; SqliteStore::Open creates it.
std::string DefaultSaveDirectory();

}  // namespace engine
