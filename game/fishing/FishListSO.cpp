/*
 * Turns the fishing book's JSON file into fish records and pages, stopping at the first invalid
 * entry. Load reads the whole fish list through ReadFish, then indexes it by name, and lastly lets
 * ReadPage resolve each page's names against that index. Two name sets carry the uniqueness rules:
 * one for the fish list, one shared by the pages.
 */
#include "game/fishing/FishListSO.h"

#include <fmt/format.h>

#include <climits>
#include <map>
#include <set>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "game/core/ReadEnum.h"

using namespace engine;

namespace game {
namespace {

using Json = nlohmann::json;

constexpr int64_t kMaxPages = 1000;

// Builds one page, copying each named fish's record into it in file order. byName must hold the
// full list already, and shown carries names over from earlier pages, so a fish listed on the
// first page is refused on the second.
FishPageSO ReadPage(const JsonReader& page, const std::map<std::string, const FishSO*>& byName,
                    std::set<std::string>& shown, const DesignNameChecks& checks) {
    page.AllowOnly({"pageNameLocalKey", "pageNum", "fish"});
    FishPageSO record;
    record.pageNameLocalKey = CheckedTextKey(page, "pageNameLocalKey", checks);
    record.pageNum = static_cast<int>(page.RequiredInteger("pageNum", 0, kMaxPages));
    for (const auto& [value, path] : page.Array("fish", true)) {
        if (!value->is_string()) page.FailAt(path, "expected the fishName of a fish of the list");
        const std::string name = value->get<std::string>();
        auto it = byName.find(name);
        if (it == byName.end()) page.FailAt(path, fmt::format("there is no fish \"{}\" in the list", name));
        if (!shown.insert(name).second) page.FailAt(path, fmt::format("\"{}\" is on a page already", name));
        record.fishInPageArr.push_back(*it->second);
    }
    return record;
}

}  // namespace

// Sprites are kept by name only; the sprite pointers stay null and isFishFound stays false in the
// returned record.
FishSO FishListSO::ReadFish(const JsonReader& fish, const DesignNameChecks& checks) {
    fish.AllowOnly(
        {"fishName", "itemCode", "fishNameLocalKey", "fishFoundSprite", "fishNotFoundSprite", "region"});
    FishSO record;
    record.fishName = fish.RequiredString("fishName");
    if (record.fishName.empty()) fish.Fail("fishName", "must not be empty: it becomes a saved-game key");
    // The upper bound is the largest int32_t, so the cast to int loses nothing.
    record.itemCode = static_cast<int>(fish.RequiredInteger("itemCode", 0, INT32_MAX));
    record.fishNameLocalKey = CheckedTextKey(fish, "fishNameLocalKey", checks);
    record.fishFoundSpriteName = CheckedSprite(fish, "fishFoundSprite", checks);
    record.fishNotFoundSpriteName = CheckedSprite(fish, "fishNotFoundSprite", checks);
    record.region = ReadEnum<FishRegion>(fish, "region", "FishRegion");
    return record;
}

FishListSO FishListSO::Load(const std::string& path, const DesignNameChecks& checks) {
    const Json document = JsonFile::ParseFile(path);
    JsonReader root(document, path, "");
    root.AllowOnly({"fish", "pages"});
    FishListSO list;
    std::set<std::string> names;
    for (const auto& [value, entryPath] : root.Array("fish", true)) {
        if (!value->is_object()) root.FailAt(entryPath, "must be a fish (a JSON object)");
        JsonReader fish(*value, path, entryPath);
        FishSO record = ReadFish(fish, checks);
        // The name is recorded here, before the record is moved into the list and can no longer be
        // read.
        if (!names.insert(record.fishName).second)
            fish.Fail("fishName", fmt::format("\"{}\" names another fish too", record.fishName));
        list.allFishArr.push_back(std::move(record));
    }
    std::map<std::string, const FishSO*> byName;
    // These pointers refer into allFishArr, so the array must not grow or be reordered once the
    // index is built.
    for (const FishSO& fish : list.allFishArr) byName[fish.fishName] = &fish;
    std::set<std::string> shown;
    for (const auto& [value, entryPath] : root.Array("pages", true)) {
        if (!value->is_object()) root.FailAt(entryPath, "must be a page (a JSON object)");
        list.pages.push_back(ReadPage(JsonReader(*value, path, entryPath), byName, shown, checks));
    }
    return list;
}

}  // namespace game
