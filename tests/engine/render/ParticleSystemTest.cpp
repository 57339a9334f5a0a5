/*
 * Runs particle systems in a bare scene and checks how many particles exist, where they are and
 * how they look after a known stretch of time. Most tests configure a system from Make, start it
 * with Play or add particles with Emit, then advance it by hand through Run, so no frame loop is
 * involved. One test goes through the runtime instead, to cover starting on awake. Long default
 * lifetimes let the counts add up unless a test sets shorter ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/render/CameraView.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

struct ParticleFixture : ::testing::Test {
    // Declared first because the two references below are initialised from it, and members are
    // built in order of declaration.
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& object = scene.CreateObject("Effect");

    /// A system that is not yet playing, with particles that outlive the test unless told.
    ParticleSystem& Make() {
        // Each call adds another component to the same object, so a test that calls Make
        // repeatedly destroys the previous system itself.
        ParticleSystem& ps = object.AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        ps.startLifetime = {100.0f, 100.0f};
        ps.duration = 100.0f;
        ps.SetRandomSeed(7);
        return ps;
    }

    static void Run(ParticleSystem& ps, float seconds, float step = 1.0f / 60.0f) {
        // Rounds to the nearest whole step, so a quotient that lands just under an integer does
        // not lose a frame.
        int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) ps.Simulate(step);
    }
};

}  // namespace

TEST_F(ParticleFixture, RateEmitsParticlesPerSecondOfGameTime) {
    struct Case {
        float rate;
        float seconds;
        float step;
        int expected;
    };
    // The steps are chosen so that fractions must carry over: 2.5 per second at 0.1 s is a quarter
    // particle per step, and 30 per second at 0.25 s is 7.5, which has to total 15 after two
    // steps.
    const Case cases[] = {{10.0f, 1.0f, 1.0f / 60.0f, 10}, {2.5f, 2.0f, 0.1f, 5}, {30.0f, 0.5f, 0.25f, 15},
                          {0.0f, 3.0f, 0.1f, 0}};
    for (const Case& c : cases) {
        ParticleSystem& ps = Make();
        ps.rateOverTime = c.rate;
        ps.Play();
        Run(ps, c.seconds, c.step);
        EXPECT_EQ(ps.ParticleCount(), c.expected) << "rate " << c.rate << " for " << c.seconds << " s";
        Destroy(&ps);
    }
}

TEST_F(ParticleFixture, PlayOnAwakeStartsThroughTheRuntime) {
    ParticleSystem& ps = object.AddComponent<ParticleSystem>();
    ps.startLifetime = {100.0f, 100.0f};
    ps.rateOverTime = 20.0f;
    runtime.StepSeconds(0.5f);
    EXPECT_TRUE(ps.IsPlaying());
    // 20 per second for half a second.
    EXPECT_EQ(ps.ParticleCount(), 10);

    // Stopped first, so that IsPlaying below can be true only because re-enabling the object
    // started the system again.
    ps.Stop();
    object.SetActive(false);
    object.SetActive(true);  // re-enabled: plays again
    EXPECT_TRUE(ps.IsPlaying());

    ParticleSystem& idle = scene.CreateObject("Idle").AddComponent<ParticleSystem>();
    idle.playOnAwake = false;
    runtime.StepSeconds(0.5f);
    EXPECT_FALSE(idle.IsPlaying());
    EXPECT_EQ(idle.ParticleCount(), 0);
}

TEST_F(ParticleFixture, BurstsFireAtTheirTimesAndAgainEachLoop) {
    ParticleSystem& ps = Make();
    ps.rateOverTime = 0.0f;
    ps.duration = 1.0f;
    // Seven particles at 0.5 s, in two cycles 0.25 s apart, so the burst fires at 0.5 and 0.75 s
    // of each one-second loop.
    ps.bursts = {{0.5f, 7, 2, 0.25f}};
    ps.Play();
    Run(ps, 0.4f, 0.1f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    Run(ps, 0.2f, 0.1f);  // 0.6 s
    EXPECT_EQ(ps.ParticleCount(), 7);
    Run(ps, 0.2f, 0.1f);  // 0.8 s: the second cycle of the burst
    EXPECT_EQ(ps.ParticleCount(), 14);
    Run(ps, 0.8f, 0.1f);  // 1.6 s: the next loop's first burst
    // The second loop has fired at 1.5 s but not yet at 1.75 s, so one more group of seven joins
    // the 14 that are still alive.
    EXPECT_EQ(ps.ParticleCount(), 21);
}

TEST_F(ParticleFixture, EmitAddsAtOnceEvenWhenStoppedAndMaxParticlesCaps) {
    ParticleSystem& ps = Make();
    ps.maxParticles = 12;
    ps.Emit(5);
    EXPECT_EQ(ps.ParticleCount(), 5);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Emit(20);
    // 5 + 20 would be 25. The request is cut to the room left, not refused as a whole.
    EXPECT_EQ(ps.ParticleCount(), 12);
    ps.rateOverTime = 100.0f;
    ps.Play();
    Run(ps, 1.0f);
    EXPECT_EQ(ps.ParticleCount(), 12);
}

TEST_F(ParticleFixture, StopLetsLiveParticlesExpireAndClearRemovesThemAtOnce) {
    ParticleSystem& ps = Make();
    ps.rateOverTime = 10.0f;
    ps.startLifetime = {1.0f, 1.0f};
    ps.Play();
    Run(ps, 2.0f, 0.1f);
    EXPECT_EQ(ps.ParticleCount(), 10);  // one second's worth is alive at any time
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    Run(ps, 0.5f, 0.1f);
    EXPECT_EQ(ps.ParticleCount(), 5);  // the oldest went, none came
    // Reaches 1.1 s after the stop, one step beyond the one-second lifetime, so the last particle
    // is gone even if float time runs slightly short.
    Run(ps, 0.6f, 0.1f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();
    Run(ps, 0.5f, 0.1f);
    ASSERT_GT(ps.ParticleCount(), 0);
    // With true, Stop also removes the live particles at once, where the plain Stop above left
    // them to age out.
    ps.Stop(true);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleFixture, NonLoopingRunEndsAfterItsDurationAndLastParticle) {
    ParticleSystem& ps = Make();
    ps.looping = false;
    ps.duration = 1.0f;
    ps.rateOverTime = 10.0f;
    ps.startLifetime = {0.5f, 0.5f};
    ps.Play();
    Run(ps, 1.0f, 0.1f);
    // Emitting and playing are separate states: emission ends with the duration, while the system
    // counts as playing until its last particle dies.
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());  // particles still alive
    Run(ps, 0.6f, 0.1f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleFixture, OneShotHeartsAreABurstReplayedByPlay) {
    ParticleSystem& hearts = Make();
    hearts.looping = false;
    hearts.duration = 0.5f;
    hearts.rateOverTime = 0.0f;
    hearts.startLifetime = {0.8f, 0.8f};
    hearts.bursts = {{0.0f, 6}};
    hearts.Play();
    hearts.Simulate(0.1f);
    EXPECT_EQ(hearts.ParticleCount(), 6);
    hearts.Play();  // still emitting: no second burst
    // Brings the run to 0.6 s, past the 0.5 s duration but within the 0.8 s lifetime, so emission
    // is over while the six hearts remain.
    Run(hearts, 0.5f, 0.1f);
    EXPECT_EQ(hearts.ParticleCount(), 6);
    EXPECT_FALSE(hearts.IsEmitting());

    hearts.Play();  // emission over, first hearts still alive: a new burst joins them
    hearts.Simulate(0.1f);
    EXPECT_EQ(hearts.ParticleCount(), 12);
    Run(hearts, 1.0f, 0.1f);
    EXPECT_EQ(hearts.ParticleCount(), 0);
    EXPECT_FALSE(hearts.IsPlaying());
}

TEST_F(ParticleFixture, SameSeedRepeatsTheEffectAndRangesAreHonoured) {
    // Builds a fresh system with the given seed, which replaces the one Make set, and returns its
    // 50 particles by value because the system is destroyed before the lambda returns.
    auto positions = [&](uint64_t seed) {
        ParticleSystem& ps = Make();
        ps.SetRandomSeed(seed);
        ps.shape = ParticleShape::Box;
        ps.shapeSize = {4.0f, 2.0f};
        ps.startSpeed = {1.0f, 3.0f};
        ps.directionAngle = 90.0f;
        ps.spreadAngle = 60.0f;
        ps.Emit(50);
        std::vector<Particle> copy = ps.Particles();
        Destroy(&ps);
        return copy;
    };
    std::vector<Particle> a = positions(11);
    std::vector<Particle> b = positions(11);
    std::vector<Particle> c = positions(12);
    ASSERT_EQ(a.size(), 50u);
    bool anyDifferent = false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Exact comparison is intended: the same seed must give identical numbers, not merely
        // close ones.
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].velocity, b[i].velocity);
        anyDifferent = anyDifferent || !(a[i].position == c[i].position);
        // The box is centred on the emitter, so a 4 x 2 size allows at most 2 sideways and 1 up or
        // down.
        EXPECT_LE(std::fabs(a[i].position.x), 2.0f);
        EXPECT_LE(std::fabs(a[i].position.y), 1.0f);
        float speed = a[i].velocity.Length();
        EXPECT_GE(speed, 1.0f - 1e-4f);
        EXPECT_LE(speed, 3.0f + 1e-4f);
        float angle = std::atan2(a[i].velocity.y, a[i].velocity.x) * 180.0f / math::kPi;
        // A spread of 60 degrees is split evenly around the direction, giving 90 - 30 to 90 + 30.
        EXPECT_GE(angle, 60.0f - 1e-3f);
        EXPECT_LE(angle, 120.0f + 1e-3f);
    }
    EXPECT_TRUE(anyDifferent);
}

TEST_F(ParticleFixture, RadialCircleSendsParticlesOutward) {
    ParticleSystem& ps = Make();
    ps.shape = ParticleShape::Circle;
    ps.shapeRadius = 2.0f;
    ps.radial = true;
    ps.Emit(40);
    for (const Particle& p : ps.Particles()) {
        EXPECT_LE(p.position.Length(), 2.0f + 1e-4f);
        // A positive dot product means the velocity points away from the centre, within 90 degrees
        // of the particle's own offset.
        EXPECT_GT(Vec2::Dot(p.position, p.velocity), 0.0f);
    }
}

TEST_F(ParticleFixture, LocalParticlesFollowTheObjectAndWorldOnesStay) {
    ParticleSystem& local = Make();
    local.startSpeed = {0.0f, 0.0f};
    SceneObject& other = scene.CreateObject("Trail");
    // Not made with Make, which would put it on the first object; the two systems need transforms
    // of their own.
    ParticleSystem& world = other.AddComponent<ParticleSystem>();
    world.playOnAwake = false;
    world.startSpeed = {0.0f, 0.0f};
    world.simulationSpace = ParticleSpace::World;

    object.transform().SetPosition({3.0f, 4.0f, 0.0f});
    other.transform().SetPosition({3.0f, 4.0f, 0.0f});
    local.Emit(1);
    world.Emit(1);
    object.transform().SetPosition({10.0f, 0.0f, 0.0f});
    other.transform().SetPosition({10.0f, 0.0f, 0.0f});
    // No time is simulated and the speeds are zero, so the two results differ only by simulation
    // space: the local particle moved with its object, the world one kept its emission point.
    EXPECT_EQ(local.WorldPositionOf(local.Particles()[0]), Vec2(10.0f, 0.0f));
    EXPECT_EQ(world.WorldPositionOf(world.Particles()[0]), Vec2(3.0f, 4.0f));
}

TEST_F(ParticleFixture, GravityColourAndSizeChangeOverLifetime) {
    ParticleSystem& ps = Make();
    ps.startLifetime = {2.0f, 2.0f};
    ps.startSpeed = {0.0f, 0.0f};
    ps.startSize = {0.5f, 0.5f};
    ps.gravityModifier = 0.5f;
    ps.startColor = {1.0f, 0.5f, 0.5f, 1.0f};
    ps.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    ps.sizeOverLifetimeEnd = 3.0f;
    ps.Emit(1);
    // One second is half of the two-second lifetime, so the lifetime curves are read at their
    // midpoint.
    Run(ps, 1.0f, 0.1f);
    const Particle& p = ps.Particles()[0];
    EXPECT_NEAR(p.velocity.y, -0.5f * ParticleSystem::kGravity, 1e-3f);
    Color c = ps.ColorOf(p);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
    // The lifetime colour multiplies the start colour: 0.5 x lerp(1, 1, 0.5) = 0.5. Blending
    // straight from 0.5 to 1 would give 0.75.
    EXPECT_NEAR(c.g, 0.5f, 1e-3f);
    EXPECT_NEAR(ps.SizeOf(p), 1.0f, 1e-3f);  // 0.5 x lerp(1, 3, 0.5)
}

TEST_F(ParticleFixture, DrawsOneItemPerVisibleParticle) {
    ParticleSystem& ps = Make();
    ps.startSpeed = {0.0f, 0.0f};
    ps.startSize = {1.0f, 1.0f};
    ps.startColor = {0.2f, 0.4f, 0.6f, 1.0f};
    ps.sortingLayer = SortingLayer::Overhead;
    ps.Emit(3);
    SceneObject& far = scene.CreateObject("Far");
    // At 16 px per unit a 320 px view reaches 10 units to either side, so an emitter at x = 100 is
    // far outside and must add no items.
    far.transform().SetPosition({100.0f, 0.0f, 0.0f});
    ParticleSystem& offScreen = far.AddComponent<ParticleSystem>();
    offScreen.playOnAwake = false;
    offScreen.Emit(2);

    CameraView view({0.0f, 0.0f}, 16.0f, 320, 180);
    std::vector<WorldDrawItem> items;
    ps.CollectDrawItems(view, items);
    offScreen.CollectDrawItems(view, items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].layer, SortingLayer::Overhead);
    EXPECT_EQ(items[0].quad.texture, 0u);  // no sprite: a solid square of the particle colour
    // The world origin is at (160, 90) in the view, and a one-unit particle is 16 px wide, so its
    // corner lies 8 px up and left of that.
    EXPECT_EQ(items[0].quad.destination, (Rect{152.0f, 82.0f, 16.0f, 16.0f}));
    EXPECT_EQ(items[0].quad.tint, ps.startColor);
}
