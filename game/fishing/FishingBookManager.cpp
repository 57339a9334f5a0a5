/*
 * Runs the fishing book panel: opening and closing it, turning its pages and counting found fish.
 * The B key toggles the panel through OpenTab and CloseTab, and both opening and page turns fill
 * the slots through ShowPage. curPageNum is the zero-based position the turn methods share, while
 * found flags come from FishingManager.
 */
#include "game/fishing/FishingBookManager.h"

#include <fmt/format.h>

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/feedback/AnimationsManager.h"
#include "game/fishing/FishUI.h"
#include "game/fishing/FishingManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/ui/UIManager.h"

using namespace engine;

namespace game {

ObjectRef<FishingBookManager> FishingBookManager::instance;

void FishingBookManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one FishingBookManager in the scene!");
}

void FishingBookManager::Start() {
    if (SceneObject* book = fishBookGO.Get()) book->SetActive(false);
    UpdateFishFoundText();
}

void FishingBookManager::Update() {
    if (!Input::GetKeyUp(Key::B)) return;
    // Typing a name must not open the book, nor may the key act under the start-up splash.
    if (Runtime::HasCurrent() && Runtime::Current().System<UISystem>().IsTextInputActive()) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        if (SceneObject* splash = animations->splashImageGO.Get(); splash && splash->ActiveInHierarchy())
            return;
    }
    ToggleTab();
}

// The book's records are copies whose isFishFound is not consulted; the first record of the same
// name in FishingManager decides. With no manager or no matching name, the fish counts as not
// found.
bool FishingBookManager::IsFishFound(const FishSO& fish) {
    const FishingManager* fishing = FishingManager::instance.Get();
    if (!fishing) return false;
    for (const FishSO& known : fishing->allFishSOArr) {
        if (known.fishName == fish.fishName) return known.isFishFound;
    }
    return false;
}

// Recounts from zero on each call, so repeated calls do not add up. Only fish placed on a page are
// counted.
void FishingBookManager::UpdateFishFoundText() {
    totalFishFound = 0;
    for (const FishPageSO& page : fishPagesArr) {
        for (const FishSO& fish : page.fishInPageArr) totalFishFound += IsFishFound(fish) ? 1 : 0;
    }
    if (Text* text = fishFoundText.Get())
        text->text = fmt::format("{}: {} / {}", Localize("Fishing.FishFound"), totalFishFound, kTotalFish);
}

void FishingBookManager::OpenTab() {
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->OpenSpecificTab(TabType::FishingBook);
    } else if (SceneObject* book = fishBookGO.Get()) {
        book->SetActive(true);
    }
    // ShowPage changes neither curPageNum nor the buttons, so all three are set together;
    // otherwise a book closed on its third page would reopen showing the first while the next turn
    // continued from the third.
    curPageNum = 0;
    ShowPage(0);
    UpdateButtonsByPageNum(0);
    UpdateFishFoundText();
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Fishbook);
}

void FishingBookManager::CloseTab() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->CloseAllTabs();
    } else if (SceneObject* book = fishBookGO.Get()) {
        book->SetActive(false);
    }
}

bool FishingBookManager::IsTabOpen() const {
    const SceneObject* book = fishBookGO.Get();
    return book && book->ActiveInHierarchy();
}

void FishingBookManager::ToggleTab() {
    if (IsTabOpen()) {
        CloseTab();
    } else {
        OpenTab();
    }
}

// Refills the slots with the first page only; visibility, curPageNum and the buttons stay as they
// were.
void FishingBookManager::OpenFishingBook() {
    ShowPage(0);
}

void FishingBookManager::CloseFishingBook() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
    if (SceneObject* book = fishBookGO.Get()) book->SetActive(false);
}

void FishingBookManager::NextPage() {
    // The size is cast to int before subtracting, so an empty book gives -1 and the turn stops
    // here instead of wrapping to a huge unsigned number. With five pages, index 4 is the last and
    // goes no further.
    if (curPageNum >= static_cast<int>(fishPagesArr.size()) - 1) return;
    ++curPageNum;
    UpdateButtonsByPageNum(curPageNum);
    ShowPage(curPageNum);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
}

void FishingBookManager::PreviousPage() {
    if (curPageNum <= 0) return;
    --curPageNum;
    UpdateButtonsByPageNum(curPageNum);
    ShowPage(curPageNum);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
}

// An index outside the page list leaves the previous content in place, so an empty book can still
// be opened.
void FishingBookManager::ShowPage(int pageNum) {
    if (pageNum >= 0 && pageNum < static_cast<int>(fishPagesArr.size()))
        InitializePageInfo(fishPagesArr[static_cast<size_t>(pageNum)]);
}

void FishingBookManager::InitializePageInfo(const FishPageSO& page) {
    if (Text* title = pageNameText.Get()) title->text = Localize(page.pageNameLocalKey);
    if (Text* number = pageNumText.Get()) {
        number->text =
            fmt::format("{}: {} / {}", Localize("Fishing.Page.Page"), page.pageNum, fishPagesArr.size());
    }
    // Both limits apply, so fish beyond the available slots are not shown. With six slots and a
    // page of four fish, slots 0 to 3 are filled and slots 4 and 5 are hidden.
    for (int i = 0; i < numOfFishInPage && i < static_cast<int>(fishUIArr.size()); ++i) {
        FishUI* slot = fishUIArr[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        const bool used = i < static_cast<int>(page.fishInPageArr.size());
        CheckForUsedFishSlot(used, *slot);
        Text* name = slot->fishNameText.Get();
        if (!used) {
            // Hiding the slot switches only its two images, so the name left by the previous
            // page's fish must be cleared separately.
            if (name) name->text.clear();
            continue;
        }
        const FishSO& fish = page.fishInPageArr[static_cast<size_t>(i)];
        if (UIImage* picture = slot->fishImage.Get())
            picture->sprite = IsFishFound(fish) ? fish.fishFoundSprite : fish.fishNotFoundSprite;
        // Unfound fish are named too: the book shows what is still to be caught.
        if (name) name->text = Localize(fish.fishNameLocalKey);
    }
}

void FishingBookManager::UpdateButtonsByPageNum(int pageNum) {
    const int lastPage = static_cast<int>(fishPagesArr.size()) - 1;
    Button* back = backButton.Get();
    Button* next = nextButton.Get();
    if (pageNum == 0) {
        if (back) back->interactable = false;
        if (next) next->interactable = true;
        return;
    }
    if (back) back->interactable = true;
    // With five pages, index 2 enables both buttons, while index 4 equals lastPage and disables
    // next.
    if (next) next->interactable = pageNum != lastPage;
}

void FishingBookManager::CheckForUsedFishSlot(bool isUsed, FishUI& fishUI) {
    if (UIImage* frame = fishUI.slotImage.Get()) frame->SetEnabled(isUsed);
    if (UIImage* picture = fishUI.fishImage.Get()) picture->SetEnabled(isUsed);
}

}  // namespace game
