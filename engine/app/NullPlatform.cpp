/*
 * Simulates a platform in memory, with a clock moved by hand and a list of the web addresses asked
 * for.
 */
#include "engine/app/NullPlatform.h"

#include "engine/audio/AudioDevice.h"
#include "engine/ui/FontRasterizer.h"

namespace engine {

NullPlatform::NullPlatform(int width, int height) : renderer_(width, height) {}

// Defined here because unique_ptr needs the complete AudioDevice and FontRasterizer types to
// delete them.
NullPlatform::~NullPlatform() = default;

void NullPlatform::SetAudio(std::unique_ptr<AudioDevice> audio) {
    audio_ = std::move(audio);
}

void NullPlatform::SetFonts(std::unique_ptr<FontRasterizer> fonts) {
    fonts_ = std::move(fonts);
}

bool NullPlatform::PumpEvents() {
    ++pumps_;
    return !closeRequested_;
}

void NullPlatform::SleepSeconds(double seconds) {
    // Zero and negative times are ignored, so the clock never runs backwards.
    if (seconds > 0.0) clock_ += seconds;
}

void NullPlatform::AdvanceClock(double seconds) {
    if (seconds > 0.0) clock_ += seconds;
}

bool NullPlatform::OpenUrl(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (web) openedUrls_.push_back(url);
    return web;
}

}  // namespace engine
