#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// A resident's reputation: its number (part of its saved keys, equal to its position in the
/// list), its full hearts and the progress of the current heart. The game has no gifts or
/// rewards, so nothing changes it: it is only loaded, saved and reset.
struct ReputationNPCSO {
    int NPCNumber = 0;
    /// Bar points, 0 to 100.
    int repAmount = 0;
    /// Hearts, 0 to 12.
    int heartAmount = 0;
};

/// Every resident's reputation. At start it loads the hearts and bars.
class ReputationManager : public engine::Component {
public:
    static engine::ObjectRef<ReputationManager> instance;
    static constexpr const char* kHostName = "_ReputationManager";

    /// All residents, in NPCNumber order.
    std::vector<ReputationNPCSO> repNPCSOArr;

    void Awake() override;
    void Start() override;

    /// Loads heartAmount and repAmount of every resident.
    void LoadReputationData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes every resident's hearts and bar.
    void SaveReputationData();
    /// New game: no hearts and an empty bar for every resident.
    void ResetReputationData();
};

}  // namespace game
