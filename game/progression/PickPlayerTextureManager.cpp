/*
 * Keeps the chosen class number and the count of paid changes, and moves both between memory and
 * the key-value store. ClassSlot writes classNum directly and then asks for the name label to be
 * refreshed; nothing is stored until one of the save methods is called. Two static helpers turn a
 * class number into a translation key or a sprite folder.
 */
#include "game/progression/PickPlayerTextureManager.h"

#include "engine/localization/Localization.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/progression/ClassSlot.h"

using namespace engine;

namespace game {

ObjectRef<PickPlayerTextureManager> PickPlayerTextureManager::instance;

void PickPlayerTextureManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one PickPlayerTextureManager script exists in the scene!");
}

void PickPlayerTextureManager::Start() {
    LoadPlayerClassData();
}

void PickPlayerTextureManager::LoadPlayerClassData() {
    KeyValueStore& store = Storage::Current();
    classNum = store.GetInt(SaveKeys::kPlayerClassNum);
    classPicksAmount = store.GetInt(SaveKeys::kClassPicksAmount);
}

void PickPlayerTextureManager::ResetSelectedClass() {
    for (const ObjectRef<ClassSlot>& entry : allClassesGO) {
        if (ClassSlot* slot = entry.Get()) slot->ShowHighlight(false);
    }
}

void PickPlayerTextureManager::UpdateClassNameText() {
    Text* label = classNameText.Get();
    if (!label) return;
    const std::string key = ClassNameKey(classNum);
    // A class number without a name clears the label, so the name of an earlier choice does not
    // stay on screen.
    label->text = key.empty() ? std::string() : Localize(key);
}

std::string PickPlayerTextureManager::ClassNameKey(int classNum) {
    const std::string_view name = EnumName(static_cast<ClassType>(classNum));
    // The empty check keeps a bare "Classes." from being used as a key. Class 0 gives
    // "Classes.BeastMaster".
    return name.empty() ? std::string() : "Classes." + std::string(name);
}

const char* PickPlayerTextureManager::ClassSpriteFolder(int classNum) {
    switch (classNum) {
        case 1:
            return "swashbuckler";
        case 2:
            return "sorcerer";
        case 3:
            return "bard";
        // Takes in class 0 as well as numbers that match no class, so the caller gets a usable
        // folder name for any input.
        default:
            return "beastmaster";
    }
}

// ---- Saved state -------------------------------------------------------------------------

void PickPlayerTextureManager::SavePlayerClassNumData() {
    Storage::Current().SetInt(SaveKeys::kPlayerClassNum, classNum);
}

void PickPlayerTextureManager::SaveClassPicksAmount() {
    Storage::Current().SetInt(SaveKeys::kClassPicksAmount, classPicksAmount);
}

void PickPlayerTextureManager::ResetPlayerClassNumData() {
    SavePlayerClassNumData();
}

void PickPlayerTextureManager::ResetClassPicksAmount() {
    // Only the store is set to zero; the classPicksAmount member keeps its value until
    // LoadPlayerClassData runs again.
    Storage::Current().SetInt(SaveKeys::kClassPicksAmount, 0);
}

}  // namespace game
