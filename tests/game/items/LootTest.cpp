// Loot: the level's group and pools, the strict loot file, a single drop from a pool with its
// no-loot roll, the thrown object's arcs and landing, and the loot chests of the home island.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/Item.h"
#include "game/items/ItemsListSO.h"
#include "game/items/Loot.h"
#include "game/items/LootChest.h"
#include "game/items/LootGroupManagerSO.h"
#include "game/items/LootManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/XPManager.h"
#include "harness/LogCapture.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;
using game::test::PlayedGame;

namespace {

constexpr int kCoin = 1;
constexpr int kSmallPotion = 10;
constexpr int kApple = 30;
constexpr int kBread = 31;
// Placed at entry zero of the test pools and nowhere else, so a drop carrying this code would show
// that entry zero had been chosen.
constexpr int kDiamond = 8011;

// Dereferences the instance unchecked, so a PlayedGame must be alive. Fetch it anew on each use
// rather than keeping the reference, because every test builds its own game.
LootManager& Manager() {
    return *LootManager::instance;
}

// Writes the level field directly instead of earning experience, which also lets a test set levels
// that belong to no group, such as 0, -3 or 150.
void SetLevel(int level) {
    XPManager::instance->level = level;
}

/// Every loot object in the scene, in creation order.
std::vector<game::Loot*> Thrown(GameHarness& h) {
    return h.Runtime().Scenes().FindObjectsOfType<game::Loot>();
}

// The loot object must also carry an Item, since the component is used without a null check.
int CodeOf(const game::Loot* loot) {
    return loot->sceneObject().GetComponent<Item>()->itemCode;
}

SceneObject& Player(GameHarness& h) {
    return *h.Find(PlayerMovement::kHostName);
}

// Moves the character at once, without walking, and puts its z back to 0.
void PutPlayer(GameHarness& h, Vec2 at) {
    Player(h).transform().SetPosition({at.x, at.y, 0.0f});
}

Vec2 At(const SceneObject& object) {
    const Vec3 p = object.transform().Position();
    return {p.x, p.y};
}

/// Replaces the first group's monster pool and rebuilds the loot templates.
void SetMonsterPool(std::vector<int> pool) {
    // Works on a copy and hands it back through SetLootGroups, because the templates are rebuilt
    // there; editing the manager's pool in place would leave them built from the old codes. Only
    // group 0 changes, so the level must be between 1 and 10 for the new pool to be used.
    LootGroupManagerSO groups = Manager().lootGroupListSO;
    groups.lootGroups[0].monstersArr = std::move(pool);
    Manager().SetLootGroups(std::move(groups), InventoryManager::instance->itemsListSO);
}

/// A place on the island far from the character, so neither its touch nor its magnet reaches.
Vec2 AwayFromPlayer(GameHarness& h) {
    return At(Player(h)) + Vec2{0.0f, -6.0f};
}

}  // namespace

TEST(LootManager, EachBandOfTenLevelsHasItsGroupAndNoneOutsideOneToHundred) {
    PlayedGame game;
    struct Case {
        int level;
        int group;  // -1: none
    };
    // Inside 1 to 100 the group is (level - 1) / 10 in whole numbers: 10 gives 0, 11 gives 1, 55
    // gives 5 and 100 gives 9. Both sides of several band edges are listed, then levels just
    // outside the range and a negative one.
    const Case cases[] = {{1, 0},  {10, 0}, {11, 1},  {20, 1}, {21, 2},   {55, 5},
                          {90, 8}, {91, 9}, {100, 9}, {0, -1}, {101, -1}, {-3, -1}};
    for (const Case& c : cases) {
        SetLevel(c.level);
        const LootGroupSO* group = Manager().ReturnGroupLootByLevelRange();
        // The lookup also leaves its result in the manager, so the field has to match the returned
        // pointer, null included.
        EXPECT_EQ(Manager().lootGroupToReturn, group) << c.level;
        if (c.group < 0) {
            EXPECT_EQ(group, nullptr) << c.level;
            // Level 0 runs right after level 100, so a pool left over from group 9 would be caught
            // here.
            EXPECT_EQ(Manager().ReturnLootPool(LootType::Chest), nullptr) << c.level;
            continue;
        }
        // Addresses are compared, not contents: the lookup must return the manager's own entry. It
        // is an ASSERT because the group is dereferenced below.
        ASSERT_EQ(group, &Manager().lootGroupListSO.lootGroups[c.group]) << c.level;
        EXPECT_EQ(group->lootGroupRange, static_cast<LootGroupLevelRange>(c.group)) << c.level;
        EXPECT_EQ(Manager().ReturnLootPool(LootType::Monster), &group->monstersArr) << c.level;
        EXPECT_EQ(Manager().ReturnLootPool(LootType::Chest), &group->chestArr) << c.level;
        EXPECT_EQ(Manager().ReturnLootPool(LootType::Breakable), &group->breakablesArr) << c.level;
        // Holds the pool of the latest request, which is why this check comes straight after the
        // Breakable one and before the request that yields null.
        EXPECT_EQ(Manager().lootArrToReturn, &group->breakablesArr) << c.level;
        // A value that is none of the three types requested above must give null and not fall
        // through to some pool.
        EXPECT_EQ(Manager().ReturnLootPool(static_cast<LootType>(3)), nullptr) << c.level;
    }
}

TEST(LootGroupManagerSO, ABrokenFileNamesTheFileAndTheEntry) {
    const ItemsListSO catalogue = ItemsListSO::Load(GameHarness::DataDir() + "/design/items.json", {});
    const std::string real = JsonFile::ReadText(GameHarness::DataDir() + "/design/loot.json");
    struct Case {
        const char* what;
        // The first match of `from` in the real file is replaced by `to`, so each case breaks one
        // spot and leaves the rest of the file valid.
        std::string from, to;
        // Text the error message must contain. List positions count from zero: replacing the
        // second entry of monstersArr with 4242 is reported as /lootGroupOne/monstersArr/1.
        const char* expected;
    };
    // Each `from` text has to match loot.json character by character, spaces included. When those
    // lines of the data file change, these strings must change with them.
    const Case cases[] = {
        {"unknown code", "\"monstersArr\": [1, 1, 1,", "\"monstersArr\": [1, 4242, 1,",
         "/lootGroupOne/monstersArr/1"},
        {"wrong range", "\"lootGroupRange\": \"Two\"", "\"lootGroupRange\": \"Three\"",
         "/lootGroupTwo/lootGroupRange"},
        {"not a code", "\"chestArr\": [2, 1, 1,", "\"chestArr\": [2, \"coin\", 1,",
         "/lootGroupOne/chestArr/1"},
        {"missing group", "\"lootGroupTen\"", "\"lootGroupEleven\"", "lootGroupEleven"},
        {"empty pool", "\"breakablesArr\": [1, 1, 32, 39, 46, 8020, 8021, 8022]", "\"breakablesArr\": []",
         "/lootGroupOne/breakablesArr"},
    };
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "isleborn_loot_test";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        std::string text = real;
        const size_t at = text.find(c.from);
        // Stops if the text to replace is gone; otherwise an unbroken file would be loaded and the
        // failure would point at the loader.
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        const std::string path = (dir / "loot.json").string();
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before Load opens the file.
        std::ofstream(path) << text;
        try {
            LootGroupManagerSO::Load(path, catalogue);
            // Reached only when Load did not throw. Just DataError is caught below, so an
            // exception of another type fails the test as well.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(LootManager, ASingleDropFollowsTheNoLootRollAndNeverChoosesEntryZero) {
    PlayedGame game;
    // Any level from 1 to 10 would do, because SetMonsterPool edits the group of that band.
    SetLevel(4);
    SetMonsterPool({kDiamond, kApple, kBread});
    const Vec2 where = AwayFromPlayer(*game.h);
    struct Case {
        int chancesToNoLoot;
        bool isChanceToDropLoot;
    };
    // Rolls run from 1 to 9, as the upper bound of Range is left out. A drop needs a roll above
    // chancesToNoLoot: with 0 every roll passes, with 8 only a 9 does, and with 9 none can. The
    // last case shows that the flag alone stops the drop.
    const Case cases[] = {{0, true}, {5, true}, {8, true}, {9, true}, {0, false}};
    for (const Case& c : cases) {
        // Both generators start from the same seed and must stay in step draw by draw. The inner
        // loop therefore runs no frames, and an extra draw added inside DropOneFromPool would make
        // the replay disagree.
        Random::Shared().Seed(77);
        Random expected(77);  // the rule, replayed on the same numbers
        int drops = 0, apples = 0, breads = 0;
        for (int i = 0; i < 200; ++i) {
            const int roll = expected.Range(1, 10);
            const bool drops_now = c.chancesToNoLoot < roll && c.isChanceToDropLoot;
            // The entry is drawn only when something drops, since a second draw after a failed
            // roll would shift the later numbers. Range(1, 3) gives 1 or 2, which leaves entry
            // zero out.
            const int entry = drops_now ? expected.Range(1, 3) : -1;
            SceneObject* thrown =
                Manager().DropOneFromPool(LootType::Monster, where, c.chancesToNoLoot, c.isChanceToDropLoot);
            ASSERT_EQ(thrown != nullptr, drops_now) << c.chancesToNoLoot << " drop " << i;
            if (!thrown) continue;
            ++drops;
            const int code = thrown->GetComponent<Item>()->itemCode;
            EXPECT_EQ(code, (std::vector<int>{kDiamond, kApple, kBread})[entry]);
            EXPECT_NE(code, kDiamond);
            apples += code == kApple;
            breads += code == kBread;
            EXPECT_NE(thrown->GetComponent<game::Loot>(), nullptr);
            EXPECT_EQ(At(*thrown).x, where.x);
            Destroy(thrown);
        }
        if (c.chancesToNoLoot == 0 && c.isChanceToDropLoot) {
            // The count is exact because the lowest roll, 1, is already above 0.
            EXPECT_EQ(drops, 200);
            EXPECT_GT(apples, 0);
            EXPECT_GT(breads, 0);
        }
        if (c.chancesToNoLoot >= 9 || !c.isChanceToDropLoot) {
            EXPECT_EQ(drops, 0);
        }
        // The frame runs outside the counted draws. Whatever it takes from the shared generator
        // does no harm, as the next case seeds it again.
        game.h->StepFrames(1);
    }

    // A pool of one entry has nothing to choose; a level without a group throws nothing.
    SetMonsterPool({kApple});
    // With -1 every roll passes, so the null can come only from the size of the pool.
    EXPECT_EQ(Manager().DropOneFromPool(LootType::Monster, where, -1, true), nullptr);
    // Two entries are enough for a drop at a level in group 0, which leaves level 150 as the only
    // cause of the null below.
    SetMonsterPool({kDiamond, kApple});
    SetLevel(150);
    EXPECT_EQ(Manager().DropOneFromPool(LootType::Monster, where, -1, true), nullptr);
}

namespace {

struct Flight {
    int frames = 0;
    int arcs = 0;
    // True if the pick-up collider was enabled after at least one frame that ended off the ground.
    bool collectableInAir = false;
};

/// Flies a freshly thrown object frame by frame until it lands, checking each frame that the
/// object moves exactly by its ground speed (nothing else moves it) and that each bounce
/// divides both speeds by the reducers.
Flight Fly(GameHarness& h, game::Loot& loot) {
    Flight flight;
    SceneObject& object = loot.sceneObject();
    Collider2D& pickUp = *loot.pickUpCollision.Get();
    int arcs = 0;
    float lastAfter = 0.0f;
    Vec2 lastGround{};
    // The cap keeps a throw that does not land from looping without end; the caller then sees it
    // in isGrounded.
    while (flight.frames < 600) {
        const Vec2 before = At(object);
        // Speed and grounded state are read before the step, because a bounce within the frame
        // changes them while the movement still belongs to the old speed.
        const Vec2 ground = loot.groundVelocity;
        const bool wasGrounded = loot.isGrounded;
        h.StepFrames(1);
        ++flight.frames;
        if (!wasGrounded) {
            const Vec2 moved = At(object) - before;
            EXPECT_NEAR(moved.x, ground.x * Time::deltaTime, 1e-4f);
            EXPECT_NEAR(moved.y, ground.y * Time::deltaTime, 1e-4f);
        }
        // A changed count marks the start of a new arc. The first has no earlier speeds to compare
        // with, so they are only stored: three arcs give two comparisons, a single arc none.
        if (loot.bounces != arcs) {
            if (arcs > 0) {
                EXPECT_NEAR(loot.afterVelocity, lastAfter / loot.settings.YReducer, 1e-4f);
                EXPECT_NEAR(loot.groundVelocity.x, lastGround.x / loot.settings.XReducer, 1e-4f);
                EXPECT_NEAR(loot.groundVelocity.y, lastGround.y / loot.settings.XReducer, 1e-4f);
            }
            arcs = loot.bounces;
            lastAfter = loot.afterVelocity;
            lastGround = loot.groundVelocity;
        }
        const float bodyY = loot.t_body->transform().Position().y;
        const float shadowY = loot.t_shadow->transform().Position().y;
        if (!loot.isGrounded) {
            EXPECT_GE(bodyY, shadowY);
            if (pickUp.Enabled()) flight.collectableInAir = true;
        }
        // The object also counts as grounded during the pause before the throw. Without the test
        // on arcs the loop would end on its first frame.
        if (loot.isGrounded && arcs > 0) break;
    }
    flight.arcs = arcs;
    return flight;
}

}  // namespace

TEST(Loot, FliesItsArcsLandsOnItsShadowAndOnlyThenCanBeTaken) {
    PlayedGame game;
    GameHarness& h = *game.h;
    struct Case {
        int numberOfBounces;
        PickUpType pickUpType;
    };
    const Case cases[] = {{3, PickUpType::AFTER}, {1, PickUpType::AFTER}, {3, PickUpType::IMMEDIATELY}};
    for (const Case& c : cases) {
        SceneObject& object = *Manager().SpawnLoot(kCoin, AwayFromPlayer(h));
        game::Loot& loot = *object.GetComponent<game::Loot>();
        // Settings are changed right after spawning, while the throw is still waiting out its
        // delay, so that the whole flight uses them.
        loot.settings.numberOfBounces = c.numberOfBounces;
        loot.settings.pickUpType = c.pickUpType;
        EXPECT_FALSE(loot.pickUpCollision->Enabled());
        EXPECT_FALSE(object.GetComponent<SpriteRenderer>()->Enabled());

        // Still on the ground through the pause before the throw.
        const Vec2 start = At(object);
        // Stops 0.05 seconds short of the delay, so the checks below see the last moments on the
        // ground.
        h.Step(game::Loot::kThrowDelay - 0.05f);
        EXPECT_TRUE(loot.isGrounded);
        EXPECT_EQ(At(object).x, start.x);
        // The body and shadow are dereferenced from here on, so the test stops if either is
        // absent.
        ASSERT_TRUE(loot.t_body && loot.t_shadow);
        EXPECT_EQ(loot.sprRndBody->sprite, object.GetComponent<SpriteRenderer>()->sprite);
        EXPECT_EQ(loot.sprRndShadow->color, (Color{0, 0, 0, 1}));
        // One sorting step below the body, so the shadow is drawn behind it.
        EXPECT_EQ(loot.sprRndShadow->sortingOrder, loot.sprRndBody->sortingOrder - 1);

        const Flight flight = Fly(h, loot);
        EXPECT_EQ(flight.arcs, c.numberOfBounces);
        EXPECT_EQ(flight.collectableInAir, c.pickUpType == PickUpType::IMMEDIATELY);
        EXPECT_TRUE(loot.isGrounded);
        EXPECT_TRUE(loot.pickUpCollision->Enabled());
        EXPECT_FLOAT_EQ(loot.t_body->transform().LocalPosition().y, 0.0f);
        EXPECT_NEAR(loot.t_shadow->transform().LocalPosition().y, -game::Loot::kShadowDrop, 1e-5f);
        // The throw's speeds stay within the settings' bounds.
        EXPECT_GT((At(object) - start).Length(), 0.0f);
        EXPECT_LE(std::abs(At(object).x - start.x), 2.0f * loot.settings.horizontalForce);
        Destroy(&object);
        h.StepFrames(1);
    }
}

TEST(Loot, ThrownAtTheCharacterItIsTakenOnlyAfterLanding) {
    PlayedGame game;
    GameHarness& h = *game.h;
    InventoryManager& inventory = *InventoryManager::instance;
    // The character must start without this potion, or the final quantity of 1 would not prove
    // that the loot was taken.
    ASSERT_EQ(inventory.ReturnInventorySlotByItemCode(kSmallPotion), nullptr);
    SceneObject& object = *Manager().SpawnLoot(kSmallPotion, At(Player(h)));
    game::Loot& loot = *object.GetComponent<game::Loot>();
    // Turns false once the object is destroyed. After the pick-up only this may be asked, because
    // `object` and `loot` then refer to something that is gone.
    ObjectRef<SceneObject> ref(&object);
    h.Step(game::Loot::kThrowDelay + 0.1f);
    ASSERT_FALSE(loot.isGrounded);
    while (!loot.isGrounded) {
        EXPECT_EQ(inventory.ReturnInventorySlotByItemCode(kSmallPotion), nullptr);
        h.StepFrames(1);
    }
    // Landed within the magnet's reach: pulled in and taken.
    h.Step(3.0f);
    EXPECT_FALSE(ref);
    ASSERT_NE(inventory.ReturnInventorySlotByItemCode(kSmallPotion), nullptr);
    EXPECT_EQ(inventory.ReturnInventorySlotByItemCode(kSmallPotion)->itemQuantity, 1);
}

TEST(LootChest, TheHomeIslandsChestsThrowTheirWholePoolInOrderOnce) {
    PlayedGame game;
    GameHarness& h = *game.h;
    const std::vector<LootChest*> chests = h.Runtime().Scenes().FindObjectsOfType<LootChest>();
    ASSERT_GE(chests.size(), 2u);
    LootChest& chest = *chests[0];
    SetLevel(1);
    // A copy, so that the comparisons at the end use the pool as it was before the chest opened.
    const std::vector<int> pool = Manager().lootGroupListSO.lootGroups[0].chestArr;
    ASSERT_GE(pool.size(), 4u);
    const float delay = chest.spawnItemsDelay;
    ASSERT_GT(delay, 0.05f);
    EXPECT_TRUE(Thrown(h).empty());

    // The character walks into it, then steps back out of the magnet's reach.
    const Vec2 home = At(Player(h));
    PutPlayer(h, At(chest.sceneObject()));
    int frames = 0;
    while (!chest.spawn && frames < 30) {
        h.StepFrames(1);
        ++frames;
    }
    ASSERT_TRUE(chest.spawn);
    PutPlayer(h, home);
    // The trigger may still be waiting or the animator may already have used it up, depending on
    // the frame in which the touch was noticed. Either one shows that the chest is opening.
    EXPECT_TRUE(chest.animator->IsInState("Opening") ||
                chest.animator->IsTriggerSet(LootChest::kOpenTrigger));

    // One object every delay, the first one delay after the opening.
    float elapsed = 0.0f;
    // Takes a time since the opening and steps only the difference. Going from one delay less 0.05
    // to one delay plus 0.05 advances 0.1 seconds.
    auto stepTo = [&](float t) {
        h.Step(t - elapsed);
        elapsed = t;
    };
    // Looks 0.05 seconds before and after each due time: with i = 1 there is nothing just before
    // the first delay and one object just after it.
    for (size_t i = 1; i <= pool.size(); ++i) {
        stepTo(i * delay - 0.05f);
        EXPECT_EQ(Thrown(h).size(), i - 1) << i;
        stepTo(i * delay + 0.05f);
        ASSERT_EQ(Thrown(h).size(), i) << i;
    }
    std::vector<int> codes;
    for (const game::Loot* loot : Thrown(h)) codes.push_back(CodeOf(loot));
    // The objects come in creation order, so this checks the order of throwing too. Unlike a
    // single drop, the chest also throws entry zero.
    EXPECT_EQ(codes, pool);
    EXPECT_EQ(chest.lootPrefabsArr, pool);
    EXPECT_TRUE(chest.animator->IsInState("Open"));

    // Touching it again throws nothing more.
    h.Step(2.0f);
    for (game::Loot* loot : Thrown(h)) Destroy(&loot->sceneObject());
    h.StepFrames(1);
    // A few frames away from the chest end the first contact, so that coming back counts as a new
    // touch.
    PutPlayer(h, At(chest.sceneObject()) + Vec2{0.0f, -4.0f});
    h.StepFrames(3);
    PutPlayer(h, At(chest.sceneObject()));
    // Waits long enough for a second full pool to have been thrown, plus a second.
    h.Step(pool.size() * delay + 1.0f);
    EXPECT_TRUE(Thrown(h).empty());
}

TEST(LootManager, ASecondManagerIsRemovedWithItsMessage) {
    PlayedGame game;
    LootManager* first = LootManager::instance.Get();
    ASSERT_NE(first, nullptr);
    test_support::LogCapture log;
    game.h->Runtime().Scenes().ActiveScene()->CreateObject("SecondLootManager").AddComponent<LootManager>();
    game.h->StepFrames(1);
    EXPECT_EQ(LootManager::instance.Get(), first);
    // The whole host object has to go, not just the surplus component.
    EXPECT_EQ(game.h->Find("SecondLootManager"), nullptr);
    // Must match the logged text letter by letter, including the spelling of its last word.
    EXPECT_EQ(log.CountContaining("More than one LootManager script exists in the sccene!"), 1);
}
