#pragma once

#include "game/tuning/paint/vehicle_painter.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

/// Shows the variants of a car's body that its build has chosen, and paints the body.
/// An index that a family does not have, such as -1, shows none of it.
class BodyPartsTuner {
public:
    /// Applies the arches, roof, grill, moldings and windows, and the paint.
    BodyPartsTuner(std::shared_ptr<CarTuningData> data, CarSettings& vehicle, std::shared_ptr<IVehiclePainter> painter);

    // Show a variant, leaving the build alone
    void SetupWheelArch(int index);
    void SetupRoof(int index) { Show(vehicle->roofAll, index); }
    void SetupGrill(int index) { Show(vehicle->grills, index); }
    void SetupMoldings(int index) { Show(vehicle->moldings, index); }
    void SetupWindows(int index) { Show(vehicle->windows, index); }
    void SetupCooler(int index) { Show(vehicle->coolers, index); }
    void SetupVisor(int index) { Show(vehicle->visors, index); }
    void SetupSpecialTuning(int index) { Show(vehicle->specialTuning, index); }
    void SetupBed(bool hasBed);

    // Show what the build has
    void InitWheelArch() { SetupWheelArch(Details().arch); }
    void InitRoof() { SetupRoof(Details().roof); }
    void InitGrill() { SetupGrill(Details().grill); }
    void InitMoldings() { SetupMoldings(Details().molding); }
    void InitWindows() { SetupWindows(Details().windows); }
    void InitCooler() { SetupCooler(Details().coolerAir); }
    void InitVisor() { SetupVisor(Details().visor); }
    void InitSpecialTuning() { SetupSpecialTuning(Details().specialTuning); }
    void InitInterior();

    // Choose a variant in the build, and show it
    void ChangeWheelArch(int index) { SetupWheelArch(Details().arch = index); }
    void ChangeRoof(int index) { SetupRoof(Details().roof = index); }
    void ChangeGrill(int index) { SetupGrill(Details().grill = index); }
    void ChangeMoldings(int index) { SetupMoldings(Details().molding = index); }
    void ChangeWindows(int index) { SetupWindows(Details().windows = index); }
    void ChangeCooler(int index) { SetupCooler(Details().coolerAir = index); }
    void ChangeVisor(int index) { SetupVisor(Details().visor = index); }
    void ChangeSpecialTuning(int index) { SetupSpecialTuning(Details().specialTuning = index); }

    /// Hidden variants too. A change to a slot needs no repaint.
    void Repaint();
    void ShowHideBody();

private:
    static void Show(const CarSettings::Renderers& variants, int index);
    VisualDetails& Details() const { return data->visualDetails; }

    std::shared_ptr<CarTuningData> data;
    Ref<CarSettings> vehicle;
    std::shared_ptr<IVehiclePainter> painter;
};

} // namespace game
