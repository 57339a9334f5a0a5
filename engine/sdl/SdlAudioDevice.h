#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// The sound card through SDL2: 32-bit float stereo at 44100 Hz, fed with SDL_QueueAudio
/// from the main thread (no audio callback). Works with SDL's "dummy" driver (plays nothing,
/// consumes in real time) and "disk" driver (writes the output to SDL_DISKAUDIOFILE).
class SdlAudioDevice : public AudioDevice {
public:
    /// Opens the default output device, initialising SDL's audio subsystem if needed. Returns
    /// nullptr and logs why when there is no usable audio device; the game then runs silent.
    static std::unique_ptr<SdlAudioDevice> Open();

    struct OpenedDevice;  // only Open can name it, so only Open constructs
    SdlAudioDevice(const OpenedDevice& opened);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int SampleRate() const override { return sampleRate_; }
    void Queue(const float* interleavedStereo, size_t frames) override;
    size_t QueuedFrames() const override;

private:
    uint32_t device_;
    int sampleRate_;
    bool ownsSubsystem_;
    bool reportedQueueError_ = false;
};

}  // namespace engine
