#pragma once

#include "game/vehicle/bed/bed_frame.h"
#include "game/vehicle/bed/bed_spinner.h"

namespace game {

enum class BedControls { NONE, LAYER_1, LAYER_2, LAYER_3, LAYER_4, SPIN = 13 };

/// Works a truck's dancing bed from the player's buttons, or by itself in a showroom.
class BedDanceController : public Component {
public:
    /// In every frame while a button is held.
    void PushedButton(BedControls button, BedMoves move);
    /// A spin begins here, on the release.
    void PushButtonUp(BedControls button, BedMoves move);

    /// Up after a moment, and down again three seconds later.
    void DemonstrationMode();
    /// Holds the stack up.
    void StartDemonstration() { demonstration = BedMoves::MOVE_UP; }
    /// Holds it down from now on.
    void StopDemonstration();
    /// Takes the car beside it, and the layers and the spinner below it by their names.
    void FindBedLayers();

    std::array<Ref<BedFrame>, 4> frames; ///< the lowest first
    Ref<BedSpinner> spiner;
    Ref<CarSettings> carSettings;
    float torquePower = 300;
    Vec3 torqueSide;
    ForceMode forceMode = ForceMode::Force;

    // One of them is raised whenever the lowest layer is worked.
    Event<> OnCanSpin;
    Event<> OnCannotSpin;

private:
    void Start() override;
    void FixedUpdate() override;

    Ref<BedFrame> FrameSelector(BedControls button);
    void AddCarShake(BedControls button);

    BedMoves demonstration = BedMoves::NONE;
};

} // namespace game
