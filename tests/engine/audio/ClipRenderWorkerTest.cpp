#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/audio/ClipRenderWorker.h"
#include "engine/audio/MusicSequencer.h"

using namespace engine;

namespace {

// Notes ringing past the loop's end, a noise texture cross-faded over the seam and chirps: every
// path of the mix, so a difference in any of them shows in the bits.
constexpr const char* kScore = R"({"tempo": 120, "bars": 1, "tracks": [
    {"tone": {"wave": "square", "release": 0.8}, "notes": [{"pitch": 60, "start": 3.5, "length": 0.5}]},
    {"texture": {"type": "noise", "lowPassCutoff": 900, "cutoffDepth": 1}},
    {"texture": {"type": "chirps", "rate": 3, "seed": 5}}]})";

Score TestScore() {
    return nlohmann::json::parse(kScore).get<Score>();
}

}  // namespace

TEST(ClipRenderWorker, ABackgroundRenderHasTheSameBitsAsOneMadeAtOnce) {
    const Score score = TestScore();
    const AudioClip direct = MusicSequencer::Render(score, "tune");
    ClipRenderWorker worker;
    const AudioClip deferred = worker.Render("tune", 2, MusicSequencer::LoopFrames(score),
                                             [score] { return MusicSequencer::RenderSamples(score); });
    // Name and length are there at once, before any sample is.
    EXPECT_EQ(deferred.Name(), "tune");
    EXPECT_EQ(deferred.Frames(), direct.Frames());
    EXPECT_EQ(deferred.Channels(), 2);
    deferred.WaitUntilReady();
    ASSERT_TRUE(deferred.IsReady());
    const auto a = direct.Samples();
    const auto b = deferred.Samples();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), [](float x, float y) {
        return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
    }));
}

TEST(ClipRenderWorker, JobsFinishInOrderAndAFailedRenderLeavesASilentClip) {
    ClipRenderWorker worker;
    const AudioClip first = worker.Render("first", 1, 3, [] { return std::vector<float>{0.1f, 0.2f, 0.3f}; });
    const AudioClip failed = worker.Render(
        "failed", 1, 4, []() -> std::vector<float> { throw std::runtime_error("out of memory"); });
    // Fewer values than promised are padded, so nothing is read past the end.
    const AudioClip shorter = worker.Render("shorter", 1, 4, [] { return std::vector<float>{0.5f}; });
    worker.WaitIdle();
    ASSERT_TRUE(first.IsReady());
    EXPECT_EQ(std::vector<float>(first.Samples().begin(), first.Samples().end()),
              (std::vector<float>{0.1f, 0.2f, 0.3f}));
    EXPECT_TRUE(failed.IsReady());
    EXPECT_TRUE(failed.Samples().empty());
    EXPECT_EQ(std::vector<float>(shorter.Samples().begin(), shorter.Samples().end()),
              (std::vector<float>{0.5f, 0.0f, 0.0f, 0.0f}));
}

TEST(ClipRenderWorker, DestroyingTheWorkerStopsTheRenderInProgressAndDeliversNothing) {
    AudioClip clip;
    std::atomic<bool> started{false};
    {
        ClipRenderWorker worker;
        const std::atomic<bool>* stop = &worker.StopRequested();
        // Runs until told to stop: without the stop flag the worker's destructor would wait forever.
        clip = worker.Render("endless", 1, 4, [stop, &started] {
            started = true;
            while (!stop->load()) std::this_thread::yield();
            return std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f};
        });
        while (!started.load()) std::this_thread::yield();
    }
    ASSERT_TRUE(clip.IsReady());
    EXPECT_TRUE(clip.Samples().empty());  // what the render returned after the stop is not used
}

TEST(MusicSequencer, ARenderAskedToStopGivesNoSamplesAndAnUnsetFlagChangesNoBits) {
    const Score score = TestScore();
    std::atomic<bool> stop{true};
    EXPECT_TRUE(MusicSequencer::RenderSamples(score, &stop).empty());
    stop = false;
    const std::vector<float> watched = MusicSequencer::RenderSamples(score, &stop);
    const std::vector<float> plain = MusicSequencer::RenderSamples(score);
    ASSERT_EQ(watched.size(), plain.size());
    EXPECT_EQ(0, std::memcmp(watched.data(), plain.data(), plain.size() * sizeof(float)));
}
