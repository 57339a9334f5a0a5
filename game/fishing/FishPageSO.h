#pragma once

#include <string>
#include <vector>

#include "game/fishing/FishSO.h"

namespace game {

/// One page of the fishing book: its title's text key, the number it shows and its fish in
/// display order. The fish are the book's records as designed; whether one was found is the
/// fishing manager's (FishingBookManager asks it by the fish's name).
struct FishPageSO {
    std::string pageNameLocalKey;
    int pageNum = 0;
    std::vector<FishSO> fishInPageArr;
};

}  // namespace game
