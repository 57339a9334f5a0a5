#include "game/audio/AudioSection.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundCatalogue.h"
#include "game/audio/SoundManager.h"
#include "game/scenes/PlayerBaseBuilder.h"

namespace game {

void BuildAudioSection(PlayerBaseBuilder& builder) {
    // The sound manager and the one source every effect plays on, at the source's defaults
    // (full volume, normal pitch); the sound option acts on the listener, not here.
    engine::SceneObject& host = builder.scene.CreateObject("_SoundManager");
    host.AddComponent<engine::AudioSource>();
    auto& soundManager = host.AddComponent<SoundManager>();
    const std::string& dataDir = builder.context.dataDir;
    SoundCatalogue::LoadInto(soundManager, dataDir + "/sounds/catalogue.json", dataDir);
}

}  // namespace game
