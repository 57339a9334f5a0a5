#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

struct Sprite;

/// A range of values drawn uniformly, both ends included; min == max gives a constant.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

/// Where new particles appear, around the system's position (plus `shapeOffset`).
enum class ParticleShape { Point, Box, Circle };

/// Local: particles move with the system's object. World: once emitted they stay where they
/// are in the world when the object moves (trails, dust behind a runner).
enum class ParticleSpace { Local, World };

/// `count` particles at `time` seconds into each emission cycle, repeated `cycles` times
/// `interval` seconds apart.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
    int cycles = 1;
    float interval = 0.0f;
};

/// One live particle. Positions are world units, in the system's local space or in world
/// space as `simulationSpace` says.
struct Particle {
    Vec2 position;
    Vec2 velocity;  // units per second
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;      // world units, before size over lifetime
    float rotation = 0.0f;  // degrees, counter-clockwise
    float angularVelocity = 0.0f;
};

/// A simple particle effect drawn in the world pass: ambient dust, snow, butterflies, healing
/// hearts. Set the fields (like a scene builder would), then Play, or let `playOnAwake` do it.
///
/// Each frame (Update, game time) live particles age, fall by gravity, move and expire; then,
/// while playing, new ones are emitted at `rateOverTime` per second and by the bursts. An
/// emission cycle lasts `duration` seconds: a looping system starts a new cycle (bursts fire
/// again), a non-looping one stops emitting and ends once its last particle expires.
/// Randomness comes from the system's own seeded Random (seeded from Random::Shared at
/// construction, so a fixed game seed repeats the effect; SetRandomSeed for tests).
class ParticleSystem : public WorldDrawable {
public:
    /// Downward acceleration in units/s² that gravityModifier 1 gives.
    static constexpr float kGravity = 9.81f;

    ParticleSystem();

    // ---- Main
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    bool looping = true;
    /// Play at Start (the first frame, so fields set after AddComponent count) and again
    /// whenever the component or its object is re-enabled after that.
    bool playOnAwake = true;
    /// A looping system starts as if it had already run one full cycle (ambience).
    bool prewarm = false;
    ParticleRange startLifetime{5.0f, 5.0f};    // seconds
    ParticleRange startSpeed{1.0f, 1.0f};       // units per second
    ParticleRange startSize{0.25f, 0.25f};      // world units (the drawn width)
    ParticleRange startRotation{0.0f, 0.0f};    // degrees
    ParticleRange angularVelocity{0.0f, 0.0f};  // degrees per second
    Color startColor = Color::White();
    /// Multiplies kGravity; 0 (default) floats, negative rises.
    float gravityModifier = 0.0f;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    /// Emission beyond this many live particles is dropped.
    int maxParticles = 1000;

    // ---- Emission
    /// Particles per second while playing.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    // ---- Shape and direction
    ParticleShape shape = ParticleShape::Point;
    /// Box: full width and height in world units. Circle: `shapeRadius`.
    Vec2 shapeSize{1.0f, 1.0f};
    float shapeRadius = 1.0f;
    Vec2 shapeOffset{};
    /// Direction of travel in degrees (0 = +x, 90 = up), within a cone of `spreadAngle` degrees
    /// (its full width: 360 sends particles every way).
    float directionAngle = 90.0f;
    float spreadAngle = 0.0f;
    /// Circle shape: travel away from the centre instead of along directionAngle (plus spread).
    bool radial = false;

    // ---- Over lifetime (linear from birth to death)
    float sizeOverLifetimeStart = 1.0f;  // multiplies the start size
    float sizeOverLifetimeEnd = 1.0f;
    /// Multiplies startColor; an end alpha of 0 fades particles out.
    Color colorOverLifetimeStart = Color::White();
    Color colorOverLifetimeEnd = Color::White();

    // ---- Drawing
    /// Atlas sprite of each particle; empty draws solid squares of the particle's colour.
    std::string spriteName;
    int sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    /// Starts emitting from the start of a cycle; live particles stay. Does nothing while still
    /// emitting, but replays a non-looping run whose emission is over (a second heal shows its
    /// hearts even while the first ones are still in the air).
    void Play();
    /// Stops emitting; live particles run out their lifetime unless `clear` removes them now.
    void Stop(bool clear = false);
    /// Removes every live particle (emission goes on if playing).
    void Clear();
    /// Emits `count` particles at once, playing or not (up to maxParticles).
    void Emit(int count);
    /// Playing: Play was called and neither Stop nor the end of a non-looping run (its last
    /// particle gone) has happened since.
    bool IsPlaying() const { return playing_; }
    /// Still making new particles (playing, and for a non-looping system within its duration).
    bool IsEmitting() const { return emitting_; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    /// Seconds into the current emission cycle.
    float CycleTime() const { return cycleTime_; }
    void SetRandomSeed(uint64_t seed) { random_.Seed(seed); }

    /// Advances the particles and the emission by `deltaSeconds` of game time. Update calls it
    /// with Time::deltaTime; tests may call it directly.
    void Simulate(float deltaSeconds);

    /// A particle's colour and drawn size at its present age.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    /// A particle's position in world units (converting from local space if needed).
    Vec2 WorldPositionOf(const Particle& particle) const;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void CollectDrawItems(const CameraView& view, std::vector<WorldDrawItem>& out) override;

private:
    void Spawn(int count);
    void AdvanceEmission(float deltaSeconds);
    void FireBursts(float from, float to);

    std::vector<Particle> particles_;
    Random random_;
    bool started_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emitAccumulator_ = 0.0f;
    const Sprite* sprite_ = nullptr;
    std::string resolvedSprite_;
};

}  // namespace engine
