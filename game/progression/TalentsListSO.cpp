/*
 * Turns the talent design file into one TalentsListSO, stopping at the first entry that breaks a
 * rule. Load reads the colours and tuning first, then goes through the trees, and ReadBox splits
 * each box entry in two: a TalentBox with its place and level, and a TalentSO with its texts and
 * icon. Both halves are appended together, so a talent has the same position in its tree's record
 * and in its box list. Once the trees are read, a last pass makes sure that no kind of tree is
 * absent.
 */
#include "game/progression/TalentsListSO.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"

using namespace engine;

namespace game {
namespace {

// The two sizes belong together: nine boxes at three per tier give the three tiers that Load sets
// up. Changing one means changing the other and the tier list in Load.
constexpr size_t kBoxesPerTree = 9;
constexpr int kBoxesPerTier = 3;
constexpr int64_t kMaxLevel = 1000;

// Nothing is returned after Fail, so this relies on Fail throwing. The message quotes the text
// found and the enum's name, which is why the name is passed in as a plain string.
template <typename E>
E ReadEnum(const JsonReader& reader, std::string_view key, const char* enumName) {
    const std::string text = reader.RequiredString(key);
    if (std::optional<E> value = EnumFromName<E>(text)) return *value;
    reader.Fail(key, fmt::format("\"{}\" is not a member of {}", text, enumName));
}

// The empty test comes first so that a blank key gets its own message instead of being reported as
// a key without a text.
std::string RequiredKey(const JsonReader& reader, std::string_view key, const DesignNameChecks& checks) {
    std::string text = reader.RequiredString(key);
    if (text.empty()) reader.Fail(key, "must not be empty");
    if (!checks.TextKeyExists(text))
        reader.Fail(key, fmt::format("there is no text for the key \"{}\"", text));
    return text;
}

std::string RequiredSprite(const JsonReader& reader, std::string_view key,
                           const DesignNameChecks& checks) {
    return CheckedSprite(reader, key, checks);
}

/// An [r, g, b, a] list of bytes.
Color ReadColor(const JsonReader& reader, std::string_view key) {
    const auto parts = reader.Array(key, true);
    // The size is settled before the loop, which indexes exactly four parts. Opacity is therefore
    // required, not optional.
    if (parts.size() != 4) reader.Fail(key, "must be four bytes: red, green, blue, opacity");
    uint8_t bytes[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        const auto& value = *parts[i].first;
        // The type test must come first, because get<int> on a string or a list would throw the
        // JSON library's own error without the entry's path. A value such as 255.0 is refused as
        // well, since the parser stores it as a floating-point number.
        if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 255)
            reader.FailAt(parts[i].second, "must be a whole number from 0 to 255");
        bytes[i] = static_cast<uint8_t>(value.get<int>());
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

TalentsTuning ReadTuning(const JsonReader& reader) {
    // A tuning field has to appear both in this list and in a read below. Missing from the list,
    // it is refused as unknown; missing from the reads, it would be accepted and then ignored.
    reader.AllowOnly({"walkingSpeedBonus", "walkingSpeedBonusDuration", "projSpeed",
                      "TimeToReduceFromRangeCd", "TimeToReduceFromMeleeCd", "TimeToReduceFromConsumablesCd",
                      "timeToReduceFromDashCD", "speedAmountToAddWhileDashing", "coinsToReduceBonusTalent",
                      "coinsToAddBonusTalent", "hpBonusForFood", "hpBonusForPotion"});
    // These limits catch slips in the data, and they keep the whole numbers small enough that the
    // casts from 64 bits to int lose nothing.
    constexpr float kMaxFactor = 1000.0f;
    constexpr float kMaxSeconds = 60.0f;
    constexpr int64_t kMaxAmount = 1000;
    TalentsTuning t;
    t.walkingSpeedBonus = reader.RequiredNumber("walkingSpeedBonus", 0.0f, kMaxFactor);
    t.walkingSpeedBonusDuration = reader.RequiredNumber("walkingSpeedBonusDuration", 0.0f, kMaxSeconds);
    t.projSpeed = reader.RequiredNumber("projSpeed", 0.0f, kMaxFactor);
    t.TimeToReduceFromRangeCd = reader.RequiredNumber("TimeToReduceFromRangeCd", 0.0f, kMaxSeconds);
    t.TimeToReduceFromMeleeCd = reader.RequiredNumber("TimeToReduceFromMeleeCd", 0.0f, kMaxSeconds);
    t.TimeToReduceFromConsumablesCd =
        reader.RequiredNumber("TimeToReduceFromConsumablesCd", 0.0f, kMaxSeconds);
    // The dash reduction is read as whole seconds from 0 to 60, unlike the other cooldown
    // reductions, which may have fractions.
    t.timeToReduceFromDashCD = static_cast<int>(reader.RequiredInteger("timeToReduceFromDashCD", 0, 60));
    t.speedAmountToAddWhileDashing =
        static_cast<int>(reader.RequiredInteger("speedAmountToAddWhileDashing", 0, kMaxAmount));
    t.coinsToReduceBonusTalent =
        static_cast<int>(reader.RequiredInteger("coinsToReduceBonusTalent", 0, kMaxAmount));
    t.coinsToAddBonusTalent =
        static_cast<int>(reader.RequiredInteger("coinsToAddBonusTalent", 0, kMaxAmount));
    t.hpBonusForFood = static_cast<int>(reader.RequiredInteger("hpBonusForFood", 0, kMaxAmount));
    t.hpBonusForPotion = static_cast<int>(reader.RequiredInteger("hpBonusForPotion", 0, kMaxAmount));
    return t;
}

/// One box of a tree at position `index`: its place, its level, and the talent it shows.
void ReadBox(const JsonReader& box, size_t index, TalentsSectorSO& sector, std::vector<TalentBox>& boxes,
             const DesignNameChecks& checks) {
    box.AllowOnly(
        {"talentTier", "talentBonusType", "LevelReqToUnlock", "nameKey", "descriptionKey", "talentIcon"});
    TalentBox talent;
    // The box carries its tree's kind because TalentsManager builds the box's save key from it.
    // The caller must therefore set the sector's type before reading boxes.
    talent.talentSectorType = sector.talentsSectorType;
    talent.talentTier = ReadEnum<TalentTier>(box, "talentTier", "TalentTier");
    // Integer division gives the tier from the position: boxes 0 to 2 give 0, 3 to 5 give 1, and 6
    // to 8 give 2, so box 4 must be in the second tier. This needs the TalentTier values to run 0,
    // 1, 2 in that order. The tier written in the file is only compared with the result, so a box
    // in the wrong place is reported, not moved.
    const auto tier = static_cast<TalentTier>(static_cast<int>(index) / kBoxesPerTier);
    if (talent.talentTier != tier) {
        box.Fail("talentTier", fmt::format("box {} belongs to the tier {}", index, EnumName(tier)));
    }
    talent.LevelReqToUnlock = static_cast<int>(box.RequiredInteger("LevelReqToUnlock", 1, kMaxLevel));
    TalentSO record;
    record.talentBonusType = ReadEnum<TalentBonusType>(box, "talentBonusType", "TalentBonusType");
    record.nameKey = RequiredKey(box, "nameKey", checks);
    record.descriptionKey = RequiredKey(box, "descriptionKey", checks);
    record.talentIconName = RequiredSprite(box, "talentIcon", checks);
    // The bonus type is kept in the box as well, because the check for an active talent searches
    // the boxes and not the records.
    talent.bonusType = record.talentBonusType;
    boxes.push_back(talent);
    sector.allSectorTalentsArr.push_back(std::move(record));
}

}  // namespace

TalentsListSO TalentsListSO::Load(const std::string& path, const DesignNameChecks& checks) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    root.AllowOnly({"lockedColor", "unlockedColor", "tuning", "sectors"});
    TalentsListSO list;
    list.lockedColor = ReadColor(root, "lockedColor");
    list.unlockedColor = ReadColor(root, "unlockedColor");
    list.tuning = ReadTuning(root.Object("tuning"));
    // Serves two checks: a failed insert reveals a second tree of one kind, and the pass after the
    // loop finds the kinds that were never inserted.
    std::set<TalentsSectorType> seen;
    for (const auto& [value, at] : root.Array("sectors", true)) {
        const JsonReader sector(*value, path, at);
        sector.AllowOnly({"talentsSectorType", "boxes"});
        TalentsSectorSO record;
        record.talentsSectorType =
            ReadEnum<TalentsSectorType>(sector, "talentsSectorType", "TalentsSectorType");
        if (!seen.insert(record.talentsSectorType).second) {
            sector.Fail("talentsSectorType",
                        fmt::format("a second {} tree", EnumName(record.talentsSectorType)));
        }
        // The tiers are fixed here and not read from the file.
        record.tiersArr = {{TalentTier::Level15}, {TalentTier::Level45}, {TalentTier::Level75}};
        // Binds the tree's own box list by reference, so ReadBox appends straight into the result.
        // A kind that is neither range nor melee goes to the general list.
        std::vector<TalentBox>& boxes =
            record.talentsSectorType == TalentsSectorType::Range   ? list.rangeTalentsBox
            : record.talentsSectorType == TalentsSectorType::Melee ? list.meleeTalentsBox
                                                                   : list.generalTalentsBox;
        const auto entries = sector.Array("boxes", true);
        // Checked before any box is read, so the index handed to ReadBox stays within 0 to 8 and
        // the computed tier within 0 to 2.
        if (entries.size() != kBoxesPerTree) {
            sector.Fail("boxes", fmt::format("has {} boxes; a tree has {}", entries.size(), kBoxesPerTree));
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            ReadBox(JsonReader(*entries[i].first, path, entries[i].second), i, record, boxes, checks);
        }
        // The record is moved only after its boxes have filled it. Records end up in the file's
        // order of trees, so they should be looked up by type and not by position.
        list.sectorsSOArr.push_back(std::move(record));
    }
    for (const auto& [type, name] : EnumTraits<TalentsSectorType>::members) {
        if (!seen.count(type)) root.Fail("sectors", fmt::format("there is no {} tree", name));
    }
    return list;
}

}  // namespace game
