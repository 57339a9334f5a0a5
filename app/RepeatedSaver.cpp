/*
 * Counts updates and asks the game's save object to save once per interval.
 */
#include "RepeatedSaver.h"

#include "engine/core/Log.h"
#include "game/core/SaveBasicInfo.h"

void RepeatedSaver::Update() {
    if (++framesSinceSave_ < frames_) return;
    framesSinceSave_ = 0;
    game::SaveBasicInfo* save = game::SaveBasicInfo::instance.Get();
    // The count has already restarted, so the next try waits a full interval.
    if (!save) return;
    ++saves_;
    if (save->SaveData()) {
        engine::Log::Info("Saved game: save {} committed", saves_);
    } else {
        engine::Log::Warning("Saved game: save {} failed", saves_);
    }
}
