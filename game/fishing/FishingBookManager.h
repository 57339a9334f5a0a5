#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/fishing/FishPageSO.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class FishUI;

/// The fishing book: page by page, every fish of the game, caught ones in colour with their
/// names, the rest as shadows with their names; a counter of the fish found out of 100. The
/// found flags are the fishing manager's (it loads them and sets them on a first catch); the
/// book only shows them. Found on "_FishingBookManager".
class FishingBookManager : public engine::Component {
public:
    static engine::ObjectRef<FishingBookManager> instance;
    static constexpr const char* kHostName = "_FishingBookManager";
    /// The counter's total: fixed, whatever the number of fish in the list.
    static constexpr int kTotalFish = 100;

    engine::ObjectRef<engine::SceneObject> fishBookGO;
    engine::ObjectRef<engine::Text> pageNameText;
    engine::ObjectRef<engine::Text> pageNumText;
    engine::ObjectRef<engine::Text> fishFoundText;
    engine::ObjectRef<engine::Button> backButton;
    engine::ObjectRef<engine::Button> nextButton;
    /// The page's slots, in display order.
    std::vector<engine::ObjectRef<FishUI>> fishUIArr;
    /// The pages, in page order.
    std::vector<FishPageSO> fishPagesArr;
    /// Slots per page (design).
    int numOfFishInPage = 10;
    /// The page shown, from 0.
    int curPageNum = 0;
    /// Found fish over all pages.
    int totalFishFound = 0;

    /// Registers; a second one logs "More than one FishingBookManager in the scene!" and its
    /// object is removed.
    void Awake() override;
    /// Hides the book and counts the found fish.
    void Start() override;
    /// B opens and closes the book (not while a name is typed or under the start-up splash).
    void Update() override;

    /// Opens the book at its first page through the tab coordinator; starts the book's tutorial
    /// the first time.
    void OpenTab();
    /// Panel-close sound; every tab closes.
    void CloseTab();
    void ToggleTab();
    bool IsTabOpen() const;
    /// Shows the first page.
    void OpenFishingBook();
    /// Hides the book with the panel-close sound.
    void CloseFishingBook();
    /// Turns one page on (off), with the click sound; nothing past the last (first) page.
    void NextPage();
    void PreviousPage();

    /// Recounts the found fish and shows "Fish found: n / 100".
    void UpdateFishFoundText();
    /// Shows a page: its title, "Page: n / pages", and each slot's fish (or an empty slot).
    void InitializePageInfo(const FishPageSO& page);
    /// Back is off on page 0; next is on everywhere but on the last page of several.
    void UpdateButtonsByPageNum(int pageNum);
    /// Shows or hides a slot's frame and picture.
    void CheckForUsedFishSlot(bool isUsed, FishUI& fishUI);
    /// Whether the fishing manager has this fish as found (no fishing manager: none is).
    static bool IsFishFound(const FishSO& fish);

private:
    void ShowPage(int pageNum);
};

}  // namespace game
