#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ClassSlot;

/// The chosen character class and how often it was changed for coins. At start it loads both;
/// the character's look follows the class when the scene is built. On the new-character panel
/// it keeps one highlighted entry and the chosen class's name.
class PickPlayerTextureManager : public engine::Component {
public:
    static engine::ObjectRef<PickPlayerTextureManager> instance;
    static constexpr const char* kHostName = "_PickPlayerTextureManager";

    /// The current class, a ClassType value (absent: 0, BeastMaster).
    int classNum = 0;
    /// How many paid changes were made.
    int classPicksAmount = 0;

    /// The class entries of the new-character panel, one per class.
    std::vector<engine::ObjectRef<ClassSlot>> allClassesGO;
    /// The new-character panel's BeastMaster entry, chosen when a new game starts.
    engine::ObjectRef<engine::SceneObject> beastMasterGO;
    /// Shows the chosen class's name under the entries.
    engine::ObjectRef<engine::Text> classNameText;

    void Awake() override;
    void Start() override;

    /// Loads classNum from "PlayerClassNum" and classPicksAmount from "ClassPicksAmount".
    void LoadPlayerClassData();

    /// Clears the highlight of every class entry.
    void ResetSelectedClass();
    /// classNameText = the translated name of classNum ("Classes.<ClassType>").
    void UpdateClassNameText();
    /// The translation key of a class's name; empty for a number outside 0 to 3.
    static std::string ClassNameKey(int classNum);
    /// The sprite folder of a class's looks under "player/"; BeastMaster's for a number
    /// outside 0 to 3.
    static const char* ClassSpriteFolder(int classNum);

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes classNum under "PlayerClassNum" (a class is picked, a name confirmed).
    void SavePlayerClassNumData();
    /// Writes classPicksAmount under "ClassPicksAmount" (a paid class change).
    void SaveClassPicksAmount();
    /// New game: the class held now is stored, unchanged.
    void ResetPlayerClassNumData();
    /// New game: no paid changes yet.
    void ResetClassPicksAmount();
};

}  // namespace game
