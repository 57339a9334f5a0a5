#include "game/scenes/AudioSection.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundCatalogue.h"
#include "game/audio/SoundManager.h"
#include "game/scenes/PlayerBaseBuilder.h"

namespace game {
namespace {

/// The music manager with its two looping sources and the lists of data/music/catalogue.json.
void BuildMusicManager(engine::Scene& scene, const std::string& dataDir) {
    engine::SceneObject& host = scene.CreateObject(MusicManager::kHostName);
    auto& manager = host.AddComponent<MusicManager>();
    manager.dataDir = dataDir;
    auto& music = host.CreateChild("Music").AddComponent<engine::AudioSource>();
    auto& ambience = host.CreateChild("Ambience").AddComponent<engine::AudioSource>();
    music.loop = ambience.loop = true;
    music.volume = ambience.volume = 0.0f;
    manager.music = &music;
    manager.ambience = &ambience;

    const std::string path = dataDir + "/music/catalogue.json";
    nlohmann::json catalogue = engine::JsonFile::ParseFile(path);
    std::vector<std::string>* lists[4][2] = {{&manager.islandMusic, &manager.islandAmbience},
                                             {&manager.dungeonMusic, &manager.dungeonAmbience},
                                             {&manager.desertMusic, &manager.desertAmbience},
                                             {&manager.snowpeaksMusic, &manager.snowpeaksAmbience}};
    if (!catalogue.contains("locations") || !catalogue["locations"].is_array()) {
        throw engine::DataError(path, "/locations", "expected a list of locations");
    }
    for (const auto& entry : catalogue["locations"]) {
        auto location = EnumFromName<MusicLocation>(entry.value("location", ""));
        if (!location) throw engine::DataError(path, "/locations", "unknown location " + entry.value("location", "?"));
        for (int layer = 0; layer < 2; ++layer) {
            const char* key = layer == 0 ? "music" : "ambience";
            for (const auto& file : entry.value(key, nlohmann::json::array())) {
                lists[ToInt(*location)][layer]->push_back(file.get<std::string>());
            }
        }
    }
}

}  // namespace

void BuildAudioSection(PlayerBaseBuilder& builder) {
    // The sound manager and the one source every effect plays on, at the source's defaults
    // (full volume, normal pitch); the sound option acts on the listener, not here.
    engine::SceneObject& host = builder.scene.CreateObject(SoundManager::kHostName);
    host.AddComponent<engine::AudioSource>();
    auto& soundManager = host.AddComponent<SoundManager>();
    // The fishing rope loops on a source of its own, stopped when the fishing minigame ends.
    soundManager.fishingRopeSource = &host.CreateChild("FishingRope").AddComponent<engine::AudioSource>();
    const std::string& dataDir = builder.context.dataDir;
    SoundCatalogue::LoadInto(soundManager, dataDir + "/sounds/catalogue.json", dataDir);
    BuildMusicManager(builder.scene, dataDir);
}

}  // namespace game
