/*
 * Gathers changes to the scene in queues, takes them in with `Sync`, and steps the bodies in
 * `awake`: first their own velocities and wheels, then contacts, then poses. Flags such as
 * `queued`, `listed` and `searched` keep an entry from being queued twice, and have to be cleared
 * along with their list. Moving a node reports back through `NodeMoved`, so `showing` marks the
 * moves that the simulation makes itself. `awake` holds plain pointers, so a body must leave
 * through `Remove` before it dies.
 */
#include "engine/physics/simulation/world.h"

#include "engine/physics/simulation/wheel.h"

namespace engine::physics {
namespace {

constexpr float wakeDistance = 0.05f; ///< m around a shape that moves or goes

} // namespace

std::shared_ptr<Shape> World::AddShape(Collider& collider) {
    const auto shape = std::make_shared<Shape>(collider, ++shapesMade);
    Review(*shape);
    return shape;
}

// Queues the pose rather than reading it here. `enabled` has to be set by the time `Sync` runs,
// which skips bodies without it.
void World::Add(Body& body) {
    body.enabled = true;
    body.MassChanged();
    NodeMoved(body);
    if (!body.asleep)
        List(body);
}

void World::Remove(Shape& shape) {
    shapes.Remove(shape);
    // Whatever slept on this shape would otherwise stay hanging in the air.
    if (!shape.trigger)
        WakeAround(shape.bounds);
    if (shape.body)
        shape.body->Detach(shape);
    // A queue may still hold the shape; `Sync` passes over it once the collider is null.
    shape.collider = nullptr;
}

void World::Remove(Body& body) {
    body.enabled = false;
    // Makes a later `Add` take the node's pose even if the node has not moved in between.
    body.placed = false;
    if (std::exchange(body.listed, false))
        std::erase(awake, &body);
    for (Shape* shape : std::exchange(body.shapes, {})) {
        shape->body = nullptr;
        shape->outdated = true;
        Review(*shape);
    }
    // `Join` erases the wheel from this list, which ends the loop and rules out iterating over it.
    while (!body.wheels.empty())
        body.wheels.back()->Join(nullptr);
}

void World::NodeMoved(Shape& shape) {
    // Shapes of the shown body, and of free bodies that it carries along and that are put back,
    // have not really moved. A shape without a body, or on another kinematic one, has.
    const bool ourDoing = showing && shape.body && (shape.body == showing || !shape.body->settings.kinematic);
    if (!ourDoing)
        Review(shape);
}

void World::NodeMoved(Body& body) {
    if (showing == &body)
        return;
    // A free body must not follow the node above it, so `Show` puts it back. A kinematic one is
    // truly carried, and is read as if moved from outside.
    if (showing && !body.settings.kinematic)
        displaced.push_back(&body);
    else if (!std::exchange(body.teleported, true))
        teleported.push_back(body.shared_from_this());
}

void World::Review(Shape& shape) {
    if (!std::exchange(shape.queued, true))
        underReview.push_back(shape.shared_from_this());
}

void World::List(Body& body) {
    if (!std::exchange(body.listed, true))
        awake.push_back(&body);
}

void World::Sync() {
    // Each queue is swapped out before its loop, so that entries added meanwhile land in a new
    // list. Masses come after the shapes, because `TakeIn` can change them.
    for (const std::shared_ptr<Body>& body : std::exchange(teleported, {})) {
        body->teleported = false;
        if (body->enabled)
            TakePoseFromNode(*body);
    }
    for (const std::shared_ptr<Shape>& shape : std::exchange(underReview, {})) {
        shape->queued = false;
        if (shape->collider)
            TakeIn(*shape);
    }
    for (const std::shared_ptr<Body>& body : std::exchange(reweighed, {}))
        body->UpdateMass();
    shapes.Rebalance();
}

void World::TakePoseFromNode(Body& body) {
    const Node& node = body.owner.GetNode();
    const Pose pose{node.Position(), node.Rotation()};
    if (!Accept(pose.IsFinite(), "body pose"))
        return Show(body, body.pose);

    // A new layer or parent is announced like a move, and must not put the body back to where it is drawn.
    const bool wasPlaced = std::exchange(body.placed, true);
    if (wasPlaced && pose == body.shown)
        return;
    if (wasPlaced)
        body.Wake();
    // Done while the bounds are still those of the old place, for the bodies that rested there.
    for (const Shape* shape : body.shapes)
        if (!shape->trigger)
            WakeAround(shape->bounds);
    for (Wheel* wheel : body.wheels)
        wheel->ForgetGround();
    Place(body, pose);
    // Without this, `Interpolate` would draw a teleport as a fast slide.
    body.previous = pose;
    body.shown = pose;
    body.goal.reset();
}

void World::TakeIn(Shape& shape) {
    const Bounds before = shape.bounds;
    if (!shape.ReadCollider())
        return;
    shapes.Update(shape);
    if (shape.body)
        shape.body->MassChanged();
    // The old place may have held something up, and the new one may now touch something, so both
    // are woken.
    if (!shape.trigger && !before.IsEmpty()) {
        WakeAround(before);
        WakeAround(shape.bounds);
    }
    if (!std::exchange(shape.changed, true))
        changed.push_back(shape.shared_from_this());
}

void World::WakeAround(const Bounds& bounds) {
    shapes.ForEachIn({bounds.min - wakeDistance, bounds.max + wakeDistance}, [](const Shape& shape) {
        if (shape.body && shape.body->asleep && !shape.body->settings.kinematic)
            shape.body->Wake();
    });
}

void World::Place(Body& body, const Pose& pose) {
    // Compared before `SetPose` overwrites the old pose.
    const bool shoves = body.settings.kinematic && pose != body.pose;
    body.SetPose(pose);
    for (Shape* shape : body.shapes) {
        shape->FollowBody();
        shapes.Update(*shape);
        if (shoves && !shape->trigger)
            WakeAround(shape->bounds);
    }
}

// `shown` is read back from the node, so that the exact comparison in `TakePoseFromNode` also
// holds if the node alters the last digits. Free bodies that were carried along are then shown
// again where they were; the list is emptied first, as each of these calls may fill it anew.
void World::Show(Body& body, const Pose& pose) {
    Node& node = body.owner.GetNode();
    showing = &body;
    node.SetPose(pose.position, pose.rotation);
    showing = nullptr;

    // A node tells of its next move only once this one has been read.
    body.shown = {node.Position(), node.Rotation()};
    for (const Shape* shape : body.shapes)
        shape->collider->GetNode().WorldMatrix();
    for (Body* passenger : std::exchange(displaced, {}))
        Show(*passenger, Pose(passenger->shown));
}

void World::ShowTruePose(Body& body) {
    // A kinematic body may just have been carried off by the body above it, and then the node is right.
    if (!body.teleported && body.pose != body.shown)
        Show(body, body.pose);
}

// Undoes the interpolated drawing, so that nodes stand at the true poses during the step. `Sync`
// comes first, or moves from outside would be overwritten.
void World::BeginStep() {
    Sync();
    for (Body* body : awake) {
        body->previous = body->pose;
        ShowTruePose(*body);
    }
}

void World::Step() {
    Sync();
    DropSleepers();
    for (Body* body : awake) {
        body->Accelerate();
        Wheel::StepAll(*body, shapes);
    }
    // Contacts come after the wheels, so that they are solved against velocities that already
    // include the wheels' push.
    FindContacts();
    contacts.Solve();
    MoveBodies();
    DropSleepers();

    contacts.Report();
    for (const std::shared_ptr<Shape>& shape : searched)
        shape->searched = false;
    searched.clear();
}

void World::FindContacts() {
    const auto search = [&](Shape& shape) {
        if (std::exchange(shape.searched, true))
            return;
        searched.push_back(shape.shared_from_this());
        contacts.FindAround(shape, shapes);
    };
    for (const std::shared_ptr<Shape>& shape : std::exchange(changed, {})) {
        shape->changed = false;
        // Shapes of listed bodies are left to the loop below, which searches them anyway.
        if (!shape->body || !shape->body->listed)
            search(*shape);
    }
    // The list grows as bodies wake each other.
    for (size_t i = 0; i < awake.size(); ++i)
        for (Shape* shape : awake[i]->shapes)
            search(*shape);
}

void World::MoveBodies() {
    // All fractions are found before anything moves, so that they do not depend on the order of
    // the bodies.
    freeFractions.clear();
    for (const Body* body : awake)
        freeFractions.push_back(shapes.FreeFraction(*body));

    // Bounded by the fractions, not by `awake`: a body woken by these moves is appended without a
    // fraction and waits for the next step. Sleepers stay listed until `DropSleepers`, which keeps
    // the indices matched.
    for (size_t i = 0; i < freeFractions.size(); ++i) {
        Body& body = *awake[i];
        Place(body, body.Advanced(freeFractions[i]));
        ShowTruePose(body);
        if (body.HasComeToRest())
            body.Sleep();
    }
}

void World::DropSleepers() {
    std::erase_if(awake, [](Body* body) {
        if (body->asleep) {
            body->listed = false;
            // Keeps `Interpolate` from replaying the last move when the body wakes again.
            body->previous = body->pose;
        }
        return body->asleep;
    });
}

void World::Interpolate() {
    Sync();
    // Draws up to one step behind: at 0.25 a body stands a quarter of the way from its previous
    // pose to its present one. `pose` itself is untouched.
    const float fraction = Time::StepFraction();
    for (Body* body : awake)
        if (body->owner.interpolate && body->previous != body->pose)
            Show(*body, {Lerp(body->previous.position, body->pose.position, fraction),
                         Lerp(body->previous.rotation, body->pose.rotation, fraction)});
}

} // namespace engine::physics
