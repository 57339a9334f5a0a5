#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The current language, chosen by the player and kept in the saved game under
/// "LocalizeCurLanguage". At start it restores it. The language panel and its buttons come with
/// the language choice.
class MultiLanguage : public engine::Component {
public:
    static engine::ObjectRef<MultiLanguage> instance;

    /// The language used while none is stored (scene-set; a table name such as "English").
    std::string defaultLanguage = "English";
    /// Where the translation tables are read from when none are loaded yet.
    std::string localeDir;
    /// A language the player asked for at launch; when it has a table it replaces the stored
    /// one at start, and is stored, as a choice on the language panel would be.
    std::string requestedLanguage;

    void Awake() override;
    void Start() override;

    /// Has the localization service read its tables, then makes the requested language current
    /// and stores it, or else the stored language, or `defaultLanguage` when none is stored (or
    /// the stored one has no table).
    void InitDefaultLanguage();
    /// Stores the service's current language at once.
    void SaveLanguageData();
};

}  // namespace game
