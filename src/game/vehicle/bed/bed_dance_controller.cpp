/*
 * Passes button presses to the layers of a car's bed and shakes the car as they move.
 * FindBedLayers gathers the frames, the spinner and the car settings that the other methods use,
 * so it has to come first. A demonstration uses the same press and release methods, driven from
 * FixedUpdate by a single stored move.
 */
#include "game/vehicle/bed/bed_dance_controller.h"

#include "engine/base/random.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

using enum BedControls;

// Seconds into a demonstration
constexpr float raiseAt = 0.5f;
constexpr float lowerAt = 3.5f;

} // namespace

void BedDanceController::PushedButton(BedControls button, BedMoves move) {
    if (const Ref<BedFrame> frame = FrameSelector(button)) {
        frame->MakeMove(move);
        AddCarShake(button);
    }
}

void BedDanceController::PushButtonUp(BedControls button, BedMoves move) {
    // A release softens a layer, whatever the move. The spinner turns here, on release, and not on
    // the press.
    if (const Ref<BedFrame> frame = FrameSelector(button))
        frame->Softening();
    else if (button == SPIN && spiner && move == BedMoves::MOVE_RIGHT)
        spiner->SpinRight();
    else if (button == SPIN && spiner && move == BedMoves::MOVE_LEFT)
        spiner->SpinLeft();
}

void BedDanceController::DemonstrationMode() {
    CallAfter(raiseAt, Bind(this, &BedDanceController::StartDemonstration));
    CallAfter(lowerAt, Bind(this, &BedDanceController::StopDemonstration));
}

void BedDanceController::StopDemonstration() {
    // This does not end the movement: FixedUpdate goes on and now drives the layers down. If none
    // had begun, nothing happens.
    if (demonstration != BedMoves::NONE)
        demonstration = BedMoves::MOVE_DOWN;
}

void BedDanceController::FindBedLayers() {
    carSettings = GetNode().GetComponent<CarSettings>();
    constexpr std::array<std::string_view, 4> layerNames{"BED_LAYER-1", "BED_LAYER-2", "BED_LAYER-3", "BED_LAYER-4"};
    for (size_t i = 0; i < frames.size(); ++i) {
        // A layer that is not found leaves its slot as it was.
        if (const Ref<Node> layer = GetNode().FindDescendant(layerNames[i])) {
            frames[i] = layer->GetComponent<BedFrame>();
            frames[i]->car = carSettings;
        }
    }
    if (const Ref<Node> top = GetNode().FindDescendant("spiner"))
        spiner = top->GetComponent<BedSpinner>();
}

void BedDanceController::Start() {
    if (spiner)
        spiner->SetIsRemote(carSettings->isRemotePlayer);
}

void BedDanceController::FixedUpdate() {
    if (demonstration == BedMoves::NONE)
        return;
    for (const BedControls layer : {LAYER_1, LAYER_2, LAYER_3})
        PushedButton(layer, demonstration);
    // On the way up the fourth layer is released while the other three are pushed; on the way down
    // all four are pushed.
    if (demonstration == BedMoves::MOVE_UP)
        PushButtonUp(LAYER_4, demonstration);
    else
        PushedButton(LAYER_4, demonstration);
}

Ref<BedFrame> BedDanceController::FrameSelector(BedControls button) {
    if (button < LAYER_1 || button > LAYER_4)
        return {};
    // Layers count from 1 and slots from 0, so LAYER_1 is slot 0.
    const Ref<BedFrame> frame = frames[static_cast<int>(button) - 1];
    // A lookup of the first layer also raises an event, at each press, release and demonstration
    // step.
    if (button == LAYER_1 && frame)
        (frame->canSpin ? OnCanSpin : OnCannotSpin).Raise();
    return frame;
}

void BedDanceController::AddCarShake(BedControls button) {
    if (button == LAYER_4)
        return;
    // The first layer pushes a fixed way, the second and third by a random amount to either side.
    const Vec3 shake = button == LAYER_1 ? axis::left : axis::forward * Random::Shared().Range(-1.0f, 1.0f);
    carSettings->carRigidbody->AddTorque((torqueSide + shake) * torquePower, forceMode);
}

} // namespace game
