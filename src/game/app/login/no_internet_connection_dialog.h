#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Covers the game while its server cannot be reached, and closes by itself once that is back.
class NoInternetConnectionDialog final : public BasePopUpDialog {
public:
    static constexpr char NO_INTERNET_CONNECTION[] = "No Connection.\n\rPlease Wait, Trying to Reconnect...";

    void OnOpen(std::string message = NO_INTERNET_CONNECTION);
    bool HeedsBack() const override { return false; }

    Ref<UiText> messageText;
    Ref<Node> layoutConnected;
    Ref<Node> layoutNoConnection;

private:
    Task<> CheckInternetAndServerAvailability();
    Task<bool> IsServerAvailable();
    void ShowLayoutConnected(bool connected);

    Task<> checking;
};

} // namespace game
