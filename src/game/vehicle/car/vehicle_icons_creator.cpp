/*
 * Hangs a new camera on the car for each picture and lets it do the photographing and saving. The
 * methods differ in the id that names the picture and in which IconsCamera method they call. The
 * delayed variant waits first and then goes the same way through a temporary creator.
 */
#include "game/vehicle/car/vehicle_icons_creator.h"

#include "engine/assets/templates.h"
#include "engine/async/waits.h"
#include "game/vehicle/car/icons_camera.h"

namespace game {
namespace {

constexpr Vec3 photoCamLocalPosition{-2.9f, 1.6f, 4.7f};
constexpr Vec3 photoCamLocalRotation{9, 143, 358};

// Takes its arguments by value because the coroutine outlives the call: the creator and the
// caller's VIN may be gone when the wait ends.
Task<> PhotographLater(Ref<Node> vehicle, VIN vin, float delay) {
    co_await DelayUnscaled(delay);
    if (vehicle)
        VehicleIconsCreator(vehicle).CreateGarageCarIcon(vin.ToString());
}

} // namespace

// The id is the node's name up to " (", so "Coupe (Clone)" gives "Coupe"; a name without it is
// used whole.
void VehicleIconsCreator::CreateCarShopIcon() const {
    InstantiateIconsCamera().MakeIcon(GetCarTemplateNameID());
}

void VehicleIconsCreator::CreateResourceIcon() const {
    InstantiateIconsCamera().MakeResourceIcon(GetCarTemplateNameID());
}

void VehicleIconsCreator::CreateGarageCarIcon(const std::string& garageID) const {
    // Checked before a camera is made, so none is left hanging on the car.
    if (!garageID.empty())
        InstantiateIconsCamera().MakeIcon(garageID);
}

std::shared_ptr<Texture> VehicleIconsCreator::CreateIconForSocialProfilePreview(const std::string& garageID) const {
    return InstantiateIconsCamera().MakeIconPreviewSocial(garageID);
}

Task<> VehicleIconsCreator::CreateGarageVehicleIcon(const VIN& vin, float delay) const {
    return PhotographLater(vehicle, vin, delay);
}

IconsCamera& VehicleIconsCreator::InstantiateIconsCamera() const {
    auto& camera = Instantiate<IconsCamera>(IconsCamera::address, vehicle);
    camera.GetNode().SetLocalPosition(photoCamLocalPosition);
    camera.GetNode().SetLocalEulerAngles(photoCamLocalRotation);
    return camera;
}

} // namespace game
