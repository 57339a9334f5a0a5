#include "engine/audio/ClipRenderWorker.h"

#include <exception>

#include "engine/core/Log.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

/// Lets the game's own thread go first when both want the processor (one core, a busy frame).
void LowerThisThreadsPriority() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

}  // namespace

ClipRenderWorker::~ClipRenderWorker() {
    stopRequested_.store(true, std::memory_order_relaxed);
    std::deque<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    for (Job& job : dropped) job.target->Deliver({});
}

AudioClip ClipRenderWorker::Render(std::string name, int channels, size_t frames, RenderFunction render) {
    auto target = std::make_shared<DeferredSamples>();
    AudioClip clip = AudioClip::Deferred(std::move(name), channels, frames, target);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{std::move(render), std::move(target), frames * static_cast<size_t>(channels)});
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return clip;
}

void ClipRenderWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void ClipRenderWorker::Run() {
    LowerThisThreadsPriority();
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        std::vector<float> samples;
        try {
            samples = job.render();
            // The clip promised this many values; a shorter render would be read past its end.
            samples.resize(job.values, 0.0f);
        } catch (const std::exception& error) {
            Log::Error("A clip could not be rendered in the background: {}", error.what());
            samples.clear();
        }
        // A render that gave up part way is never handed out as if it were whole.
        if (stopRequested_.load(std::memory_order_relaxed)) samples.clear();
        job.target->Deliver(std::move(samples));
        job = Job{};
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace engine
