/*
 * Loads the names that design data may refer to and answers whether a given one is known. The
 * constructor flattens the fallback language's JSON table into a set of dotted keys and notes the
 * sprite atlas; the queries then only look names up. Copies share the same key set.
 */
#include "game/scenes/GameNameChecks.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/core/JsonFile.h"
#include "engine/localization/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"

using namespace engine;

namespace game {
namespace {

// Each nested object adds its name to the path, so {"A": {"B": "x"}} inserts "A.B"; an empty
// object inserts nothing.
void CollectKeys(const nlohmann::json& node, const std::string& prefix, GameNameChecks::NameSet& keys) {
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

GameNameChecks::GameNameChecks(const std::string& dataDir) {
    auto keys = std::make_shared<NameSet>();
    CollectKeys(JsonFile::ParseFile(dataDir + "/locale/" + Localization::kFallbackLanguage + ".json"), "",
                *keys);
    textKeys_ = std::move(keys);
    if (Runtime::HasCurrent()) atlas_ = &Runtime::Current().System<RenderSystem>().Atlas();
}

GameNameChecks GameNameChecks::WithSprites(std::shared_ptr<const NameSet> sprites) const {
    GameNameChecks checks = *this;
    // Replaces an extra set given earlier instead of merging with it; the copy keeps the atlas and
    // the text keys.
    checks.moreSprites_ = std::move(sprites);
    return checks;
}

bool GameNameChecks::SpriteExists(std::string_view name) const {
    // Without a runtime there is no art to check against, and every name passes.
    if (!atlas_ && !moreSprites_) return true;
    return (moreSprites_ && moreSprites_->count(name) > 0) || (atlas_ && atlas_->Contains(name));
}

bool GameNameChecks::TextKeyExists(std::string_view key) const {
    return textKeys_->count(key) > 0;
}

}  // namespace game
