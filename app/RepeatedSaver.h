#pragma once

#include "engine/scene/Component.h"

/// Saves the whole game every `frames` frames through the game's own save (and so its backup),
/// logging each kept save: `--save-every` runs the real game as a crash-safety soak does.
class RepeatedSaver : public engine::Component {
public:
    explicit RepeatedSaver(long long frames) : frames_(frames) {}
    void Update() override;

private:
    long long frames_;
    long long framesSinceSave_ = 0;
    long long saves_ = 0;
};
