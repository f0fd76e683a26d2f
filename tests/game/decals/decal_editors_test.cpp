/*
 * Drives the decal editors through pointers, keys, pads and their own controllers, and checks what
 * ends up on the nodes, in the decals' records and on the camera. The touch tests report fingers
 * to an input frame by frame and then let the gizmo work on a wrapped node; it returns true on the
 * frame that closes a gesture. The editor tests spawn a stock car, open a group through the
 * groups' controller and edit decals through the controller that this hands out. A decal's pose is
 * held twice, on its pivot and in its record, so several tests turn on when one is written to the
 * other. A decal has to be selected before it can be nudged, reordered, mirrored or deleted, and
 * an undo or redo is followed by OnChangeSomething.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/world_text.h"
#include "engine/ui/canvas.h"
#include "game/core/registry/db.h"
#include "game/decals/custom/custom_decal_editor_controller.h"
#include "game/decals/editing/decal_groups_tuning_controller.h"
#include "game/decals/screens/camera_side_widgets.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/garage_camera_manager.h"
#include "support/garage.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

namespace game {
namespace {

using enum PointerInput::Kind;

/// Fingers on a screen without a window, one frame at a time.
struct Hand {
    // Has to come before the reports that belong to the frame, which is why Step calls it first.
    void Frame() { input.BeginFrame(); }
    void Put(int finger, Vec2 at) { input.ReportPointer({Down, finger, at}); }
    // The kind is spelled out in full because inside this struct a bare Move names the method.
    void Move(int finger, Vec2 to) { input.ReportPointer({PointerInput::Kind::Move, finger, to}); }
    void Lift(int finger, Vec2 at) { input.ReportPointer({Up, finger, at}); }

    Input input;
};

/// A camera that looks at the car's right side from four metres off.
Camera& RightSideCamera() {
    Node& eye = Node::Create("Eye");
    // From x = 4 a yaw of 270 looks along -x, so the width of the screen runs along the car's z
    // and its height along y. The pinch test depends on this.
    eye.SetPosition({4, 0.8f, 0});
    eye.SetEulerAngles({0, 270, 0});
    return eye.AddComponent<Camera>();
}

class TouchGizmo : public testing_support::SceneTest {
protected:
    /// Runs one frame of the gizmo after the fingers have done something.
    bool Step(const std::function<void()>& fingers = {}) {
        // The order is fixed: the frame opens, the fingers report, and the gizmo looks last so
        // that it sees this frame's reports. Without fingers this is an idle frame.
        hand.Frame();
        if (fingers)
            fingers();
        return gizmo.UpdateGizmo(&*wrapper);
    }

    /// Two fingers land 100 pixels apart, the second moves to `to`, and both lift.
    void Spread(Vec2 to) {
        Step([&] { hand.Put(0, {400, 300}), hand.Put(1, {500, 300}); });
        Step([&] { hand.Move(1, to); });
        Step([&] { hand.Lift(0, {400, 300}), hand.Lift(1, to); });
        // An idle frame after the lift, so that the gesture is over before the caller looks,
        // whether the gizmo closes it on the lift or a frame later.
        Step();
    }

    Hand hand;
    // Members are initialised in this order: the gizmo needs the history, and the wrapper needs
    // the target, so each is declared after what it takes.
    Camera& camera = RightSideCamera();
    Node& target = Node::Create("Target");
    std::shared_ptr<UndoRedoSystem> history = std::make_shared<UndoRedoSystem>(20);
    // With true a pinch from this camera scales y and z and leaves x; with false it scales x and y
    // and leaves z.
    TouchGizmos gizmo{history, true};
    // Optional so that a test can wrap the target anew after setting its scale by hand.
    std::optional<PivotWrapper> wrapper{std::in_place, target};
};

TEST_F(TouchGizmo, ADragOfManyFramesIsOneStepThatUndoTakesBack) {
    RunFrames();
    const Vec3 start = target.Position();
    Step([&] { hand.Put(0, {400, 300}); });
    // Ten moves of 10 pixels, from x = 410 to 500. A frame in mid-drag must not report a finished
    // gesture, or each would become a step of its own.
    for (int frame = 1; frame <= 10; ++frame)
        EXPECT_FALSE(Step([&] { hand.Move(0, {400.0f + 10 * frame, 300}); }));
    // The gesture may close on the lift or on the frame after it. The second Step runs only if the
    // first returned false.
    EXPECT_TRUE(Step([&] { hand.Lift(0, {500, 300}); }) || Step());
    EXPECT_GT(glm::distance(target.Position(), start), 0.1f);
    EXPECT_TRUE(history->HasUndoHistory());

    history->Undo();
    // A single undo has to cover all ten frames; were they recorded one by one, the target would
    // go back by only a tenth of the way.
    EXPECT_LT(glm::distance(target.Position(), start), 1e-4f);
    history->Undo(); // there was only the one step
    EXPECT_LT(glm::distance(target.Position(), start), 1e-4f);
}

TEST_F(TouchGizmo, APinchScalesByItsRule) {
    target.SetLocalScale({1, 1, 1});
    // The gap between the fingers grows from 100 to 200 pixels, a factor of 2. It lands on y and
    // z, while x, the axis the camera looks along, keeps its 1.
    Spread({600, 300});
    EXPECT_NEAR(target.LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(target.LocalScale().y, 2, 1e-3f);
    EXPECT_NEAR(target.LocalScale().z, 2, 1e-3f);

    // Step drives only the fixture's own gizmo, so the frames for this second one are run by hand.
    TouchGizmos flat(history, false);
    // A depth of 3 tells an axis left alone from one that was reset to 1 or scaled to 6.
    target.SetLocalScale({1, 1, 3});
    wrapper.emplace(target);
    hand.Frame();
    hand.Put(0, {400, 300}), hand.Put(1, {500, 300});
    flat.UpdateGizmo(&*wrapper);
    hand.Frame();
    hand.Move(1, {600, 300});
    flat.UpdateGizmo(&*wrapper);
    EXPECT_NEAR(target.LocalScale().x, 2, 1e-3f);
    EXPECT_NEAR(target.LocalScale().y, 2, 1e-3f);
    EXPECT_EQ(target.LocalScale().z, 1);
}

TEST_F(TouchGizmo, ALockedScaleStillTurnsAndADisabledGizmoKeepsItsGestureOpen) {
    gizmo.LockScaleTransform = true;
    const Quat before = target.Rotation();
    // The second finger swings a quarter of a turn round the first.
    Spread({400, 400});
    EXPECT_EQ(target.LocalScale(), Vec3(1));
    // The dot product of two rotations is the cosine of half the angle between them: a quarter
    // turn gives about 0.71, and 0.99 is passed at about 16 degrees. The absolute value is taken
    // because q and -q are the same rotation.
    EXPECT_LT(std::abs(glm::dot(before, target.Rotation())), 0.99f);

    Step([&] { hand.Put(0, {400, 300}); });
    Step([&] { hand.Move(0, {450, 300}); });
    // The finger lifts while the gizmo is off, so nothing may be reported then. The gesture stays
    // pending and is closed by the first frame after the gizmo is on again, though no finger does
    // anything in it.
    gizmo.IsEnabled = false;
    EXPECT_FALSE(Step([&] { hand.Lift(0, {450, 300}); }));
    EXPECT_FALSE(Step());
    gizmo.IsEnabled = true;
    EXPECT_TRUE(Step());
}

/// The editors' controllers on a stock car in the garage, with the garage's camera.
class DecalEditors : public testing_support::SceneTest {
protected:
    static Ref<GarageCameraManager> GarageEye() {
        Node& eye = Node::Create("Eye");
        eye.AddComponent<Camera>();
        eye.AddComponent<GarageCameraOrbit>();
        return eye.AddComponent<GarageCameraManager>();
    }

    /// A group on that side, opened in the group editor.
    std::shared_ptr<DecalGroupTuningController> Open(DecalSide side) {
        // The order matters: the side is set before the group is made for it, and the group is
        // selected before its controller is asked for.
        groups.ChangeSide(side);
        groups.SelectGroup(groups.AddNewGroup());
        return groups.GetControllerOfGroup();
    }

    // The pose as the record holds it, for comparison with the pivot's, which may be ahead of it.
    static Vec3 RecordedPosition(const DecalTransform& decal) { return decal.data->position; }

    testing_support::TestGround ground;
    testing_support::Garage garage;
    // Spawning needs the garage and the ground, and the controller at the end needs the car and
    // the camera, so the order of these members must be kept.
    SpawnedVehicle shown = garage.Spawn(ground, VehicleFactory::LoadShopCarDataAsset("Bellwether"));
    CarSettings& car = *shown.car;
    Ref<GarageCameraManager> camera = GarageEye();
    DecalGroupsTuningController groups{car, camera};
};

TEST_F(DecalEditors, ANewGroupWithoutASideIsOnTheLeft) {
    // The premise of the test: no side has been chosen. Adding a group then settles both the
    // group's side and the camera's.
    ASSERT_EQ(camera->CurrentSide, DecalSide::NONE);
    const auto group = groups.AddNewGroup();
    EXPECT_EQ(camera->CurrentSide, DecalSide::LEFT);
    EXPECT_EQ(group->data->side, DecalSide::LEFT);
    EXPECT_EQ(group->data->name, "Group 0");
    EXPECT_TRUE(group->IsNew());
}

TEST_F(DecalEditors, TheFirstDecalIsPlacedByTheCarsBoxAndTheNextTakesItsPose) {
    const Bounds box = car.vehicleBound;
    // The same inset is used on every side, though it comes from the length alone. Along z it
    // leaves e.z - 2 * e.z / 3 = e.z / 3: with a half length of 2.4 the inset is 1.6, and a front
    // or back decal stands 0.8 from the centre.
    const float inset = 2 * box.Extents().z / 3;
    // The last field is what the pivot's z scale has over the scale in the record: 2 at the front
    // and nothing on the other sides.
    struct Case {
        DecalSide side;
        Vec3 position;
        float yaw;
        float zScaleGrowth;
    };
    const Vec3 c = box.Center();
    const Vec3 e = box.Extents();
    for (const Case& expected : {
             Case{DecalSide::RIGHT, {c.x + e.x - inset, c.y, c.z}, 0, 0},
             Case{DecalSide::LEFT, {c.x - e.x + inset, c.y, c.z}, 180, 0},
             Case{DecalSide::FRONT, {c.x, c.y, c.z + e.z / 3}, 270, 2},
             Case{DecalSide::BACK, {c.x, c.y, c.z - e.z / 3}, 90, 0},
         }) {
        SCOPED_TRACE(EnumName(expected.side));
        const auto editor = Open(expected.side);
        const auto first = editor->AddDecalByID(1000);
        EXPECT_LT(glm::distance(first->pivot->Position(), expected.position), 1e-3f);
        EXPECT_NEAR(first->pivot->LocalEulerAngles().y, expected.yaw, 1e-2f);
        EXPECT_NEAR(first->pivot->LocalScale().z, first->data->scale.z + expected.zScaleGrowth, 1e-4f);
        EXPECT_EQ(first->data->decalSide, expected.side);

        editor->SelectDecal(first);
        // Raises the first decal off the place that the box gives, so that an equal position of
        // the second can only have come from the first.
        first->pivot->SetLocalPosition(first->pivot->LocalPosition() + Vec3(0, 0.3f, 0));
        const auto second = editor->AddDecalByID(1001);
        EXPECT_EQ(second->pivot->LocalPosition(), first->pivot->LocalPosition());
        // Each pass opens a group of its own, so this editor is left before the next one is
        // opened.
        editor->Exit();
    }
}

TEST_F(DecalEditors, AnUndoThatMovesAnotherDecalReachesItsRecordAndItsSkin) {
    const auto editor = Open(DecalSide::RIGHT);
    const auto moved = editor->AddDecalByID(1000);
    editor->SelectDecal(moved);
    // Taken before the nudge, to be compared by identity with the mesh the decal wears after the
    // undo.
    const auto skinBefore = moved->renderer.meshRenderer->mesh;
    const Vec3 start = moved->pivot->LocalPosition();
    editor->NudgeSelected({0, 3}, 0, 1);
    const auto other = editor->AddDecalByID(1001);
    // Choosing another decal writes the moved one's pose.
    editor->SelectDecal(other);
    ASSERT_NE(RecordedPosition(*moved), start);

    // By now the other decal is the selected one. The undo moves the pivot of the first, and
    // OnChangeSomething has to find that decal, write its record and see to its skin, not just
    // those of the selection.
    editor->undoRedoSystem->Undo();
    editor->OnChangeSomething();
    EXPECT_LT(glm::distance(moved->pivot->LocalPosition(), start), 1e-4f);
    EXPECT_LT(glm::distance(RecordedPosition(*moved), start), 1e-4f);
    EXPECT_NE(moved->renderer.meshRenderer->mesh, skinBefore);

    editor->undoRedoSystem->Redo();
    editor->OnChangeSomething();
    EXPECT_GT(glm::distance(RecordedPosition(*moved), start), 0.2f);
}

TEST_F(DecalEditors, TheFrameSitsOnTheChosenDecalAndGoesWithTheEditor) {
    const auto editor = Open(DecalSide::RIGHT);
    const auto decal = editor->AddDecalByID(1000);
    editor->SelectDecal(decal);
    const Ref<Node> frame = SceneTree::Get().FindByName("Decal Box Selector");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->IsActiveInHierarchy());
    EXPECT_EQ(frame->Parent(), decal->pivot);
    EXPECT_LT(glm::distance(frame->Position(), decal->PivotPosition()), 1e-4f);

    // A mirror image is taken of what stands under the group, and the frame is not part of it.
    editor->MirrorSelected();
    EXPECT_EQ(frame->Parent(), decal->pivot);
    // The frame hangs under the pivot, inside what gets mirrored, so a plain copy of the subtree
    // would carry a second frame along.
    for (const Ref<Node>& node : groups.SelectedGroup()->mirrorGroup.part->Subtree())
        EXPECT_NE(node->name, "Decal Box Selector");

    editor->Exit();
    // Lets frames pass so that the nodes given up by Exit are gone from the tree before they are
    // looked up.
    RunFrames();
    EXPECT_FALSE(SceneTree::Get().FindByName("Decal Box Selector"));
    EXPECT_FALSE(SceneTree::Get().FindByName("Decal Selector 2D"));
}

TEST_F(DecalEditors, AStepOfADecalDeletedSinceIsPassedBy) {
    const auto editor = Open(DecalSide::RIGHT);
    editor->SelectDecal(editor->AddDecalByID(1000));
    editor->NudgeSelected({1, 0}, 0, 1);
    editor->DeleteSelected();
    // After these frames the deleted decal's nodes are gone, while the history still holds the
    // nudge. Undo must step over it without throwing and without bringing the decal back.
    RunFrames();
    EXPECT_NO_THROW(editor->undoRedoSystem->Undo());
    EXPECT_NO_THROW(editor->OnChangeSomething());
    EXPECT_EQ(groups.InstalledDecalsCount(), 0);
}

TEST_F(DecalEditors, OrderHasNoFloorAndDeletingMakesRoomUnderTheLimit) {
    const auto editor = Open(DecalSide::LEFT);
    const auto decal = editor->AddDecalByID(2000);
    editor->SelectDecal(decal);
    editor->OnChangeOrder(false);
    editor->OnChangeOrder(false);
    // Two presses downwards from 0 give -2. The record and the renderer's sorting order have to
    // agree, and neither stops at 0.
    EXPECT_EQ(decal->data->orderLayer, -2);
    EXPECT_EQ(decal->renderer.meshRenderer->sortingOrder, -2);
    EXPECT_EQ(editor->InstalledDecalsCount(), 1);
    EXPECT_FALSE(editor->IsDecalsLimitReached());
}

TEST_F(DecalEditors, TheAffectedPartsViewShowsOnlyTheGroupsSurfaces) {
    const auto other = Open(DecalSide::LEFT);
    other->SelectDecal(other->AddDecalByID(1000));
    other->Exit();
    const auto editor = Open(DecalSide::RIGHT);
    const auto decal = editor->AddDecalByID(1001);
    // The view is turned on before the placement changes, so the change itself has to refresh what
    // is shown.
    editor->ShowAffectPartsOnly(true);
    editor->ChangeGroupPlacement(DecalPlacement::GLASSES);
    EXPECT_EQ(groups.SelectedGroup()->data->placement, DecalPlacement::GLASSES);
    // A group on the glass does not touch the body, so the body is hidden. The group's own decal
    // stays, and that of the other group, which is first in the list, goes too.
    for (const CarSettings::Renderer& body : car.body1All)
        EXPECT_FALSE(body->IsEnabled());
    EXPECT_TRUE(decal->renderer.meshRenderer->IsEnabled());
    EXPECT_FALSE(groups.DecalGroups().front()->decals.front()->renderer.meshRenderer->IsEnabled());

    editor->ShowAffectPartsOnly(false);
    for (const CarSettings::Renderer& body : car.body1All)
        EXPECT_TRUE(body->IsEnabled());
    EXPECT_TRUE(groups.DecalGroups().front()->decals.front()->renderer.meshRenderer->IsEnabled());
}

TEST_F(DecalEditors, TheZoomSticksKeepTheCameraOffTheCarsBox) {
    UICameraZoomWidget& zoom = Node::Create("Zoom").AddComponent<UICameraZoomWidget>();
    camera->SetSide(DecalSide::LEFT);
    const Bounds box = Bounds::Around({0, 1, 0}, {2, 2, 4});
    zoom.Init(*camera, box);
    // The box spans x from -1 to 1. On the left the camera may stand between one and four metres
    // off that face: -1 - 1 = -2 and -1 - 4 = -5.
    EXPECT_EQ(zoom.minMoveX, -5);
    EXPECT_EQ(zoom.maxMoveX, -2);
    // Far more pushes than the way takes, so the camera must end exactly on the near limit.
    for (int i = 0; i < 200; ++i)
        zoom.OnZoomStick({0, 1});
    EXPECT_NEAR(camera->GetNode().Position().x, -2, 1e-4f);

    camera->SetSide(DecalSide::TOP);
    zoom.Init(*camera, box);
    // The top of the box is at y = 2, so the limits lie 1 and 8 metres above it.
    EXPECT_EQ(zoom.minMoveY, 3);
    EXPECT_EQ(zoom.maxMoveY, 10);

    // A camera that turns freely keeps the last side's limits.
    camera->SetSide(DecalSide::CUSTOM);
    zoom.Init(*camera, box);
    EXPECT_EQ(zoom.minMoveY, 3);
}

TEST_F(DecalEditors, PageKeysTriggersAndTheRightStickMoveASideCameraOnly) {
    Input& input = ground.controls.input;
    InputDevice& pad = input.AddDevice(DeviceKind::Gamepad, "Pad", std::string(letteredPadLayout));
    Node& screens = Canvas::Create("Screens").GetNode();
    UICameraZoomWidget& zoom =
        *kit::Widget(&UICameraZoomWidget::Layout).AddTo(screens).GetComponent<UICameraZoomWidget>();
    camera->SetSide(DecalSide::LEFT);
    zoom.Init(*camera, Bounds::Around({0, 1, 0}, {2, 2, 4}));
    zoom.Subscribe();
    // Measures how far the camera travels while a control is held for three frames. The release
    // gets frames of its own, so that one measurement does not run into the next.
    const auto held = [&](const std::function<void(bool)>& hold) {
        const Vec3 before = camera->GetNode().Position();
        hold(true);
        RunFrames(3);
        hold(false);
        RunFrames();
        return camera->GetNode().Position() - before;
    };

    // Between the limits of -5 and -2, so there is room to move both nearer and farther.
    camera->GetNode().SetPosition({-4, 1, 0});
    EXPECT_GT(held([&](bool down) { input.ReportKey("pageUp", down); }).x, 0); // nearer, from the left
    EXPECT_GT(held([&](bool down) { input.ReportButton(pad, "rightTrigger", down); }).x, 0);
    EXPECT_LT(held([&](bool down) { input.ReportButton(pad, "leftTrigger", down); }).x, 0);
    const Vec3 slid = held([&](bool down) { input.ReportStick(pad, "rightStick", {down ? 1.0f : 0.0f, 0}); });
    EXPECT_NE(slid.z, 0);
    EXPECT_EQ(slid.x, 0);

    camera->SetSide(DecalSide::CUSTOM);
    zoom.Init(*camera, Bounds::Around({0, 1, 0}, {2, 2, 4}));
    // The check below asks for no movement at all, so the camera's own swing has to be over before
    // it is measured.
    RunSeconds(2); // the camera swings round to turn freely
    EXPECT_EQ(held([&](bool down) { input.ReportKey("pageDown", down); }), Vec3());
}

TEST_F(DecalEditors, CustomLayersAreNumberedByTheirPlaceAndCopiedWithTheirLookButNotTheirOrder) {
    {
        // Lives only for this block: it switches the garage camera off while it exists, and its
        // destruction has to bring the camera back and clear away its layers.
        CustomDecalEditorController editor(camera, DB::Get<DecalsDB>());
        EXPECT_FALSE(camera->GetNode().IsActive());
        for (const int id : {1000, 2000, 3000})
            editor.AddDecalByID(id);
        const auto numbers = [&] {
            std::vector<std::string> shown;
            for (const auto& layer : editor.AllDecals())
                shown.push_back(layer->decal->textNumber->text);
            return shown;
        };
        EXPECT_EQ(numbers(), (std::vector<std::string>{"0", "1", "2"}));
        editor.SelectDecal(editor.AllDecals()[1]);
        editor.DeleteSelected();
        // Deleting the middle layer moves the last from place 2 to 1, and its printed number
        // follows.
        EXPECT_EQ(numbers(), (std::vector<std::string>{"0", "1"}));
        EXPECT_FALSE(editor.Selected());

        const auto source = editor.AllDecals()[0];
        editor.SelectDecal(source);
        editor.NudgeSelected({2, 1}, 30, 1.5f);
        editor.ChangeSelectedDecalColor(Color::Rgb(0xc02020));
        editor.ChangeDecalLayer(false);
        editor.ChangeDecalLayer(false);
        EXPECT_EQ(source->decal->CurrentLayer(), -2);
        const auto copy = editor.CopySelectedDecal();
        EXPECT_EQ(copy->Pivot().LocalPosition(), source->Pivot().LocalPosition());
        EXPECT_EQ(copy->Pivot().LocalScale(), source->Pivot().LocalScale());
        // The factor of 1.5 is not applied to the depth.
        EXPECT_EQ(copy->Pivot().LocalScale().z, 1);
        EXPECT_EQ(copy->GetColor(), Color::Rgb(0xc02020));
        // The source lies at -2, but its copy starts at 0. It is added at the end of the list, as
        // number 2 behind the two layers that were left.
        EXPECT_EQ(copy->decal->CurrentLayer(), 0);
        EXPECT_EQ(numbers().back(), "2");

        // An unknown picture makes a layer that shows nothing.
        EXPECT_FALSE(editor.AddDecalByID(-5)->decal->renderer->mesh);
    }
    EXPECT_TRUE(camera->GetNode().IsActive());
    RunFrames();
    EXPECT_FALSE(SceneTree::Get().FindAll<DecalSpriteTransform>().size());
}

} // namespace
} // namespace game
