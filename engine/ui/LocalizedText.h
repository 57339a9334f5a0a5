#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Keeps a text label in the current language: shows the translation of `key` followed by
/// `suffix`, and refreshes when the language, the key or the suffix changes.
class LocalizedText : public engine::Component {
public:
    std::string key;
    std::string suffix;

    void Start() override { Refresh(); }
    void Update() override;
    void Refresh();

private:
    std::string shownLanguage_;
    std::string shownKey_;
    std::string shownSuffix_;
};

}  // namespace engine
