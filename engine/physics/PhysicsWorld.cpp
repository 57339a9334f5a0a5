/*
 * Keeps a Box2D world in step with the scene and delivers the contact and trigger callbacks that
 * come out of it. Components register and mark themselves changed; nothing reaches Box2D until
 * Sync, which both the fixed step and the spatial queries run first. Solid colliders become Box2D
 * fixtures, while triggers are bare shapes that a grid search pairs up after each step and that
 * queries scan separately. A step pushes poses in, simulates, writes poses back, compares the
 * trigger overlaps with those of the step before, and only then calls components. Those callbacks
 * may add or remove colliders, so the dispatch code holds object references and looks overlaps up
 * again by key.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxGrid.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Transforms hold degrees and Box2D holds radians, so multiply by this on the way in and divide on
// the way out.
constexpr float kDegToRad = math::kPi / 180.0f;
// Box2D rejects degenerate shapes; a collider scaled to nothing keeps this much.
constexpr float kMinExtent = 0.001f;
// Solver passes per step: more of them make contacts stiffer and each step dearer.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D clamps a body's travel per step to 2 units; longer MovePosition calls teleport.
constexpr float kMaxMoveDistance = 1.5f;
// Box2D counts shapes closer than about 1e-6 as overlapping; boxes grow this much to keep them.
constexpr float kTouchMargin = 0.001f;

// Reads back the pointer that BuildFixture stores in each fixture it creates. It stays valid while
// the fixture lives because states are allocated one by one and do not move when the list of
// colliders grows or is reordered.
ColliderState* StateOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderState*>(fixture->GetUserData().pointer);
}

// Both sides must agree: if a's mask accepts b's layer but b's mask leaves out a's, the two
// neither collide nor make a trigger pair.
bool LayersMeet(const Collider2D& a, const Collider2D& b) {
    return (a.CategoryBits() & b.MaskBits()) != 0 && (b.CategoryBits() & a.MaskBits()) != 0;
}

// Turns counter-clockwise for positive angles: (1, 0) by a quarter turn gives (0, 1).
Vec2 Rotate(Vec2 v, float radians) {
    if (radians == 0.0f) return v;
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A destroy request on an ancestor counts too, since the children go with it.
bool IsDestroyPending(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (o->IsDestroyRequested()) return true;
    }
    return false;
}

// Asked again before every single call, so a component that an earlier callback disabled or
// condemned is skipped.
bool ReceivesCallbacks(const Component& component) {
    return component.IsActiveAndEnabled() && component.HasStarted() &&
           !IsDestroyPending(component.sceneObject());
}

/// True while the object's scene is being unloaded or torn down as a whole: its root is no
/// longer among the scene's roots although nobody asked to destroy it.
bool InSceneTeardown(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    // The scene's own flag settles the plain case; the search through its roots covers a root that
    // has already been taken out of the list. A root that is gone because someone asked to destroy
    // it, or a child on the path to it, is an ordinary destroy and not a teardown.
    const Scene& scene = root->GetScene();
    if (scene.IsUnloading()) return true;
    for (const auto& r : scene.RootObjects()) {
        if (r.get() == root) return false;
    }
    return !IsDestroyPending(object);
}

// A collider without a Rigidbody2D sits on its own static body and never counts as moving, even
// when code shifts its object.
bool IsMoving(const ColliderState& c) {
    return c.attached && c.attached->component->BodyType() != RigidbodyType2D::Static;
}

// The lower id goes into the high half, so both orders give one key: ids 7 and 3 make (3 << 32) |
// 7 either way. Sorting by key therefore sorts by the older collider first, then by the younger.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

// Looks only at the collider's own layer bits, not at its mask, and an empty tag in the filter
// accepts every tag.
bool PassesFilter(const ColliderState& c, const QueryFilter& filter) {
    const Collider2D& collider = *c.component;
    if (!filter.includeTriggers && collider.IsTrigger()) return false;
    if ((collider.CategoryBits() & filter.layerMask) == 0) return false;
    return filter.tag.empty() || collider.sceneObject().CompareTag(filter.tag);
}

/// Triggers are handled by the world's own overlap pass and layers are 32-bit, so Box2D only
/// makes contacts between solid colliders whose layers meet.
class SolidContactFilter : public b2ContactFilter {
public:
    // Replaces Box2D's own check of filter bits, which is why BuildFixture sets none. Box2D also
    // demands that at least one of the two bodies is dynamic, so kinematic and static bodies make
    // no contacts among themselves.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        return LayersMeet(*StateOf(a)->component, *StateOf(b)->component);
    }
};

/// A solid contact that began during the step, kept until the step is over.
struct CollisionRecord {
    // References rather than pointers, because a callback for an earlier record may destroy either
    // collider before this one is delivered.
    ObjectRef<Collider2D> a;
    ObjectRef<Collider2D> b;
    Vec2 point;
    Vec2 normal;            // from a toward b
    Vec2 relativeVelocity;  // b's minus a's
};

class BeginContactCollector : public b2ContactListener {
public:
    std::vector<CollisionRecord> records;

    // Runs inside the step, while Box2D's world is locked and bodies or fixtures must not be
    // created or destroyed. It therefore only takes notes; DispatchCollisions makes the calls
    // later.
    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        int count = contact->GetManifold()->pointCount;
        b2Vec2 point(0.0f, 0.0f);
        // The reported point is the middle of the contact points: a box resting on (0, 0) and (2,
        // 0) reports (1, 0).
        for (int i = 0; i < count; ++i) point += manifold.points[i];
        if (count > 0) {
            point *= 1.0f / static_cast<float>(count);
        } else {
            point = 0.5f * (fa->GetBody()->GetPosition() + fb->GetBody()->GetPosition());
        }
        // Velocity at the contact point includes the part that comes from spin. It is read before
        // the solver answers this contact, so it describes the impact and not the rebound.
        b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
        b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(point);
        records.push_back({StateOf(fa)->component, StateOf(fb)->component, FromB2(point),
                           FromB2(manifold.normal), FromB2(vb - va)});
    }
};

/// A trigger overlap; `a` has the lower id.
struct TriggerPair {
    // Made by PairKey from the two ids. Ids are not reused, so the same key in two steps means the
    // same two colliders.
    uint64_t key = 0;
    ColliderState* a = nullptr;
    ColliderState* b = nullptr;
    /// The enter call went out, so an exit call is owed.
    bool entered = false;
};

enum class TriggerEventKind { EnterOrStay, Exit };

// Holds the key and references instead of a pointer to the pair, since callbacks can erase pairs
// and shift the rest while the events are being worked through.
struct TriggerEvent {
    TriggerEventKind kind;
    uint64_t key;
    /// Where the pair sat in the list of overlaps when the event was made (enter or stay).
    size_t index;
    ObjectRef<Collider2D> a;
    ObjectRef<Collider2D> b;
};

using TriggerCall = void (Component::*)(Collider2D&);

void CallComponents(SceneObject& object, Collider2D& other, TriggerCall call) {
    // By index: a callback may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* c = object.Components()[i].get();
        if (ReceivesCallbacks(*c)) (c->*call)(other);
    }
}

}  // namespace

// Owns every BodyState and ColliderState through a unique_ptr, so components, fixtures and trigger
// pairs can point at a state while the lists grow or swap entries. The filter and the listener are
// declared before the world, which keeps raw pointers to them, so they are destroyed after it.
struct PhysicsWorld::Impl {
    SolidContactFilter contactFilter;
    BeginContactCollector contacts;
    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<std::unique_ptr<BodyState>> bodies;
    std::vector<std::unique_ptr<ColliderState>> colliders;
    /// A body came or went: every collider looks for its body again.
    bool attachmentsDirty = false;
    uint32_t nextColliderId = 1;
    // Overlaps known from the last step, with their entered flags. The sort order must survive
    // every change, because the merge in DiffTriggerPairs and the binary search in FindPair depend
    // on it.
    std::vector<TriggerPair> pairs;  // sorted by key
    std::vector<TriggerPair> foundPairs;
    std::vector<TriggerEvent> events;
    // This step's overlap search: the colliders in the world, their boxes and a grid over them.
    std::vector<ColliderState*> gridColliders;
    // Runs parallel to gridColliders: box i belongs to collider i, and the grid reports candidates
    // by that same index.
    std::vector<GridBox> gridBoxes;
    BoxGrid grid;

    Impl() {
        world.SetContactFilter(&contactFilter);
        world.SetContactListener(&contacts);
        // Bodies never sleep: code moves objects at will and the world is small.
        world.SetAllowSleeping(false);
    }

    // Cuts the back pointers of components still registered, so that none of them reaches into
    // freed state later.
    ~Impl() {
        for (auto& c : colliders) {
            c->component->world_ = nullptr;
            c->component->state_ = nullptr;
        }
        for (auto& b : bodies) {
            b->component->world_ = nullptr;
            b->component->state_ = nullptr;
        }
    }

    // --- bringing Box2D up to date ----------------------------------------------------------

    void Sync() {
        // The order matters. Bodies come first because colliders are placed on them, then the
        // attachments are settled, then the shapes are built, and the mass comes last because it
        // is summed from those shapes and each build marks it dirty.
        for (auto& s : bodies) {
            if (!s->body) {
                CreateBody(*s);
            } else {
                if (s->settingsDirty) ApplySettings(*s);
                PushBodyPose(*s);
            }
        }
        if (attachmentsDirty) {
            attachmentsDirty = false;
            for (auto& c : colliders) {
                BodyState* found = FindBody(c->component->sceneObject());
                if (found == c->attached) continue;
                // Must run before `attached` changes, since it marks the old body's mass dirty,
                // and before the own body is destroyed, since that would free the fixture as well.
                DropFixture(*c);
                if (found && c->ownBody) {
                    world.DestroyBody(c->ownBody);
                    c->ownBody = nullptr;
                }
                c->attached = found;
                c->dirty = true;
            }
        }
        for (auto& c : colliders) SyncCollider(*c);
        for (auto& s : bodies) {
            if (s->massDirty) ApplyMass(*s);
        }
    }

    static BodyState* FindBody(SceneObject& object) {
        // The nearest registered Rigidbody2D wins, starting with the collider's own object and
        // going up through its parents. One without a state is not in the world and is passed
        // over, so the search goes on above it.
        for (SceneObject* o = &object; o; o = o->Parent()) {
            for (const auto& component : o->Components()) {
                auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
                if (rb && rb->state_) return rb->state_;
            }
        }
        return nullptr;
    }

    void CreateBody(BodyState& s) {
        Rigidbody2D& rb = *s.component;
        Transform& t = rb.transform();
        b2BodyDef def;
        def.type = ToB2(rb.BodyType());
        // Recording the pose here keeps the next PushBodyPose from taking the starting pose for a
        // move made by code.
        s.syncedPosition = t.Position();
        s.syncedRotation = t.Rotation();
        def.position = ToB2(s.syncedPosition.XY());
        def.angle = s.syncedRotation * kDegToRad;
        def.linearVelocity = ToB2(rb.velocity_);
        def.fixedRotation = rb.FixedRotation();
        def.linearDamping = rb.LinearDamping();
        def.enabled = rb.Simulated();
        def.allowSleep = false;
        s.body = world.CreateBody(&def);
        s.settingsDirty = false;
        s.massDirty = true;
    }

    void ApplySettings(BodyState& s) {
        Rigidbody2D& rb = *s.component;
        b2Body& body = *s.body;
        // Changing the type makes Box2D work the mass out again from the fixtures alone, which
        // loses both the component's mass and the share of the triggers, so ApplyMass has to
        // follow.
        if (body.GetType() != ToB2(rb.BodyType())) {
            body.SetType(ToB2(rb.BodyType()));
            s.massDirty = true;
        }
        if (body.IsFixedRotation() != rb.FixedRotation()) body.SetFixedRotation(rb.FixedRotation());
        body.SetLinearDamping(rb.LinearDamping());
        if (body.IsEnabled() != rb.Simulated()) body.SetEnabled(rb.Simulated());
        s.settingsDirty = false;
    }

    void ApplyMass(BodyState& s) {
        s.massDirty = false;
        if (!s.body || s.body->GetType() != b2_dynamicBody) return;
        // Starts from what the fixtures give at density 1, adds the triggers, and then scales the
        // whole to the component's mass. If the outlines weigh 4 with inertia 8 and the component
        // asks for 2, the inertia becomes 8 * 2 / 4 = 4 and the centre of mass stays where the
        // outlines put it.
        s.body->ResetMassData();
        b2MassData data;
        s.body->GetMassData(&data);
        AddTriggerMass(s, data);
        // Box2D takes a mass of zero or less to mean 1, so a component with mass 0 is given a tiny
        // mass instead.
        float mass = std::max(s.component->Mass(), 1e-4f);
        // Inertia about the origin is linear in the mass, so scaling keeps the shape's spread.
        if (data.mass > 0.0f) data.I *= mass / data.mass;
        data.mass = mass;
        s.body->SetMassData(&data);
    }

    /// Triggers weigh like solid colliders of the same outline (density 1), as if they were
    /// fixtures on the body: `data` is Box2D's mass of the solid fixtures, about the body origin.
    void AddTriggerMass(const BodyState& s, b2MassData& data) const {
        const bool anySolid = s.body->GetFixtureList() != nullptr;  // else Box2D's mass is a stand-in
        float mass = anySolid ? data.mass : 0.0f;
        // Centres are summed weighted by mass and divided at the end: a solid of 4 at (0, 0) and a
        // trigger of 1 at (5, 0) balance at (1, 0). The inertias can simply be added because each
        // is taken about the body origin.
        b2Vec2 moment = anySolid ? mass * data.center : b2Vec2(0.0f, 0.0f);
        float inertia = anySolid ? data.I : 0.0f;
        bool anyTrigger = false;
        for (const auto& c : colliders) {
            if (c->attached != &s || !IsOutsideBox2D(*c)) continue;
            b2MassData part;
            c->shape->ComputeMass(&part, 1.0f);
            mass += part.mass;
            moment += part.mass * part.center;
            inertia += part.I;
            anyTrigger = true;
        }
        if (!anyTrigger || mass <= 0.0f) return;
        data.mass = mass;
        data.center = (1.0f / mass) * moment;
        data.I = inertia;
    }

    static void PushBodyPose(BodyState& s) {
        Transform& t = s.component->transform();
        Vec3 position = t.Position();
        float rotation = t.Rotation();
        // An exact comparison is enough, since WriteBack and Teleport store what the transform
        // itself returns. Setting the pose leaves the body's velocity alone, so code can move an
        // object without stopping it.
        if (position == s.syncedPosition && rotation == s.syncedRotation) return;
        s.body->SetTransform(ToB2(position.XY()), rotation * kDegToRad);
        s.syncedPosition = position;
        s.syncedRotation = rotation;
    }

    /// Takes the collider off whatever body places it (destroying its fixture, if solid).
    static void DropFixture(ColliderState& c) {
        // Needs `body` and `attached` as they were when the shape was built, so call it before
        // changing either. Calling it on a collider that is not built does nothing harmful: both
        // tests fail and null pointers are set to null again.
        if (c.fixture) c.body->DestroyFixture(c.fixture);
        if (c.shape && c.attached) c.attached->massDirty = true;
        c.fixture = nullptr;
        c.shape = nullptr;
        c.body = nullptr;
    }

    // Works out where the shape belongs relative to its body and rebuilds it only if that differs
    // from what was built. Moving the whole object thus moves a body and leaves the shape alone.
    void SyncCollider(ColliderState& c) {
        Collider2D& collider = *c.component;
        Transform& t = collider.transform();
        Vec3 lossy = t.LossyScale();
        Vec2 scale{std::fabs(lossy.x), std::fabs(lossy.y)};
        Vec2 offset = collider.Offset();
        // The centre keeps the sign of the scale while the size drops it: offset (1, 0) under a
        // scale of -2 in x puts the centre at (-2, 0) with a size factor of 2.
        Vec2 center{offset.x * lossy.x, offset.y * lossy.y};
        float angle = 0.0f;
        b2Body* body = nullptr;
        if (c.attached) {
            body = c.attached->body;
            Transform& bodyTransform = c.attached->component->transform();
            if (&bodyTransform != &t) {
                // A collider on a child object: its pose relative to the body's object.
                Vec3 worldCenter = t.TransformPoint(Vec3(offset));
                float bodyRotation = bodyTransform.Rotation();
                // Takes the world centre back into the body's frame. With the body at (3, 1)
                // turned 90 degrees and the centre at (3, 3), the difference (0, 2) turned by -90
                // degrees gives (2, 0).
                center = Rotate(worldCenter.XY() - bodyTransform.Position().XY(), -bodyRotation * kDegToRad);
                angle = (t.Rotation() - bodyRotation) * kDegToRad;
            }
        } else {
            Vec3 position = t.Position();
            float rotation = t.Rotation();
            // Without a Rigidbody2D the collider gets a static body at its object's pose, made
            // once and then only moved, because the shape is stored relative to it.
            if (!c.ownBody) {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = ToB2(position.XY());
                def.angle = rotation * kDegToRad;
                c.ownBody = world.CreateBody(&def);
            } else if (position != c.syncedPosition || rotation != c.syncedRotation) {
                c.ownBody->SetTransform(ToB2(position.XY()), rotation * kDegToRad);
            }
            c.syncedPosition = position;
            c.syncedRotation = rotation;
            body = c.ownBody;
        }
        // A change of scale, of offset, or of a child's pose relative to its body ends up in these
        // values and forces a rebuild. Friction, size and the trigger flag do not, which is why
        // changes to them must go through `dirty`.
        if (!c.dirty && c.shape && c.body == body && center == c.builtCenter && angle == c.builtAngle &&
            scale == c.builtScale) {
            return;
        }
        DropFixture(c);
        BuildFixture(c, body, center, angle, scale);
    }

    // Expects a collider with no shape, as DropFixture leaves it; an existing fixture would stay
    // on the body with nothing pointing to it.
    static void BuildFixture(ColliderState& c, b2Body* body, Vec2 center, float angle, Vec2 scale) {
        Collider2D& collider = *c.component;
        ColliderShape outline = collider.Shape();
        b2FixtureDef def;
        def.density = 1.0f;
        def.friction = collider.Friction();
        def.restitution = collider.Bounciness();
        def.isSensor = collider.IsTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        b2PolygonShape box;
        b2CircleShape circle;
        if (outline.kind == ColliderShape::Kind::Box) {
            // Box2D wants half extents: a size of 2 under a scale of 3 gives |2 * 3| * 0.5 = 3.
            float hx = std::max(std::fabs(outline.size.x * scale.x) * 0.5f, kMinExtent);
            float hy = std::max(std::fabs(outline.size.y * scale.y) * 0.5f, kMinExtent);
            box.SetAsBox(hx, hy, ToB2(center), angle);
            def.shape = &box;
        } else {
            circle.m_p = ToB2(center);
            // A Box2D circle cannot become an ellipse, so the larger scale decides: radius 0.5
            // under a scale of (1, 3) becomes 1.5.
            circle.m_radius = std::max(std::fabs(outline.radius) * std::max(scale.x, scale.y), kMinExtent);
            def.shape = &circle;
        }
        if (collider.IsTrigger()) {
            // A trigger stays out of Box2D: it makes no contacts, and a fixture would only cost a
            // broad-phase proxy that moves with its body.
            if (outline.kind == ColliderShape::Kind::Box) {
                c.triggerBox = box;
                c.shape = &c.triggerBox;
            } else {
                c.triggerCircle = circle;
                c.shape = &c.triggerCircle;
            }
        } else {
            c.fixture = body->CreateFixture(&def);
            // Box2D clones the shape it is given, so the pointer must come from the fixture; the
            // local box and circle are gone after this call.
            c.shape = c.fixture->GetShape();
        }
        c.body = body;
        c.builtCenter = center;
        c.builtAngle = angle;
        c.builtScale = scale;
        c.dirty = false;
        if (c.attached) c.attached->massDirty = true;
    }

    // --- the step -----------------------------------------------------------------------------

    void StartMoves(float step) {
        // Turns each pending MovePosition into a velocity for this one step, so the body pushes
        // against what lies in its way instead of jumping through it. The targets stay flagged
        // until FinishMoves, which needs to know whose velocity to restore.
        for (auto& s : bodies) {
            if (!s->hasMoveTarget || !s->body) continue;
            b2Vec2 delta = ToB2(s->moveTarget) - s->body->GetPosition();
            if (delta.Length() > kMaxMoveDistance || s->body->GetType() == b2_staticBody) {
                Teleport(*s, s->moveTarget);
                s->hasMoveTarget = false;
                continue;
            }
            s->velocityBeforeMove = s->body->GetLinearVelocity();
            // The velocity that covers the distance in one step: 0.5 units with a step of 0.02
            // needs 25 units per second. The step must be greater than zero.
            s->body->SetLinearVelocity((1.0f / step) * delta);
        }
    }

    // Gives back the velocity from before the move, so a body does not coast on at the speed that
    // was borrowed to reach its target.
    void FinishMoves() {
        for (auto& s : bodies) {
            if (!s->hasMoveTarget) continue;
            s->hasMoveTarget = false;
            if (s->body) s->body->SetLinearVelocity(s->velocityBeforeMove);
        }
    }

    static void Teleport(BodyState& s, Vec2 position) {
        Transform& t = s.component->transform();
        // Keeps the object's z, which Box2D knows nothing about, and records the new position so
        // that the next Sync does not see a move by code.
        t.SetPosition({position.x, position.y, t.Position().z});
        s.syncedPosition = t.Position();
        if (s.body) s.body->SetTransform(ToB2(position), s.body->GetAngle());
    }

    void WriteBack() {
        for (auto& s : bodies) {
            b2Body* body = s->body;
            // Bodies that Box2D does not move keep the pose their object has, so there is nothing
            // to read back.
            if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
            Rigidbody2D& rb = *s->component;
            Transform& t = rb.transform();
            b2Vec2 p = body->GetPosition();
            bool moved = p.x != s->syncedPosition.x || p.y != s->syncedPosition.y;
            if (moved) t.SetPosition({p.x, p.y, s->syncedPosition.z});
            if (!rb.FixedRotation()) {
                float degrees = body->GetAngle() / kDegToRad;
                if (degrees != s->syncedRotation) {
                    // The transform is set through its local rotation, so the parent's share comes
                    // off first: a body at 90 degrees under a parent at 30 gets a local rotation
                    // of 60.
                    float parentRotation = t.Rotation() - t.LocalRotation();
                    t.SetLocalRotation(degrees - parentRotation);
                    moved = true;
                }
            }
            if (moved) {
                // Read back what the transform holds, so rounding in a parent chain does not look
                // like a move by code at the next step.
                s->syncedPosition = t.Position();
                s->syncedRotation = t.Rotation();
            }
        }
    }

    /// Records the pair if the two overlap and the pair counts as a trigger overlap.
    void ConsiderPair(ColliderState& self, ColliderState& other) {
        // The cheap tests come first and the exact shape test last. Colliders on one body never
        // pair up, and of the two at least one must move and at least one must be a trigger.
        if (&other == &self || other.body == self.body) return;
        if (!IsMoving(self) && !IsMoving(other)) return;
        if (!self.component->IsTrigger() && !other.component->IsTrigger()) return;
        if (!LayersMeet(*self.component, *other.component)) return;
        if (!b2TestOverlap(self.shape, 0, other.shape, 0, self.body->GetTransform(),
                           other.body->GetTransform())) {
            return;
        }
        // Ordering by id makes the key, and who counts as `a`, independent of which collider the
        // search started from.
        ColliderState* low = self.id < other.id ? &self : &other;
        ColliderState* high = low == &self ? &other : &self;
        foundPairs.push_back({PairKey(low->id, high->id), low, high, false});
    }

    /// The collider's box where its body is now, a little larger: shapes that touch count as
    /// overlapping.
    static GridBox BoxOf(const ColliderState& c) {
        b2AABB box;
        c.shape->ComputeAABB(&box, c.body->GetTransform(), 0);
        return {{box.lowerBound.x - kTouchMargin, box.lowerBound.y - kTouchMargin},
                {box.upperBound.x + kTouchMargin, box.upperBound.y + kTouchMargin}};
    }

    /// Lists the colliders taking part in this step's overlap search with their boxes and
    /// rebuilds the grid over them. Returns whether to ask around the moving colliders.
    bool BuildTriggerGrid() {
        gridColliders.clear();
        gridBoxes.clear();
        size_t triggers = 0;
        size_t moving = 0;
        for (auto& c : colliders) {
            // Colliders on a disabled body are left out, so their overlaps are not found again and
            // end with an exit call in this step's comparison.
            if (!c->shape || !c->body->IsEnabled()) continue;
            if (c->component->IsTrigger()) ++triggers;
            if (IsMoving(*c)) ++moving;
            gridColliders.push_back(c.get());
            gridBoxes.push_back(BoxOf(*c));
        }
        grid.Build(gridBoxes);
        // Every pair holds a trigger and a moving collider, so asking around either kind finds
        // them all: ask around the fewer (the few moving bodies among many zones, say).
        return moving < triggers;
    }

    // Expects the bodies where the step left them. The result is sorted by key and free of
    // duplicates, as DiffTriggerPairs needs it.
    void FindTriggerPairs() {
        foundPairs.clear();
        const bool aroundMoving = BuildTriggerGrid();
        for (uint32_t i = 0; i < gridColliders.size(); ++i) {
            ColliderState& self = *gridColliders[i];
            if (!(aroundMoving ? IsMoving(self) : self.component->IsTrigger())) continue;
            const GridBox& box = gridBoxes[i];
            grid.ForEachCandidate(box, [&](uint32_t j) {
                if (j != i && box.Overlaps(gridBoxes[j])) ConsiderPair(self, *gridColliders[j]);
            });
        }
        auto byKey = [](const TriggerPair& x, const TriggerPair& y) { return x.key < y.key; };
        std::sort(foundPairs.begin(), foundPairs.end(), byKey);
        // A pair shows up twice when both colliders are asked around.
        foundPairs.erase(
            std::unique(foundPairs.begin(), foundPairs.end(),
                        [](const TriggerPair& x, const TriggerPair& y) { return x.key == y.key; }),
            foundPairs.end());
    }

    /// Compares this step's overlaps with the last step's and lists the calls to make.
    void DiffTriggerPairs() {
        events.clear();
        // Walks two sorted lists side by side. With old keys 5 and 9 and new keys 9 and 12, key 5
        // ends, 9 carries its entered flag over, and 12 starts with the flag unset. A pair whose
        // enter call never went out ends without an exit call.
        size_t i = 0, j = 0;
        while (i < pairs.size() || j < foundPairs.size()) {
            if (j == foundPairs.size() || (i < pairs.size() && pairs[i].key < foundPairs[j].key)) {
                const TriggerPair& ended = pairs[i++];
                if (ended.entered) {
                    events.push_back(
                        {TriggerEventKind::Exit, ended.key, 0, ended.a->component, ended.b->component});
                }
                continue;
            }
            // An index into foundPairs that becomes one into `pairs` with the swap below, so
            // FindPair can use it as its hint.
            const size_t index = j;
            TriggerPair& current = foundPairs[j++];
            if (i < pairs.size() && pairs[i].key == current.key) current.entered = pairs[i++].entered;
            events.push_back({TriggerEventKind::EnterOrStay, current.key, index, current.a->component,
                              current.b->component});
        }
        pairs.swap(foundPairs);
    }

    /// The overlap with this key, if it is still there; it was at `hint` unless callbacks removed
    /// overlaps since (removal keeps the order, so it can only have moved down).
    TriggerPair* FindPair(uint64_t key, size_t hint) {
        // If two pairs ahead of hint 5 were erased, the one looked for now sits at 3, so searching
        // below the hint is enough. The hint may also lie past the end of a list that has shrunk.
        if (hint < pairs.size() && pairs[hint].key == key) return &pairs[hint];
        const auto end = pairs.begin() + static_cast<std::ptrdiff_t>(std::min(hint, pairs.size()));
        auto it = std::lower_bound(pairs.begin(), end, key,
                                   [](const TriggerPair& p, uint64_t k) { return p.key < k; });
        return it != end && it->key == key ? &*it : nullptr;
    }

    /// Calls `call` on the components of the collider's object and of its body's object.
    static void CallBothOwners(Collider2D& self, Collider2D& other, TriggerCall call) {
        // The body's object is looked up before any call, because a callback may remove the
        // collider and free its state. When both are one object, its components are called once.
        SceneObject& object = self.sceneObject();
        SceneObject* bodyObject = nullptr;
        if (self.state_ && self.state_->attached)
            bodyObject = &self.state_->attached->component->sceneObject();
        CallComponents(object, other, call);
        if (bodyObject && bodyObject != &object) CallComponents(*bodyObject, other, call);
    }

    void DispatchTriggerEvents() {
        for (size_t i = 0; i < events.size(); ++i) {
            TriggerEvent event = events[i];
            Collider2D* a = event.a.Get();
            Collider2D* b = event.b.Get();
            if (!a || !b) continue;
            if (event.kind == TriggerEventKind::Exit) {
                CallBothOwners(*a, *b, &Component::OnTriggerExit2D);
                CallBothOwners(*b, *a, &Component::OnTriggerExit2D);
                continue;
            }
            // An earlier callback may have removed one of the two colliders.
            TriggerPair* pair = FindPair(event.key, event.index);
            if (!pair) continue;
            // Chosen once for both sides: the flag is set right below, so asking again for the
            // second side would turn its enter into a stay.
            TriggerCall call = pair->entered ? &Component::OnTriggerStay2D : &Component::OnTriggerEnter2D;
            // Set before the calls, so that if a callback removes one of the colliders,
            // RemoveCollider sees that an exit call is owed to the other.
            pair->entered = true;
            CallBothOwners(*a, *b, call);
            // Looks the pair up again because the first side's callbacks may have erased it or
            // shifted the list, which would leave `pair` pointing at the wrong entry.
            if (!FindPair(event.key, event.index)) continue;
            CallBothOwners(*b, *a, call);
        }
        events.clear();
    }

    void DispatchCollisions() {
        // Takes the records out of the listener first, so the loop walks a list that nothing run
        // by a callback can reach.
        std::vector<CollisionRecord> records = std::move(contacts.records);
        contacts.records.clear();
        for (const CollisionRecord& record : records) {
            Collider2D* a = record.a.Get();
            Collider2D* b = record.b.Get();
            if (!a || !b) continue;
            // Each side sees the contact from its own view: the normal points from the other
            // collider toward the receiver, and the velocity is the other's minus the receiver's.
            // That is why both signs differ between the two.
            Collision2D forA{b,
                             a,
                             &b->sceneObject(),
                             b->AttachedRigidbody(),
                             record.point,
                             -record.normal,
                             record.relativeVelocity};
            Collision2D forB{a,
                             b,
                             &a->sceneObject(),
                             a->AttachedRigidbody(),
                             record.point,
                             record.normal,
                             -record.relativeVelocity};
            CallCollision(*a, forA);
            if (record.b.Get() && record.a.Get()) CallCollision(*b, forB);
        }
    }

    static void CallCollision(Collider2D& self, const Collision2D& collision) {
        auto callAll = [&](SceneObject& object) {
            for (size_t i = 0; i < object.Components().size(); ++i) {
                Component* c = object.Components()[i].get();
                if (ReceivesCallbacks(*c)) c->OnCollisionEnter2D(collision);
            }
        };
        SceneObject& object = self.sceneObject();
        callAll(object);
        if (self.state_ && self.state_->attached) {
            SceneObject& bodyObject = self.state_->attached->component->sceneObject();
            if (&bodyObject != &object) callAll(bodyObject);
        }
    }

    // --- queries ------------------------------------------------------------------------------

    class ShapeQuery : public b2QueryCallback {
    public:
        ShapeQuery(const b2Shape& shape, const b2Transform& xf, const QueryFilter& filter,
                   std::vector<ColliderState*>& out)
            : shape_(shape), xf_(xf), filter_(filter), out_(out) {}
        // Box2D reports fixtures whose enlarged boxes meet the query box, so the shapes still have
        // to be tested exactly. Returning true keeps the query going.
        bool ReportFixture(b2Fixture* fixture) override {
            ColliderState* state = StateOf(fixture);
            if (!PassesFilter(*state, filter_)) return true;
            if (b2TestOverlap(&shape_, 0, fixture->GetShape(), 0, xf_, fixture->GetBody()->GetTransform())) {
                out_.push_back(state);
            }
            return true;
        }

    private:
        const b2Shape& shape_;
        const b2Transform& xf_;
        const QueryFilter& filter_;
        std::vector<ColliderState*>& out_;
    };

    class PointQuery : public b2QueryCallback {
    public:
        PointQuery(b2Vec2 point, const QueryFilter& filter, std::vector<ColliderState*>& out)
            : point_(point), filter_(filter), out_(out) {}
        bool ReportFixture(b2Fixture* fixture) override {
            ColliderState* state = StateOf(fixture);
            if (PassesFilter(*state, filter_) && fixture->TestPoint(point_)) out_.push_back(state);
            return true;
        }

    private:
        b2Vec2 point_;
        const QueryFilter& filter_;
        std::vector<ColliderState*>& out_;
    };

    class ClosestRay : public b2RayCastCallback {
    public:
        // Box2D reports fixtures in no useful order, so each hit shortens the ray to its own
        // fraction and whatever is reported last is the nearest. The fraction starts at 1, the
        // full segment, which is also what the trigger pass uses when nothing solid was hit.
        explicit ClosestRay(const QueryFilter& filter) : filter_(filter) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            ColliderState* state = StateOf(fixture);
            if (!PassesFilter(*state, filter_)) return -1.0f;  // ignore and go on
            hit = state;
            hitPoint = point;
            hitNormal = normal;
            hitFraction = fraction;
            return fraction;  // only nearer hits from now on
        }
        ColliderState* hit = nullptr;
        b2Vec2 hitPoint{0.0f, 0.0f};
        b2Vec2 hitNormal{0.0f, 0.0f};
        float hitFraction = 1.0f;

    private:
        const QueryFilter& filter_;
    };

    static std::vector<Collider2D*> InEnableOrder(std::vector<ColliderState*>& found) {
        // Sorting is needed because Box2D reports in tree order, triggers are appended after the
        // solids, and the list of colliders itself is shuffled when one is removed.
        std::sort(found.begin(), found.end(),
                  [](const ColliderState* x, const ColliderState* y) { return x->id < y->id; });
        std::vector<Collider2D*> result;
        result.reserve(found.size());
        for (ColliderState* s : found) result.push_back(s->component);
        return result;
    }

    std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const QueryFilter& filter) {
        Sync();
        // The query shape is already given in world coordinates, hence the identity transform.
        b2Transform identity;
        identity.SetIdentity();
        b2AABB box;
        shape.ComputeAABB(&box, identity, 0);
        std::vector<ColliderState*> found;
        ShapeQuery query(shape, identity, filter, found);
        world.QueryAABB(&query, box);
        const GridBox around{FromB2(box.lowerBound), FromB2(box.upperBound)};
        ForEachQueriedTrigger(around, filter, [&](ColliderState& c) {
            if (b2TestOverlap(&shape, 0, c.shape, 0, identity, c.body->GetTransform())) found.push_back(&c);
        });
        return InEnableOrder(found);
    }

    std::vector<Collider2D*> OverlapPoint(b2Vec2 point, const QueryFilter& filter) {
        Sync();
        std::vector<ColliderState*> found;
        PointQuery query(point, filter, found);
        b2AABB box;
        // The small box only gathers candidates; TestPoint then decides on the exact point, so the
        // margin does not widen the result.
        box.lowerBound = point - b2Vec2(kMinExtent, kMinExtent);
        box.upperBound = point + b2Vec2(kMinExtent, kMinExtent);
        world.QueryAABB(&query, box);
        const GridBox around{FromB2(box.lowerBound), FromB2(box.upperBound)};
        ForEachQueriedTrigger(around, filter, [&](ColliderState& c) {
            if (c.shape->TestPoint(c.body->GetTransform(), point)) found.push_back(&c);
        });
        return InEnableOrder(found);
    }

    /// The nearest hit of the segment, Box2D's solid colliders and the world's triggers alike.
    ClosestRay CastRay(b2Vec2 from, b2Vec2 to, const QueryFilter& filter) {
        Sync();
        ClosestRay ray(filter);
        // Solids go first so that their nearest hit limits the search through the triggers. Box2D
        // does not report a shape that the ray starts inside.
        world.RayCast(&ray, from, to);
        GridBox around{{std::min(from.x, to.x), std::min(from.y, to.y)},
                       {std::max(from.x, to.x), std::max(from.y, to.y)}};
        ForEachQueriedTrigger(around, filter, [&](ColliderState& c) {
            // With a solid hit at 0.4 of the segment, a trigger at 0.25 replaces it and one at 0.6
            // is not reported. At equal fractions the hit found earlier stays.
            b2RayCastInput input{from, to, ray.hitFraction};
            b2RayCastOutput output;
            if (!c.shape->RayCast(&output, input, c.body->GetTransform(), 0)) return;
            if (ray.hit && output.fraction >= ray.hitFraction) return;
            ray.hit = &c;
            ray.hitPoint = (1.0f - output.fraction) * from + output.fraction * to;
            ray.hitNormal = output.normal;
            ray.hitFraction = output.fraction;
        });
        return ray;
    }

    /// Calls `visit` for every trigger a query with this filter may report whose box meets
    /// `around`: triggers are not in Box2D, so queries look at them here.
    template <class Visit>
    void ForEachQueriedTrigger(const GridBox& around, const QueryFilter& filter, Visit&& visit) {
        if (!filter.includeTriggers) return;
        for (auto& c : colliders) {
            if (!IsOutsideBox2D(*c) || !c->body->IsEnabled() || !PassesFilter(*c, filter)) continue;
            if (BoxOf(*c).Overlaps(around)) visit(*c);
        }
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
PhysicsWorld::~PhysicsWorld() = default;

// Poses are written back and overlaps compared before the first callback runs, so game code sees
// the finished step and may change colliders and bodies freely. Trigger calls go out before
// collision calls. The step must be above zero, as StartMoves divides by it.
void PhysicsWorld::FixedStep(float step) {
    Impl& m = *impl_;
    m.Sync();
    m.StartMoves(step);
    m.contacts.records.clear();
    m.world.Step(step, kVelocityIterations, kPositionIterations);
    m.FinishMoves();
    m.WriteBack();
    m.FindTriggerPairs();
    m.DiffTriggerPairs();
    m.DispatchTriggerEvents();
    m.DispatchCollisions();
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius,
                                                        const QueryFilter& filter) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    // A negative radius counts as zero, which leaves a circle that tests its centre point.
    circle.m_radius = std::max(radius, 0.0f);
    return impl_->OverlapShape(circle, filter);
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, const QueryFilter& filter) {
    b2PolygonShape box;
    // A negative size works like a positive one, and a flat box keeps a minimal thickness because
    // Box2D needs a real polygon.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kMinExtent),
                 std::max(std::fabs(size.y) * 0.5f, kMinExtent), ToB2(center), 0.0f);
    return impl_->OverlapShape(box, filter);
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, const QueryFilter& filter) {
    return impl_->OverlapPoint(ToB2(point), filter);
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                  const QueryFilter& filter) {
    // With direction (3, 4) and distance 10 from the origin, the ray ends at (6, 8), and a hit at
    // fraction 0.25 is 2.5 units away. A zero direction or a distance of zero or less finds
    // nothing.
    Vec2 unit = direction.Normalized();
    if (distance <= 0.0f || unit.SqrLength() == 0.0f) return std::nullopt;
    Impl::ClosestRay ray = impl_->CastRay(ToB2(origin), ToB2(origin + unit * distance), filter);
    if (!ray.hit) return std::nullopt;
    RaycastHit2D hit;
    hit.collider = ray.hit->component;
    hit.point = FromB2(ray.hitPoint);
    hit.normal = FromB2(ray.hitNormal);
    hit.distance = ray.hitFraction * distance;
    return hit;
}

size_t PhysicsWorld::TriggerPairCount() const {
    return impl_->pairs.size();
}

// Only registers the collider; the next Sync builds its shape. Each registration takes a fresh id,
// so a collider that is removed and added again moves to the end of the enable order.
void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.state_) return;
    auto state = std::make_unique<ColliderState>();
    state->component = &collider;
    state->id = impl_->nextColliderId++;
    state->index = impl_->colliders.size();
    state->attached = Impl::FindBody(collider.sceneObject());
    collider.state_ = state.get();
    impl_->colliders.push_back(std::move(state));
}

void PhysicsWorld::RemoveCollider(Collider2D& collider, bool sendExitCalls) {
    ColliderState* state = collider.state_;
    if (!state) return;
    Impl& m = *impl_;

    // The overlaps end now; the other colliders are told once the world is consistent again.
    std::vector<ObjectRef<Collider2D>> overlapped;
    // erase_if keeps the order of the remaining pairs, which FindPair relies on when this runs
    // from inside a trigger callback.
    std::erase_if(m.pairs, [&](const TriggerPair& p) {
        if (p.a != state && p.b != state) return false;
        if (p.entered) overlapped.emplace_back((p.a == state ? p.b : p.a)->component);
        return true;
    });

    if (state->ownBody) {
        m.world.DestroyBody(state->ownBody);  // takes the fixture with it
    } else {
        Impl::DropFixture(*state);
    }
    // The last entry fills the gap and takes over its index, which keeps removal cheap. This frees
    // the state, so `state` must not be used beyond this point.
    size_t index = state->index;
    if (index + 1 != m.colliders.size()) {
        m.colliders[index] = std::move(m.colliders.back());
        m.colliders[index]->index = index;
    }
    m.colliders.pop_back();
    collider.state_ = nullptr;

    // From here on callbacks may run. The collider is already out of every list, so a query made
    // by a callback cannot find it. Only the colliders it overlapped get an exit call, not the
    // removed one itself.
    if (!sendExitCalls || overlapped.empty()) return;
    const Scene& scene = collider.sceneObject().GetScene();
    bool teardown = InSceneTeardown(collider.sceneObject());
    for (auto& ref : overlapped) {
        Collider2D* other = ref.Get();
        if (!other) continue;
        // A scene being unloaded sends nothing to its own objects.
        if (teardown && &other->sceneObject().GetScene() == &scene) continue;
        if (InSceneTeardown(other->sceneObject())) continue;
        Impl::CallBothOwners(*other, collider, &Component::OnTriggerExit2D);
    }
}

void PhysicsWorld::MarkColliderChanged(Collider2D& collider) {
    // Only sets a flag, so several changes in one frame cost a single rebuild at the next Sync. A
    // collider that is not registered needs none, as it is built from its current settings when
    // added.
    if (collider.state_) collider.state_->dirty = true;
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    if (body.state_) return;
    auto state = std::make_unique<BodyState>();
    state->component = &body;
    state->index = impl_->bodies.size();
    body.state_ = state.get();
    impl_->bodies.push_back(std::move(state));
    // Colliders registered earlier may now have a nearer body, so all of them search again at the
    // next Sync, which also creates the Box2D body.
    impl_->attachmentsDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    BodyState* state = body.state_;
    if (!state) return;
    Impl& m = *impl_;
    // The trigger pairs are left alone: an overlap that the next search finds again goes on as a
    // stay, although the collider has changed bodies.
    for (auto& c : m.colliders) {
        if (c->attached != state) continue;
        // Destroying the body takes these fixtures with it; the colliders find a new body.
        c->fixture = nullptr;
        c->shape = nullptr;
        c->body = nullptr;
        c->attached = nullptr;
        c->dirty = true;
    }
    // Null if the body was added and removed again with no Sync in between.
    if (state->body) m.world.DestroyBody(state->body);
    size_t index = state->index;
    if (index + 1 != m.bodies.size()) {
        m.bodies[index] = std::move(m.bodies.back());
        m.bodies[index]->index = index;
    }
    m.bodies.pop_back();
    body.state_ = nullptr;
    m.attachmentsDirty = true;
}

void PhysicsWorld::MarkBodyChanged(Rigidbody2D& body) {
    if (!body.state_) return;
    body.state_->settingsDirty = true;
    // The component's mass is among the settings that may have changed, and turning fixed rotation
    // on or off makes Box2D reset the mass as well.
    body.state_->massDirty = true;
}

}  // namespace engine
