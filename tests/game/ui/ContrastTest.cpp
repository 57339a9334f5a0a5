// Every text of the interface reads on what lies behind it: a contrast of at least 4.5 : 1
// between the text's colour and the face of the panel, button or slot it sits on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ColorContrast.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/items/InventoryManager.h"
#include "game/ui/UiFactory.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

/// The colour in the middle of a sprite: the face of a 9-slice panel, button or slot.
Color FaceOf(GameHarness& h, const Sprite& sprite) {
    const Image& page = h.Runtime().System<RenderSystem>().Atlas().PageImage(sprite.page);
    return page.GetPixel(sprite.rect.x + sprite.rect.width / 2, sprite.rect.y + sprite.rect.height / 2);
}

/// What a text is drawn on: the nearest opaque image at or above it. False when it lies over
/// the world or a see-through dim.
bool BackgroundOf(GameHarness& h, const Text& text, Color& background) {
    for (const SceneObject* o = &text.sceneObject(); o; o = o->Parent()) {
        const UIImage* image = o->GetComponent<UIImage>();
        if (!image || !image->Enabled() || image->color.a < 0.95f) continue;
        if (!image->sprite) {
            background = image->color;
            return true;
        }
        if (image->sprite->page < 0 || image->sprite->name.rfind("ui/", 0) != 0) continue;  // an icon
        background = FaceOf(h, *image->sprite) * image->color;
        background.a = 1.0f;
        return true;
    }
    return false;
}

/// Each shown text whose contrast on its background is below 4.5, with its ratio.
std::vector<std::string> HardToRead(GameHarness& h) {
    std::vector<std::string> found;
    for (Text* text : h.Runtime().Scenes().FindObjectsOfType<Text>()) {
        if (!text->sceneObject().ActiveInHierarchy() || !text->Enabled() || text->text.empty()) continue;
        Color background;
        if (!BackgroundOf(h, *text, background)) continue;
        const float ratio = ColorContrast::Ratio(ColorContrast::Over(text->color, background), background);
        if (ratio < ColorContrast::kReadableText) {
            found.push_back(text->sceneObject().Name() + " \"" + text->text + "\" " + std::to_string(ratio));
        }
    }
    return found;
}

}  // namespace

TEST(Contrast, TheFaceColoursTheTextsAreChosenForAreTheSkins) {
    GameHarness h;
    SpriteAtlas& atlas = h.Runtime().System<RenderSystem>().Atlas();
    struct Case {
        const char* sprite;
        Color face;
    };
    const Case cases[] = {{"ui/panel", UiFactory::kPanelFace},
                          {"ui/dark_panel", UiFactory::kDarkPanelFace},
                          {"ui/slot", UiFactory::kDarkPanelFace},
                          {"ui/button_normal", UiFactory::kButtonFace}};
    for (const Case& c : cases) {
        const Sprite* sprite = atlas.Find(c.sprite);
        ASSERT_NE(sprite, nullptr) << c.sprite;
        EXPECT_EQ(FaceOf(h, *sprite), c.face) << c.sprite;
    }
}

TEST(Contrast, EveryTextOfTheNewCharacterPanelsReads) {
    GameHarness h;
    h.Step(12.5f);
    ASSERT_TRUE(h.Find("NewGamePlayerData")->ActiveInHierarchy());
    EXPECT_EQ(HardToRead(h), std::vector<std::string>{});
}

TEST(Contrast, EveryTextOfTheInventoryReadsWhateverTheRarity) {
    game::test::PlayedGame game;
    InventoryManager& inventory = *InventoryManager::instance;
    inventory.OpenInventory();
    game.h->Step(0.5f);
    EXPECT_EQ(HardToRead(*game.h), std::vector<std::string>{});
    for (ItemRarity rarity : {ItemRarity::Poor, ItemRarity::Common, ItemRarity::Uncommon, ItemRarity::Rare,
                              ItemRarity::Epic, ItemRarity::Legendary, ItemRarity::Artifact}) {
        inventory.itemInspectRarityText->text = "rarity";
        inventory.ChangeRarityTextAndImageColor(rarity, nullptr);
        EXPECT_EQ(HardToRead(*game.h), std::vector<std::string>{}) << ToInt(rarity);
    }
}
