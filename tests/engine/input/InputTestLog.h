/*
 * Hooks into the engine's static log on construction and unhooks on destruction, so a test can
 * check which errors were reported in between.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Collects error lines written while it lives, and keeps test output quiet.
class InputTestLog {
public:
    InputTestLog() {
        engine::Log::SetQuiet(true);
        // The listener keeps a pointer to this object, so the destructor has to remove it.
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Error) errors.push_back(line);
        });
    }
    ~InputTestLog() {
        // Clears the listener without restoring an earlier one, so only one such object may exist
        // at a time.
        engine::Log::SetListener(nullptr);
        engine::Log::SetQuiet(false);
    }
    bool Mentions(const std::string& text) const {
        for (const std::string& e : errors) {
            if (e.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> errors;
};
