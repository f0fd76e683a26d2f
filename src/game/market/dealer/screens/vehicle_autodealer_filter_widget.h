#pragma once

#include "engine/ui/controls/button.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace game {

/// The dealer's filters. While they are open they take the place of the title bar's tools and of the wallet.
class VehicleAutodealerFilterWidget final : public UIBaseWidget {
public:
    /// The buttons that open and close it, and what it covers.
    void Wire(Ref<Button> show, Ref<Button> back, Ref<Node> top, Ref<Node> currency);
    void ShowFilterWidget();
    void HideFilterWidget();

    Ref<Button> showButton;
    Ref<Button> backButton;
    Ref<Node> topPanel;
    Ref<Node> currencyView;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
