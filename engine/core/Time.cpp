/*
 * Stores the shared frame timing values; Reset repeats the literals of these definitions, so a
 * changed default must be changed in both.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
double Time::time = 0.0;
double Time::unscaledTime = 0.0;
float Time::fixedDeltaTime = 0.02f;
int64_t Time::frameCount = 0;
float Time::timeScale = 1.0f;

void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0;
    unscaledTime = 0.0;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    timeScale = 1.0f;
}

}  // namespace engine
