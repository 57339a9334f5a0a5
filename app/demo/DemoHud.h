#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class AudioSource;
class LocalizedText;
class SceneObject;
}  // namespace engine

/// The demo's interface behaviour: the counter kept in the saved data, the sound button, the
/// language switch and the info panel that opens and closes with a scale tween (Tab or the
/// panel button).
class DemoHud : public engine::Component {
public:
    /// The key the press counter is stored under.
    static constexpr const char* kCounterKey = "Demo.PressCount";

    engine::ObjectRef<engine::SceneObject> panel;
    engine::ObjectRef<engine::LocalizedText> counterLabel;
    engine::ObjectRef<engine::AudioSource> sounds;
    engine::AudioClip clickClip;
    engine::AudioClip openClip;
    /// Seconds of the panel's open and close tweens.
    float tabTimer = 0.35f;

    void Start() override;
    void Update() override;

    void Count();
    void PlayClick();
    void SwitchLanguage();
    void TogglePanel();

private:
    void ShowCount();
    engine::Sequence ClosePanel();
    bool panelOpen_ = false;
};
