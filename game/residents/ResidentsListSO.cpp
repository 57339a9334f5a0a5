/*
 * Parses a JSON design document into a ResidentsListSO and checks each value before storing it.
 * Load wraps every JSON object in a JsonReader that carries the file name and the JSON path, so a
 * failure in a helper still points at the exact spot. The helpers rely on Fail and FailAt not
 * returning: the code after them uses the value without another test. The item catalogue has to be
 * filled before Load runs, because item codes are looked up in it during reading. The result is
 * built in a local and returned at the end, so a caller never receives a half-read list.
 */
#include "game/residents/ResidentsListSO.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"

using namespace engine;
using Json = nlohmann::json;

namespace game {
namespace {

// Upper bound for vendor, NPC and quest numbers. It lies far inside the range of int, so the casts
// after the range check lose nothing.
constexpr int64_t kMaxNumber = 1000;

// File order and duplicates are kept. A bad element is reported at its own path, an empty list at
// the key.
std::vector<std::string> Strings(const JsonReader& object, std::string_view key) {
    std::vector<std::string> out;
    for (const auto& [value, path] : object.Array(key, true)) {
        // The type test has to come first: get<std::string>() on another JSON type throws the
        // library's own exception, which carries neither the file nor the path.
        if (!value->is_string() || value->get<std::string>().empty())
            object.FailAt(path, "must be a text key (a non-empty string)");
        out.push_back(value->get<std::string>());
    }
    if (out.empty()) object.Fail(key, "must list at least one text key");
    return out;
}

// The value and its path are passed separately so that this serves both array elements and single
// fields. A number written as 3.0 is a float to the JSON library and is refused, while 3 passes.
int ItemCode(const JsonReader& object, const ItemsListSO& catalogue, const Json& value,
             const std::string& path) {
    if (!value.is_number_integer()) object.FailAt(path, "must be an item code (a whole number)");
    const int code = value.get<int>();
    if (!catalogue.Contains(code))
        object.FailAt(path, fmt::format("names item {}, which is not in the catalogue", code));
    return code;
}

// N is deduced from the array passed in, so the size of the field in ResidentSO sets how many
// codes the file must list.
template <size_t N>
void ItemCodes(const JsonReader& object, std::string_view key, const ItemsListSO& catalogue,
               std::array<int, N>& out) {
    const auto items = object.Array(key, true);
    // This check keeps items[i] in range below and leaves no slot of the array unset.
    if (items.size() != N) object.Fail(key, fmt::format("must list exactly {} item codes", N));
    for (size_t i = 0; i < N; ++i) out[i] = ItemCode(object, catalogue, *items[i].first, items[i].second);
}

ResidentSO ReadResident(const JsonReader& r, const ItemsListSO& catalogue) {
    // A key read further down has to be listed here as well, or a file that uses it is rejected.
    r.AllowOnly({"vendorNum", "npcNumber", "art", "spot", "nameKey", "titleKey", "storeNameKey", "lines",
                 "goods", "favorites", "rewards", "givesQuests", "questCode"});
    ResidentSO resident;
    resident.vendorNum = static_cast<int>(r.RequiredInteger("vendorNum", 0, kMaxNumber));
    // -1 stands for "no number" and lies inside the accepted range, so writing -1 means the same
    // as leaving the key out. questCode follows the same pattern.
    resident.npcNumber = static_cast<int>(r.Integer("npcNumber", -1, kMaxNumber, -1));
    resident.art = r.RequiredString("art");
    resident.spot = r.RequiredString("spot");
    resident.npcNameKey = r.RequiredString("nameKey");
    resident.npcTitleKey = r.RequiredString("titleKey");
    resident.storeNameKey = r.String("storeNameKey", "");
    resident.lines = Strings(r, "lines");
    resident.givesQuests = r.Boolean("givesQuests", false);
    resident.questCode = static_cast<int>(r.Integer("questCode", -1, kMaxNumber, -1));
    for (const auto& [value, path] : r.Array("goods", false)) {
        JsonReader good(*value, r.File(), path);
        good.AllowOnly({"itemCode", "repNum"});
        VendorGoodSO entry;
        entry.itemCode = ItemCode(good, catalogue, good.Value("itemCode"), good.PathOf("itemCode"));
        // Presence of the key decides, not its value, because 0 is a real requirement. An entry
        // with repNum 0 and one without the key both end with repNum 0, and only isRepItem tells
        // them apart.
        entry.isRepItem = good.Has("repNum");
        entry.repNum = static_cast<int>(good.Integer("repNum", 0, 2, 0));
        resident.goods.push_back(entry);
    }
    // Derived from the goods, so the file has no key for it and the two cannot disagree. It must
    // follow the loop above.
    resident.isVendor = !resident.goods.empty();
    if (resident.isVendor && resident.storeNameKey.empty())
        r.Fail("storeNameKey", "a resident with goods needs the text key of its shop's title");
    // Gift lists belong to residents with an NPC number. With one, both arrays must be complete;
    // without one, the presence of either key is an error.
    if (resident.npcNumber >= 0) {
        ItemCodes(r, "favorites", catalogue, resident.favorites);
        ItemCodes(r, "rewards", catalogue, resident.rewards);
    } else if (r.Has("favorites") || r.Has("rewards")) {
        r.Fail("favorites", "only a resident with an npcNumber takes gifts");
    }
    return resident;
}

WalkerSO ReadWalker(const JsonReader& r) {
    r.AllowOnly({"art", "spot", "nameKey", "titleKey", "lines", "waypoints", "idleTimer"});
    WalkerSO walker;
    walker.art = r.RequiredString("art");
    walker.spot = r.RequiredString("spot");
    walker.nameKey = r.RequiredString("nameKey");
    walker.titleKey = r.RequiredString("titleKey");
    walker.lines = Strings(r, "lines");
    walker.idleTimer = r.RequiredNumber("idleTimer", 0.1f, 600.0f);
    for (const auto& [value, path] : r.Array("waypoints", true)) {
        // The order of the tests matters: the size is known to be 2 before elements 0 and 1 are
        // touched. Whole numbers are accepted too, so [3, -1.5] becomes {3.0, -1.5}.
        if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
            r.FailAt(path, "must be a pair of tile offsets [x, y]");
        walker.waypoints.push_back({(*value)[0].get<float>(), (*value)[1].get<float>()});
    }
    if (walker.waypoints.size() < 2) r.Fail("waypoints", "a walker needs at least two waypoints");
    return walker;
}

}  // namespace

ResidentsListSO ResidentsListSO::Load(const std::string& path, const ItemsListSO& catalogue) {
    const Json document = JsonFile::ParseFile(path);
    JsonReader root(document, path, "");
    root.AllowOnly({"residents", "walkers", "assistant", "diamondsVendor", "reputation"});
    ResidentsListSO list;
    // These sets live only for the duration of the load and serve to spot repeated numbers across
    // residents.
    std::set<int> vendorNums;
    std::set<int> npcNumbers;
    for (const auto& [value, at] : root.Array("residents", true)) {
        JsonReader r(*value, path, at);
        ResidentSO resident = ReadResident(r, catalogue);
        // insert returns false in second when the number is already present, so the later of two
        // equal entries is the one reported.
        if (!vendorNums.insert(resident.vendorNum).second)
            r.Fail("vendorNum", fmt::format("{} is used by an earlier resident", resident.vendorNum));
        // The sign test comes first because any number of residents may share -1. Two with -1
        // pass, while of two with 4 the second fails.
        if (resident.npcNumber >= 0 && !npcNumbers.insert(resident.npcNumber).second)
            r.Fail("npcNumber", fmt::format("{} is used by an earlier resident", resident.npcNumber));
        // The move comes last, since the checks above still read the resident's fields.
        list.residents.push_back(std::move(resident));
    }
    for (const auto& [value, at] : root.Array("walkers", false))
        list.walkers.push_back(ReadWalker(JsonReader(*value, path, at)));

    const JsonReader assistant = root.Object("assistant");
    assistant.AllowOnly({"art", "spot", "pages"});
    list.assistantArt = assistant.RequiredString("art");
    list.assistantSpot = assistant.RequiredString("spot");
    // Pages and their questions keep file order, so the outer index of questionPages is the page
    // and the inner one the question.
    for (const auto& [pageValue, pageAt] : assistant.Array("pages", true)) {
        JsonReader page(*pageValue, path, pageAt);
        page.AllowOnly({"questions"});
        std::vector<Question> questions;
        for (const auto& [value, at] : page.Array("questions", true)) {
            JsonReader q(*value, path, at);
            q.AllowOnly({"question", "answer"});
            questions.push_back({q.RequiredString("question"), q.RequiredString("answer")});
        }
        if (questions.empty()) page.Fail("questions", "a page needs at least one question");
        list.questionPages.push_back(std::move(questions));
    }
    const JsonReader reputation = root.Object("reputation");
    reputation.AllowOnly({"tokenOne", "tokenTwo", "giftCooldownMs"});
    // Both tokens go through the same catalogue check as the goods.
    list.repTokenOneCode =
        ItemCode(reputation, catalogue, reputation.Value("tokenOne"), reputation.PathOf("tokenOne"));
    list.repTokenTwoCode =
        ItemCode(reputation, catalogue, reputation.Value("tokenTwo"), reputation.PathOf("tokenTwo"));
    // The upper limit works out at 604,800,000 ms, which is one week. Zero is the lower limit.
    list.giftCooldownMs = reputation.RequiredNumber("giftCooldownMs", 0.0f, 7.0f * 24 * 3600 * 1000);
    const JsonReader diamonds = root.Object("diamondsVendor");
    diamonds.AllowOnly({"art", "spot"});
    list.diamondsVendorArt = diamonds.RequiredString("art");
    list.diamondsVendorSpot = diamonds.RequiredString("spot");
    return list;
}

}  // namespace game
