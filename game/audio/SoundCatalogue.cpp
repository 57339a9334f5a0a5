/*
 * Fills a SoundManager's clip fields from a JSON catalogue and refuses a catalogue that does not
 * match those fields exactly. LoadInto checks an entry's name, kind, type and files in that order,
 * gets the clips from SoundClipCache and stores them through the member pointers of
 * SoundManager::ClipFields(). The set of listed names serves twice: it catches repeats during the
 * loop and absent fields after it. Fields are written entry by entry, so when an error is thrown
 * the entries before it have already been stored.
 */
#include "game/audio/SoundCatalogue.h"

#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "game/audio/SoundClipCache.h"
#include "game/audio/SoundManager.h"

using engine::DataError;
using nlohmann::json;

namespace game {
namespace {

// The one field of the manager that is an audio source rather than clips.
constexpr std::string_view kSourceField = "fishingRopeLastAudioSource";

// Null means the name is not a clip field, which is also the answer for kSourceField; the caller
// tells that one from an unknown name. The returned pointer refers into the ClipFields() table.
const SoundManagerClipField* FindClipField(std::string_view name) {
    for (const SoundManagerClipField& field : SoundManager::ClipFields()) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// `where` is the JSON path of the entry, and the key is added to it for the error:
// "/soundManager/3" with key "kind" reports "/soundManager/3/kind".
std::string RequiredString(const json& entry, const char* key, const std::string& file,
                           const std::string& where) {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) {
        throw DataError(file, where + "/" + key, "expected a string");
    }
    return found->get<std::string>();
}

// Catalogue paths stay inside the data folder: no absolute paths, no way up out of it.
std::string ResolveSoundPath(const std::string& relative, const std::string& dataDir, const std::string& file,
                             const std::string& where) {
    const std::filesystem::path path(relative);
    // The root-name test is separate because a Windows path such as "C:a.json" has a drive but is
    // not absolute.
    bool escapes = relative.empty() || path.is_absolute() || path.has_root_name();
    // Whole path components are compared, so "a/../b" is refused even though it would end up
    // inside the folder, while a file named "a..b" passes.
    for (const auto& part : path) escapes = escapes || part == "..";
    if (escapes) throw DataError(file, where, "'" + relative + "' must be a path inside the data folder");
    return dataDir + "/" + relative;
}

}  // namespace

void SoundCatalogue::LoadInto(SoundManager& manager, const std::string& cataloguePath,
                              const std::string& dataDir) {
    const json document = engine::JsonFile::ParseFile(cataloguePath);
    // The order matters: `document` is const, and operator[] on a const object needs the key to
    // exist, so contains() has to come first.
    if (!document.is_object() || !document.contains("soundManager") || !document["soundManager"].is_array()) {
        throw DataError(cataloguePath, "/soundManager", "expected the array of the sound manager's fields");
    }

    std::set<std::string, std::less<>> listed;
    const json& entries = document["soundManager"];
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string where = "/soundManager/" + std::to_string(i);
        const json& entry = entries[i];
        if (!entry.is_object()) throw DataError(cataloguePath, where, "expected an object");

        const std::string name = RequiredString(entry, "field", cataloguePath, where);
        const std::string kind = RequiredString(entry, "kind", cataloguePath, where);
        const SoundManagerClipField* field = FindClipField(name);
        if (!field && name != kSourceField) {
            throw DataError(cataloguePath, where + "/field",
                            "'" + name + "' is not a field of the sound manager");
        }
        if (!listed.insert(name).second)
            throw DataError(cataloguePath, where + "/field", "'" + name + "' is listed twice");

        // A clip field has its `clip` member pointer set; one without it is taken as an array and
        // is stored through `array` below.
        const std::string expectedKind = !field ? "source" : field->clip ? "clip" : "array";
        if (kind != expectedKind) {
            throw DataError(cataloguePath, where + "/kind",
                            "'" + name + "' is a " + expectedKind + ", not '" + kind + "'");
        }
        // Leaving here, before "type" and "files" are read, means a source entry needs neither of
        // them. Its name is already in `listed`, so a second source entry is still refused.
        if (!field) continue;  // the source is the manager's own; no file makes it

        const std::string typeName = RequiredString(entry, "type", cataloguePath, where);
        if (typeName != "effect" && typeName != "score") {
            throw DataError(cataloguePath, where + "/type",
                            "expected \"effect\" or \"score\", not '" + typeName + "'");
        }
        const SoundFileType type = typeName == "score" ? SoundFileType::Score : SoundFileType::Effect;

        auto files = entry.find("files");
        if (files == entry.end() || !files->is_array() || files->empty()) {
            throw DataError(cataloguePath, where + "/files", "expected a list of sound files");
        }
        // An array may hold one file or more, but a single clip must have exactly one; otherwise
        // front() below would silently drop the rest.
        if (field->clip && files->size() != 1) {
            throw DataError(cataloguePath, where + "/files",
                            "the clip '" + name + "' takes exactly one file");
        }
        // The clips are gathered here first, so a bad path or sound file leaves this field of the
        // manager untouched. Their order follows the catalogue's.
        std::vector<engine::AudioClip> clips;
        for (size_t f = 0; f < files->size(); ++f) {
            const std::string fileWhere = where + "/files/" + std::to_string(f);
            const json& relative = (*files)[f];
            if (!relative.is_string()) throw DataError(cataloguePath, fileWhere, "expected a file path");
            const std::string path =
                ResolveSoundPath(relative.get<std::string>(), dataDir, cataloguePath, fileWhere);
            clips.push_back(SoundClipCache::Shared().Get(path, type));
        }
        if (field->clip) {
            manager.*(field->clip) = clips.front();
        } else {
            manager.*(field->array) = std::move(clips);
        }
    }

    // All absent fields are gathered into one message, joined as "a, b", so a single run shows
    // everything that has to be added. An empty "soundManager" array gets this far and is reported
    // with every clip field.
    std::string lacking;
    for (const SoundManagerClipField& field : SoundManager::ClipFields()) {
        if (listed.count(field.name)) continue;
        if (!lacking.empty()) lacking += ", ";
        lacking += field.name;
    }
    if (!lacking.empty()) {
        throw DataError(cataloguePath, "/soundManager",
                        "lacks the sound of " + lacking + " (every clip field needs one)");
    }
}

}  // namespace game
