#pragma once

// Collects the log lines written while it lives, and keeps them off the test output.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace test_support {

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetQuiet(true);
        engine::Log::SetListener([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() {
        engine::Log::SetListener(nullptr);
        engine::Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines contain `text`.
    int CountContaining(const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    bool Contains(const std::string& text) const { return CountContaining(text) > 0; }

    std::vector<std::string> lines;
};

}  // namespace test_support
