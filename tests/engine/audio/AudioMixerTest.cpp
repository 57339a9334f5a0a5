/*
 * Checks the mixer by rendering short stretches of known clips and comparing the output with the
 * clip's own samples. Most tests play through the fixture's source and call Render, which moves
 * the voices on, so each call continues where the last one stopped. The tests on frame stepping
 * let the runtime drive the mixer instead, with a device and without one. Positions and lengths
 * are counted in frames, and a frame of output is two floats, left then right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

// A mono clip whose every sample differs, so any offset or skipped frame shows.
AudioClip Ramp(size_t frames, float top = 0.9f) {
    // Starts at top / frames, not at zero, so even the first sample can be told from silence:
    // Ramp(100) runs from 0.009 to 0.9.
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i)
        samples[i] = top * static_cast<float>(i + 1) / static_cast<float>(frames);
    return AudioClip("ramp", 1, std::move(samples));
}

// Holds +1 for 50 frames and then -1 for 50, so it sits at full scale all the time.
AudioClip FullScaleSquare(size_t frames) {
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) samples[i] = (i / 50) % 2 == 0 ? 1.0f : -1.0f;
    return AudioClip("square", 1, std::move(samples));
}

// Each test gets its own Runtime. The raw pointers refer to things that runtime owns and hold only
// as long as it lives.
struct AudioMixerTest : ::testing::Test {
    Runtime runtime;
    Scene* scene = nullptr;
    AudioSource* source = nullptr;
    AudioMixer* mixer = nullptr;

    void SetUp() override {
        scene = &runtime.Scenes().LoadSceneNow("Test");
        source = &scene->CreateObject("Speaker").AddComponent<AudioSource>();
        mixer = &runtime.System<AudioMixer>();
    }
    std::vector<float> Render(size_t frames) {
        std::vector<float> out(frames * 2);
        mixer->Render(out.data(), frames);
        return out;
    }
    // Compares exactly with zero, so even a very faint remainder counts as sound.
    static bool Silent(const std::vector<float>& out) {
        return std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; });
    }
};

}  // namespace

TEST_F(AudioMixerTest, OneVoiceAtFullVolumeIsTheClipItself) {
    AudioClip clip = Ramp(300);
    source->clip = clip;
    source->Play();
    std::vector<float> out = Render(400);
    for (size_t i = 0; i < 300; ++i) {
        ASSERT_EQ(out[2 * i], clip.Sample(i, 0)) << "left, frame " << i;
        ASSERT_EQ(out[2 * i + 1], clip.Sample(i, 0)) << "right, frame " << i;
    }
    // The 300 clip frames fill 600 floats; the last 100 frames must be silent.
    EXPECT_TRUE(Silent(std::vector<float>(out.begin() + 600, out.end())));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioMixerTest, StereoClipKeepsItsChannels) {
    source->clip = AudioClip("stereo", 2, {0.1f, -0.2f, 0.3f, -0.4f});
    source->Play();
    std::vector<float> out = Render(3);
    // Two frames of clip, then one of silence, with left and right not mixed.
    EXPECT_EQ(out, (std::vector<float>{0.1f, -0.2f, 0.3f, -0.4f, 0.0f, 0.0f}));
}

TEST_F(AudioMixerTest, PitchChangesPlaybackSpeed) {
    AudioClip clip = Ramp(200);
    source->clip = clip;
    source->pitch = 2.0f;
    source->Play();
    std::vector<float> out = Render(100);
    // At pitch 2 output frame i is clip frame 2i, so 100 frames use up all 200 and the source is
    // finished.
    for (size_t i = 0; i < 100; ++i) ASSERT_FLOAT_EQ(out[2 * i], clip.Sample(2 * i, 0)) << "frame " << i;
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioMixerTest, ListenerVolumeZeroSilencesEverything) {
    source->clip = Ramp(1000);
    source->loop = true;
    source->Play();
    source->PlayOneShot(Ramp(5000));
    // Gets both voices under way before the volume changes.
    Render(256);
    AudioListener::SetVolume(0.0f);
    EXPECT_EQ(AudioListener::GetVolume(), 0.0f);
    std::vector<float> ramp = Render(1024);  // the change is ramped over 10 ms
    // The first sample still sounds, which shows a fade and not a cut.
    EXPECT_NE(ramp[0], 0.0f);
    // 10 ms at 44100 Hz are 441 frames, or 882 floats.
    EXPECT_TRUE(Silent(std::vector<float>(ramp.begin() + 2 * 441, ramp.end())));
    EXPECT_TRUE(Silent(Render(2048)));
    EXPECT_TRUE(source->IsPlaying()) << "silenced sounds still play on";

    AudioListener::SetVolume(1.0f);
    // Longer than the 441 frames of the ramp, so the next stretch is past it.
    Render(512);
    EXPECT_FALSE(Silent(Render(256)));
}

TEST_F(AudioMixerTest, EachRuntimeStartsAtFullListenerVolume) {
    AudioListener::SetVolume(0.0f);
    // The volume is reached through static calls, so a new runtime has to reset what was set
    // before it.
    Runtime fresh;
    EXPECT_EQ(AudioListener::GetVolume(), 1.0f);
}

TEST_F(AudioMixerTest, OneShotsOnOneSourceOverlap) {
    AudioClip clip = Ramp(100, 0.5f);  // quiet enough that the sum stays below the limiter
    source->PlayOneShot(clip);
    Render(40);
    source->PlayOneShot(clip, 0.5f);
    std::vector<float> out = Render(100);
    // The first shot is 40 frames in when the second starts, so they overlap for 60 frames. At
    // frame 59 the sum is 0.5 + 0.5 * 0.3 = 0.65.
    for (size_t i = 0; i < 60; ++i) {
        ASSERT_FLOAT_EQ(out[2 * i], clip.Sample(i + 40, 0) + 0.5f * clip.Sample(i, 0)) << "frame " << i;
    }
    for (size_t i = 60; i < 100; ++i) ASSERT_FLOAT_EQ(out[2 * i], 0.5f * clip.Sample(i, 0)) << "frame " << i;
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioMixerTest, LoopingSourceWrapsToItsStart) {
    AudioClip clip = Ramp(100);
    source->clip = clip;
    source->loop = true;
    source->Play();
    std::vector<float> out = Render(250);
    for (size_t i = 0; i < 250; ++i) ASSERT_EQ(out[2 * i], clip.Sample(i % 100, 0)) << "frame " << i;
    EXPECT_TRUE(source->IsPlaying());
    // 250 frames are two passes of 100 and 50 into the third.
    EXPECT_NEAR(source->time(), 50.0f / AudioClip::kSampleRate, 1e-6f);

    source->loop = false;  // the current pass is the last
    out = Render(100);
    // The last pass has 50 frames left, so clip frame 99 lands on output frame 49 and silence
    // follows.
    EXPECT_EQ(out[2 * 49], clip.Sample(99, 0));
    EXPECT_EQ(out[2 * 50], 0.0f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioMixerTest, StoppedDisabledOrDestroyedSourceIsSilent) {
    struct Case {
        const char* name;
        void (*silence)(AudioSource&);
    };
    const Case cases[] = {
        {"Stop", [](AudioSource& s) { s.Stop(); }},
        {"SetEnabled(false)", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object SetActive(false)", [](AudioSource& s) { s.sceneObject().SetActive(false); }},
        {"Destroy object", [](AudioSource& s) { Destroy(&s.sceneObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own source, so one way of silencing cannot affect the next.
        AudioSource& s = scene->CreateObject(c.name).AddComponent<AudioSource>();
        s.clip = Ramp(10000);
        s.loop = true;
        s.Play();
        // A looping voice and a one-shot must both stop. The one-shot is long enough not to run
        // out by itself during the case.
        s.PlayOneShot(Ramp(10000));
        EXPECT_FALSE(Silent(Render(64)));
        c.silence(s);
        runtime.Step(1.0f / 60.0f);  // destruction happens at the end of the frame
        EXPECT_TRUE(Silent(Render(64)));
        // The voices are gone from the mixer, not merely mixed at zero.
        EXPECT_EQ(mixer->ActiveVoiceCount(), 0u);
    }
}

// Play and PlayOneShot are ignored while disabled, not held back until later.
TEST_F(AudioMixerTest, DisabledSourceRefusesToPlay) {
    source->SetEnabled(false);
    source->clip = Ramp(100);
    source->Play();
    source->PlayOneShot(Ramp(100));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Silent(Render(100)));
}

TEST_F(AudioMixerTest, PauseHoldsThePositionAndUnPauseContinues) {
    AudioClip clip = Ramp(100);
    source->clip = clip;
    source->Play();
    Render(30);
    source->Pause();
    // The 50 frames rendered during the pause do not move the position, so frame 30 comes next.
    EXPECT_TRUE(Silent(Render(50)));
    // A paused source still counts as playing.
    EXPECT_TRUE(source->IsPlaying());
    source->UnPause();
    std::vector<float> out = Render(10);
    EXPECT_EQ(out[0], clip.Sample(30, 0));
}

TEST_F(AudioMixerTest, LimiterKeepsManyLoudVoicesWithinFullScale) {
    AudioClip loud = FullScaleSquare(20000);
    // Forty voices at full scale would add up to 40 without the limiter.
    for (int i = 0; i < 40; ++i) source->PlayOneShot(loud);
    std::vector<float> out = Render(20000);
    float peak = 0.0f;
    for (float s : out) {
        ASSERT_LE(std::fabs(s), 1.0f);
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.9f) << "the limiter lowers the level to full scale, not to silence";
}

TEST_F(AudioMixerTest, EndFrameKeepsTheDeviceQueueTopped) {
    NullAudioDevice device;
    mixer->AttachDevice(&device);
    source->clip = Ramp(44100);
    source->Play();
    // The queue length in frames; each step must fill the device up to it again.
    const size_t target = static_cast<size_t>(AudioMixer::kQueueSeconds * 44100);

    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(device.QueuedFrames(), target);
    EXPECT_FLOAT_EQ(device.Recorded()[0], source->clip.Sample(0, 0));

    // 44100 / 60 = 735.
    device.Consume(735);  // one 60 Hz frame of playback
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(device.QueuedFrames(), target);
    // Counts all frames ever queued, played or not: the first filling plus the 735 replaced.
    EXPECT_EQ(device.RecordedFrames(), target + 735);
    // What was queued is one continuous stream of the clip.
    for (size_t i = 0; i < device.RecordedFrames(); ++i) {
        ASSERT_FLOAT_EQ(device.Recorded()[2 * i], source->clip.Sample(i, 0)) << "frame " << i;
    }
    // The device is local and goes before the fixture's mixer, which must not keep a pointer to
    // it.
    mixer->AttachDevice(nullptr);
}

TEST_F(AudioMixerTest, WithoutDeviceVoicesFollowTheFrameClock) {
    source->clip = Ramp(22050);  // half a second
    source->Play();
    runtime.StepSeconds(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    // 0.25 + 0.3 = 0.55 s, past the clip's half second.
    runtime.StepSeconds(0.3f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioMixerTest, SetTimeMovesThePlayPosition) {
    AudioClip clip = Ramp(44100);
    source->clip = clip;
    source->SetTime(0.5f);  // while stopped: where Play starts
    source->Play();
    // 0.5 s is frame 22050.
    EXPECT_EQ(Render(1)[0], clip.Sample(22050, 0));
    // Jumps back while playing: 0.25 s is frame 11025.
    source->SetTime(0.25f);
    EXPECT_EQ(Render(1)[0], clip.Sample(11025, 0));
}

TEST_F(AudioMixerTest, ADeferredClipIsSilentAndKeepsTimeUntilItsSamplesArrive) {
    auto pending = std::make_shared<DeferredSamples>();
    const AudioClip ramp = Ramp(1000);
    source->clip = AudioClip::Deferred("later", 1, 1000, pending);
    source->Play();
    // The silent frames still count as played, which is why the position below is 300.
    EXPECT_TRUE(Silent(Render(300)));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->time(), 300.0f / AudioClip::kSampleRate, 1e-6f);
    pending->Deliver(std::vector<float>(ramp.Samples().begin(), ramp.Samples().end()));
    // It comes in where it would have been had it been there from the start.
    std::vector<float> out = Render(10);
    for (size_t i = 0; i < 10; ++i) ASSERT_EQ(out[2 * i], ramp.Sample(300 + i, 0)) << "frame " << i;
    // 300 + 10 + 700 = 1010 frames, past the clip's 1000.
    Render(700);
    EXPECT_FALSE(source->IsPlaying());
}
