#pragma once

namespace game {

struct PlayerBaseBuilder;

/// The home island's gathering points: every map object of type "resource" (trees, rocks, food
/// producers, already drawn as scenery by the island) becomes a ResourceObject with its Timer,
/// its nearness area, its world button and hit particles, plus the quest-stage manager the quest
/// trees ask. Built after the items section: the drops are the catalogue's pick-ups.
///
/// Properties the map gives each point: "resourceType" (a ResourceType name), "msToWait" (the
/// wait after a gathering, milliseconds; none for a dungeon rock), "drops" (comma-separated item
/// codes, one of which drops each time), and for a quest tree "questCode" and "questStageNum".
/// The object's name is its timer's unique string, so it must be unique among the points. A
/// broken point is a DataError naming the map file and the object.
void BuildGatheringSection(PlayerBaseBuilder& builder);

}  // namespace game
