/*
 * Drives coroutines that pause on time, frame counts or conditions and that may nest. An awaiter
 * records its wait in the suspended coroutine's promise; Advance later tests that record and
 * resumes only the innermost coroutine of the chain. Nested coroutines hang from their parent's
 * child handle, which DestroyTree follows to free them.
 */
#include "engine/sequence/Sequence.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A wait that ends on a frame boundary may land a hair early in floating point.
constexpr double kTimeTolerance = 1e-6;

void LogError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("A timed sequence failed: {}", e.what());
    } catch (...) {
        Log::Error("A timed sequence failed with an unknown error");
    }
}

}  // namespace

bool Sequence::promise_type::IsWaitOver() const {
    switch (waitKind) {
        case WaitKind::None: return true;
        case WaitKind::Seconds: return Time::time + kTimeTolerance >= waitUntilTime;
        case WaitKind::RealSeconds: return Time::unscaledTime + kTimeTolerance >= waitUntilTime;
        case WaitKind::Frames: return Time::frameCount >= waitUntilFrame;
        case WaitKind::Until: return waitCondition && waitCondition();
    }
    return true;
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) DestroyTree(handle_);
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) DestroyTree(handle_);
}

bool Sequence::await_suspend(Handle parent) {
    // Ownership leaves the awaited object here; otherwise its destructor would destroy the child's
    // frame a second time.
    Handle child = Release();
    parent.promise().child = child;
    parent.promise().waitKind = WaitKind::None;
    child.resume();
    if (!child.done()) return true;
    // The child ended without waiting: the parent goes on at once.
    if (child.promise().error) LogError(child.promise().error);
    parent.promise().child = {};
    child.destroy();
    return false;
}

void Sequence::DestroyTree(Handle root) {
    if (!root) return;
    // The promise holds a plain handle, so destroying the parent's frame would not free the child.
    // It must be read before that frame is gone.
    if (root.promise().child) DestroyTree(root.promise().child);
    root.destroy();
}

bool Sequence::RunFirstStep(Handle root) {
    root.resume();
    // A finished root stays allocated at its final suspension, so the caller still has to destroy
    // it.
    if (root.done() && root.promise().error) LogError(root.promise().error);
    return root.done();
}

bool Sequence::Advance(Handle root) {
    // Walk to the innermost nested sequence: it holds the wait that gates the whole chain.
    Handle parent{};
    Handle leaf = root;
    while (leaf.promise().child) {
        parent = leaf;
        leaf = leaf.promise().child;
    }
    if (!leaf.promise().IsWaitOver()) return false;
    // Cleared before resuming, because the resumed code may record its next wait here.
    leaf.promise().waitKind = WaitKind::None;
    leaf.resume();
    // A finished child hands control back to its parent within the same frame.
    while (leaf.done()) {
        if (leaf.promise().error) LogError(leaf.promise().error);
        if (leaf == root) return true;
        leaf.destroy();
        parent.promise().child = {};
        leaf = parent;
        parent = {};
        // Handles link downward only, so the new leaf's parent is found by walking from the root.
        // If A awaits B and B awaited the finished C, leaf is now B and the walk stops at A. When
        // leaf is the root, parent stays empty.
        Handle walk = root;
        while (walk.promise().child && walk.promise().child != leaf) walk = walk.promise().child;
        if (walk != leaf) parent = walk;
        leaf.resume();
    }
    return false;
}

void WaitSecondsAwaiter::await_suspend(Sequence::Handle handle) const noexcept {
    auto& p = handle.promise();
    p.waitKind = realTime ? Sequence::WaitKind::RealSeconds : Sequence::WaitKind::Seconds;
    // The deadline is absolute: two seconds requested at time 10 end at 12, on the clock that
    // IsWaitOver reads for this kind.
    p.waitUntilTime = (realTime ? Time::unscaledTime : Time::time) + seconds;
}

void WaitFramesAwaiter::await_suspend(Sequence::Handle handle) const noexcept {
    auto& p = handle.promise();
    p.waitKind = Sequence::WaitKind::Frames;
    p.waitUntilFrame = Time::frameCount + frames;
}

void WaitUntilAwaiter::await_suspend(Sequence::Handle handle) {
    auto& p = handle.promise();
    p.waitKind = Sequence::WaitKind::Until;
    p.waitCondition = std::move(condition);
}

}  // namespace engine
