/*
 * Reads the passive buffs from a JSON file into a list and later links each one to its icons. Load
 * checks the number of entries, then ReadBuff checks each entry's fields and its place in
 * kBuffOrder. Icons are held by name at first; ResolveSprites must run after Load, once an atlas
 * exists, before the sprite pointers can be used.
 */
#include "game/progression/BuffsListSO.h"

#include <fmt/format.h>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/ReadEnum.h"

using namespace engine;

namespace game {
namespace {

std::string RequiredSprite(const JsonReader& reader, std::string_view key,
                           const DesignNameChecks& checks) {
    return CheckedSprite(reader, key, checks);
}

std::string RequiredText(const JsonReader& reader, std::string_view key) {
    std::string text = reader.RequiredString(key);
    // A key that is present but holds an empty string is refused as well, so no text of a loaded
    // buff is blank.
    if (text.empty()) reader.Fail(key, "must not be empty");
    return text;
}

BuffSO ReadBuff(const JsonReader& reader, size_t position, const DesignNameChecks& checks) {
    reader.AllowOnly({"passiveBuffType", "buffName", "buffDescription", "buffIcon", "buffLocked",
                      "unlockAtName", "unlockAtNameKey", "descKey"});
    BuffSO buff;
    const auto parsed = ReadEnum<PassiveBuffType>(reader, "passiveBuffType", "PassiveBuffType");
    // The index stays in range because Load has already compared the entry count with kBuffOrder.
    // Position 5, for example, accepts BrewingProfUnlock and nothing else.
    const PassiveBuffType expected = BuffsListSO::kBuffOrder[position];
    if (parsed != expected) {
        reader.Fail("passiveBuffType",
                    fmt::format("buff {} must be {}, since its place decides what unlocks it", position,
                                EnumName(expected)));
    }
    buff.passiveBuffType = parsed;
    buff.buffName = RequiredText(reader, "buffName");
    buff.buffDescription = RequiredText(reader, "buffDescription");
    buff.buffIconName = RequiredSprite(reader, "buffIcon", checks);
    buff.buffLockedName = RequiredSprite(reader, "buffLocked", checks);
    buff.unlockAtName = RequiredText(reader, "unlockAtName");
    buff.unlockAtNameKey = RequiredText(reader, "unlockAtNameKey");
    buff.descKey = RequiredText(reader, "descKey");
    return buff;
}

}  // namespace

BuffsListSO BuffsListSO::Load(const std::string& path, const DesignNameChecks& checks) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    root.AllowOnly({"buffs"});
    const auto entries = root.Array("buffs", true);
    // Must come before the loop: ReadBuff indexes kBuffOrder by position, and an eleventh entry
    // would read past its end.
    if (entries.size() != kBuffOrder.size()) {
        root.Fail("buffs", fmt::format("has {} buffs; the character panel shows {}", entries.size(),
                                       kBuffOrder.size()));
    }
    BuffsListSO list;
    for (size_t i = 0; i < entries.size(); ++i) {
        list.buffs.push_back(
            ReadBuff(JsonReader(*entries[i].first, path, entries[i].second), i, checks));
    }
    return list;
}

void BuffsListSO::ResolveSprites(SpriteAtlas& atlas) {
    for (BuffSO& buff : buffs) {
        const Sprite* icon = atlas.Find(buff.buffIconName);
        const Sprite* locked = atlas.Find(buff.buffLockedName);
        // A name the atlas does not find gets the atlas's Missing sprite, so neither pointer is
        // null after this call.
        buff.buffIcon = icon ? icon : &atlas.Missing();
        buff.buffLocked = locked ? locked : &atlas.Missing();
    }
}

}  // namespace game
