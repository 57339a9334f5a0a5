/*
 * Update hands the frame time to Simulate, which ages, moves and expires live particles and only
 * then lets AdvanceEmission add new ones. AdvanceEmission splits the step at cycle ends and
 * reaches Spawn both for the steady rate and, through FireBursts, for the bursts. When a
 * non-looping run ends, emitting_ drops first and playing_ follows once the list is empty.
 * CollectDrawItems reads the particles without changing them and keeps only a looked-up sprite
 * between calls.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Sums of frame times miss exact values by a few ulps; these keep 10 per second over sixty
// 1/60-s frames at 10 particles, and a 0.5-s lifetime at five 0.1-s steps.
constexpr float kCountEpsilon = 1e-4f;
constexpr float kTimeEpsilon = 1e-5f;
// A cycle shorter than this would spin the emission loop.
constexpr float kMinDuration = 0.01f;
constexpr float kPrewarmStep = 1.0f / 30.0f;

Vec2 Direction(float degrees) {
    float r = degrees * math::kPi / 180.0f;
    return {std::cos(r), std::sin(r)};
}

// Turns counter-clockwise: (1, 0) by 90 degrees gives (0, 1), up to rounding.
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    Vec2 d = Direction(degrees);
    return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

Color LerpColor(Color a, Color b, float t) {
    return {math::Lerp(a.r, b.r, t), math::Lerp(a.g, b.g, t), math::Lerp(a.b, b.b, t), math::Lerp(a.a, b.a, t)};
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(static_cast<uint64_t>(Random::Shared().Range(0, 0x7fffffff))) {}

void ParticleSystem::Start() {
    started_ = true;
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::OnEnable() {
    // Does nothing before Start has run, so being enabled early does not begin emission while the
    // fields are still being filled in.
    if (started_ && playOnAwake && !playing_) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Play() {
    if (emitting_) return;
    playing_ = true;
    // Must be set before the prewarm loop, since Simulate emits only while it is true.
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitAccumulator_ = 0.0f;
    if (prewarm && looping) {
        float d = std::max(duration, kMinDuration);
        // The last step is cut short so that the steps add up to one cycle: for 0.05 s they are
        // about 0.033 and 0.017. The epsilon avoids one more tiny step caused by rounding.
        // Particles still alive from an earlier run are advanced as well.
        for (float t = 0.0f; t + kTimeEpsilon < d; t += kPrewarmStep) Simulate(std::min(kPrewarmStep, d - t));
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Simulate(float deltaSeconds) {
    if (deltaSeconds < 0.0f) deltaSeconds = 0.0f;
    const float fall = kGravity * gravityModifier * deltaSeconds;
    for (Particle& p : particles_) {
        p.age += deltaSeconds;
        // Velocity changes before position, so a particle's path under gravity depends slightly on
        // the step length.
        p.velocity.y -= fall;
        p.position += p.velocity * deltaSeconds;
        p.rotation += p.angularVelocity * deltaSeconds;
    }
    // Removal keeps the survivors in order, so the list, and the draw items made from it, run from
    // oldest to newest.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age + kTimeEpsilon >= p.lifetime; }),
                     particles_.end());

    // Runs after the loop above, so new particles keep age 0 and their spawn position until the
    // next step.
    if (emitting_) AdvanceEmission(deltaSeconds);
    // A finished non-looping run stops playing once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AdvanceEmission(float deltaSeconds) {
    const float cycle = std::max(duration, kMinDuration);
    float remaining = deltaSeconds;
    while (emitting_ && remaining > 0.0f) {
        // Stops at the cycle's end: with a 1 s cycle at 0.9 s, a step of 0.3 s is handled as 0.1
        // s, then 0.2 s of the next cycle. A long frame can thus cover several cycles without
        // losing bursts.
        float span = std::min(remaining, cycle - cycleTime_);
        emitAccumulator_ += std::max(0.0f, rateOverTime) * span;
        int due = static_cast<int>(std::floor(emitAccumulator_ + kCountEpsilon));
        if (due > 0) {
            // The fraction is carried over: 10 per second at 1/60 s adds about 0.167 a frame, so
            // one particle appears every sixth frame. The epsilon can leave this very slightly
            // negative, which the next frames make up.
            emitAccumulator_ -= static_cast<float>(due);
            Spawn(due);
        }
        FireBursts(cycleTime_, cycleTime_ + span);
        cycleTime_ += span;
        remaining -= span;
        // Treating a cycle within the epsilon of its end as over keeps the next span above zero,
        // so the loop always advances.
        if (cycleTime_ + kTimeEpsilon >= cycle) {
            if (looping) {
                cycleTime_ = 0.0f;
            } else {
                // CycleTime then reads the full cycle length, and clearing emitting_ drops the
                // rest of the step.
                cycleTime_ = cycle;
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::FireBursts(float from, float to) {
    // Each burst moment belongs to the half-open span [from, to) it falls in, so consecutive
    // frames never fire it twice.
    for (const ParticleBurst& burst : bursts) {
        // Counts below 1 still fire once. Time 0.5 with 3 cycles and interval 0.2 fires at 0.5,
        // 0.7 and 0.9; interval 0 fires them all together.
        for (int c = 0; c < std::max(1, burst.cycles); ++c) {
            float at = burst.time + static_cast<float>(c) * burst.interval;
            // The epsilon shifts both ends alike, so the spans still meet without overlap. A
            // moment at or after the end of the cycle does not fire.
            if (at + kTimeEpsilon >= from && at + kTimeEpsilon < to) Spawn(burst.count);
        }
    }
}

void ParticleSystem::Spawn(int count) {
    // The limit is checked for each particle, so a large count fills the remaining room and the
    // rest is dropped. Zero or a negative count adds none.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vec2 local;
        switch (shape) {
            case ParticleShape::Point: break;
            case ParticleShape::Box:
                local = {random_.Range(-0.5f, 0.5f) * shapeSize.x, random_.Range(-0.5f, 0.5f) * shapeSize.y};
                break;
            case ParticleShape::Circle: {
                // sqrt keeps the density even across the disc.
                float r = shapeRadius * std::sqrt(random_.Value());
                local = Direction(random_.Range(0.0f, 360.0f)) * r;
                break;
            }
        }
        float angle = directionAngle;
        // A point almost exactly at the centre has no outward direction, so it keeps
        // directionAngle.
        if (radial && shape == ParticleShape::Circle && local.SqrLength() > 1e-12f) {
            angle = std::atan2(local.y, local.x) * 180.0f / math::kPi;
        }
        // Half the spread goes to each side: 90 degrees with a spread of 30 gives 75 to 105.
        angle += random_.Range(-0.5f * spreadAngle, 0.5f * spreadAngle);

        Particle p;
        p.velocity = Direction(angle) * random_.Range(startSpeed.min, startSpeed.max);
        p.position = local + shapeOffset;
        // Converted once at birth, after the offset is added, so later moves of the object leave
        // the particle alone. Velocity is only rotated, so the object's scale does not change its
        // speed.
        if (simulationSpace == ParticleSpace::World) {
            p.position = transform().TransformPoint(p.position).XY();
            p.velocity = Rotate(p.velocity, transform().Rotation());
        }
        // The floor keeps ColorOf and SizeOf from dividing by zero, and at twice the epsilon a
        // particle of age 0 does not already count as expired.
        p.lifetime = std::max(kTimeEpsilon * 2.0f, random_.Range(startLifetime.min, startLifetime.max));
        p.size = random_.Range(startSize.min, startSize.max);
        p.rotation = random_.Range(startRotation.min, startRotation.max);
        p.angularVelocity = random_.Range(angularVelocity.min, angularVelocity.max);
        particles_.push_back(p);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    float t = math::Clamp01(p.age / p.lifetime);
    return startColor * LerpColor(colorOverLifetimeStart, colorOverLifetimeEnd, t);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = math::Clamp01(p.age / p.lifetime);
    // Size 0.4 with a multiplier going from 1 to 0 is drawn at 0.3 after a quarter of the
    // lifetime.
    return p.size * math::Lerp(sizeOverLifetimeStart, sizeOverLifetimeEnd, t);
}

Vec2 ParticleSystem::WorldPositionOf(const Particle& p) const {
    return simulationSpace == ParticleSpace::World ? p.position : transform().TransformPoint(p.position).XY();
}

void ParticleSystem::CollectDrawItems(const CameraView& view, std::vector<WorldDrawItem>& out) {
    if (particles_.empty()) return;
    if (spriteName.empty()) {
        sprite_ = nullptr;
    } else if (spriteName != resolvedSprite_ || !sprite_) {
        // Looked up only when the name changes or no sprite is held. The address is kept across
        // frames, so the atlas entry must stay in place while this name is in use.
        sprite_ = &Runtime::Current().System<RenderSystem>().Atlas().Get(spriteName);
        resolvedSprite_ = spriteName;
    }
    for (const Particle& p : particles_) {
        Color color = ColorOf(p);
        float size = SizeOf(p);
        if (color.a <= 0.0f || size <= 0.0f) continue;
        Vec2 position = WorldPositionOf(p);
        Rect bounds{position.x - size * 0.5f, position.y - size * 0.5f, size, size};
        // The bounds describe the unrotated square, and a turned one has corners outside it, so
        // only unrotated particles are culled.
        if (p.rotation == 0.0f && !view.Overlaps(bounds)) continue;
        WorldDrawItem item;
        item.layer = sortingLayer;
        item.order = sortingOrder;
        item.sortY = position.y;
        if (sprite_ && sprite_->rect.width > 0) {
            // Scales by width, and the height follows the sprite's proportions: size 0.5 with a
            // sprite 2 units wide gives 0.25. The width test above guards this division.
            float scale = size / sprite_->WorldSize().x;
            item.quad = view.SpriteQuad(*sprite_, position, {scale, scale}, p.rotation, color);
        } else {
            // Used when there is no sprite name or the sprite has no width. The particle's
            // rotation is not passed on, so these squares stay upright.
            item.quad.texture = 0;
            item.quad.destination = view.ToScreenRect(bounds);
            item.quad.tint = color;
        }
        out.push_back(item);
    }
}

}  // namespace engine
