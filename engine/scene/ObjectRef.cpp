#include "engine/scene/ObjectRef.h"

namespace engine {

// Slot 0 is taken for good with a generation no Id carries, so an empty Id reads as dead.
std::vector<uint32_t> LifeSlots::generations_{1};
std::vector<uint32_t> LifeSlots::free_;

LifeSlots::Id LifeSlots::Take() {
    if (!free_.empty()) {
        uint32_t slot = free_.back();
        free_.pop_back();
        return {slot, generations_[slot]};
    }
    generations_.push_back(0);
    return {static_cast<uint32_t>(generations_.size() - 1), 0};
}

void LifeSlots::Release(Id id) {
    if (!IsAlive(id) || id.slot == 0) return;
    ++generations_[id.slot];
    free_.push_back(id.slot);
}

}  // namespace engine
