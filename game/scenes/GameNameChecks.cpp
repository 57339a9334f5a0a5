#include "game/scenes/GameNameChecks.h"

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Runtime.h"
#include "engine/core/JsonFile.h"
#include "engine/localization/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"

using namespace engine;

namespace game {
namespace {

void CollectKeys(const nlohmann::json& node, const std::string& prefix, std::set<std::string, std::less<>>& keys) {
    for (const auto& [name, value] : node.items()) {
        const std::string key = prefix.empty() ? name : prefix + "." + name;
        if (value.is_object()) {
            CollectKeys(value, key, keys);
        } else {
            keys.insert(key);
        }
    }
}

}  // namespace

DesignNameChecks GameNameChecks(const std::string& dataDir) {
    auto keys = std::make_shared<std::set<std::string, std::less<>>>();
    CollectKeys(JsonFile::ParseFile(dataDir + "/locale/" + Localization::kFallbackLanguage + ".json"), "", *keys);
    DesignNameChecks checks;
    checks.textKeyExists = [keys](std::string_view key) { return keys->count(key) > 0; };
    if (Runtime::HasCurrent()) {
        SpriteAtlas* atlas = &Runtime::Current().System<RenderSystem>().Atlas();
        checks.spriteExists = [atlas](std::string_view name) { return atlas->Contains(name); };
    }
    return checks;
}

}  // namespace game
