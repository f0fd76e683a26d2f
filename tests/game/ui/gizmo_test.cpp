/*
 * Drives the gizmo with a simulated mouse and keys through a real camera. Tests name points in the
 * world, the fixture turns them into pixels, and the gizmo finds the handle under the pointer and
 * changes the box. Results are read from the box's pose, the lines noted by Listen and the undo
 * history. A frame is run after SetTarget before the handles are measured or dragged, since their
 * length depends on the gizmo's current state.
 */
#include "engine/render/camera.h"
#include "engine/render/drawables/overlay_lines.h"
#include "game/input/controls_fixture.h"
#include "game/world/cameras/orbit_camera.h"
#include "game/world/gizmo/accessories_gizmos.h"
#include "support/matchers.h"
#include "support/shapes.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A camera four metres behind a box, level with it, and the gizmo on the camera->
class Gizmo : public ControlsFixture {
protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        eye = Node::Create("Camera");
        camera = eye->AddComponent<Camera>();
        orbit = eye->AddComponent<OrbitCamera>();
        gizmo = eye->AddComponent<AccessoriesGizmos>();
        box = testing_support::Place(testing_support::Ball(4), {}, {}, 0.2f).GetNode();
        eye->SetPosition({0, 1, -4});
        camera->lens.fieldOfView = 40;
        // An orbit camera left on could move the eye, and the pixels worked out for a drag would
        // no longer match the handles.
        orbit->SetEnabled(false);
        box->SetPosition({0, 1, 0});
        RunFrames();
        // Listening starts after the first frame, so Heard holds only what the test itself sets
        // off.
        Listen(gizmo->OnTransformingGizmo, "transforming");
        Listen(gizmo->onEndMoving, "end");
    }

    /// Where the pointer is to be for that point of the world.
    Vec2 OnScreen(Vec3 point) const { return Vec2(camera->WorldToScreenPoint(point)); }
    /// The axis length of the handles, which keep their size on screen.
    float HandleLength() const { return GizmoView::HANDLE_LENGTH * gizmo->Current().DistanceMultipler; }

    /// Presses at one point of the world, moves in steps to the other, and lets go there.
    void DragFromTo(Vec3 from, Vec3 to, int steps = 6) {
        Mouse(OnScreen(from), true);
        for (int i = 1; i <= steps; ++i)
            MoveTo(Lerp(from, to, static_cast<float>(i) / steps));
        // The last step, with i equal to steps, has already reached the end, so letting go adds no
        // movement.
        Mouse(OnScreen(to), false);
    }

    void MoveTo(Vec3 point) {
        devices.MoveMouse(OnScreen(point));
        RunFrames();
    }

    // Roots already destroyed are left out, so a pivot on its way out is not taken for a second
    // one.
    int Pivots() const {
        int count = 0;
        for (const Ref<Node>& root : eye->GetScene().Roots())
            count += root->name == "GizmoTempObject" && !root->IsDestroyed();
        return count;
    }

    Ref<Node> eye;
    Ref<Camera> camera;
    Ref<OrbitCamera> orbit; ///< off until a test hands it to the gizmo
    Ref<AccessoriesGizmos> gizmo;
    Ref<Node> box;
    // Keeps up to twenty steps, more than any test here makes, so no undo fails for want of room.
    std::shared_ptr<UndoRedoSystem> history = std::make_shared<UndoRedoSystem>(20);
};

TEST_F(Gizmo, AMoveDragGoesHalfThePointersWayAlongItsAxisAndIsOneStepOfTheHistory) {
    gizmo->SetTarget(*box, history);
    RunFrames();
    const float length = HandleLength();
    // The press is halfway out on the X handle, and the pointer goes 0.8 along it and 0.3 up. Half
    // of 0.8 makes 0.4 on X, and the climb is dropped.
    DragFromTo({length / 2, 1, 0}, {length / 2 + 0.8f, 1.3f, 0});

    EXPECT_THAT(box->Position(), testing_support::IsNear(Vec3(0.4f, 1, 0), 0.01f)) << "only along X, at half speed";
    // The order counts: the end of the move is told before the gizmo reports that it is no longer
    // transforming.
    EXPECT_THAT(Heard(), ElementsAre("transforming true", "end", "transforming false"));
    EXPECT_TRUE(gizmo->HasTargetTransformed);
    EXPECT_THAT(gizmo->PivotTransform()->Position(), testing_support::IsNear(box->Position(), 1e-4f));

    history->Undo();
    EXPECT_THAT(box->Position(), testing_support::IsNear(Vec3(0, 1, 0), 1e-5f));
    history->Redo();
    EXPECT_THAT(box->Position(), testing_support::IsNear(Vec3(0.4f, 1, 0), 0.01f));
    Key("left ctrl", true);
    Tap("z");
    Key("left ctrl", false);
    EXPECT_THAT(box->Position(), testing_support::IsNear(Vec3(0, 1, 0), 1e-5f)) << "Ctrl Z steps back too";
}

TEST_F(Gizmo, CtrlSnapsAMoveToItsStep) {
    gizmo->SetTarget(*box, history);
    RunFrames();
    const float length = HandleLength();
    Key("left ctrl", true);
    // Half of 0.66 is 0.33, and the nearest multiple of 0.05 is 0.35, so the box goes from 1 to
    // 1.35. A snapped result is exact, hence the tighter tolerance than for a free drag.
    DragFromTo({0, 1 + length / 2, 0}, {0, 1 + length / 2 + 0.66f, 0});
    Key("left ctrl", false);
    EXPECT_NEAR(box->Position().y, 1.35f, 1e-4f);
}

TEST_F(Gizmo, ARotateDragTurnsAboutThePivotAndTheRingFollowsThePointer) {
    // The Y ring lies flat, seen from slightly above.
    eye->SetPosition({0, 3, -4});
    eye->LookAt({0, 1, 0});
    gizmo->SetType(TransformType::Rotate);
    // The pivot is given by hand, half a metre to the right of the box, so that turning also has
    // to carry the box round it.
    gizmo->SetTarget(*box, history, Vec3(0.5f, 1, 0));
    RunFrames();
    const float radius = HandleLength();
    const Vec3 pivot(0.5f, 1, 0);
    // A quarter of the way round the front of the ring, anticlockwise as seen from above
    const float side = radius * std::sqrt(0.5f);
    // Both ends lie on the ring, since sides of radius / sqrt(2) have the radius as their
    // diagonal, and they are 90 degrees apart about the pivot.
    DragFromTo(pivot + Vec3(-side, 0, -side), pivot + Vec3(side, 0, -side), 8);

    // The turn is -90 degrees, which reads as 270. It takes the box's offset from the pivot from
    // (-0.5, 0, 0) to (0, 0, -0.5).
    EXPECT_NEAR(box->EulerAngles().y, 270, 0.5f);
    EXPECT_THAT(box->Position(), testing_support::IsNear(Vec3(0.5f, 1, -0.5f), 0.01f)) << "round the pivot";
    // The offset is kept in world axes and does not turn with the box, so the pivot ends near (1,
    // 1, -0.5).
    EXPECT_THAT(gizmo->PivotTransform()->Position(), testing_support::IsNear(box->Position() + Vec3(0.5f, 0, 0), 1e-4f))
        << "at the same offset from the target";
    history->Undo();
    EXPECT_THAT(box->Position(), testing_support::IsNear(Vec3(0, 1, 0), 1e-5f));
    EXPECT_NEAR(Angle(box->Rotation(), Quat()), 0, 0.01f);
}

TEST_F(Gizmo, AScaleDragAddsThePointersWayToOneOwnAxisWhateverTheSpaceAndTheCentreGrowsAllInProportion) {
    // Rolled in the plane that faces the camera, so that the handle's own X lies in it.
    box->SetEulerAngles({0, 0, 30});
    gizmo->SetTarget(*box, history);
    gizmo->SetScaleType();
    gizmo->ToggleSpace();
    RunFrames();
    EXPECT_EQ(gizmo->Space, TransformSpace::Local);
    const float length = HandleLength();
    const Vec3 end = box->Position() + box->Right() * length;
    // Scaling takes the pointer's full way, not half of it as moving does: 0.1 along the handle
    // makes 0.2 into 0.3 on X alone.
    DragFromTo(end, end + box->Right() * 0.1f);
    const Vec3 stretched(0.3f, 0.2f, 0.2f);
    EXPECT_THAT(box->LocalScale(), testing_support::IsNear(stretched, 0.005f));

    // The 0.2 is added along the direction of the scale itself. (0.3, 0.2, 0.2) is about 0.41
    // long, so it grows by about (0.146, 0.097, 0.097) and keeps its proportions of 3 to 2 to 2.
    DragFromTo(box->Position(), box->Position() + eye->Right() * 0.2f);
    EXPECT_THAT(box->LocalScale(), testing_support::IsNear(stretched + Normalized(stretched) * 0.2f, 0.006f));

    // Far to the left it stops short of nothing.
    DragFromTo(box->Position(), box->Position() - eye->Right() * 2.0f);
    // The scale is only about 0.61 long by now, so taking off the whole 2 would turn it negative;
    // it has to stay above zero.
    EXPECT_GT(box->LocalScale().y, 0);
    history->Undo();
    history->Undo();
    history->Undo();
    EXPECT_THAT(box->LocalScale(), testing_support::IsNear(Vec3(0.2f), 1e-5f));
}

TEST_F(Gizmo, StepsForKeysMoveTurnAndResizeAlongTheTargetsOwnAxesAsOneEntryEach) {
    box->SetEulerAngles({0, 90, 0}); // its own X is the world's -Z
    gizmo->Nudge(GizmoAxis::X, 1);
    EXPECT_THAT(box->Position(), testing_support::IsNear(Vec3(0, 1, 0), 1e-5f)) << "no target, no step";

    gizmo->SetTarget(*box, history);
    RunFrames();
    gizmo->Nudge(GizmoAxis::X, 1);
    EXPECT_THAT(box->Position(), testing_support::IsNear(Vec3(0, 1, -0.05f), 1e-4f));
    // A step by key tells only of its end, without the pair of transforming events, and the
    // earlier try without a target told nothing.
    EXPECT_THAT(Heard(), ElementsAre("end"));
    gizmo->SetRotateType();
    gizmo->Nudge(GizmoAxis::Y, -1);
    // One step is 15 degrees, so 90 goes to 75.
    EXPECT_NEAR(box->EulerAngles().y, 75, 0.01f);
    gizmo->SetScaleType();
    gizmo->Nudge(GizmoAxis::Z, 1);
    EXPECT_THAT(box->LocalScale(), testing_support::IsNear(Vec3(0.2f, 0.2f, 0.22f), 1e-4f));
    gizmo->Nudge(GizmoAxis::Any, 1);
    EXPECT_THAT(box->LocalScale(), testing_support::IsNear(Vec3(0.2f, 0.2f, 0.22f), 1e-4f)) << "steps have an axis";

    // Three undos answer three real steps. Had the step with Any left an entry, the move would
    // still stand after them.
    history->Undo();
    history->Undo();
    history->Undo();
    EXPECT_THAT(box->Position(), testing_support::IsNear(Vec3(0, 1, 0), 1e-4f));
    EXPECT_NEAR(box->EulerAngles().y, 90, 0.01f);
    EXPECT_THAT(box->LocalScale(), testing_support::IsNear(Vec3(0.2f), 1e-5f));
}

TEST_F(Gizmo, HandlesArePickedByTheNearestAxisAndTheCentre) {
    gizmo->SetTarget(*box, history);
    RunFrames();
    const float length = HandleLength();
    // Asks the view directly, without moving the mouse. The tolerance grows with the same
    // multiplier as the handles, so it stays in proportion to them at any distance.
    const auto picked = [&](Vec3 point) {
        return gizmo->View().GetNearestAxisOverMouse(gizmo->Current(), camera->ScreenPointToRay(OnScreen(point)),
                                                     gizmo->minSelectedDistanceCheck *
                                                         gizmo->Current().DistanceMultipler);
    };
    const Vec3 pivot = box->Position();
    EXPECT_EQ(picked(pivot + Vec3(length * 0.8f, 0, 0)), GizmoAxis::X);
    EXPECT_EQ(picked(pivot + Vec3(0, length * 0.8f, 0)), GizmoAxis::Y);
    EXPECT_EQ(picked(pivot + Vec3(length, length, 0) * 0.05f), GizmoAxis::X) << "a tie goes to X";
    // This corner is a whole handle length away from both the X and the Y axis.
    EXPECT_EQ(picked(pivot + Vec3(length, length, 0)), GizmoAxis::None);

    gizmo->SetScaleType();
    RunFrames();
    EXPECT_EQ(picked(pivot + Vec3(length * 0.1f, 0, 0)), GizmoAxis::Any) << "the centre box before the axis";
    gizmo->SetRotateType();
    RunFrames();
    EXPECT_EQ(picked(pivot + Vec3(length * 0.3f, length * 0.45f, 0)), GizmoAxis::Any) << "inside the rings";
    EXPECT_EQ(picked(pivot + Vec3(length, 0, 0)), GizmoAxis::Y) << "the flat ring's rim, seen edge on";
}

TEST_F(Gizmo, APressOnNothingOrAMissingTargetDrawsAndMovesNothing) {
    RunFrames();
    // The pivot node exists even without a target; only its lines are missing.
    EXPECT_TRUE(gizmo->PivotTransform()->GetComponent<OverlayLines>()->IsEmpty()) << "no target, nothing drawn";
    gizmo->SetTarget(*box, history);
    RunFrames();
    EXPECT_FALSE(gizmo->PivotTransform()->GetComponent<OverlayLines>()->IsEmpty());
    DragFromTo({1, 2, 0}, {2, 2, 0});
    EXPECT_THAT(box->Position(), testing_support::IsNear(Vec3(0, 1, 0), 1e-6f));
    EXPECT_FALSE(history->HasUndoHistory());
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(Gizmo, RemovingTheTargetDuringADragStopsItWithoutAnEntryAndGivesBackTheCamera) {
    gizmo->CameraOrbit = orbit;
    gizmo->SetTarget(*box, history);
    RunFrames();
    const float length = HandleLength();
    Mouse(OnScreen({length / 2, 1, 0}), true);
    MoveTo({length / 2 + 0.3f, 1, 0});
    ASSERT_TRUE(gizmo->IsTransforming());
    EXPECT_FALSE(orbit->IsEnabled());

    // Taking the target away in mid-drag drops the drag rather than finishing it, so neither an
    // end event nor a history entry may follow, even when the button goes up afterwards.
    gizmo->RemoveTarget();
    EXPECT_FALSE(gizmo->IsTransforming());
    EXPECT_TRUE(orbit->IsEnabled());
    Mouse(OnScreen({length, 1, 0}), false);
    EXPECT_FALSE(history->HasUndoHistory());
    EXPECT_THAT(Heard(), ElementsAre("transforming true", "transforming false"));
    EXPECT_TRUE(gizmo->PivotTransform()->GetComponent<OverlayLines>()->IsEmpty());

    // The orbit has been on since the target went and may have moved the eye, so it is switched
    // off and the camera put back before pixels are worked out again.
    orbit->SetEnabled(false);
    eye->SetPose({0, 1, -4}, Quat());
    gizmo->SetTarget(*box, history);
    RunFrames();
    // The dropped drag may have left the box part of the way along, so the handle is sought from
    // where it stands now.
    DragFromTo({box->Position().x + length / 2, 1, 0}, {box->Position().x + length / 2 + 0.2f, 1, 0});
    EXPECT_TRUE(history->HasUndoHistory()) << "a later drag starts afresh";
}

TEST_F(Gizmo, ShortcutsChooseTheToolAndEachPressCountsOnceAfterTheCameraWasOff) {
    Listen(gizmo->OnTransformTypeChanged, "tool");
    // The gizmo starts with the move tool, so W comes last and each tap is a real change.
    Tap("r");
    Tap("e");
    Tap("w");
    EXPECT_THAT(Heard(), ElementsAre("tool Scale", "tool Rotate", "tool Move"));

    // If every enabling left another key listener, the first and these three would make four, and
    // four toggles would bring back the old space and fail the last check.
    for (int i = 0; i < 3; ++i) {
        gizmo->SetEnabled(false);
        RunFrames();
        gizmo->SetEnabled(true);
        RunFrames();
    }
    EXPECT_EQ(Pivots(), 1);
    const TransformSpace before = gizmo->Space;
    Tap("x");
    EXPECT_NE(gizmo->Space, before) << "toggled once, not once for every time it was enabled";
}

} // namespace
} // namespace game
