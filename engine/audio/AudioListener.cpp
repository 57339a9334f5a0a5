/*
 * Passes the global volume through to the current runtime's AudioMixer and reads it back, holding
 * no state here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/app/Runtime.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    Runtime::Current().System<AudioMixer>().SetListenerVolume(volume);
}

float AudioListener::GetVolume() {
    return Runtime::Current().System<AudioMixer>().ListenerVolume();
}

}  // namespace engine
