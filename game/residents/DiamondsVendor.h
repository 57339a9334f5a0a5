#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class Text;
class UIImage;
struct Sprite;
}  // namespace engine

namespace game {

/// The gem dealer: for ten diamonds from one bag slot it resets every talent.
class DiamondsVendor : public engine::Component {
public:
    static engine::ObjectRef<DiamondsVendor> instace;
    static constexpr const char* kHostName = "_DiamondsVendor";
    static constexpr int kDiamondCode = 8011;
    static constexpr int kResetCost = 10;

    engine::ObjectRef<engine::SceneObject> interactiveCanvas;
    engine::ObjectRef<engine::SceneObject> dialogueTab;
    engine::ObjectRef<engine::SceneObject> closeBut;
    engine::ObjectRef<engine::SceneObject> talentsBut;
    engine::ObjectRef<engine::SceneObject> questionTab;
    engine::ObjectRef<engine::UIImage> portraitImage;
    engine::ObjectRef<engine::Text> npcNameText;
    engine::ObjectRef<engine::Text> npcDialogueText;
    const engine::Sprite* npcPortrait = nullptr;
    std::string npcNameKey;
    std::string npcDialogueKey;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void ClickInteractiveButton();
    void CloseTab();
    void OpenResetTalentsQuestionTab();
    /// The confirmation's yes: takes ten diamonds from a bag slot that holds ten and resets
    /// every talent; with too few shows "Alerts.NotEnoughDiamonds" and changes nothing.
    void ResetTalents();
};

}  // namespace game
