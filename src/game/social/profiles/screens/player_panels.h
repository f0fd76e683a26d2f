#pragma once

#include "game/api/wallet/currency.h"
#include "game/core/profiles/profiles.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// The player's money and gold. It asks the server whenever it is shown, and follows the wallet from then on.
class CurrencyPanel final : public Component {
public:
    static void Layout(CurrencyPanel& panel);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();

    Ref<UiText> money;
    Ref<UiText> gold;
    std::shared_ptr<Currency> currency;
};

/// The player's picture, name, club and level.
class ProfilePanel final : public Component {
public:
    static void Layout(ProfilePanel& panel);

    void Init(const MySocialProfile& profile);

private:
    Ref<UiImage> avatar;
    Ref<UiText> nickname;
    Ref<UiText> standing;
};

} // namespace game
