#include "engine/scene/ComponentTypes.h"

namespace engine {

std::vector<std::vector<int8_t>> ComponentTypes::table_;
// 0 is left for "no class known", so a component made some other way is never mistaken for one.
uint32_t ComponentTypes::nextId_ = 1;

uint32_t ComponentTypes::NextId() {
    return nextId_++;
}

}  // namespace engine
