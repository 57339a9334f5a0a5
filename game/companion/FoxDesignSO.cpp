/*
 * Turns the fox's design file into range-checked numbers and copies them onto the two components
 * that use them. Load parses the document, refuses unknown keys and hands each section to its own
 * reader. No component is touched until an ApplyTo is called on the result, so a file that fails
 * to load leaves both as they were.
 */
#include "game/companion/FoxDesignSO.h"

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "game/companion/FoxAbilities.h"
#include "game/companion/FoxMovement.h"

using namespace engine;

namespace game {
namespace {

// Energy runs 0 to 100: a cost above it could never be paid.
constexpr int64_t kMaxCost = 100;
constexpr int64_t kMaxAmount = 1000;
constexpr int64_t kMaxSeconds = 3600;
constexpr float kMaxSpeed = 50.0f;
constexpr float kMaxRange = 50.0f;

// Zero is accepted, which makes an ability free; 100 is accepted too and can be paid only from a
// full bar.
int Cost(const JsonReader& reader, const char* key) {
    return static_cast<int>(reader.RequiredInteger(key, 0, kMaxCost));
}

// Starts at 1, so a bonus that gives nothing is refused. The upper limits here are small enough
// that the narrowing to int loses nothing.
int Amount(const JsonReader& reader, const char* key) {
    return static_cast<int>(reader.RequiredInteger(key, 1, kMaxAmount));
}

int Seconds(const JsonReader& reader, const char* key) {
    return static_cast<int>(reader.RequiredInteger(key, 1, kMaxSeconds));
}

// A new ability field has to be added in three places: this list of keys, the reads below and
// ApplyTo. A key missing from the list is refused even when a read for it exists.
void ReadAbilities(const JsonReader& reader, FoxDesignSO& fox) {
    reader.AllowOnly({"hpBonus", "hpBonusEnergyCost", "meleeEnergyCost", "meleeAPBonusAmount",
                      "meleeAPDuration", "meleeASBonusAmount", "meleeASDuration", "rangeEnergyCost",
                      "rangeAPBonusAmount", "rangeAPDuration", "rangeASBonusAmount", "rangeASDuration"});
    fox.hpBonus = Amount(reader, "hpBonus");
    fox.hpBonusEnergyCost = Cost(reader, "hpBonusEnergyCost");
    fox.meleeEnergyCost = Cost(reader, "meleeEnergyCost");
    fox.meleeAPBonusAmount = Amount(reader, "meleeAPBonusAmount");
    fox.meleeAPDuration = Seconds(reader, "meleeAPDuration");
    fox.meleeASBonusAmount = Amount(reader, "meleeASBonusAmount");
    fox.meleeASDuration = Seconds(reader, "meleeASDuration");
    fox.rangeEnergyCost = Cost(reader, "rangeEnergyCost");
    fox.rangeAPBonusAmount = Amount(reader, "rangeAPBonusAmount");
    fox.rangeAPDuration = Seconds(reader, "rangeAPDuration");
    fox.rangeASBonusAmount = Amount(reader, "rangeASBonusAmount");
    fox.rangeASDuration = Seconds(reader, "rangeASDuration");
}

void ReadMovement(const JsonReader& reader, FoxDesignSO& fox) {
    reader.AllowOnly({"normalSpeed", "chaseSpeed", "chaseMaxRange", "chaseMinRange"});
    fox.normalSpeed = reader.RequiredNumber("normalSpeed", 0.1f, kMaxSpeed);
    fox.chaseSpeed = reader.RequiredNumber("chaseSpeed", 0.1f, kMaxSpeed);
    fox.chaseMaxRange = reader.RequiredNumber("chaseMaxRange", 0.1f, kMaxRange);
    // Zero is allowed only here. No distance is below it, so a following fox then never stands
    // still beside the player.
    fox.chaseMinRange = reader.RequiredNumber("chaseMinRange", 0.0f, kMaxRange);
    // Each range passes its own check before the pair is compared: 3.5 and 3.5 are both valid
    // alone but fail together.
    if (fox.chaseMinRange >= fox.chaseMaxRange)
        reader.Fail("chaseMinRange",
                    "must be below chaseMaxRange, or the fox never follows at its walking speed");
}

}  // namespace

FoxDesignSO FoxDesignSO::Load(const std::string& path) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    root.AllowOnly({"abilities", "movement"});
    FoxDesignSO fox;
    ReadAbilities(root.Object("abilities"), fox);
    ReadMovement(root.Object("movement"), fox);
    return fox;
}

// Copies the tuning only; the current energy, the unlock and the selections keep their values.
void FoxDesignSO::ApplyTo(FoxAbilities& abilities) const {
    abilities.hpBonus = hpBonus;
    abilities.hpBonusEnergyCost = hpBonusEnergyCost;
    abilities.meleeEnergyCost = meleeEnergyCost;
    abilities.meleeAPBonusAmount = meleeAPBonusAmount;
    abilities.meleeAPDuration = meleeAPDuration;
    abilities.meleeASBonusAmount = meleeASBonusAmount;
    abilities.meleeASDuration = meleeASDuration;
    abilities.rangeEnergyCost = rangeEnergyCost;
    abilities.rangeAPBonusAmount = rangeAPBonusAmount;
    abilities.rangeAPDuration = rangeAPDuration;
    abilities.rangeASBonusAmount = rangeASBonusAmount;
    abilities.rangeASDuration = rangeASDuration;
}

void FoxDesignSO::ApplyTo(FoxMovement& movement) const {
    movement.normalSpeed = normalSpeed;
    movement.chaseSpeed = chaseSpeed;
    movement.chaseMaxRange = chaseMaxRange;
    movement.chaseMinRange = chaseMinRange;
}

}  // namespace game
