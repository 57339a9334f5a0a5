#pragma once

#include <string>

namespace engine {

/// The folder the saved game lives in, ending in '/': `$XDG_DATA_HOME/isleborn/` when that variable
/// holds an absolute path, else `$HOME/.local/share/isleborn/` (the home folder comes from the user
/// database when HOME is unset). The folder is not created here; SqliteStore::Open creates it.
std::string DefaultSaveDirectory();

/// The user's cache folder of an application, without a trailing '/': `$XDG_CACHE_HOME/<application>`
/// when that variable holds an absolute path, else `$HOME/.cache/<application>` (the home folder
/// from the user database when HOME is unset). Not created here. What lives in it can always be
/// made again, so losing it costs only time.
std::string UserCacheFolder(const std::string& application);

}  // namespace engine
