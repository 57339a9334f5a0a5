/*
 * A one-shot handoff between threads: the mutex orders delivery and waiting, while the release
 * store to ready_ publishes samples_ to readers that take no lock.
 */
#include "engine/audio/DeferredSamples.h"

namespace engine {

void DeferredSamples::Deliver(std::vector<float> samples) {
    std::lock_guard lock(mutex_);
    if (ready_.load(std::memory_order_relaxed)) return;
    samples_ = std::move(samples);
    ready_.store(true, std::memory_order_release);
    delivered_.notify_all();
}

void DeferredSamples::Wait() const {
    std::unique_lock lock(mutex_);
    delivered_.wait(lock, [this] { return ready_.load(std::memory_order_relaxed); });
}

}  // namespace engine
