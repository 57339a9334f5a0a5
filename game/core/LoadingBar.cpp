/*
 * Fills the bar image over `fillSeconds` by advancing its fill amount once a frame. Each
 * activation stops the sequence held in `fill_` before starting another, so two fills never drive
 * the image at once.
 */
#include "game/core/LoadingBar.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ManagerRegistration.h"

using namespace engine;

namespace game {

ObjectRef<LoadingBar> LoadingBar::instance;

void LoadingBar::Awake() { RegisterManager(instance, *this, DuplicateAction::RemoveObject, ""); }

void LoadingBar::ActivateLoadingBar(const std::string& text) {
    if (Text* label = loadingText.Get()) label->text = text;
    StopSequence(fill_);
    fill_ = StartSequence(Fill());
}

Sequence LoadingBar::Fill() {
    loading_ = true;
    float elapsed = 0.0f;
    while (elapsed < fillSeconds) {
        // Looked up anew after every wait; a zero `fillSeconds` skips this division.
        if (UIImage* fill = loadingFill.Get()) fill->fillAmount = elapsed / fillSeconds;
        co_await WaitFrames(1);
        elapsed += Time::deltaTime;
    }
    if (UIImage* fill = loadingFill.Get()) fill->fillAmount = 1.0f;
    loading_ = false;
}

}  // namespace game
