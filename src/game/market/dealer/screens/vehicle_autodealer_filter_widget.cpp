/*
 * Opens and closes the filter panel and swaps it with the title bar's tools and the wallet. Wire
 * has to run before either method, since both use the stored references unchecked. The clicks are
 * subscribed while the widget is enabled.
 */
#include "game/market/dealer/screens/vehicle_autodealer_filter_widget.h"

namespace game {

void VehicleAutodealerFilterWidget::Wire(Ref<Button> show, Ref<Button> back, Ref<Node> top, Ref<Node> currency) {
    // Drops the subscriptions to the previous buttons while they are still known. OnEnable may
    // already have run without any buttons, so an enabled widget subscribes again below.
    OnDisable();
    showButton = show;
    backButton = back;
    topPanel = top;
    currencyView = currency;
    if (IsActiveAndEnabled())
        OnEnable();
}

void VehicleAutodealerFilterWidget::OnEnable() {
    if (showButton)
        showButton->onClick.Subscribe(Bind(this, &VehicleAutodealerFilterWidget::ShowFilterWidget));
    if (backButton)
        backButton->onClick.Subscribe(Bind(this, &VehicleAutodealerFilterWidget::HideFilterWidget));
}

void VehicleAutodealerFilterWidget::OnDisable() {
    if (showButton)
        showButton->onClick.Unsubscribe(Bind(this, &VehicleAutodealerFilterWidget::ShowFilterWidget));
    if (backButton)
        backButton->onClick.Unsubscribe(Bind(this, &VehicleAutodealerFilterWidget::HideFilterWidget));
}

void VehicleAutodealerFilterWidget::ShowFilterWidget() {
    Show();
    topPanel->SetActive(false);
    currencyView->SetActive(false);
    // The button that opened it is gone, so the selection moves to the one that closes it.
    backButton->Select();
}

void VehicleAutodealerFilterWidget::HideFilterWidget() {
    // Read before Hide changes the answer. Hiding an already hidden panel must not move the
    // selection.
    const bool wasShown = IsShowed();
    Hide();
    topPanel->SetActive(true);
    currencyView->SetActive(true);
    if (wasShown)
        showButton->Select();
}

} // namespace game
