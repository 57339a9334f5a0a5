/*
 * Checks DefaultSaveDirectory against a table of XDG_DATA_HOME and HOME values. Each row's pair is
 * put into the process environment, the function is called, and the old values come back before
 * the next row.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/storage/StoragePaths.h"

namespace engine {
namespace {

// Sets or unsets an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because a later setenv or unsetenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StoragePaths, DefaultSaveDirectoryFollowsXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/user", "/home/ayla", "/data/user/isleborn/"},
        {"/data/user/", "/home/ayla", "/data/user/isleborn/"},
        {nullptr, "/home/ayla", "/home/ayla/.local/share/isleborn/"},
        {"", "/home/ayla", "/home/ayla/.local/share/isleborn/"},
        {"relative/dir", "/home/ayla/", "/home/ayla/.local/share/isleborn/"},  // relative is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A null in the table unsets the variable, which is a different case from setting it to an
        // empty string.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultSaveDirectory(), c.expected);
    }
}

}  // namespace
}  // namespace engine
