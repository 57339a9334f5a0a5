// The quick actions' cooldowns and the quick food and potion buttons as the player meets them,
// and what the range projectile and the melee hit area do themselves.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/player/CameraShake.h"
#include "game/player/HitBox.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/player/Projectile.h"
#include "game/progression/PlayerStatsManager.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;
using Skill = PlayerSkillsManager::Skill;

namespace {

// Checks the quick actions from use to ready again, the choice of quick food and potion, and the
// behaviour of arrows and the melee hit area. PlayerMovement starts an action, PlayerSkillsManager
// raises its flag and shows an overlay on the PC and the mobile bar, and stepped game time takes
// both away. The projectile and hit area tests place tagged trigger objects in the running scene
// and step frames until they touch.
constexpr int kSmallHealthPotion = 10;
constexpr int kApple = 30;

PlayerSkillsManager& Skills() {
    return *PlayerSkillsManager::instance;
}

const UIImage* Overlay(const SkillBarUI& bar, Skill skill) {
    // The Skill value is the index into this array, so the order here must match the enum: melee,
    // range, dash, food, potion. A mismatch would still compile and read the wrong overlay.
    const ObjectRef<UIImage>* overlays[] = {&bar.meleeAttackCdImage, &bar.rangeAttackCdImage,
                                            &bar.dashCdImage, &bar.foodCdImage, &bar.potionCdImage};
    return overlays[static_cast<int>(skill)]->Get();
}

bool OverlayShown(Skill skill) {
    const UIImage* pc = Overlay(Skills().pcBar, skill);
    const UIImage* mobile = Overlay(Skills().mobileBar, skill);
    // A missing overlay is reported as a failure here, and the return below then gives false
    // without touching the null pointer.
    EXPECT_TRUE(pc && mobile);
    return pc && mobile && pc->sceneObject().ActiveSelf() && mobile->sceneObject().ActiveSelf();
}

/// An object tagged "Enemy" with a trigger area at `at`.
SceneObject& Enemy(Vec2 at) {
    SceneObject& enemy = SceneManager::Current().ActiveScene()->CreateObject("TestEnemy");
    enemy.SetTag("Enemy");
    enemy.transform().SetPosition({at.x, at.y, 0.0f});
    // A kinematic body takes part in contacts without being moved by forces, so the enemy stays
    // where it was put.
    enemy.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    enemy.AddComponent<CircleCollider2D>(0.4f).SetTrigger(true);
    return enemy;
}

/// Fires an arrow to the right and returns it.
SceneObject* FireArrowRight(InventoryTestGame& game) {
    PlayerMovement& player = *PlayerMovement::instance;
    // Sets the facing directly, so no walking is needed and the character's position stays known.
    player.lastMoveX = 1.0f;
    player.lastMoveY = 0.0f;
    player.PlayerRangeAttack();
    game.h->StepFrames(1);
    return game.h->Find("Arrow");
}

}  // namespace

TEST(PlayerSkills, ACooldownRunsInGameTimeAndRefusesASecondUse) {
    InventoryTestGame game;
    PlayerMovement& player = *PlayerMovement::instance;
    const float length = Skills().ReturnEffectiveCD(Skill::Dash);
    // Leaves room between the end of the dash and the end of its cooldown, where the refusal is
    // tested.
    ASSERT_GT(length, 0.5f);
    player.PlayerDash();
    EXPECT_TRUE(Skills().isDash);
    EXPECT_TRUE(OverlayShown(Skill::Dash));
    game.h->Step(player.dashLength + 0.05f);  // the dash itself is over, its cooldown is not
    ASSERT_FALSE(player.isDashing);
    player.PlayerDash();
    EXPECT_FALSE(player.isDashing) << "refused while the cooldown runs";
    const float fill = Overlay(Skills().pcBar, Skill::Dash)->fillAmount;
    EXPECT_GT(fill, 0.1f);
    EXPECT_LT(fill, 1.0f);
    EXPECT_FLOAT_EQ(Overlay(Skills().mobileBar, Skill::Dash)->fillAmount, fill) << "both bars";

    // The two steps add up to length + 0.05 s, just past the end of the cooldown.
    game.h->Step(length - player.dashLength);
    EXPECT_FALSE(Skills().isDash);
    EXPECT_FALSE(OverlayShown(Skill::Dash));
    player.PlayerDash();
    EXPECT_TRUE(player.isDashing) << "ready again";
}

TEST(PlayerSkills, AttackSpeedCountsHundredthsForMeleeAndTenthsForRange) {
    InventoryTestGame game;
    PlayerStatsManager& stats = *PlayerStatsManager::instance;
    const float melee = static_cast<float>(stats.ReturnStatAmountByStatType(StatType::MeleeAttackSpeed));
    const float range = static_cast<float>(stats.ReturnStatAmountByStatType(StatType::RangeAttackSpeed));
    // If both bonuses were zero, the two formulas below would hold whatever their divisors were.
    ASSERT_GT(melee + range, 0.0f) << "the level gives some attack speed";
    // A stat of 7 takes 0.07 s off the melee cooldown but 0.7 s off the range one.
    EXPECT_FLOAT_EQ(Skills().ReturnEffectiveCD(Skill::Melee), Skills().meleeCD - melee / 100.0f);
    EXPECT_FLOAT_EQ(Skills().ReturnEffectiveCD(Skill::Range), Skills().rangeCD - range / 10.0f);

    // A length of 0 or less ends the cooldown in its first frame.
    Skills().meleeCD = melee / 100.0f - 0.5f;
    // The effective length is now (melee / 100 - 0.5) - melee / 100 = -0.5 s, yet the flag still
    // goes up until the next frame.
    Skills().TriggerMeleeAttackCD();
    EXPECT_TRUE(Skills().isMeleeAttack);
    game.h->StepFrames(1);
    EXPECT_FALSE(Skills().isMeleeAttack);
    EXPECT_FALSE(OverlayShown(Skill::Melee));
}

TEST(PlayerSkills, TheChosenQuickPotionIsStoredAndShownAgainAfterAReload) {
    // Lives outside the inner block, so the first game is gone before the second one loads from
    // the same store.
    MemoryStore store;
    int potionSlot = -1;
    {
        InventoryTestGame game(&store);
        InventoryTestGame::Put(InventoryTestGame::Potion(1), kSmallHealthPotion, 4);
        // The items need this save to be there after the reload; the chosen slot is stored by the
        // choice itself.
        InventoryTestGame::Inv().SaveInventory();
        Skills().EnableSwapTypeTab();
        const SkillBarUI& pc = Skills().pcBar;
        EXPECT_TRUE(pc.ChooseSwapTypeGO->ActiveSelf());
        EXPECT_TRUE(Skills().mobileBar.ChooseSwapTypeGO->ActiveSelf());
        Skills().DisplayPotionItemsToUse();
        EXPECT_FALSE(pc.ChooseSwapTypeGO->ActiveSelf());
        EXPECT_TRUE(pc.ChooseItemToSwapPotionGO->ActiveSelf());
        EXPECT_FALSE(pc.ChooseItemToSwapFoodGO->ActiveSelf());
        // Entry 1 of the list belongs to Potion(1), which holds the four potions.
        EXPECT_EQ(Skills().pcBar.quickEquipTabsQuantityTextPotionArr.at(1)->text, "4");
        Skills().ChosePotionItemToQuickTab(1);
        potionSlot = InventoryTestGame::Potion(1).slotNumber;
        EXPECT_EQ(Skills().selectedPotionItemSlotNum, potionSlot);
        EXPECT_EQ(store.GetInt(SaveKeys::kPotionSkillSlot), potionSlot) << "stored at once";
        EXPECT_FALSE(pc.ChooseItemToSwapPotionGO->ActiveSelf());
    }
    InventoryTestGame again(&store);
    EXPECT_EQ(Skills().selectedPotionItemSlotNum, potionSlot);
    // A reference, not a copy, so the quantity read after the potion is used is the current one.
    const InventorySlot& slot = InventoryTestGame::Potion(1);
    for (const SkillBarUI* bar : {&Skills().pcBar, &Skills().mobileBar}) {
        EXPECT_EQ(bar->potionItemImage->sprite, slot.itemSprite);
        EXPECT_EQ(bar->potionItemQuantityText->text, "4");
    }
    // Using it takes one and the button counts down.
    PlayerMovement::instance->playerHealth = 20.0f;
    PlayerMovement::instance->UsePotion();
    // 4 - 1 = 3 in the slot and on the button, without a frame in between.
    EXPECT_EQ(slot.itemQuantity, 3);
    EXPECT_EQ(Skills().pcBar.potionItemQuantityText->text, "3");
    EXPECT_TRUE(Skills().isPotion);
}

TEST(PlayerSkills, AnEntryWithoutFoodBecomesTheChoiceButIsNotStored) {
    InventoryTestGame game;
    InventoryTestGame::Put(InventoryTestGame::Food(0), kApple, 2);
    Skills().ChoseFoodItemToQuickTab(0);
    const int stored = game.Store().GetInt(SaveKeys::kFoodSkillSlot);
    EXPECT_EQ(stored, InventoryTestGame::Food(0).slotNumber);
    Skills().ChoseFoodItemToQuickTab(2);  // an empty food slot
    // The choice and the store part here: the selection moves to the empty slot, while the store
    // keeps the slot that held the apples.
    EXPECT_EQ(Skills().selectedFoodItemSlotNum, InventoryTestGame::Food(2).slotNumber);
    EXPECT_EQ(game.Store().GetInt(SaveKeys::kFoodSkillSlot), stored);
}

TEST(PlayerSkills, AProjectileThatMeetsNothingGoesAfterTwoSeconds) {
    InventoryTestGame game;
    SceneObject* arrow = FireArrowRight(game);
    ASSERT_NE(arrow, nullptr);
    // The reference can be asked whether the arrow still exists; the plain pointer must not be
    // used once the arrow is destroyed.
    const ObjectRef<SceneObject> ref(*arrow);
    const float startX = arrow->transform().Position().x;
    game.h->Step(1.0f);
    ASSERT_TRUE(ref.Get());
    EXPECT_GT(ref->transform().Position().x, startX + 1.0f) << "it flies";
    // Together with the second above and the frame stepped when firing, this ends one frame after
    // the lifetime.
    game.h->Step(Projectile::kLifeTime - 1.0f);
    EXPECT_FALSE(ref.Get());
}

TEST(PlayerSkills, AProjectileStopsAtTheFirstEnemyAndGoesAfterItsHit) {
    InventoryTestGame game;
    const Vec3 at = PlayerMovement::instance->transform().Position();
    Enemy({at.x + 1.5f, at.y});
    SceneObject* arrow = FireArrowRight(game);
    ASSERT_NE(arrow, nullptr);
    const ObjectRef<SceneObject> ref(*arrow);
    auto* projectile = arrow->GetComponent<Projectile>();
    // Stops at the frame of the hit, so the later times count from there. The limit of 60 frames
    // is one second, shorter than an arrow's life.
    for (int frame = 0; frame < 60 && !projectile->isHit; ++frame) game.h->StepFrames(1);
    ASSERT_TRUE(projectile->isHit);
    EXPECT_FALSE(projectile->boxCollider2D->Enabled()) << "one hit only";
    game.h->StepFrames(2);
    // The arrow stays in the scene after the hit, standing still and at first visible; its sprite
    // goes first and the object later.
    ASSERT_TRUE(ref.Get());
    EXPECT_EQ(arrow->GetComponent<Rigidbody2D>()->Velocity().x, 0.0f);
    EXPECT_NE(game.h->Find("ProjectileHit"), nullptr) << "the hit effect plays";
    EXPECT_TRUE(arrow->GetComponent<SpriteRenderer>()->Enabled());
    game.h->Step(Projectile::kHideSpriteAfter);
    EXPECT_FALSE(arrow->GetComponent<SpriteRenderer>()->Enabled());
    game.h->Step(Projectile::kLifeTime);
    EXPECT_FALSE(ref.Get());
    EXPECT_EQ(game.h->Find("ProjectileHit"), nullptr) << "the effect goes with it";
}

TEST(PlayerSkills, TheMeleeHitAreaShakesTheCameraOnAnEnemyOnly) {
    InventoryTestGame game;
    SceneObject& camera = CameraShake::instance->sceneObject();
    const Vec3 rest = camera.transform().LocalPosition();
    const Vec3 at = PlayerMovement::instance->transform().Position();
    SceneObject& box = SceneManager::Current().ActiveScene()->CreateObject("TestHitBox");
    box.SetTag("HitBox");
    // Six units away from the character, where the only enemy will be the one this test creates.
    box.transform().SetPosition({at.x + 6.0f, at.y, 0.0f});
    box.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    box.AddComponent<CircleCollider2D>(0.3f).SetTrigger(true);
    box.AddComponent<HitBox>();
    game.h->StepFrames(3);
    EXPECT_EQ(camera.transform().LocalPosition().x, rest.x) << "nothing touched";
    // Placed at the same point as the hit area, so the circles of 0.4 and 0.3 overlap from the
    // start.
    Enemy({at.x + 6.0f, at.y});
    bool moved = false;
    for (int frame = 0; frame < 6; ++frame) {
        game.h->StepFrames(1);
        // Either axis in any of the six frames is enough, since a single offset may be zero.
        moved = moved || camera.transform().LocalPosition().x != rest.x ||
                camera.transform().LocalPosition().y != rest.y;
    }
    EXPECT_TRUE(moved);
    // Outlasts the shake, after which the camera must be at exactly its old position.
    game.h->Step(0.3f);
    EXPECT_EQ(camera.transform().LocalPosition().x, rest.x) << "back at rest";
}

TEST(PlayerSkills, TheHitAreaIsOnInFrontOfTheCharacterOnlyWhileTheSwingLasts) {
    InventoryTestGame game;
    PlayerMovement& player = *PlayerMovement::instance;
    SceneObject* hit = player.hitBoxGO.Get();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Tag(), "HitBox");
    EXPECT_FALSE(hit->ActiveSelf());
    // Only the direction matters: a facing of -3 puts the hit area at one reach to the left, not
    // three.
    player.lastMoveX = -3.0f;
    player.lastMoveY = 0.0f;
    player.PlayerAttack();
    EXPECT_TRUE(hit->ActiveSelf());
    EXPECT_FLOAT_EQ(hit->transform().LocalPosition().x, -player.hitBoxReach) << "on the facing side";
    // Just past the swing, when the attack flag and the hit area must both be off.
    game.h->Step(player.attackTime + 0.05f);
    EXPECT_FALSE(player.isAttacking);
    EXPECT_FALSE(hit->ActiveSelf());
}
