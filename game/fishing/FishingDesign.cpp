/*
 * Turns the fishing design JSON into a FishingDesign, checking each field on the way in so the
 * game never starts from half-read tuning. Load reads the catch threshold first, then the catch
 * pool, then one set of minigame values per platform through ReadPlatform, and copies both sets
 * into the flat PC and Mobile fields. A malformed file stops the load, while a pool code the
 * catalogue lacks only costs that entry.
 */
#include "game/fishing/FishingDesign.h"

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "game/items/ItemsListSO.h"

using namespace engine;

namespace game {
namespace {

constexpr int kMaxPoolSize = 1000;
constexpr int kMaxItemCode = 1000000;

/// The seven values of one platform; every one must be there, none may be negative. The hook's
/// size is a fraction of the bar and must leave the hook room to move.
struct PlatformValues {
    float timerMultiplicator, smoothMotion, hookSize, hookPower, hookPullPower, hookGravityPower,
        hookProgressDegradationPower;
};

PlatformValues ReadPlatform(const JsonReader& values) {
    values.AllowOnly({"timerMultiplicator", "smoothMotion", "hookSize", "hookPower", "hookPullPower",
                      "hookGravityPower", "hookProgressDegradationPower"});
    PlatformValues v{};
    // The lower bound keeps a wait between the fish's moves: at 0 the minigame's timer would run
    // out on every frame and the fish would get a new destination each time.
    v.timerMultiplicator = values.RequiredNumber("timerMultiplicator", 0.01f, 100.0f);
    v.smoothMotion = values.RequiredNumber("smoothMotion", 0.0f, 100.0f);
    // At the upper bound of 0.9 the hook's centre can still travel from 0.45 to 0.55 of the bar.
    v.hookSize = values.RequiredNumber("hookSize", 0.01f, 0.9f);
    v.hookPower = values.RequiredNumber("hookPower", 0.0f, 100.0f);
    v.hookPullPower = values.RequiredNumber("hookPullPower", 0.0f, 10.0f);
    v.hookGravityPower = values.RequiredNumber("hookGravityPower", 0.0f, 10.0f);
    v.hookProgressDegradationPower = values.RequiredNumber("hookProgressDegradationPower", 0.0f, 100.0f);
    return v;
}

}  // namespace

FishingDesign FishingDesign::Load(const std::string& path, const ItemsListSO& catalogue) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    root.AllowOnly({"chancesToNoLoot", "randomLootObjectsArr", "miniGameValues"});

    FishingDesign design;
    // With 1 each roll of 1 to 10 reaches the threshold; with 11 none does, unless the hut's buff
    // lowers it to 10.
    design.chancesToNoLoot = static_cast<int>(root.RequiredInteger("chancesToNoLoot", 1, 11));

    const auto pool = root.Array("randomLootObjectsArr", true);
    if (pool.size() > static_cast<size_t>(kMaxPoolSize))
        root.Fail("randomLootObjectsArr", "more than " + std::to_string(kMaxPoolSize) + " entries");
    for (size_t i = 0; i < pool.size(); ++i) {
        const auto& [value, where] = pool[i];
        if (!value->is_number_integer()) root.FailAt(where, "expected an item code (a whole number)");
        // Read as 64 bits and range-checked before the casts to int below, so an oversized code is
        // refused and not cut down to some other item's code.
        const int64_t code = value->get<int64_t>();
        if (code < 0 || code > kMaxItemCode) root.FailAt(where, "item code out of range");
        // Entry 0 skips the catalogue check because it has to hold its place: were it dropped, the
        // next code would slide to index 0 and could never be caught. Later entries may close up
        // freely: {0, 20, 30} without item 20 becomes {0, 30}, and 30 is then the only catch.
        if (i > 0 && !catalogue.Contains(static_cast<int>(code))) {
            Log::Warning("{}: {}: no item {} in the catalogue; it is left out of the catch pool", path, where,
                         code);
            continue;
        }
        design.randomLootObjectsArr.push_back(static_cast<int>(code));
    }

    const JsonReader values = root.Object("miniGameValues");
    values.AllowOnly({"PC", "Mobile"});
    const PlatformValues pc = ReadPlatform(values.Object("PC"));
    const PlatformValues mobile = ReadPlatform(values.Object("Mobile"));
    FishingMiniGameValuesSO& so = design.miniGameValuesSO;
    so.timerMultiplicatorPC = pc.timerMultiplicator;
    so.smoothMotionPC = pc.smoothMotion;
    so.hookSizePC = pc.hookSize;
    so.hookPowerPC = pc.hookPower;
    so.hookPullPowerPC = pc.hookPullPower;
    so.hookGravityPowerPC = pc.hookGravityPower;
    so.hookProgressDegradationPowerPC = pc.hookProgressDegradationPower;
    so.timerMultiplicatorMobile = mobile.timerMultiplicator;
    so.smoothMotionMobile = mobile.smoothMotion;
    so.hookSizeMobile = mobile.hookSize;
    so.hookPowerMobile = mobile.hookPower;
    so.hookPullPowerMobile = mobile.hookPullPower;
    so.hookGravityPowerMobile = mobile.hookGravityPower;
    so.hookProgressDegradationPowerMobile = mobile.hookProgressDegradationPower;
    return design;
}

}  // namespace game
