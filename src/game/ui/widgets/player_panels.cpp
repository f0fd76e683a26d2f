/*
 * Builds and fills the panels that show who a player is and what they own. The currency panel has
 * two sources: a tracked context, whose changes make it ask the service again, and the wallet's
 * own event, which just redraws the figures. The two profile views are filled by Init and keep the
 * action for a press. Each Layout connects the parts that the other methods write to, so it must
 * run before them.
 */
#include "game/ui/widgets/player_panels.h"

#include "game/api/wallet/currency_service.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/helpers/ui_helpers.h"
#include "game/ui/kit/kit.h"

namespace game {

void CurrencyPanel::Layout(CurrencyPanel& panel) {
    using namespace kit;
    // The figures start hidden beside the spinner, and Refresh swaps the two when the first answer
    // is in.
    Build(panel, Row({
                         Spinner(size::icon).Into(panel.loadingAnimationWidget),
                         Row({Symbol(theme::moneyIcon).Ink(color::success), Label().Into(panel.moneyText),
                              Symbol(theme::goldIcon).Accent(), Label().Into(panel.goldText)})
                             .Hidden()
                             .Into(panel.uiGroup),
                     })
                     .Padding(space::loose, space::normal)
                     .Background(color::panel));
}

void CurrencyPanel::Init(const std::shared_ptr<IDataContext>& context) {
    // Ends the tracking set up by an earlier Init, or a change in the old context would still
    // cause a refresh.
    std::exchange(UntrackAction, {})();
    UntrackAction = context->Track<Currency>(Bind(this, &CurrencyPanel::OnCurrencyChanged));
}

void CurrencyPanel::OnEnable() {
    // The first answer may have come before it woke.
    loadingAnimationWidget->SetActive(!loaded);
    ShowOrHide(uiGroup, loaded);
    data = Services::Get<CurrencyService>()->data;
    // A purchase or a reward refreshes the wallet without telling the contexts.
    data->onChanged.Subscribe(Bind(this, &CurrencyPanel::UpdateView));
}

void CurrencyPanel::OnDisable() {
    data->onChanged.Unsubscribe(Bind(this, &CurrencyPanel::UpdateView));
}

void CurrencyPanel::OnDestroy() {
    UntrackAction();
}

// The record passed in is not read; the figures come from the answer that Refresh waits for.
void CurrencyPanel::OnCurrencyChanged(Currency& /*currency*/) {
    Refresh();
}

Task<> CurrencyPanel::Refresh() {
    // The lines below run only once the answer is there. If the request throws, they are skipped:
    // a first load keeps its spinner, and a later one keeps the old figures.
    data = co_await Services::Get<CurrencyService>()->Get();
    // Never set back, so later refreshes and a new OnEnable show the known figures at once instead
    // of the spinner.
    loaded = true;
    ShowGroup(uiGroup);
    loadingAnimationWidget->SetActive(false);
    UpdateView();
}

void CurrencyPanel::UpdateView() {
    moneyText->SetText(Formatters::FormatMoney(data->Money()));
    goldText->SetText(Formatters::FormatGold(data->Gold()));
}

void ProfilePanel::Layout(ProfilePanel& panel) {
    using namespace kit;
    // The press is bound to the method and not to an action, so the layout can be built before
    // Init gives one.
    Build(panel, Clickable(Row({Picture().Size(size::control).Into(panel.defaultUserImage),
                                Column({Label().Literal().Into(panel.nicknameText),
                                        Row({Caption().OneLine().Into(panel.levelText),
                                             Caption().OneLine().Literal().Accent().Into(panel.clubText)})})
                                    .Gap(space::none)})
                               .Padding(space::loose, space::normal))
                     .Background(color::panel)
                     .OnClick(&ProfilePanel::OpenUserProfileDialog));
}

void ProfilePanel::Init(const MySocialProfile& profile, Action onSelect) {
    Show(profile, profile.Level(), std::move(onSelect));
}

void ProfilePanel::Init(const SocialProfile& profile, const Currency& currency, Action onSelect) {
    Show(profile, currency.Level(), std::move(onSelect));
}

void ProfilePanel::OpenUserProfileDialog() const {
    // Init may be called without an action, and then a press does nothing.
    if (onSelectProfile)
        onSelectProfile();
}

void ProfilePanel::Show(const BaseProfile& profile, int level, Action onSelect) {
    // A profile without a picture gets the account icon, which also replaces the picture of a
    // player shown before.
    const auto picture = profile.GetSpriteAvatar();
    defaultUserImage->sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
    nicknameText->SetText(profile.nick);
    levelText->SetText(Formatters::Level(level));
    clubText->SetText(profile.club);
    // Replaced at each Init, so a press acts for the player now shown.
    onSelectProfile = std::move(onSelect);
}

void UIProfileView::Layout(UIProfileView& view) {
    using namespace kit;
    Build(view, Clickable(Row({Picture().Size(size::smallControl).Into(view.Avatar),
                               Column({Label().Literal().OneLine().Into(view.Nickname),
                                       Caption().Literal().OneLine().Into(view.ClubName)})
                                   .Gap(space::none)
                                   .Grow()})
                              .Gap(space::normal)
                              .Padding(space::normal, space::tight))
                    .OnClick(&UIProfileView::Select));
}

void UIProfileView::Init(const BaseProfile& profile, Action onSelect) {
    const auto picture = profile.GetSpriteAvatar();
    // The same fallback as in ProfilePanel, so a reused card does not keep the last player's face.
    Avatar->sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
    Nickname->SetText(profile.nick);
    ClubName->SetText(profile.club);
    OnSelectAction = std::move(onSelect);
}

void UIProfileView::Select() const {
    if (OnSelectAction)
        OnSelectAction();
}

} // namespace game
