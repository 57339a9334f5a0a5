#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"

namespace engine {

/// Identifies a running sequence so that its owner can stop it. 0 is "no sequence".
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

/// Something that owns sequences: they advance only while it runs and die with it.
class SequenceOwner {
public:
    virtual ~SequenceOwner() = default;
    /// False while the owner is disabled or its object inactive.
    virtual bool IsRunningSequences() const = 0;
    /// The owner's life, for the scheduler to notice its destruction.
    virtual LifeSlots::Id LifeId() const = 0;
};

/// Holds every running sequence of a runtime and advances them once per frame.
/// Stopping is deferred to a safe point, since a sequence may stop itself while it runs.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    /// Runs the sequence up to its first wait and keeps it if it has not finished.
    SequenceHandle Start(SequenceOwner& owner, Sequence sequence);
    /// Stops one sequence; it never resumes. Safe to call from inside a sequence.
    void Stop(SequenceHandle handle);
    /// Stops every sequence of an owner (on disable or destroy).
    void StopAllOwnedBy(const SequenceOwner& owner);
    /// Advances every sequence whose wait is over; sequences started during this call wait a frame.
    void Step();
    /// Number of sequences still running (for tests and diagnostics).
    size_t RunningCount() const;
    bool IsRunning(SequenceHandle handle) const;

private:
    struct Entry {
        uint64_t id;
        const SequenceOwner* owner;
        LifeSlots::Id ownerLife;
        Sequence::Handle root;
        bool stopped = false;
    };
    void DestroyStopped();

    std::vector<Entry> entries_;
    /// How many entries (stopped or not) each owner has, so that stopping the sequences of an
    /// owner without any, the usual case when many objects are destroyed at once, costs nothing.
    std::unordered_map<const SequenceOwner*, size_t> entriesPerOwner_;
    uint64_t nextId_ = 1;
    int stepping_ = 0;
};

}  // namespace engine
