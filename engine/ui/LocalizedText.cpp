/*
 * Compares the language, key and suffix last shown with the current ones on each update, and
 * rebuilds the label's text only when one of them differs.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::Update() {
    if (shownLanguage_ != Localization::CurrentLanguage() || shownKey_ != key || shownSuffix_ != suffix) Refresh();
}

void LocalizedText::Refresh() {
    shownLanguage_ = Localization::CurrentLanguage();
    shownKey_ = key;
    shownSuffix_ = suffix;
    if (auto* text = GetComponent<Text>()) text->text = Localize(key) + suffix;
}

}  // namespace engine
