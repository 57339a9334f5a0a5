#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// A timed sequence: a C++20 coroutine that waits game seconds, frames or a condition
/// between its steps. Start one with `Component::StartSequence(MySequence())`; it runs at
/// once up to its first wait, then advances once per frame (after Update), and stops when
/// its owner is disabled or destroyed. Inside, `co_await Wait(2.0f)`, `co_await WaitFrames(1)`,
/// `co_await WaitUntil([&] { return ready; })`, or `co_await OtherSequence()` to run another
/// sequence to its end as one step.
class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, RealSeconds, Frames, Until };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitUntilTime = 0.0;
        int64_t waitUntilFrame = 0;
        std::function<bool()> waitCondition;
        /// A nested sequence this one is waiting on; owned by this frame.
        Handle child;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        /// True when the current wait is over (checked once per frame).
        bool IsWaitOver() const;
    };

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    /// Gives up ownership of the coroutine (to the scheduler or a parent sequence).
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    /// Runs `root` (and its nested children) one step if its wait is over.
    /// Returns true when the whole sequence has finished. Errors are logged and end it.
    static bool Advance(Handle root);
    /// Resumes a freshly started sequence up to its first wait. Returns true when it already ended.
    static bool RunFirstStep(Handle root);
    /// Destroys a sequence and every nested child it owns.
    static void DestroyTree(Handle root);

private:
    Handle handle_;
};

struct WaitSecondsAwaiter {
    double seconds;
    bool realTime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitFramesAwaiter {
    int64_t frames;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle handle);
    void await_resume() const noexcept {}
};

/// Waits `seconds` of game time (scaled by Time::timeScale). Wait(0) resumes on the next frame.
inline WaitSecondsAwaiter Wait(float seconds) { return {seconds, false}; }
/// Waits `seconds` of real time, unaffected by Time::timeScale.
inline WaitSecondsAwaiter WaitRealtime(float seconds) { return {seconds, true}; }
/// Waits the given number of frames (at least one).
inline WaitFramesAwaiter WaitFrames(int frames) { return {frames < 1 ? 1 : frames}; }
/// Waits until the condition holds; it is tested once per frame. Does not wait if it holds now.
inline WaitUntilAwaiter WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace engine
