/*
 * Fills the list of the player's cars and brings out the one that is chosen. SpawnMyCars asks the
 * vehicle service for the list and creates a numbered row for each car, with a stored picture if
 * there is one. Missing pictures are fetched separately and reach their rows through SetCarImage.
 * A click runs the action given to the row, which selects the car and closes the dialog.
 */
#include "game/garage/screens/my_cars_dialog.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/vehicles/icons_service.h"
#include "game/core/registry/registries.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/kit/kit.h"
#include "game/vehicle/car/icons_camera.h"

namespace game {
namespace {

/// Degrees either way.
constexpr int mostTilt = 10;

// Takes its arguments by value because they have to outlive the wait. If no picture comes, the row
// keeps its spinner.
Task<> FetchPicture(VIN vin, Ref<MyCarListItemView> row) {
    if (const auto picture = co_await LoadIcon(vin))
        row->SetCarImage(picture);
}

} // namespace

void MyCarListItemView::Layout(MyCarListItemView& row) {
    using namespace kit;
    // The badge is bound twice: as a node, which gets tilted, and as the text that takes the
    // number.
    Build(row, Clickable(Column({
                                    Stack({
                                              Spinner().At(Anchor::Center).Into(row.loadingAnimation),
                                              Picture().Fill(space::tight).Into(row.carImage),
                                              Badge()
                                                  .At(Anchor::TopLeft, {space::tight, space::tight})
                                                  .Into(row.CarNumberBackground)
                                                  .Into(row.carNumberText),
                                          })
                                        .Height(size::card)
                                        .Background(color::card)
                                        .Into(row.photocard),
                                    Label().Literal().OneLine().Centered().Into(row.carNameText),
                                })
                             .Padding(space::normal))
                   .OnClick(&MyCarListItemView::SelectCar));
}

void MyCarListItemView::Init(int number, const std::string& vehicleName, const std::string& carId,
                             std::shared_ptr<Texture> carSprite, Action onSelect) {
    RandomizePhotoCardRotation();
    SetCarImage(std::move(carSprite));
    carNameText->SetText(Formatters::FormatVehicleName(carId, vehicleName));
    carNumberText->SetText(std::to_string(number));
    onSelectAction = std::move(onSelect);
}

// Spinner and picture are never shown together. Init calls this with null for a car without a
// stored picture, and FetchPicture calls it again later.
void MyCarListItemView::SetCarImage(std::shared_ptr<Texture> carSprite) const {
    loadingAnimation->SetActive(!carSprite);
    carImage->GetNode().SetActive(carSprite != nullptr);
    if (carSprite)
        carImage->sprite = Sprite::Of(std::move(carSprite));
}

void MyCarListItemView::SelectCar() const {
    if (onSelectAction)
        onSelectAction();
}

void MyCarListItemView::RandomizePhotoCardRotation() const {
    for (const Ref<Node>& tilted : {photocard, CarNumberBackground}) {
        // The badge lies inside the photo card, so the angles add up: a card at 4 degrees with a
        // badge at -3 shows the badge at 1.
        if (tilted)
            tilted->SetLocalEulerAngles({0, 0, static_cast<float>(Random::Shared().Range(-mostTilt, mostTilt + 1))});
    }
}

Task<> MyCarsDialog::SpawnMyCars() {
    const UserVehicleListDTO list = co_await Services::Get<VehicleService>()->GetMyVehicleList();
    const auto cars = list.Vehicles();
    if (cars.empty())
        co_return LogInfo("YOU DONT HAVE CARS IN GARAGE");
    for (size_t i = 0; i < cars.size(); ++i) {
        MyCarListItemView& row = carListItemTemplate.Create(*content);
        const std::shared_ptr<SimpleMetaVehicleData>& car = cars[i];
        const auto picture = GetDefaultCarSprite(car->vin);
        row.Init(static_cast<int>(i) + 1, car->name, car->carID, picture, Bind(this, [this, car] { SelectCar(car); }));
        // Not awaited, so a slow download holds up neither the other rows nor the focus.
        if (!picture)
            FetchPicture(car->vin, row);
        if (i == 0)
            firstSelected = row.GetNode();
    }
    // The list is not empty here, so the loop has set firstSelected.
    firstSelected->GetComponentInChildren<Button>()->Select();
}

void MyCarsDialog::SelectCar(std::shared_ptr<SimpleMetaVehicleData> car) {
    ctx->SelectGarageVehicle(*car);
    Close();
}

// The garage photographs each car as it brings it out; one that has never stood there may have an icon to download.
std::shared_ptr<Texture> MyCarsDialog::GetDefaultCarSprite(const VIN& vin) {
    return IconsCamera::LoadMyCarIcon(vin.ToString());
}

} // namespace game
