/*
 * Builds a car's running gear as a tree of nodes and registers the builder as the template at
 * VehicleSuspension::address. SuspensionRigDB supplies the numbers from two JSON files, and
 * RigBuilder turns them into wheels, hydraulics and models, which it enters in the
 * VehicleSuspension on the root. Each stage uses nodes from the one before: axle holders, then
 * wheels, then hydraulics, then the drive train. Models come in through AddPart, which also sorts
 * their meshes by paint kind into a SuspensionView.
 */
#include "game/vehicle/suspension/suspension_rig.h"

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/base/json/content.h"
#include "engine/render/model.h"
#include "game/core/layers.h"
#include "game/core/registry/db.h"
#include "game/vehicle/suspension/suspension_link.h"
#include "game/vehicle/suspension/vehicle_suspension.h"
#include "game/vehicle/suspension/wheels_angle.h"
#include "game/vehicle/wheels/wheel_front.h"
#include "game/vehicle/wheels/wheel_rear.h"

namespace game {
namespace {

constexpr float wheelMass = 30;         ///< kg
constexpr float brakeModelScale = 1.2f; ///< undoes the shrinking that stock rims ask for

/// Makes the models, wheels and hydraulics of one rig.
class RigBuilder {
public:
    explicit RigBuilder(Node& root)
        : root(root), hub(root.AddComponent<VehicleSuspension>()), axle(root.AddChild("Axle")) {}

    void Build() {
        hub.twistAngles = root.AddComponent<WheelsAngle>();
        hub.twistAngles->axle = axle;
        // Needed before the wheels, since AddViews hangs the rear wheels' views on these holders.
        hub.axleRearWheelHolderLeft = axle.AddChild("HolderLeft");
        hub.axleRearWheelHolderRight = axle.AddChild("HolderRight");

        // This order fixes the order of hub.wheels: the right rear wheel comes last, and
        // AddDriveTrain counts on that.
        for (const AxisPosition position : {AxisPosition::FRONT, AxisPosition::BACK}) {
            Wheel& left = AddWheel(position, WheelSide::LEFT);
            Wheel& right = AddWheel(position, WheelSide::RIGHT);
            // Only possible once both wheels of the axle exist.
            left.antiRollWheel = right;
            right.antiRollWheel = left;
        }
        // After the wheels, so that in each frame the links follow where those have just gone.
        for (const Ref<Wheel>& wheel : hub.wheels)
            AddHydraulics(*wheel);
        hub.RefreshSuspensionsList();
        // The drive train belongs to both rear wheels, so its meshes are listed in just one view,
        // that of the first rear controller.
        AddDriveTrain(hub.BackSuspension()[0]->suspensionView);
        // Comes last so that the layer reaches every node added above.
        root.SetLayerOfSubtree(layers::car);
    }

private:
    static Vec3 Mirror(WheelSide side) { return {side == WheelSide::LEFT ? -1 : 1, 1, 1}; }

    Wheel& AddWheel(AxisPosition position, WheelSide side) {
        const bool isFront = position == AxisPosition::FRONT;
        const SuspensionRigDB::Axle& settings = isFront ? rig.front : rig.rear;
        // Mirroring flips only x: the left rear wheel starts at (1, 0, -1) * (-1, 1, 1) = (-1, 0,
        // -1).
        Node& node = root.AddChild(fmt::format("Wheel-{}-{}", EnumName(position), EnumName(side)),
                                   Vec3(1, 0, isFront ? 1 : -1) * Mirror(side));

        auto& collider = node.AddComponent<WheelCollider>();
        // The rest point comes from the controller's own default, so collider and controller start
        // at the same 0.55.
        collider.suspensionSpring = {settings.spring, settings.damper,
                                     SuspensionControllerData().defaultMidSpringTarget};
        collider.mass = wheelMass;
        collider.dampingRate = rig.rollingDrag;
        // The last figure in each set is a share of the grip, so one setting scales both: a
        // forward grip of 2 gives 2 and 1.44.
        collider.forwardFriction = {0.3f, rig.forwardGrip, 0.7f, rig.forwardGrip * 0.72f};
        collider.sidewaysFriction = {0.14f, settings.sideGrip, 0.4f, settings.sideGrip * 0.8f};

        // The cast gives both branches a common type, as a front and a rear wheel do not convert
        // to each other.
        Wheel& wheel = isFront ? static_cast<Wheel&>(node.AddComponent<WheelFront>()) : node.AddComponent<WheelRear>();
        wheel.axisPosition = position;
        wheel.side = side;
        wheel.steerPercent = settings.steerPercent;
        wheel.driveWheel = settings.driveWheel;
        wheel.handBrakeWheel = settings.handBrakeWheel;
        wheel.maxBrakeTorque = settings.maxBrakeTorque;
        wheel.brakeSpeed = settings.brakeSpeed;
        wheel.antiRollBar = settings.antiRollBar;
        wheel.maxSuspensionWheelAngle = settings.maxSuspensionWheelAngle;
        wheel.dependentSuspension = settings.dependentSuspension;
        // AddViews reads the axle and the side, so both must be set by now.
        AddViews(wheel);
        hub.wheels.emplace_back(wheel);
        return wheel;
    }

    void AddViews(Wheel& wheel) {
        const bool isFront = wheel.axisPosition == AxisPosition::FRONT;
        const Ref<Node> rearHolder =
            wheel.side == WheelSide::LEFT ? hub.axleRearWheelHolderLeft : hub.axleRearWheelHolderRight;
        // A front wheel gets a holder of its own under the root, while a rear one uses the axle's
        // and so moves with the axle.
        Node& holder = isFront ? root.AddChild("Holder") : *rearHolder;
        wheel.SetWheelView(holder.AddChild("View"));
        wheel.WheelView()->SetLocalScale(Mirror(wheel.side));
        if (isFront) {
            wheel.wheelHub = holder.AddChild("Hub");
            wheel.wheelHub->SetLocalScale(Mirror(wheel.side));
        }
        // A front brake hangs on the hub node beside the view, a rear brake on the view itself.
        // Both parents are already mirrored.
        wheel.SetSuspensionBrake((isFront ? wheel.wheelHub : wheel.WheelView())->AddChild("Brake"));
    }

    void AddHydraulics(Wheel& wheel) {
        Node& node = root.AddChild("Hydraulics", wheel.GetNode().LocalPosition());
        auto& controller = node.AddComponent<BaseSuspensionController>();
        // Only the axle is set here. The side and the collider come with the controller's Init,
        // and until then its FixedUpdate does nothing.
        controller.axisPosition = wheel.axisPosition;
        hub.suspensions.emplace_back(controller);

        AddPart("Brake", *wheel.SuspensionBrake(), controller.suspensionView)
            .SetLocalScale({1, brakeModelScale, brakeModelScale});
        for (const auto& link : wheel.axisPosition == AxisPosition::FRONT ? rig.links.front : rig.links.rear) {
            // The wheel's node is not mirrored, so the body end must be flipped here. The hub end
            // sits under the view, whose scale already flips it, and a second flip would put it on
            // the wrong side.
            Node& onBody = wheel.GetNode().AddChild("Joint", link.body * Mirror(wheel.side));
            Node& onHub = wheel.WheelView()->AddChild("Joint", link.hub);
            AddPart(link.part, node, controller.suspensionView).AddComponent<SuspensionLink>(onBody, onHub);
        }
    }

    void AddDriveTrain(SuspensionView& view) {
        AddPart("Differential", axle, view);

        Node& span = axle.AddChild("Span");
        // The link stretches this node from the left holder to the right one, and the tube below
        // it stretches along.
        span.AddComponent<SuspensionLink>(hub.axleRearWheelHolderLeft, hub.axleRearWheelHolderRight);
        Node& tube = AddPart("Axle", span, view);
        // The span is one unit long before scaling, so half a unit centres the tube. The turn
        // about y then lays the model's x axis along the span.
        tube.SetLocalPosition(axis::forward / 2.0f);
        tube.SetLocalEulerAngles({0, -90, 0});

        for (const auto& link : rig.links.rearAxle) {
            // The last wheel is the right rear one, so the position needs no mirroring. Its x does
            // not matter, because the link starts on the centre line.
            Node& onBody = hub.wheels.back()->GetNode().AddChild("Joint", link.body);
            AddPart(link.part, root, view)
                .AddComponent<SuspensionLink>(onBody, axle.AddChild("Joint", link.hub))
                .startsOnCenterLine = true;
        }
    }

    static Node& AddPart(const std::string& name, Node& parent, SuspensionView& view) {
        Node& part = *InstantiateModel("Suspension/" + name, parent);
        // Inactive parts are included, so that a mesh hidden at this point still gets its paint
        // kind.
        for (const Ref<MeshRenderer>& mesh : part.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            const Ref<ModelExtras> extras = mesh->GetNode().GetComponent<ModelExtras>();
            for (const auto& [kind, slot] : suspensionPaintSlots)
                if (extras && extras->json.At("slot") == Json(EnumName(slot)))
                    view.Add(kind, mesh);
        }
        return part;
    }

    const SuspensionRigDB& rig = DB::Get<SuspensionRigDB>();
    Node& root;
    VehicleSuspension& hub;
    Node& axle;
};

// Constructing this object is what registers the builder; nothing else here refers to it.
const Template registration(VehicleSuspension::address, [](Node& root) { RigBuilder(root).Build(); });

} // namespace

void SuspensionRigDB::Axle::Describe(Fields& fields) {
    fields("spring", spring);
    fields("damper", damper);
    fields("MaxBrakeTorque", maxBrakeTorque);
    fields("BrakeSpeed", brakeSpeed);
    fields("AntiRollBar", antiRollBar);
    fields("SteerPercent", steerPercent);
    fields("DriveWheel", driveWheel);
    fields("HandBrakeWheel", handBrakeWheel);
    fields("MaxSuspensionWheelAngle", maxSuspensionWheelAngle);
    fields("DependentSuspension", dependentSuspension);
    fields("sideGrip", sideGrip);
}

void SuspensionRigDB::Link::Describe(Fields& fields) {
    fields("part", part);
    fields("body", body);
    fields("hub", hub);
}

void SuspensionRigDB::Links::Describe(Fields& fields) {
    fields("front", front);
    fields("rear", rear);
    fields("rearAxle", rearAxle);
}

SuspensionRigDB SuspensionRigDB::Load() {
    auto rig = ReadContent<SuspensionRigDB>("vehicle/running_gear.json");
    // Describe has no key for the links, because they are kept in a file of their own.
    rig.links = ReadContent<Links>("car_parts/suspension_links.json");
    return rig;
}

void SuspensionRigDB::Describe(Fields& fields) {
    fields("front", front);
    fields("rear", rear);
    fields("forwardGrip", forwardGrip);
    fields("rollingDrag", rollingDrag);
}

} // namespace game
