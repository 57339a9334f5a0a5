// Cost of getting the game's art ready at start: building the atlas from the sprite sources and
// packaged textures (argument 0) against reading it back from a warm art cache (argument 1), and
// sending the atlas pages to a software-renderer texture, as the first frame does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ArtCache.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

using namespace engine;

/// A cache folder of the benchmark's own under the temp folder, removed afterwards.
class BenchCacheFolder {
public:
    BenchCacheFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "isleborn-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~BenchCacheFolder() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void BM_LoadArt(benchmark::State& state) {
    Log::SetQuiet(true);
    const bool fromCache = state.range(0) == 1;
    BenchCacheFolder folder;
    const ArtCache cache(folder.Path() + "/art");
    SdlImageDecoder decoder;
    if (fromCache) {
        SpriteAtlas warmUp;
        ArtLoader::Load(ISLEBORN_DATA_DIR, warmUp, decoder, cache);
    }
    for (auto _ : state) {
        auto atlas = std::make_unique<SpriteAtlas>();
        PixelArtLibrary art = fromCache ? ArtLoader::Load(ISLEBORN_DATA_DIR, *atlas, decoder, cache)
                                        : ArtLoader::Load(ISLEBORN_DATA_DIR, *atlas, decoder);
        benchmark::DoNotOptimize(art);
        state.PauseTiming();  // freeing the pages is not part of a start
        atlas.reset();
        state.ResumeTiming();
    }
    Log::SetQuiet(false);
}
BENCHMARK(BM_LoadArt)->ArgName("fromCache")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_UploadArt(benchmark::State& state) {
    Log::SetQuiet(true);
    SdlPlatformOptions options;
    options.headless = true;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(options);
    SdlImageDecoder decoder;
    SpriteAtlas atlas;
    ArtLoader::Load(ISLEBORN_DATA_DIR, atlas, decoder);
    for (auto _ : state) {
        atlas.Upload(platform->Device());
        state.PauseTiming();
        atlas.ReleaseTextures();
        state.ResumeTiming();
    }
    state.counters["pages"] = atlas.PageCount();
    Log::SetQuiet(false);
}
BENCHMARK(BM_UploadArt)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
