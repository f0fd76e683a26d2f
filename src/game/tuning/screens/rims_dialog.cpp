/*
 * Runs the rims screen, which lists either the player's own rims or one page of published ones,
 * and the pop-up that publishes the car's rim. Opening creates a rims manager and a controller for
 * the current car and then picks a tab. A tab change clears the list and refills it, at once for
 * own rims and after the service replies for published ones. Clicks on rows come back through
 * callbacks, which hand the chosen rim to the controller. The manager is shared with the edit
 * dialog, which takes this screen's place when it opens.
 */
#include "game/tuning/screens/rims_dialog.h"

#include "engine/base/log.h"
#include "engine/base/text/text.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/config/version.h"
#include "game/core/profiles/profiles.h"
#include "game/tuning/screens/rims_edit_dialog.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/ui/theme/theme.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/cameras/garage_camera_manager.h"

namespace game {
namespace {

// A stored size at or below this counts as not set: -5 makes the slider show 0.2, while 0 is
// passed on as 0.
constexpr float unsetRimSize = -5;
constexpr float defaultRimSize = 0.2f;

std::string PartsLabel(size_t parts) {
    return parts == 1 ? "1 part" : fmt::format("{} parts", parts);
}

void EnableCameraOrbit() {
    if (GarageCameraManager::ins)
        GarageCameraManager::ins->EnableCameraOrbit();
}

} // namespace

// The record must not be null, because its parts are counted here. It is moved into the member
// first, so the label has to read it from there and not from the emptied parameter.
void RimsItemIdView::Init(std::shared_ptr<RimData> record, int index,
                          Callback<std::shared_ptr<RimData>, RimsItemIdView&> onSelected) {
    data = std::move(record);
    rimIDText->SetText(fmt::format("RIMS {0}", index));
    partsText->SetText(PartsLabel(data->parts.size()));
    onSelect = std::move(onSelected);
    OnDeselect();
}

void RimsItemIdView::Select() {
    if (onSelect)
        onSelect(data, *this);
}

// The row keeps its own copy of the record, since the reply that it comes from is gone once the
// list is built. A record without data is listed with 0 parts.
void CommunityRimView::Init(const RimsGroupDto& record, int number,
                            Callback<const RimsGroupDto&, CommunityRimView&> onSelected) {
    sharedRimData = record;
    index = number;
    rimIDText->SetText(record.name);
    installsText->SetText(
        fmt::format("{} · {}", PartsLabel(record.data ? record.data->parts.size() : 0),
                    record.installs == 1 ? "1 install" : fmt::format("{} installs", record.installs)));
    onSelect = std::move(onSelected);
    OnDeselect();
}

void CommunityRimView::Select() {
    if (onSelect)
        onSelect(sharedRimData, *this);
}

void RimsListButton::Init(const std::string& label, Icon icon, Action action) {
    buttonText->SetText(label);
    iconImage->sprite = theme::SpriteOf(icon);
    onClick = std::move(action);
}

void RimsListButton::Click() {
    if (onClick)
        onClick();
}

void RimsDialog::OnOpen() {
    customRimsManager = std::make_shared<CustomRimsManager>();
    EnableCameraOrbit();
    // The manager must exist by now, as the controller is built on it. Emplacing also replaces a
    // controller left from an earlier opening.
    controller.emplace(ctx->CurrentVehicle, ctx->originalCarTuning, ctx->CurrentVehicleData, *customRimsManager);
    const bool creator = ctx->IsCurrentPlayerCreatorOfTuning();
    publishButton->SetActive(creator);
    authorshipNotice->SetActive(!creator);
    const float size = ctx->CurrentVehicleData->tuning->wheelsSettingsData.rimsSize;
    sizeSlider->SetValueSilently(size > unsetRimSize ? size : defaultRimSize);
    // A sorting that the dropdown doesn't offer is found at the end, position 5, and the remainder
    // by 5 turns that into 0, the first option. Positions 0 to 4 stay as they are.
    sortDropdown->SetValueSilently(static_cast<int>(std::ranges::find(sortings, sortRims) - std::begin(sortings)) %
                                   std::size(sortings));
    // Comes last because filling the list needs the controller.
    ChangeRimsCategory(RimsCategory::MY);
}

void RimsDialog::BackButtonActions() {
    EnableCameraOrbit();
    BackToTuning();
}

// The nodes and the references to them go together, so that later loops over the rows don't visit
// rows of an earlier list.
void RimsDialog::ClearList() {
    content->DestroyChildren();
    rimsItems.clear();
    sharedRimsItems.clear();
    emptyList->SetActive(false);
}

// The category is stored before anything loads, because DownloadRims compares it when a reply
// arrives; leaving the community tab thus discards a reply still on its way. The toggles are set
// silently so that showing the tab doesn't count as another tab change. Values other than MY,
// COMMUNITY and NONE throw.
void RimsDialog::ChangeRimsCategory(RimsCategory shown) {
    category = shown;
    ClearList();
    myTab->SetOnSilently(shown == RimsCategory::MY);
    communityTab->SetOnSilently(shown == RimsCategory::COMMUNITY);
    communityPanel->SetActive(shown == RimsCategory::COMMUNITY);
    searching->SetActive(false);
    switch (shown) {
    case RimsCategory::MY: LoadMyRims(); break;
    case RimsCategory::COMMUNITY: DownloadRims(); break;
    case RimsCategory::NONE: break;
    default: throw std::out_of_range("category: Not implemented behaviour");
    }
}

// Being switched off is ignored, since the tab that goes on makes the change.
void RimsDialog::ShowMine(bool on) {
    if (on)
        ChangeRimsCategory(RimsCategory::MY);
}

void RimsDialog::ShowCommunity(bool on) {
    if (on)
        ChangeRimsCategory(RimsCategory::COMMUNITY);
}

// Clears the list itself because RemoveCurrentRims also calls it directly, without a tab change.
// The two action buttons come before the rims, and the rims are numbered from 0.
void RimsDialog::LoadMyRims() {
    editPanel->SetActive(false);
    ClearList();
    buttonTemplate.Create(*content).Init("New rim", Icon::Add, Bind(this, &RimsDialog::CreateNewRim));
    buttonTemplate.Create(*content).Init("Rim on entry", Icon::Restore, Bind(this, &RimsDialog::SetupDefaultRims));
    int index = 0;
    for (auto& rim : controller->GetAllCustomRims()) {
        RimsItemIdView& row = rowTemplate.Create(*content);
        row.Init(std::move(rim), index++, Bind(this, &RimsDialog::SelectRim));
        rimsItems.emplace_back(row);
    }
}

// All rows are unmarked before the clicked one is marked, so one border shows at a time. The
// record is moved into the controller, so it can't be read after that call.
void RimsDialog::SelectRim(std::shared_ptr<RimData> record, RimsItemIdView& row) {
    LogInfo("RIM SELECTED: {}", record->GID.value_or(""));
    for (const Ref<RimsItemIdView>& item : rimsItems)
        if (item)
            item->OnDeselect();
    row.OnSelect();
    controller->SelectCustomRim(std::move(record));
    deleteButton->SetActive(true);
    editPanel->SetActive(true);
}

Task<> RimsDialog::DownloadRims() {
    // Each search takes its own number before the wait. If searches 4 and 5 are sent in turn,
    // latestSearch is 5 when the reply to 4 arrives, so that reply is dropped and the searching
    // sign stays on for 5.
    const int search = ++latestSearch;
    const SearchRimsDto request{.indexFrom = skipCount,
                                .sorting = std::string(EnumName(sortRims)),
                                .accName = searchName->GetText(),
                                .clubName = std::nullopt,
                                .uid = CurrentPlayerProvider::uid};
    searching->SetActive(true);
    const auto list = co_await Services::Get<RimsService>()->Find(request);
    // A newer search, or the other tab, has taken the list over since this one was sent.
    if (search != latestSearch || category != RimsCategory::COMMUNITY)
        co_return;
    searching->SetActive(false);
    // Without a result the list stays as it was, and the notice for an empty list is not shown.
    if (list)
        LoadComunityRims(*list);
}

void RimsDialog::LoadComunityRims(const std::vector<RimsGroupDto>& list) {
    editPanel->SetActive(false);
    LogInfo("Load Community rims");
    ClearList();
    if (skipCount > 0)
        buttonTemplate.Create(*content).Init(fmt::format("{0} {1}", "PREVIOUS", limitCount), Icon::ExpandLess,
                                             Bind(this, &RimsDialog::DownloadPreviousRims));
    int index = 0;
    for (const RimsGroupDto& record : list) {
        CommunityRimView& row = sharedRowTemplate.Create(*content);
        row.Init(record, index++, Bind(this, &RimsDialog::SelectSharedRims));
        sharedRimsItems.emplace_back(row);
    }
    // A full page suggests that more may follow: with a limit of 20, 20 records bring the button
    // and 19 don't. When the total is an exact multiple of the limit, the last step leads to an
    // empty page, which still has its button back.
    if (static_cast<int>(list.size()) >= limitCount)
        buttonTemplate.Create(*content).Init(fmt::format("{0} {1}", "NEXT", limitCount), Icon::ExpandMore,
                                             Bind(this, &RimsDialog::DownloadNextRims));
    emptyList->SetActive(list.empty());
}

void RimsDialog::SelectSharedRims(const RimsGroupDto& group, CommunityRimView& row) {
    LogInfo("SpawnSharedRim{}   {}", group.uid.ToString(), group.name);
    // A record without data has nothing to fit, so the click leaves the selection as it is.
    if (!group.data)
        return;
    for (const Ref<CommunityRimView>& item : sharedRimsItems)
        if (item)
            item->OnDeselect();
    row.OnSelect();
    // A copy, so that editing it later leaves the published rim as it came.
    controller->SelectCustomRim(FromJson<std::shared_ptr<RimData>>(ToJson(*group.data)));
    deleteButton->SetActive(false);
    editPanel->SetActive(true);
    // Choosing one's own published rim doesn't raise its rating.
    if (group.uid != CurrentPlayerProvider::uid)
        Services::Get<RimsService>()->UpRating(group.GID);
}

// Starts again at the first page, because an offset into one order means nothing in another. The
// index is converted to an unsigned type before it is clamped, so -1 becomes a huge number and
// gives the last sorting, not the first.
void RimsDialog::ChangeSortingAndCallDownloading(int sorting) {
    skipCount = 0;
    sortRims = sortings[std::clamp<size_t>(sorting, 0, std::size(sortings) - 1)];
    if (category == RimsCategory::COMMUNITY)
        DownloadRims();
}

void RimsDialog::DownloadNextRims() {
    skipCount += limitCount;
    DownloadRims();
}

void RimsDialog::DownloadPreviousRims() {
    // Stops at 0, so a step back from an offset smaller than one page gives the first page.
    skipCount = std::max(0, skipCount - limitCount);
    DownloadRims();
}

void RimsDialog::CreateNewRim() {
    // Context and manager are copied before closing, so that opening the next dialog doesn't
    // depend on members of this one.
    const auto context = ctx;
    const auto manager = customRimsManager;
    Close();
    UI().Open<RimsEditDialog>(context, manager, RimsStatus::NEW);
}

void RimsDialog::EditCurrentRims() {
    const auto context = ctx;
    const auto manager = customRimsManager;
    Close();
    UI().Open<RimsEditDialog>(context, manager, RimsStatus::EDIT);
}

// The list is filled again before the default rim goes back on, so the fresh rows end up unmarked
// and the edit panel hidden.
void RimsDialog::RemoveCurrentRims() {
    controller->RemoveCurrentRims();
    LoadMyRims();
    SetupDefaultRims();
}

void RimsDialog::SetupDefaultRims() {
    controller->RevertDefaultRim();
    for (const Ref<RimsItemIdView>& item : rimsItems)
        if (item)
            item->OnDeselect();
    editPanel->SetActive(false);
}

void RimsDialog::OnChangeRimsSize(float value) {
    ctx->CurrentVehicle->vehicleTuner->rims.ChangeRimsSize(value);
}

void RimsDialog::PublishRimsToCommunity() {
    // PublishRims counts on the build having a custom rim, so the pop-up opens only for a build
    // that has rim parts.
    if (!ctx->CurrentVehicleData->tuning->HasAnyCustomRimsParts())
        return ShowMessage("Fit a rim with parts to the car first.");
    UI().Open<SubmitRimsDialog>(ctx);
}

// Emptying the field silently reports no change, so OnChangeValue is called by hand to reset the
// name, the count and the counter text.
void SubmitRimsDialog::OnOpen() {
    nameField->SetTextSilently("");
    OnChangeValue("");
}

void SubmitRimsDialog::OnChangeValue(const std::string& text) {
    rimsName = text;
    symbolsCount = static_cast<int>(engine::TextLength(text));
    counterText->SetText(fmt::format("SYMBOLS: {0}/{1}", symbolsCount, limitSymbols));
}

// Both limits are inclusive: a name of 30 symbols passes and one of 31 is refused. The check uses
// the count that OnChangeValue stored with the name.
Task<> SubmitRimsDialog::PublishRims() {
    if (symbolsCount < static_cast<int>(wire::rim_limits::shortestName))
        co_return ShowMessage("Too short name, need more then 3 symbols");
    if (symbolsCount > limitSymbols)
        co_return ShowMessage(fmt::format("Reached symbols limit, need less then {0} symbols", limitSymbols));
    const auto rim = ctx->CurrentVehicleData->tuning->customRims;
    LogInfo("PublishRim : {}", ToJson(*rim).Dump());
    RimsGroupDto group{.GID = NewGuid(),
                       .name = rimsName,
                       .data = rim,
                       .lastUpdate = DateTime::LocalNow().Ticks(),
                       .gameVersion = gameVersion};
    // The group is a local of the coroutine and so lives through the wait. The pop-up stays open
    // until the reply, then closes whether or not the rim was published.
    const bool published = co_await Services::Get<RimsService>()->Publish(group);
    Close();
    ShowMessage(published ? "Your rim is published." : "The rim could not be published.");
}

} // namespace game
