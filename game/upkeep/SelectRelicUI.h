#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Button;
}

namespace game {

struct RelicSO;

/// One entry of the relic tab's list: pressing it selects its relic.
class SelectRelicUI : public engine::Component {
public:
    /// The entry's relic (a record of the relic manager), set when the list is filled.
    const RelicSO* relicData = nullptr;
    engine::ObjectRef<engine::Button> button;

    /// Makes the button call ClickRelicSlot.
    void Start() override;
    /// Selects this entry's relic.
    void ClickRelicSlot();
    /// Presses the entry's button.
    void OnButtonClick();
};

}  // namespace game
