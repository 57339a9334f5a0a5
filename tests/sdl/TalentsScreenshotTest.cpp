// The talent panel drawn by the real renderer, in English and in Thai: a character of level 50
// with a tier-1 talent owned in two trees, so each page shows owned, open and closed rows.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/SaveKeys.h"
#include "game/progression/TalentsManager.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

class TalentsScreenshot : public game::test::GameScreenshot {
protected:
    void PrepareSave(MemoryStore& save) override { save.SetInt(game::SaveKeys::kPlayerLevel, 50); }

    void ShootAllPages(const std::string& prefix) {
        game::TalentsManager& talents = *game::TalentsManager::instance;
        talents.BuyTalent(game::TalentsSectorType::Range, 1);
        talents.BuyTalent(game::TalentsSectorType::General, 0);
        talents.OpenTab();
        Frames(40);
        EXPECT_TRUE(std::filesystem::exists(Shoot(prefix + "_range.png", 5)));
        talents.PickMeleeTab();
        EXPECT_TRUE(std::filesystem::exists(Shoot(prefix + "_melee.png", 5)));
        talents.PickGeneraleTab();
        EXPECT_TRUE(std::filesystem::exists(Shoot(prefix + "_general.png", 5)));
    }
};

class ThaiTalentsScreenshot : public TalentsScreenshot {
protected:
    const char* Language() const override { return "Thai"; }
    void PrepareSave(MemoryStore& save) override {
        TalentsScreenshot::PrepareSave(save);
        save.SetString(game::SaveKeys::kLocalizeCurLanguage, "Thai");
    }
};

}  // namespace

TEST_F(TalentsScreenshot, ThreePagesInEnglish) {
    ShootAllPages("talents");
}

TEST_F(ThaiTalentsScreenshot, ThreePagesInThai) {
    ShootAllPages("talents_thai");
}
