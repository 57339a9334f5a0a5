#include "Launcher.h"

#include <filesystem>
#include <map>
#include <set>

#include "app/demo/DemoScene.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/ContactSheet.h"
#include "engine/render/PixelArtPng.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlFontRasterizer.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundClipCache.h"
#include "game/scenes/PlayerBaseScene.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/sdl/SdlImagePng.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StoragePaths.h"

using namespace engine;

int Launcher::Run() {
    try {
        return RunLoaded();
    } catch (const DataError& error) {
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
    if (!fonts->LoadFont("default", kPixelFont, 16)) throw DataError(kPixelFont, "", "the interface font cannot be read");
    if (!fonts->AddFallbackFont("default", kThaiFont)) Log::Warning("Thai text will show boxes: {} is missing", kThaiFont);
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
        if (sprite != &atlas.Missing() && sprite->page >= 0) pictures[sprite->name] = atlas.PageImage(sprite->page).SubImage(sprite->rect);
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
    Log::Info("Contact sheet of {} sprites and {} clips written to {}", pictures.size(), art.Clips().size(), path);
    return 0;
}

constexpr const char* kSaveFile = "isleborn.db";
constexpr const char* kBackupFile = "isleborn.db.backup";

/// Opens the saved game. A damaged file is set aside by the store (never deleted); the last
/// complete save point's backup then takes its place, and the player is told either way.
std::unique_ptr<SqliteStore> OpenSavedGame(const std::string& saveDir, std::string& noticeKey) {
    const std::string path = saveDir + "/" + kSaveFile;
    const std::string backup = saveDir + "/" + kBackupFile;
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(path);
    if (store->OpenNotice().empty()) return store;
    if (!store->IsPersistent()) {
        noticeKey = "Alerts.SaveNotWritable";
        return store;
    }
    store.reset();
    if (std::filesystem::exists(backup) && SqliteStore::RestoreFrom(backup, path)) {
        Log::Warning("The saved game {} was damaged; the last complete save point {} was restored", path, backup);
        noticeKey = "Alerts.SaveRestoredFromBackup";
    } else {
        Log::Warning("The saved game {} was damaged and there is no usable backup; a new game starts", path);
        noticeKey = "Alerts.SaveDamagedNewGame";
    }
    return SqliteStore::Open(path);
}

}  // namespace

int Launcher::RunLoaded() {
    if (!options_.contactSheetPath.empty()) return WriteContactSheet(options_.dataDir, options_.contactSheetPath);
    std::string saveDir = options_.saveDir.empty() ? DefaultSaveDirectory() : options_.saveDir;
    std::filesystem::create_directories(saveDir);
    Log::OpenFile(saveDir + "/isleborn.log");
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

    SdlImageDecoder decoder;
    SpriteAtlas atlas;
    PixelArtLibrary art = ArtLoader::Load(options_.dataDir, atlas, decoder);

    Localization::LoadTables(options_.dataDir + "/locale");
    if (!options_.language.empty() && !Localization::SetLanguage(options_.language)) {
        Log::Warning("There is no '{}' translation; the game stays in {}", options_.language,
                     Localization::CurrentLanguage());
    }

    std::string noticeKey;
    std::unique_ptr<SqliteStore> store = OpenSavedGame(saveDir, noticeKey);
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
    // After every complete save the file is copied whole, so a damaged file can be replaced by
    // the last complete save point.
    context.onSaveComplete = [&store, backup = saveDir + "/" + kBackupFile] {
        if (!store->BackupTo(backup)) Log::Warning("Could not back up the saved game to {}", backup);
    };
    context.startupNoticeKey = noticeKey;
    game::RegisterPlayerBaseScene(runtime.Scenes(), context);
    runtime.Scenes().LoadSceneNow(options_.scene);

    int code = app.Run(options_.frames);
    runtime.Scenes().UnloadAll();
    runtime.System<AudioMixer>().AttachDevice(nullptr);
    Storage::Use(nullptr);
    return code;
}
