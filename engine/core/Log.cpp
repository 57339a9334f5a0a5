/*
 * Passes each line that reaches the minimum level to the listener and then to an spdlog logger,
 * whose sinks are stderr and any files opened later. The settings and the logger live in one
 * shared state, created on first use. The sinks are spdlog's single-threaded kind and nothing here
 * locks, so calls must not overlap between threads.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    Log::Listener listener;
    // Read once, when the state is created; the variable only has to exist, whatever its value.
    LogLevel minimum = std::getenv("ISLEBORN_DEBUG") ? LogLevel::Debug : LogLevel::Info;
    bool quiet = false;

    LogState() {
        logger = std::make_shared<spdlog::logger>("isleborn", std::make_shared<spdlog::sinks::stderr_sink_st>());
        logger->set_pattern("%v");
        // Lets everything through, so that the minimum in Write is the one level filter.
        logger->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level < state.minimum) return;
    std::string line(message);
    if (state.listener) state.listener(level, line);
    // Quiet holds back lines below Error from the whole logger, opened files included; errors are
    // still written.
    if (!state.quiet || level >= LogLevel::Error) state.logger->log(ToSpd(level), line);
}

bool Log::OpenFile(const std::string& path) {
    try {
        // The false means do not truncate: earlier contents are kept.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, false);
        sink->set_pattern("[%Y-%m-%d %H:%M:%S] %v");
        State().logger->sinks().push_back(sink);
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void Log::SetListener(Listener listener) { State().listener = std::move(listener); }
void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace engine
