/*
 * Rewrites the Text component only when the current language or the suffix differs from the pair
 * last shown, so unchanged frames skip the translation lookup.
 */
#include "DemoLocalizedText.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

using namespace engine;

void DemoLocalizedText::Update() {
    if (shownLanguage_ != Localization::CurrentLanguage() || shownSuffix_ != suffix) Refresh();
}

void DemoLocalizedText::Refresh() {
    shownLanguage_ = Localization::CurrentLanguage();
    shownSuffix_ = suffix;
    if (auto* text = GetComponent<Text>()) text->text = Localization::Localize(key) + suffix;
}
