/*
 * Runs the demo's press counter, click sound, language switch and info panel. Tab and the panel's
 * buttons both end in TogglePanel, which flips panelOpen_ and starts a scale tween; closing then
 * continues in a coroutine that hides the panel once the tween's time has passed.
 */
#include "DemoHud.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LocalizedText.h"

using namespace engine;

void DemoHud::Start() {
    // Matches panelOpen_, which starts out false.
    if (SceneObject* p = panel.Get()) p->SetActive(false);
    ShowCount();
}

void DemoHud::Update() {
    if (Input::GetKeyDown(Key::Tab)) TogglePanel();
}

void DemoHud::Count() {
    KeyValueStore& store = Storage::Current();
    store.SetInt(kCounterKey, store.GetInt(kCounterKey) + 1);
    PlayClick();
    ShowCount();
}

void DemoHud::ShowCount() {
    if (LocalizedText* label = counterLabel.Get()) {
        label->suffix = ": " + std::to_string(Storage::Current().GetInt(kCounterKey));
    }
}

void DemoHud::PlayClick() {
    if (AudioSource* source = sounds.Get(); source && clickClip) source->PlayOneShot(clickClip);
}

void DemoHud::SwitchLanguage() {
    Localization::SetLanguage(Localization::CurrentLanguage() == "English" ? "Thai" : "English");
    PlayClick();
}

void DemoHud::TogglePanel() {
    SceneObject* p = panel.Get();
    if (!p) return;
    // A tween left over from the last toggle would compete with the new one for the panel's scale.
    Tween::Cancel(*p);
    panelOpen_ = !panelOpen_;
    if (AudioSource* source = sounds.Get(); source && openClip) source->PlayOneShot(openClip);
    if (panelOpen_) {
        p->SetActive(true);
        p->transform().SetLocalScale({0, 0, 0});
        Tween::Scale(*p, {1, 1, 0}, tabTimer).SetEase(Ease::OutBack);
    } else {
        StartSequence(ClosePanel());
    }
}

Sequence DemoHud::ClosePanel() {
    // The panel stays active while it shrinks, since hiding it at once would leave no closing
    // tween to see.
    if (SceneObject* p = panel.Get()) Tween::Scale(*p, {0, 0, 0}, tabTimer).SetEase(Ease::InBack);
    co_await Wait(tabTimer);
    // Reopened while it was closing: leave it open.
    if (SceneObject* p = panel.Get(); p && !panelOpen_) p->SetActive(false);
}
