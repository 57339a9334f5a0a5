/*
 * Defines the scene-building entry point for feedback, leaving the passed builder unchanged.
 */
#include "game/feedback/FeedbackSection.h"

#include "game/scenes/PlayerBaseBuilder.h"

namespace game {

void BuildFeedbackSection(PlayerBaseBuilder& builder) { (void)builder; }

}  // namespace game
