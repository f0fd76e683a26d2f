#include "game/market/dealer/screens/car_shop_scroll_panel.h"

#include "engine/async/waits.h"
#include "game/market/dealer/screens/autodealer_dialog.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

// The press that chose the car must be over before the buy button takes the selection, or it would press that too.
constexpr double buyButtonDelay = 0.05;

void LayoutRow(BaseScrollItemView& row) {
    using namespace kit;
    Build(row, Button("Car", Icon::DirectionsCar)
                   .Styled(Emphasis::Overlay)
                   .Into(row.titleText)
                   .OnClick(&BaseScrollItemView::Select));
}

} // namespace

void CarShopScrollPanel::Layout(CarShopScrollPanel& list) {
    using namespace kit;
    list.templateItem = &LayoutRow;
    Build(list, HorizontalList().ContentInto(list.content).Into(list.scroll));
}

void CarShopScrollPanel::AdaptDataToScrollAndSet(const std::vector<ShopCarData>& cars) {
    std::vector<std::shared_ptr<BaseScrollItemData>> items;
    for (const ShopCarData& car : cars)
        items.push_back(std::make_shared<BaseScrollItemData>(car.name));
    SetDataAndRefresh(std::move(items));
    scroll->SetNormalizedPosition({0, 0});
}

void CarShopScrollPanel::OnSubmit(int /*index*/) {
    SelectBuyButtonWithDelay();
}

Task<> CarShopScrollPanel::SelectBuyButtonWithDelay() {
    co_await Delay(buyButtonDelay);
    dialog->SelectBuyButton();
}

} // namespace game
