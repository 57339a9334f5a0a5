#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Keeps a text label in the current language: shows the translation of `key` (with an
/// optional `suffix`) and refreshes it whenever the language or the suffix changes.
class DemoLocalizedText : public engine::Component {
public:
    std::string key;
    std::string suffix;

    void Start() override { Refresh(); }
    void Update() override;
    void Refresh();

private:
    std::string shownLanguage_;
    std::string shownSuffix_;
};
