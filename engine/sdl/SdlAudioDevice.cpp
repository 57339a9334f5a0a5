/*
 * Opens an SDL output device and pushes sound into its queue, with no callback pulling it. Open
 * does all the work that can fail and passes the results to the constructor in an OpenedDevice, so
 * an instance holds an opened device. The destructor undoes those steps in reverse.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// One frame is a sample for both channels: 4 bytes * 2 = 8 bytes.
constexpr size_t kFrameBytes = sizeof(float) * kChannels;

}  // namespace

struct SdlAudioDevice::OpenedDevice {
    uint32_t device;
    int sampleRate;
    bool ownsSubsystem;
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    bool ownsSubsystem = false;
    // Remembers whether the subsystem was started here, so that one already running is not shut
    // down by this class.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning("Audio: no sound, the audio system cannot start: {}", SDL_GetError());
            return nullptr;
        }
        ownsSubsystem = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;  // the driver's own buffer; the mixer keeps ~100 ms queued on top
    // SDL_QueueAudio works only on a device opened without a callback.
    wanted.callback = nullptr;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts if the hardware differs, so the mixer always sees the
    // format it asked for.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        Log::Warning("Audio: no sound, no output device could be opened: {}", SDL_GetError());
        if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; until this call queued sound would not play.
    SDL_PauseAudioDevice(device, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info("Audio: {} driver, {} Hz stereo", driver ? driver : "unknown", obtained.freq);
    return std::make_unique<SdlAudioDevice>(OpenedDevice{device, obtained.freq, ownsSubsystem});
}

SdlAudioDevice::SdlAudioDevice(const OpenedDevice& opened)
    : device_(opened.device), sampleRate_(opened.sampleRate), ownsSubsystem_(opened.ownsSubsystem) {}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Queue(const float* interleavedStereo, size_t frames) {
    if (frames == 0) return;
    // The queue call comes first in the condition, so output is still attempted after a failure
    // has been reported.
    if (SDL_QueueAudio(device_, interleavedStereo, static_cast<Uint32>(frames * kFrameBytes)) != 0 &&
        !reportedQueueError_) {
        reportedQueueError_ = true;  // once: the same failure would otherwise fill the log every frame
        Log::Warning("Audio: queueing output failed: {}", SDL_GetError());
    }
}

size_t SdlAudioDevice::QueuedFrames() const {
    // SDL counts bytes: 35280 queued bytes are 4410 frames, or 100 ms at 44100 Hz.
    return SDL_GetQueuedAudioSize(device_) / kFrameBytes;
}

}  // namespace engine
