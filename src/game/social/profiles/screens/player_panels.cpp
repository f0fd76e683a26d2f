/*
 * Draws two small panels, the wallet's balances and the player's card. The currency panel listens
 * to the shared wallet data while it is enabled and redraws on each change; the profile panel
 * shows what Init was given and does not follow later changes.
 */
#include "game/social/profiles/screens/player_panels.h"

#include "game/api/wallet/currency_service.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/kit/kit.h"

namespace game {

void CurrencyPanel::Layout(CurrencyPanel& panel) {
    using namespace kit;
    Build(panel, Row({Symbol(theme::moneyIcon).Ink(color::success), Label().Into(panel.money),
                      Symbol(theme::goldIcon).Accent(), Label().Into(panel.gold)})
                     .Padding(space::loose, space::normal)
                     .Background(color::panel));
}

void CurrencyPanel::OnEnable() {
    // Kept so that OnDisable unsubscribes from the very object that was subscribed to.
    currency = Services::Get<CurrencyService>()->data;
    // Subscribed before the request, so that its answer cannot arrive unnoticed; the values
    // already held are shown meanwhile.
    currency->onChanged.Subscribe(Bind(this, &CurrencyPanel::UpdateView));
    UpdateView();
    Services::Get<CurrencyService>()->Get();
}

void CurrencyPanel::OnDisable() {
    // Binds the same object and method as OnEnable, so the two must change together.
    currency->onChanged.Unsubscribe(Bind(this, &CurrencyPanel::UpdateView));
}

void CurrencyPanel::UpdateView() {
    money->SetText(Formatters::FormatMoney(currency->Money()));
    gold->SetText(Formatters::FormatGold(currency->Gold()));
}

void ProfilePanel::Layout(ProfilePanel& panel) {
    using namespace kit;
    Build(panel,
          Row({Picture().Size(size::control).Into(panel.avatar),
               Column({Label().Literal().Into(panel.nickname), Caption().OneLine().Literal().Into(panel.standing)})
                   .Gap(space::none)})
              .Padding(space::loose, space::normal)
              .Background(color::panel));
}

void ProfilePanel::Init(const MySocialProfile& profile) {
    const auto picture = profile.GetSpriteAvatar();
    avatar->sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
    nickname->SetText(profile.nick);
    // A player without a club gets the level alone; otherwise the club follows after a dot.
    standing->SetText(Formatters::Level(profile.Level()) + (profile.HasClub() ? "  ·  " + profile.club : ""));
}

} // namespace game
