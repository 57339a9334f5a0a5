#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/SaveOrder.h"

namespace engine {
class SceneObject;
class UIImage;
}  // namespace engine

namespace game {

/// Writes the whole saved game in one sweep (SaveData), writes a new game's values over it
/// (ResetAllData) and runs the new-save sequence. It holds no saved state of its own: each
/// manager saves, loads and resets the keys it owns, and `saveOrder` calls them in the saved
/// game's order. Each sweep is one store transaction: a save is kept whole or not at all.
class SaveBasicInfo : public engine::Component {
public:
    static engine::ObjectRef<SaveBasicInfo> instance;
    static constexpr const char* kHostName = "_SaveBasicInfo";

    /// Shown while the new-save sequence deletes the saved data; the LoadingBar manager on it
    /// gets the text.
    engine::ObjectRef<engine::SceneObject> loadingBarGO;
    /// The full-screen cover enabled during the new-save sequence.
    engine::ObjectRef<engine::UIImage> splashImage;
    /// Which managers save and reset, in which order; set by the scene builder. Without one
    /// SaveData and ResetAllData write nothing.
    std::unique_ptr<SaveOrder> saveOrder;

    void Awake() override;

    /// Writes the whole saved game from live state, in one transaction, in the scene's save
    /// order. Engine thread; finishes within the calling frame. True when the save is kept: its
    /// transaction committed to a store that lasts; false leaves the previous save as it was.
    /// After every kept save that ran outside someone else's batch it tells the store that a
    /// save point committed (the file store backs itself up then); never after a failed save.
    bool SaveData();
    /// Writes a new game's value of every key it covers, in one transaction. Leaves the
    /// language, every "LastTimeClicked..." and every "...isItemGiven" key as they are.
    void ResetAllData();

    /// A new game (the new-game question's confirm button): covers the screen, shows the loading
    /// bar, resets every stored value, waits 3 s and loads "PlayerBase" again, which starts a new
    /// game.
    void StartNewSave();

private:
    engine::Sequence NewSaveSequence();
};

}  // namespace game
