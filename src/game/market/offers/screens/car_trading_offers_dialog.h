#pragma once

#include "game/market/offers/car_buy_offer.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

class CarTradingOffersDialog;
struct SocialProfile;

/// One offer in a list of the offers screen: who, for which car, for how much gold.
class OfferItemView final : public UIBaseElement {
public:
    static void Layout(OfferItemView& row);

    /// The other player's card follows when their profile arrives.
    void Init(bool isInbox, CarBuyOffer offer, bool isCompleted);
    void SelectOffer();
    void Select() const { checkbox->SetActive(true); }
    void Deselect() const { checkbox->SetActive(false); }

    Ref<UiImage> avatar;
    CarBuyOffer offer;
    Ref<UiText> nicknameText;
    Ref<UiText> carIDText;
    Ref<UiText> costText;
    Ref<Node> boughtBadge;
    bool IsInbox = false;
    Ref<Node> checkbox;
    Ref<CarTradingOffersDialog> dialog;
    std::shared_ptr<SocialProfile> profile;
    bool isCompleted = false;

private:
    Task<> LoadProfile();
};

/// The player's direct offers: those received, which the player may sell the car for or delete; those sent, whose
/// gold the player may take back; and cars bought, which the player takes from here. It loads them as it opens.
class CarTradingOffersDialog final : public BaseDialogWithGameContext {
public:
    void OnOpen();
    /// To the player's own profile.
    void BackButtonActions() override;

    void SelectInbox();
    void SelectSent();
    Task<> GetCar();
    Task<> SellThisCar();
    Task<> CancelOffer();
    Task<> DeleteSelectedRequest();

    void SpawnOfferView(CarBuyOffer offer, bool inbox, bool isCompleted);
    void SelectOfferInbox(Ref<OfferItemView> row);
    void SelectOfferSent(Ref<OfferItemView> row);
    void SelectOfferCompleted(Ref<OfferItemView> row);

    /// Against the garage as the server has it now, loaded with the offers.
    bool HasCar(const VIN& carID) const;

    bool MyInbox = true;
    Ref<Node> inboxCheckbox;
    Ref<Node> sentCheckbox;
    ItemTemplate<OfferItemView> offerItemViewTemplate;
    Ref<UiText> selectedRequestCost;
    std::vector<Ref<OfferItemView>> inboxItemViews;
    std::vector<Ref<OfferItemView>> sentItemViews;
    Ref<Node> scroolPanelSent;
    Ref<Node> scrollPanelInbox;
    Ref<Node> infoPanel;
    Ref<Node> costPanel;
    Ref<Node> youDontHaveCarText;
    Ref<Node> inboxContent;
    Ref<Node> sentContent;
    Ref<OfferItemView> selectedItem;
    Ref<Node> getCarButton;
    Ref<Node> sellCarButton;
    Ref<Node> deleteRequestButton;
    Ref<Node> goldBackButton;
    Ref<Node> emptyInboxText;
    Ref<Node> emptySentText;

private:
    Task<> LoadOffers();
    Task<> DownloadCarRecord(Ref<OfferItemView> row);
    void UpdateButtons(OfferType type);
    void UpdateCheckboxes();
    void UpdateEmptyNotes();
    static SimpleOfferDto Naming(const CarBuyOffer& offer);
    /// Takes the row of an offer that an action settled off its list, and the selection with it.
    void Remove(Ref<OfferItemView> row);

    std::vector<VIN> myCars;
};

} // namespace game
