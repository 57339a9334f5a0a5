#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "game/core/DesignNameChecks.h"

namespace engine {
class SpriteAtlas;
}

namespace game {

/// The names of the running game: sprites of the RenderSystem's atlas (when a runtime runs), and
/// the keys of the English table under the data folder, which every other language follows.
class GameNameChecks final : public DesignNameChecks {
public:
    using NameSet = std::set<std::string, std::less<>>;

    explicit GameNameChecks(const std::string& dataDir);

    /// The same checks, also knowing `sprites`: names the art provides besides the atlas.
    GameNameChecks WithSprites(std::shared_ptr<const NameSet> sprites) const;

    bool SpriteExists(std::string_view name) const override;
    bool TextKeyExists(std::string_view key) const override;

private:
    const engine::SpriteAtlas* atlas_ = nullptr;
    std::shared_ptr<const NameSet> textKeys_;
    std::shared_ptr<const NameSet> moreSprites_;
};

}  // namespace game
