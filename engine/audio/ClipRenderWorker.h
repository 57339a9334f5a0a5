#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Renders long clips (a minute of music) on one background thread, so no frame waits for
/// them. `Render` hands back a deferred clip at once; the thread makes the jobs one at a time in
/// the order they were asked for, at a lower scheduling priority than the game where the system
/// allows it, and delivers each clip's samples whole. The thread starts with the first job.
class ClipRenderWorker {
public:
    /// Makes the interleaved samples of one clip; runs on the worker thread, so it must only
    /// touch what it owns (capture its inputs by value).
    using RenderFunction = std::function<std::vector<float>()>;

    ClipRenderWorker() = default;
    /// Raises StopRequested and waits for the job in progress, which gives up early if it
    /// watches the flag; that job and those not started yet deliver no samples (silent clips).
    ~ClipRenderWorker();
    ClipRenderWorker(const ClipRenderWorker&) = delete;
    ClipRenderWorker& operator=(const ClipRenderWorker&) = delete;

    /// A clip of `frames` frames named `name` whose samples `render` makes in the background.
    AudioClip Render(std::string name, int channels, size_t frames, RenderFunction render);
    /// Blocks until every job asked for so far is done (tools and tests).
    void WaitIdle();
    /// Set once the worker is being destroyed. A long render function may capture a pointer to
    /// it and return early when it is set (what it returns then is dropped), so that quitting
    /// the game never waits for a render nobody will hear. Valid while the worker lives, which
    /// is longer than any of its jobs runs.
    const std::atomic<bool>& StopRequested() const { return stopRequested_; }

private:
    struct Job {
        RenderFunction render;
        std::shared_ptr<DeferredSamples> target;
        size_t values;  // frames * channels
    };

    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<bool> stopRequested_{false};
    std::thread thread_;
};

}  // namespace engine
