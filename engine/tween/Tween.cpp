/*
 * Turns tween requests into TweenRecords and hands them to the current Runtime's TweenSystem,
 * which gives back a handle. Moves, scaling and rotation share one helper that fills in property,
 * target, end value and duration, while number tweens carry a setter callback. Later calls use the
 * handle's id to find a record and attach more to it, or pass an id or target on to cancel or
 * query. No tween state is kept here between calls.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// Looked up on each call rather than cached, so no reference is held past a change of runtime.
TweenSystem& Tweens() {
    return Runtime::Current().System<TweenSystem>();
}

TweenHandle Start(SceneObject& target, TweenProperty property, Vec3 to, float seconds) {
    TweenRecord record;
    record.property = property;
    record.target = &target;
    record.hasTarget = true;
    record.to = to;
    // A negative duration becomes 0: -0.5 is stored as 0, while 2 stays 2.
    record.duration = std::max(seconds, 0.0f);
    return Tweens().Add(std::move(record));
}

}  // namespace

TweenHandle Tween::Move(SceneObject& target, Vec3 worldTo, float seconds) {
    return Start(target, TweenProperty::Position, worldTo, seconds);
}

TweenHandle Tween::MoveLocal(SceneObject& target, Vec3 to, float seconds) {
    return Start(target, TweenProperty::LocalPosition, to, seconds);
}

TweenHandle Tween::MoveX(SceneObject& target, float worldX, float seconds) {
    return Start(target, TweenProperty::PositionX, {worldX, 0.0f}, seconds);
}

// A single number goes in the first component whatever the axis: worldY 5 is stored as {5, 0}, and
// the property alone tells the axes apart.
TweenHandle Tween::MoveY(SceneObject& target, float worldY, float seconds) {
    return Start(target, TweenProperty::PositionY, {worldY, 0.0f}, seconds);
}

TweenHandle Tween::MoveLocalX(SceneObject& target, float x, float seconds) {
    return Start(target, TweenProperty::LocalPositionX, {x, 0.0f}, seconds);
}

TweenHandle Tween::MoveLocalY(SceneObject& target, float y, float seconds) {
    return Start(target, TweenProperty::LocalPositionY, {y, 0.0f}, seconds);
}

TweenHandle Tween::Scale(SceneObject& target, Vec3 to, float seconds) {
    return Start(target, TweenProperty::LocalScale, to, seconds);
}

TweenHandle Tween::RotateZ(SceneObject& target, float degrees, float seconds) {
    return Start(target, TweenProperty::LocalRotation, {degrees, 0.0f}, seconds);
}

TweenHandle Tween::Value(SceneObject& target, float from, float to, float seconds,
                         std::function<void(float)> onValue) {
    TweenHandle handle = Value(from, to, seconds, std::move(onValue));
    // The other overload has already moved its record into the system, so the target is added
    // through the id; if no record is found, the handle is returned without that link.
    if (TweenRecord* record = Tweens().Find(handle.Id())) {
        record->target = &target;
        record->hasTarget = true;
    }
    return handle;
}

TweenHandle Tween::Value(float from, float to, float seconds, std::function<void(float)> onValue) {
    TweenRecord record;
    record.property = TweenProperty::Value;
    record.from = {from, 0.0f};
    record.fromGiven = true;
    record.to = {to, 0.0f};
    record.duration = std::max(seconds, 0.0f);
    record.setter = std::move(onValue);
    return Tweens().Add(std::move(record));
}

TweenHandle Tween::Alpha(SceneObject& target, float to, float seconds, std::function<float()> get,
                         std::function<void(float)> set) {
    TweenRecord record;
    record.property = TweenProperty::Value;
    record.target = &target;
    record.hasTarget = true;
    record.to = {to, 0.0f};
    record.duration = std::max(seconds, 0.0f);
    // No start value is given here, unlike in Value; the record carries a getter instead.
    record.getter = std::move(get);
    record.setter = std::move(set);
    return Tweens().Add(std::move(record));
}

void Tween::GuardWith(const TweenHandle& handle, Component& component) {
    // An id without a record is ignored; a second call replaces the earlier component.
    if (TweenRecord* record = Tweens().Find(handle.Id())) {
        record->component = &component;
        record->hasComponent = true;
    }
}

bool Tween::Cancel(int id) {
    return Tweens().Cancel(id);
}

int Tween::Cancel(SceneObject& target) {
    return Tweens().Cancel(target);
}

bool Tween::IsTweening(const SceneObject& target) {
    return Tweens().IsTweening(target);
}

bool Tween::IsTweening(int id) {
    return Tweens().IsActive(id);
}

}  // namespace engine
