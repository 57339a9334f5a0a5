#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/Enums.h"

namespace engine {
struct Sprite;
}

namespace game {

/// Where a fish bites: the home island's shore, the desert region's waters or the snow peaks.
enum class FishRegion : int32_t {
    HomeShore = 0,
    Desert = 1,
    SnowPeaks = 2,
};

template <>
struct EnumTraits<FishRegion> {
    static constexpr std::array<std::pair<FishRegion, std::string_view>, 3> members{{
        {FishRegion::HomeShore, "HomeShore"},
        {FishRegion::Desert, "Desert"},
        {FishRegion::SnowPeaks, "SnowPeaks"},
    }};
};

/// A fish of the fishing book: its item, its pictures (caught, and the shadow shown before),
/// its unique name (also its saved key), its name's text key, where it bites, and whether it
/// was found.
struct FishSO {
    int itemCode = -1;
    /// Atlas-owned; set by the scene builder from the names below.
    const engine::Sprite* fishFoundSprite = nullptr;
    const engine::Sprite* fishNotFoundSprite = nullptr;
    std::string fishFoundSpriteName;
    std::string fishNotFoundSpriteName;
    std::string fishName;
    std::string fishNameLocalKey;
    FishRegion region = FishRegion::HomeShore;
    bool isFishFound = false;
};

}  // namespace game
