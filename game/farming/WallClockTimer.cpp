/*
 * Runs a wait measured against the wall clock from a stored starting moment. Start loads that
 * moment and sets the first look; Update then shows the countdown or the ready state until the
 * button is interactable. Restart stores a new moment and disables the button, which lets Update
 * work again. Derived timers change texts and behaviour through the virtual hooks.
 */
#include "game/farming/WallClockTimer.h"

#include <optional>

#include "engine/core/WallClock.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/farming/CountdownText.h"
#include "game/farming/TimerMoment.h"

using namespace engine;

namespace game {
namespace {

constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds = 1.5f;

}  // namespace

void WallClockTimer::Start() {
    LoadLastTimeClicked();
    ShowStartState(TimerMoment::IsReady(RemainingSeconds()));
}

void WallClockTimer::Update() {
    if (!UpdatesThisFrame()) return;
    // An interactable button means the ready state is already on show; going on would start
    // another bob each frame.
    if (ClickButton && ClickButton->interactable) return;
    if (Ready()) {
        ShowReady();
    } else {
        ShowRunning(RemainingSeconds());
    }
}

bool WallClockTimer::Ready() {
    return TimerMoment::IsReady(RemainingSeconds());
}

void WallClockTimer::IdleMovement(SceneObject& target) {
    // The target is relative to the height at the time of the call, and the loop swings between
    // the two.
    Tween::MoveY(target, target.transform().Position().y + kBobHeight, kBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoopPingPong();
}

float WallClockTimer::RemainingSeconds() const {
    // With msToWait 60000 and a start 45 seconds ago, this gives 15.
    return TimerMoment::RemainingSeconds(WallClock::NowTicks(), lastTimeClicked, msToWait);
}

// Timers with the same uniqueObjectString share one stored moment, so each needs its own.
std::string WallClockTimer::StoreKey() const {
    return SaveKeys::LastTimeClicked(uniqueObjectString);
}

void WallClockTimer::Restart() {
    lastTimeClicked = WallClock::NowTicks();
    TimerMoment::Store(StoreKey(), lastTimeClicked);
    if (ClickButton) ClickButton->interactable = false;
}

std::string WallClockTimer::ReadyText() const {
    return Localize("Farming.Ready");
}

std::string WallClockTimer::CountdownFor(float remainingSeconds) const {
    return CountdownText::Standard(remainingSeconds);
}

void WallClockTimer::ShowText(const std::string& text) {
    if (Time) Time->text = text;
}

void WallClockTimer::ShowStartState(bool ready) {
    if (!ready) {
        if (ClickButton) ClickButton->interactable = false;
        return;
    }
    if (SceneObject* button = ButtonObject(); button && BobsWhenReady()) IdleMovement(*button);
}

void WallClockTimer::LoadLastTimeClicked() {
    const std::optional<uint64_t> moment = TimerMoment::Load(StoreKey());
    result = moment.has_value();
    // 0 makes the elapsed time the whole clock since year 1, so a timer with no stored moment is
    // ready at once.
    lastTimeClicked = moment.value_or(0);
}

void WallClockTimer::ShowReady() {
    if (ClickButton && EnablesButtonWhenReady()) ClickButton->interactable = true;
    if (SceneObject* button = ButtonObject(); button && BobsWhenReady()) IdleMovement(*button);
    ShowText(ReadyText());
}

void WallClockTimer::ShowRunning(float remainingSeconds) {
    // The bob loops without end, so it has to be cancelled once a new wait runs.
    if (SceneObject* button = ButtonObject(); button && CancelsTweensWhileRunning()) Tween::Cancel(*button);
    ShowText(CountdownFor(remainingSeconds));
}

SceneObject* WallClockTimer::ButtonObject() const {
    return ClickButton ? &ClickButton->sceneObject() : nullptr;
}

}  // namespace game
