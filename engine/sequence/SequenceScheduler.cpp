#include "engine/sequence/SequenceScheduler.h"

#include <algorithm>

namespace engine {

SequenceScheduler::~SequenceScheduler() {
    for (Entry& entry : entries_) Sequence::DestroyTree(entry.root);
}

SequenceHandle SequenceScheduler::Start(SequenceOwner& owner, Sequence sequence) {
    Sequence::Handle root = sequence.Release();
    if (!root) return {};
    uint64_t id = nextId_++;
    // Registered before the first step, so that the sequence can stop itself from its first step.
    entries_.push_back({id, &owner, owner.LifeId(), root});
    ++entriesPerOwner_[&owner];
    ++stepping_;
    bool finished = Sequence::RunFirstStep(root);
    --stepping_;
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (finished && it != entries_.end()) it->stopped = true;
    bool stopped = it == entries_.end() || it->stopped;
    if (stepping_ == 0) DestroyStopped();
    return stopped ? SequenceHandle{} : SequenceHandle{id};
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    for (Entry& entry : entries_) {
        if (entry.id == handle.id) entry.stopped = true;
    }
    if (stepping_ == 0) DestroyStopped();
}

void SequenceScheduler::StopAllOwnedBy(const SequenceOwner& owner) {
    if (!entriesPerOwner_.contains(&owner)) return;
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) entry.stopped = true;
    }
    if (stepping_ == 0) DestroyStopped();
}

void SequenceScheduler::Step() {
    ++stepping_;
    // Entries appended while stepping started this frame; they wait for the next one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.stopped) continue;
        if (!LifeSlots::IsAlive(entry.ownerLife) || !entry.owner->IsRunningSequences()) {
            entry.stopped = true;
            continue;
        }
        Sequence::Handle root = entry.root;
        uint64_t id = entry.id;
        bool finished = Sequence::Advance(root);
        // The vector may have grown while the sequence ran; find the entry again by id.
        if (finished) {
            for (Entry& e : entries_) {
                if (e.id == id) e.stopped = true;
            }
        }
    }
    --stepping_;
    DestroyStopped();
}

void SequenceScheduler::DestroyStopped() {
    auto firstStopped =
        std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
    std::vector<Sequence::Handle> doomed;
    for (auto it = firstStopped; it != entries_.end(); ++it) {
        doomed.push_back(it->root);
        auto owned = entriesPerOwner_.find(it->owner);
        if (--owned->second == 0) entriesPerOwner_.erase(owned);
    }
    entries_.erase(firstStopped, entries_.end());
    // Destroying a frame may run destructors that stop other sequences; the list is already consistent.
    for (Sequence::Handle h : doomed) Sequence::DestroyTree(h);
}

size_t SequenceScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

}  // namespace engine
