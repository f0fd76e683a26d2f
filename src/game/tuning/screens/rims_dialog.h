#pragma once

#include "game/api/vehicles/rims_service.h"
#include "game/tuning/rims/custom_rims_tuning_controller.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// The two tabs of the rims screen.
enum class RimsCategory { NONE, MY, COMMUNITY, GAME_RIMS, GAME_TIRES };

/// A row of the player's own rims.
class RimsItemIdView final : public Component {
public:
    static void Layout(RimsItemIdView& row);

    void Init(std::shared_ptr<RimData> record, int index, Callback<std::shared_ptr<RimData>, RimsItemIdView&> onSelect);
    void Select();
    void OnSelect() const { borders->SetActive(true); }
    void OnDeselect() const { borders->SetActive(false); }

    Ref<UiText> rimIDText;
    Ref<UiText> partsText;
    Ref<Node> borders;
    std::shared_ptr<RimData> data;

private:
    Callback<std::shared_ptr<RimData>, RimsItemIdView&> onSelect;
};

/// A row of the community's rims: its name, its author and how often it was installed.
class CommunityRimView final : public Component {
public:
    static void Layout(CommunityRimView& row);

    void Init(const RimsGroupDto& record, int index, Callback<const RimsGroupDto&, CommunityRimView&> onSelect);
    void Select();
    void OnSelect() const { borders->SetActive(true); }
    void OnDeselect() const { borders->SetActive(false); }

    Ref<UiText> rimIDText;
    Ref<UiText> installsText;
    Ref<Node> borders;
    RimsGroupDto sharedRimData;
    int index = 0;

private:
    Callback<const RimsGroupDto&, CommunityRimView&> onSelect;
};

/// A button of the list that runs an action: a new rim, the rim on entry, or another page.
class RimsListButton final : public Component {
public:
    static void Layout(RimsListButton& button);

    void Init(const std::string& label, Icon icon, Action onClick);
    void Click();

    Ref<UiText> buttonText;
    Ref<UiImage> iconImage;

private:
    Action onClick;
};

/// The player's own rims and those that players have published. Choosing one fits it to the car; from here the
/// player makes a new rim or edits the chosen one, deletes it, goes back to the car's rim on entry, sizes the wheels,
/// and publishes the car's rim. Only the reply to the latest search is shown, and only while its tab is open.
class RimsDialog final : public BaseTuningDialog {
public:
    void OnOpen();
    void BackButtonActions() override;

    void ChangeRimsCategory(RimsCategory category);
    void ShowMine(bool on);
    void ShowCommunity(bool on);
    void CreateNewRim();
    void EditCurrentRims();
    void RemoveCurrentRims();
    void SetupDefaultRims();
    void PublishRimsToCommunity();
    void OnChangeRimsSize(float value);
    void ChangeSortingAndCallDownloading(int sorting);
    /// The first page for what the search field holds.
    void Search() { ChangeSortingAndCallDownloading(static_cast<int>(sortRims)); }
    void DownloadNextRims();
    void DownloadPreviousRims();

    RimsCategory Category() const { return category; }
    const std::vector<Ref<CommunityRimView>>& SharedRimsItems() const { return sharedRimsItems; }

    /// The sortings that the dropdown offers, in its order.
    static constexpr SearchSorting sortings[] = {SearchSorting::INSTALLS, SearchSorting::NEW, SearchSorting::FIND_NAME,
                                                 SearchSorting::FIND_BY_NICK, SearchSorting::FIND_BY_ID};

    Ref<Node> content;
    Ref<Node> communityPanel;
    Ref<Node> editPanel;
    Ref<Node> deleteButton; ///< only for the player's own rims
    Ref<Node> publishButton;
    Ref<Node> authorshipNotice;
    Ref<Node> emptyList;
    Ref<Node> searching;
    Ref<engine::Toggle> myTab;
    Ref<engine::Toggle> communityTab;
    Ref<engine::TextField> searchName;
    Ref<engine::Dropdown> sortDropdown;
    Ref<engine::Slider> sizeSlider;
    ItemTemplate<RimsItemIdView> rowTemplate;
    ItemTemplate<CommunityRimView> sharedRowTemplate;
    ItemTemplate<RimsListButton> buttonTemplate;

    SearchSorting sortRims = SearchSorting::INSTALLS;
    int limitCount = wire::rim_limits::page;
    int skipCount = 0;

private:
    void LoadMyRims();
    Task<> DownloadRims();
    void LoadComunityRims(const std::vector<RimsGroupDto>& list);
    void SelectRim(std::shared_ptr<RimData> record, RimsItemIdView& row);
    void SelectSharedRims(const RimsGroupDto& group, CommunityRimView& row);
    void ClearList();

    std::shared_ptr<CustomRimsManager> customRimsManager;
    std::optional<CustomRimsTuningController> controller;
    std::vector<Ref<RimsItemIdView>> rimsItems;
    std::vector<Ref<CommunityRimView>> sharedRimsItems;
    RimsCategory category = RimsCategory::NONE;
    int latestSearch = 0; ///< counts searches, so that an older reply is known when it arrives
};

/// Publishes the car's rim under a name of 4 to 30 characters.
class SubmitRimsDialog final : public AsPopUp<BaseDialogWithContext<TuningContext>> {
public:
    static constexpr int limitSymbols = 30;

    void OnOpen();
    void OnChangeValue(const std::string& text);
    Task<> PublishRims();

    Ref<engine::TextField> nameField;
    Ref<UiText> counterText;
    std::string rimsName;
    int symbolsCount = 0;
};

} // namespace game
