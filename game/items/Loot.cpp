/*
 * Animates dropped loot as a body sprite that rises and falls over a shadow while the object
 * slides along the ground. Awake disables the collider and the original sprite, Start builds the
 * two copies and launches the throw sequence, and Update then integrates the motion until
 * HitGround either begins a weaker arc or ends the flight. The isGrounded flag gates Update, so
 * nothing moves during the initial pause or after the final landing.
 */
#include "game/items/Loot.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Item.h"

using namespace engine;

namespace game {

void Loot::Awake() {
    pickUpCollision = sceneObject().GetComponent<Collider2D>();
    if (Collider2D* collider = pickUpCollision.Get()) collider->SetEnabled(false);
    sprRndCaster = sceneObject().GetComponent<SpriteRenderer>();
    if (SpriteRenderer* caster = sprRndCaster.Get()) caster->SetEnabled(false);
}

void Loot::Start() {
    t_parent = &sceneObject();
    sprRndBody = &MakeCopy("Body", 0, Color::White());
    t_body = &sprRndBody->sceneObject();
    sprRndShadow = &MakeCopy("Shadow", -1, Color{0.0f, 0.0f, 0.0f, 1.0f});
    t_shadow = &sprRndShadow->sceneObject();
    // A world item bobs on its own; in the air the arc moves it instead.
    if (Item* item = sceneObject().GetComponent<Item>()) item->StopIdleMovement();
    SimulateDrop();
}

SpriteRenderer& Loot::MakeCopy(const char* name, int sortingOrder, Color color) {
    SceneObject& child = sceneObject().CreateChild(name);
    child.transform().SetLocalPosition({});
    auto& renderer = child.AddComponent<SpriteRenderer>();
    // The hidden renderer still supplies the sprite and sorting values; the shadow's offset of -1
    // draws it behind the body.
    if (const SpriteRenderer* caster = sprRndCaster.Get()) {
        renderer.sprite = caster->sprite;
        renderer.sortingLayer = caster->sortingLayer;
        renderer.sortingOrder = caster->sortingOrder + sortingOrder;
    }
    renderer.color = color;
    return renderer;
}

void Loot::SimulateDrop() {
    StartSequence(Simulate());
}

Sequence Loot::Simulate() {
    co_await Wait(kThrowDelay);
    Random& random = Random::Shared();
    const float x = random.Range(-settings.horizontalForce, settings.horizontalForce);
    const float y = random.Range(-settings.horizontalForce, settings.horizontalForce);
    verticalVelocity = random.Range(settings.velocity - 1.0f, settings.velocity);
    // Must be set before Initialize, which derives the launch speed from it and overwrites
    // verticalVelocity.
    afterVelocity = verticalVelocity;
    Initialize({x, y});
    if (settings.pickUpType == PickUpType::IMMEDIATELY) ChangeItemToBeCollectable();
    co_await WaitFrames(1);
}

void Loot::Initialize(Vec2 groundSpeed) {
    groundVelocity = groundSpeed;
    isGrounded = false;
    ++bounces;
    // The first arc is reduced too: with a drawn speed of 6 and a YReducer of 2, the arcs start at
    // 3, then 1.5.
    afterVelocity /= settings.YReducer;
    verticalVelocity = afterVelocity;
}

void Loot::ChangeItemToBeCollectable() {
    if (Collider2D* collider = pickUpCollision.Get()) collider->SetEnabled(true);
}

void Loot::Update() {
    if (isGrounded) return;
    SceneObject* body = t_body.Get();
    SceneObject* shadow = t_shadow.Get();
    if (!body || !shadow) return;
    const float dt = Time::deltaTime;
    // Gravity is added, so it has to be negative for the body to come down.
    verticalVelocity += settings.gravity * dt;
    body->transform().Translate({0.0f, verticalVelocity * dt, 0.0f});
    transform().Translate({groundVelocity.x * dt, groundVelocity.y * dt, 0.0f});
    if (body->transform().Position().y < shadow->transform().Position().y) HitGround();
}

void Loot::HitGround() {
    SceneObject& body = *t_body.Get();
    SceneObject& shadow = *t_shadow.Get();
    // Removes the overshoot of the last frame, so that the next arc starts exactly at the shadow.
    body.transform().SetPosition(shadow.transform().Position());
    // Initialize has already counted the current arc: with numberOfBounces 3, landings at 1 and 2
    // start another arc and the landing at 3 is final.
    if (bounces < settings.numberOfBounces) {
        Initialize(groundVelocity / settings.XReducer);
        return;
    }
    if (settings.pickUpType == PickUpType::AFTER) ChangeItemToBeCollectable();
    if (settings.shadow) shadow.transform().Translate({0.0f, -kShadowDrop, 0.0f});
    isGrounded = true;
    // Lying on the ground it is an ordinary world item again, bobbing until taken.
    if (Item* item = sceneObject().GetComponent<Item>(); item && !item->IsMovingToMagnet)
        item->IdleMovement();
}

}  // namespace game
