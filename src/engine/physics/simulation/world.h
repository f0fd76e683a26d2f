#pragma once

#include "engine/physics/simulation/contacts.h"

namespace engine::physics {

/// The simulation behind `Physics`. Bullet finds contact points and solves them; the step around that is ours, so
/// that it visits only what is awake or has changed, and layers, materials and triggers belong to single colliders.
class World : public Singleton<World> {
public:
    // Changes to the scene are noted as they come, and taken in by `Sync`.

    std::shared_ptr<Shape> AddShape(Collider& collider);
    void Add(Body& body);
    void Remove(Shape& shape);
    void Remove(Body& body);
    void NodeMoved(Shape& shape);
    void NodeMoved(Body& body);
    void Review(Shape& shape);
    void ReviewMass(Body& body) { reweighed.push_back(body.shared_from_this()); }
    /// Puts a body among those that are stepped.
    void List(Body& body);
    void Sync();

    /// Moves the body and its shapes, but not its node.
    void Place(Body& body, const Pose& pose);
    /// Moves the body's node, and nothing else.
    void Show(Body& body, const Pose& pose);

    void BeginStep();
    void Step();
    void Interpolate();

    ShapeTree shapes;

private:
    void TakePoseFromNode(Body& body);
    void ShowTruePose(Body& body);
    void TakeIn(Shape& shape);
    void WakeAround(const Bounds& bounds);
    void FindContacts();
    void MoveBodies();
    void DropSleepers();

    Contacts contacts;
    std::vector<Body*> awake;
    std::vector<std::shared_ptr<Body>> teleported;
    std::vector<std::shared_ptr<Body>> reweighed;
    std::vector<std::shared_ptr<Shape>> underReview;
    std::vector<std::shared_ptr<Shape>> changed;  ///< since the last step
    std::vector<std::shared_ptr<Shape>> searched; ///< in this step
    std::vector<float> freeFractions;             ///< of the awake bodies
    const Body* showing = nullptr;                ///< whose node is being moved
    std::vector<Body*> displaced;                 ///< free bodies whose nodes were carried along by that
    uint64_t shapesMade = 0;
};

} // namespace engine::physics
