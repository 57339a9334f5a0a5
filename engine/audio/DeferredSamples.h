#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {

/// The samples of a clip that is being made on another thread. The maker calls Deliver once;
/// until then the clip reads as not ready. Readers on any thread see either nothing or the
/// whole delivery, never a part of it.
class DeferredSamples {
public:
    /// Hands the finished samples over (once; later calls are ignored).
    void Deliver(std::vector<float> samples);
    bool IsReady() const { return ready_.load(std::memory_order_acquire); }
    /// The delivered samples, or nullptr before Deliver.
    const std::vector<float>* Samples() const { return IsReady() ? &samples_ : nullptr; }
    /// Blocks until Deliver has run (tools and tests; a frame never waits).
    void Wait() const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable delivered_;
    std::vector<float> samples_;
    std::atomic<bool> ready_{false};
};

}  // namespace engine
