/*
 * Chooses the current language at start and stores a requested one. InitDefaultLanguage loads the
 * tables first, because the language checks after it depend on them, then tries the requested
 * language, the stored one and the default in that order.
 */
#include "game/ui/MultiLanguage.h"

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<MultiLanguage> MultiLanguage::instance;

void MultiLanguage::Awake() {
    // The localization service needs no settings record of its own to be loaded here, so a
    // duplicate has nothing to start before it goes.
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one MultiLanguage script exists in the scene!");
}

void MultiLanguage::Start() {
    InitDefaultLanguage();
}

void MultiLanguage::InitDefaultLanguage() {
    if (Localization::Languages().empty() && !localeDir.empty()) {
        try {
            Localization::LoadTables(localeDir);
        } catch (const DataError& error) {
            // A failed read is logged and the start goes on with the choice below.
            Log::Error("Translations cannot be read: {}", error.what());
        }
    }
    if (!requestedLanguage.empty() && Localization::HasLanguage(requestedLanguage)) {
        Localization::SetLanguage(requestedLanguage);
        SaveLanguageData();
        return;
    }
    const std::string stored = Storage::Current().GetString(SaveKeys::kLocalizeCurLanguage);
    // A stored name that SetLanguage refuses falls through to the default, which is not saved, so
    // the stored name is tried again next start.
    if (!stored.empty() && Localization::SetLanguage(stored)) return;
    Localization::SetLanguage(defaultLanguage);
}

void MultiLanguage::SaveLanguageData() {
    Storage::Current().SetString(SaveKeys::kLocalizeCurLanguage, Localization::CurrentLanguage());
}

}  // namespace game
