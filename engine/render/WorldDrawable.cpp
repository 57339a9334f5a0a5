/*
 * Registers each drawable with the current runtime's render system, if there is one, and
 * unregisters it on destruction while `system_` is set.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/app/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

WorldDrawable::WorldDrawable() {
    if (Runtime::HasCurrent()) Runtime::Current().System<RenderSystem>().Register(*this);
}

WorldDrawable::~WorldDrawable() {
    if (system_) system_->Unregister(*this);
}

}  // namespace engine
