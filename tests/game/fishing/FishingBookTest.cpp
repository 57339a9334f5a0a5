// The fishing book in the running game: the found counter, shadows and names of fish not caught
// yet, turning pages, the book's key and its tutorial on the first open.

#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/fishing/FishUI.h"
#include "game/fishing/FishingBookManager.h"
#include "game/fishing/FishingManager.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// Reads the live instance on each call, so it follows the game currently running. A game must have
// been created before this or the helpers below are used.
FishingBookManager& Book() {
    return *FishingBookManager::instance;
}
// The at() call throws on an index outside the slot array, so a wrong slot number fails the test
// instead of reading stray memory.
FishUI& Slot(int i) {
    return *Book().fishUIArr.at(static_cast<size_t>(i)).Get();
}
std::string FoundText() {
    return Book().fishFoundText->text;
}
bool NextOn() {
    return Book().nextButton->interactable;
}
bool BackOn() {
    return Book().backButton->interactable;
}

// Sets the flag on the manager's records in memory; it neither stores anything nor refreshes the
// book. Call it before OpenTab to see the effect, and save explicitly if it must survive a
// restart. A name that matches no record changes nothing.
void MarkFound(const std::string& fishName) {
    for (FishSO& fish : FishingManager::instance->allFishSOArr) {
        if (fish.fishName == fishName) fish.isFishFound = true;
    }
}

}  // namespace

TEST(FishingBook, ANewGameCountsNoFishAndShowsEveryFishAsANamedShadow) {
    InventoryTestGame game;
    ASSERT_TRUE(game.h->Click("FishingBookButton"));
    game.h->Step(0.5f);
    ASSERT_TRUE(Book().IsTabOpen());
    EXPECT_EQ(FoundText(), Localize("Fishing.FishFound") + ": 0 / 100");
    const FishPageSO& page = Book().fishPagesArr.at(0);
    for (int i = 0; i < Book().numOfFishInPage; ++i) {
        const FishSO& fish = page.fishInPageArr.at(static_cast<size_t>(i));
        EXPECT_EQ(Slot(i).fishImage->sprite, fish.fishNotFoundSprite) << fish.fishName;
        // The two pictures must differ, or the sprite check above could not tell a shadow from a
        // found fish.
        EXPECT_NE(fish.fishNotFoundSprite, fish.fishFoundSprite) << fish.fishName;
        EXPECT_EQ(Slot(i).fishNameText->text, Localize(fish.fishNameLocalKey)) << fish.fishName;
        EXPECT_TRUE(Slot(i).fishImage->Enabled());
    }
    EXPECT_EQ(Book().pageNumText->text, Localize("Fishing.Page.Page") + ": 1 / 10");
}

TEST(FishingBook, ACaughtFishShowsInColourAndCountsOnTheNextOpen) {
    InventoryTestGame game;
    MarkFound("Fish_Salmon");
    MarkFound("Fish_FrostTuna");
    Book().OpenTab();
    EXPECT_EQ(FoundText(), Localize("Fishing.FishFound") + ": 2 / 100");
    const FishSO& salmon = Book().fishPagesArr.at(0).fishInPageArr.at(3);
    // Confirms that index 3 really is the salmon before its slot is judged, so a reordered page
    // fails here with a clear cause.
    ASSERT_EQ(salmon.fishName, "Fish_Salmon");
    EXPECT_EQ(Slot(3).fishImage->sprite, salmon.fishFoundSprite);
    // The neighbouring slot must still show its shadow: finding one fish must not colour the
    // others.
    EXPECT_EQ(Slot(2).fishImage->sprite, Book().fishPagesArr.at(0).fishInPageArr.at(2).fishNotFoundSprite);
}

TEST(FishingBook, PagesTurnBetweenTheFirstAndTheLastAndNoFurther) {
    InventoryTestGame game;
    Book().OpenTab();
    EXPECT_FALSE(BackOn());
    EXPECT_TRUE(NextOn());
    Book().PreviousPage();
    EXPECT_EQ(Book().curPageNum, 0);
    // Twenty turns are more than the ten pages need. The page index counts from 0 and stops at 9,
    // which the label shows as 10.
    for (int i = 0; i < 20; ++i) Book().NextPage();
    EXPECT_EQ(Book().curPageNum, 9);
    EXPECT_TRUE(BackOn());
    EXPECT_FALSE(NextOn());
    EXPECT_EQ(Book().pageNumText->text, Localize("Fishing.Page.Page") + ": 10 / 10");
    EXPECT_EQ(Book().pageNameText->text, Localize("Fishing.Page.Snow"));
    // Reopening starts again at the first page.
    Book().CloseTab();
    Book().OpenTab();
    EXPECT_EQ(Book().curPageNum, 0);
    EXPECT_EQ(Book().pageNameText->text, Localize("Fishing.Page.Shore"));
}

TEST(FishingBook, ABookOfOneShortPageKeepsNextOnDoesNothingAndStillCountsOutOf100) {
    InventoryTestGame game;
    // A copy, not a reference: the page array it comes from is replaced two lines further down,
    // and the copy is shortened without touching the original.
    FishPageSO page = Book().fishPagesArr.at(0);
    page.fishInPageArr.resize(3);
    Book().fishPagesArr = {page};
    MarkFound("Fish_Carp");
    Book().OpenTab();
    // Opening the book leaves the next button enabled even with a single page, so the bound has to
    // hold inside NextPage, which leaves the index at 0.
    EXPECT_TRUE(NextOn());
    EXPECT_FALSE(BackOn());
    Book().NextPage();
    EXPECT_EQ(Book().curPageNum, 0);
    // The total stays 100 although the book now holds three fish on its one page, so it does not
    // come from the pages.
    EXPECT_EQ(FoundText(), Localize("Fishing.FishFound") + ": 1 / 100");
    // The slots past the page's fish are empty: no name, no frame, no picture.
    for (int i = 3; i < Book().numOfFishInPage; ++i) {
        EXPECT_EQ(Slot(i).fishNameText->text, "") << i;
        EXPECT_FALSE(Slot(i).fishImage->Enabled()) << i;
        EXPECT_FALSE(Slot(i).slotImage->Enabled()) << i;
    }
}

TEST(FishingBook, TheBKeyOpensAndClosesTheBook) {
    InventoryTestGame game;
    game.h->PressKey(Key::B);
    game.h->Step(0.5f);
    EXPECT_TRUE(Book().IsTabOpen());
    game.h->PressKey(Key::B);
    game.h->Step(0.5f);
    EXPECT_FALSE(Book().IsTabOpen());
}

TEST(FishingBook, AFoundFishIsStillFoundAfterARestart) {
    // Declared outside both games so that it outlives them and carries the saved data from the
    // first to the second.
    MemoryStore store;
    {
        // The inner scope destroys the first game before the second is built. MarkFound only
        // changes memory, so the explicit save is what puts the fish into the store.
        InventoryTestGame game(&store);
        MarkFound("Fish_Perch");
        FishingManager::instance->SaveFishingBookData();
    }
    InventoryTestGame game(&store);
    Book().OpenTab();
    EXPECT_EQ(FoundText(), Localize("Fishing.FishFound") + ": 1 / 100");
    EXPECT_EQ(Slot(1).fishImage->sprite, Book().fishPagesArr.at(0).fishInPageArr.at(1).fishFoundSprite);
}
