#include "game/audio/AudioSection.h"

#include "game/scenes/PlayerBaseBuilder.h"

namespace game {

void BuildAudioSection(PlayerBaseBuilder& builder) { (void)builder; }

}  // namespace game
