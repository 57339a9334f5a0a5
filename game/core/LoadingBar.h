#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// The saving overlay's bar: shows a text (already localized) and runs its loading animation,
/// a bar that fills over the save's wait. A duplicate's scene object is removed silently.
class LoadingBar : public engine::Component {
public:
    static engine::ObjectRef<LoadingBar> instance;

    engine::ObjectRef<engine::Text> loadingText;
    /// The filled image the loading animation drives (the "StartLoading" state).
    engine::ObjectRef<engine::UIImage> loadingFill;
    /// Seconds the bar takes to fill, matching the save and new-save waits.
    float fillSeconds = 3.0f;

    void Awake() override;

    /// Sets the text and starts the loading animation from an empty bar.
    void ActivateLoadingBar(const std::string& text);
    /// The loading animation's state: true once started and until the bar is full.
    bool IsLoading() const { return loading_; }

private:
    engine::Sequence Fill();
    engine::SequenceHandle fill_;
    bool loading_ = false;
};

}  // namespace game
