#pragma once

#include "game/core/profiles/profiles.h"
#include "game/core/records/currency.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace game {

/// The player's money and gold, behind a spinner until the server has told them once. It follows the wallet of the
/// context that it is given, and asks the server again whenever that changes.
class CurrencyPanel final : public UIBaseElement, public IDataContextReceiver {
public:
    static void Layout(CurrencyPanel& panel);

    void Init(const std::shared_ptr<IDataContext>& context) override;

    Ref<Node> loadingAnimationWidget;
    Ref<UiGroup> uiGroup;
    Ref<UiText> moneyText;
    Ref<UiText> goldText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCurrencyChanged(Currency& currency);
    Task<> Refresh();
    void UpdateView();

    std::shared_ptr<Currency> data;
    Action UntrackAction;
    bool loaded = false;
};

/// The player's picture, name, club and level. `OpenUserProfileDialog` runs what it was given.
class ProfilePanel final : public Component {
public:
    static void Layout(ProfilePanel& panel);

    void Init(const MySocialProfile& profile, Action onSelect = {});
    /// The level as the wallet keeps it.
    void Init(const SocialProfile& profile, const Currency& currency, Action onSelect = {});
    void OpenUserProfileDialog() const;

    Ref<UiText> nicknameText;
    Ref<UiText> clubText;
    Ref<UiImage> defaultUserImage;
    Ref<UiText> levelText;

private:
    void Show(const BaseProfile& profile, int level, Action onSelect);

    Action onSelectProfile;
};

/// A small card of a player: picture, name and club. A press runs what it was given.
class UIProfileView final : public UIBaseWidget {
public:
    static void Layout(UIProfileView& view);

    void Init(const BaseProfile& profile, Action onSelect);
    void Select() const;

    Ref<UiText> Nickname;
    Ref<UiImage> Avatar;
    Ref<UiText> ClubName;

private:
    using UIBaseWidget::Init;

    Action OnSelectAction;
};

} // namespace game
