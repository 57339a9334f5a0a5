#include "engine/storage/StoragePaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) return user->pw_dir;
    return ".";
}

}  // namespace

std::string DefaultSaveDirectory() {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return WithSlash(dataHome) + "isleborn/";
    return WithSlash(HomeFolder()) + ".local/share/isleborn/";
}

std::string UserCacheFolder(const std::string& application) {
    // As for the data folder, a relative XDG_CACHE_HOME is ignored.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && cacheHome[0] == '/') return WithSlash(cacheHome) + application;
    return WithSlash(HomeFolder()) + ".cache/" + application;
}

}  // namespace engine
