#include "Launcher.h"

#include <filesystem>
#include <map>
#include <set>

#include "RepeatedSaver.h"
#include "app/demo/DemoScene.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/render/ArtCache.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/ContactSheet.h"
#include "engine/render/PixelArtPng.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlFontRasterizer.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/sdl/SdlImagePng.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StoragePaths.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundClipCache.h"
#include "game/scenes/PlayerBaseScene.h"

using namespace engine;

int Launcher::Run() {
    try {
        return RunLoaded();
    } catch (const DataError& error) {
        Log::Error("Cannot start: {}", error.what());
        return 2;
    } catch (const std::exception& error) {
        // Whatever else the surroundings throw (a file system error names its paths).
        Log::Error("Cannot start: {}", error.what());
        return 2;
    }
}

namespace {

// The interface's pixel font, with Thai glyphs from a second font for the letters it lacks.
constexpr const char* kPixelFont = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
constexpr const char* kThaiFont = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";

std::unique_ptr<FontRasterizer> LoadFonts() {
    auto fonts = std::make_unique<SdlFontRasterizer>();
    if (!fonts->LoadFont("default", kPixelFont, 16))
        throw DataError(kPixelFont, "", "the interface font cannot be read");
    if (!fonts->AddFallbackFont("default", kThaiFont))
        Log::Warning("Thai text will show boxes: {} is missing", kThaiFont);
    return fonts;
}

/// Writes every sprite of the atlas (packaged textures included) and every animation clip's
/// frames to one labelled PNG, for a person to look the art over.
int WriteContactSheet(const std::string& dataDir, const std::string& path) {
    SdlImageDecoder decoder;
    SpriteAtlas atlas;
    PixelArtLibrary art = ArtLoader::Load(dataDir, atlas, decoder);
    std::map<std::string, Image> pictures;
    for (const Sprite* sprite : atlas.Sprites()) {
        if (sprite != &atlas.Missing() && sprite->page >= 0)
            pictures[sprite->name] = atlas.PageImage(sprite->page).SubImage(sprite->rect);
    }
    std::vector<ContactSheet::Entry> entries;
    std::set<std::string> inClips;
    for (const PixelArtClip& clip : art.Clips()) {
        ContactSheet::Entry entry{clip.name, {}, std::to_string(static_cast<int>(clip.fps + 0.5f)) + " fps"};
        for (const std::string& frame : clip.frames) {
            inClips.insert(frame);
            if (auto it = pictures.find(frame); it != pictures.end()) entry.frames.push_back(&it->second);
        }
        entries.push_back(std::move(entry));
    }
    for (const auto& [name, picture] : pictures) {
        if (!inClips.count(name)) entries.push_back({name, {&picture}, ""});
    }
    Image sheet = ContactSheet::Build(entries, 3, 2400);
    if (!PixelArtPng::Write(sheet, path)) {
        Log::Error("Could not write the contact sheet {}", path);
        return 1;
    }
    Log::Info("Contact sheet of {} sprites and {} clips written to {}", pictures.size(), art.Clips().size(),
              path);
    return 0;
}

constexpr const char* kSaveFile = "isleborn.db";
constexpr const char* kBackupFile = "isleborn.db.backup";

/// The log goes to a file next to the saved game when that folder can hold one; a folder that
/// cannot be created, or something other than a file in the log's place (a FIFO would block the
/// start), leaves the log on the terminal only.
void OpenLogFile(const std::string& saveDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(saveDir, ec);
    if (!fs::is_directory(saveDir, ec)) {
        Log::Warning("The save folder '{}' cannot be created ({}); the log is not written to a file", saveDir,
                     ec ? ec.message() : "something else is in its place");
        return;
    }
    const std::string logPath = saveDir + "/isleborn.log";
    const fs::file_status status = fs::symlink_status(logPath, ec);
    if (fs::exists(status) && !fs::is_regular_file(fs::status(logPath, ec))) {
        Log::Warning("The log file '{}' is not a regular file; the log is not written to a file", logPath);
        return;
    }
    if (!Log::OpenFile(logPath)) Log::Warning("The log file '{}' cannot be written", logPath);
}

/// The alert a start shows for what the store found at the saved game's path; empty for none.
std::string StartNoticeKey(SaveStart start) {
    switch (start) {
        case SaveStart::Restored:
            return "Alerts.SaveRestoredFromBackup";
        case SaveStart::DamagedNewGame:
            return "Alerts.SaveDamagedNewGame";
        case SaveStart::Unsaved:
            return "Alerts.SaveNotWritable";
        case SaveStart::Normal:
        case SaveStart::FirstStart:
            break;
    }
    return "";
}

}  // namespace

int Launcher::RunLoaded() {
    if (!options_.contactSheetPath.empty())
        return WriteContactSheet(options_.dataDir, options_.contactSheetPath);
    std::string saveDir = options_.saveDir.empty() ? DefaultSaveDirectory() : options_.saveDir;
    OpenLogFile(saveDir);
    if (options_.seedGiven) Random::Shared().Seed(options_.seed);

    SdlPlatformOptions platformOptions;
    platformOptions.width = options_.windowWidth;
    platformOptions.height = options_.windowHeight;
    platformOptions.fullscreen = options_.fullscreen;
    platformOptions.headless = options_.headless;
    platformOptions.controllerMappingFile = options_.dataDir + "/input/gamecontrollerdb.txt";
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(platformOptions);
    if (!platform) return 1;
    // Headless runs are silent: the dummy driver would only burn time mixing.
    if (!options_.headless) platform->SetAudio(SdlAudioDevice::Open());

    platform->SetFonts(LoadFonts());
    // Effects rendered on an earlier start are read back from the user's cache folder.
    game::SoundClipCache::Shared().SetDiskFolder(game::SoundClipCache::DefaultDiskFolder());

    // The atlas built on an earlier start is read back from the user's cache folder.
    SdlImageDecoder decoder;
    SpriteAtlas atlas;
    PixelArtLibrary art =
        ArtLoader::Load(options_.dataDir, atlas, decoder, ArtCache(ArtCache::DefaultFolder("isleborn")));

    Localization::LoadTables(options_.dataDir + "/locale");
    if (!options_.language.empty() && !Localization::SetLanguage(options_.language)) {
        Log::Warning("There is no '{}' translation; the game stays in {}", options_.language,
                     Localization::CurrentLanguage());
    }

    // Given the backup path, the store makes a checked copy of every complete save point off the
    // frame, so a damaged file can be replaced by the last complete save.
    std::unique_ptr<SqliteStore> store =
        SqliteStore::Open(saveDir + "/" + kSaveFile, saveDir + "/" + kBackupFile);
    const std::string noticeKey = StartNoticeKey(store->Start());
    Storage::Use(store.get());

    Runtime runtime;
    Application app(*platform, runtime);
    if (options_.headless) app.SetFixedFrameTime(1.0f / 60.0f);
    if (!options_.screenshotPath.empty()) app.SetScreenshot(options_.screenshotPath, SavePng);

    RenderSystem& render = runtime.System<RenderSystem>();
    render.SetAtlas(&atlas);
    runtime.System<AudioMixer>().AttachDevice(platform->Audio());
    UISystem& ui = runtime.System<UISystem>();
    app.AddDrawPass([&render](RenderDevice& device) { render.DrawWorld(device); });
    app.AddDrawPass([&ui](RenderDevice& device) { ui.Draw(device); });

    DemoSceneSettings demo{options_.dataDir, options_.platform, &art, noticeKey};
    RegisterDemoScene(runtime.Scenes(), app, demo);
    game::GameContext context{options_.dataDir, options_.platform, &art};
    context.startupNoticeKey = noticeKey;
    if (Localization::HasLanguage(options_.language)) context.language = options_.language;
    game::RegisterPlayerBaseScene(runtime.Scenes(), context);
    runtime.Scenes().LoadSceneNow(options_.scene);
    if (options_.saveEveryFrames > 0) {
        if (Scene* scene = runtime.Scenes().ActiveScene()) {
            scene->CreateObject("_RepeatedSaver").AddComponent<RepeatedSaver>(options_.saveEveryFrames);
        }
    }

    int code = app.Run(options_.frames);
    store->FinishBackups();
    runtime.Scenes().UnloadAll();
    runtime.System<AudioMixer>().AttachDevice(nullptr);
    Storage::Use(nullptr);
    return code;
}
