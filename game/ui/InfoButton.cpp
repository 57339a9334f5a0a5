#include "game/ui/InfoButton.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace game {

void InfoButton::Start() {
    Init();
    if (!button) button = sceneObject().GetComponent<Button>();
    if (Button* own = button.Get()) {
        own->onClick.AddListener([self = ObjectRef<InfoButton>(this)] {
            if (InfoButton* info = self.Get()) info->ClickButton();
        });
    }
}

void InfoButton::Init() {
    if (!infoTab && SceneManager::HasCurrent()) infoTab = SceneManager::Current().Find("InfoTab");
    // The panel is usually hidden, and Find sees active objects only: look it up once, at a
    // start when it may be shown, and otherwise keep what the scene gave.
    if (SceneObject* panel = infoTab.Get(); panel && !text) {
        if (SceneObject* child = panel->Child(2)) text = child->GetComponent<Text>();
    }
}

void InfoButton::UpdateText() {
    if (Text* label = text.Get()) {
        label->text.clear();
        label->text = Localize(key);
    }
}

void InfoButton::ClickButton() {
    Init();
    UpdateText();
    if (SceneObject* panel = infoTab.Get()) {
        panel->SetActive(true);
        panel->SetAsLastSibling();  // over the tab it explains
    }
}

void InfoButton::OnButtonClick() {
    if (Button* own = button.Get()) own->onClick.Invoke();
}

}  // namespace game
