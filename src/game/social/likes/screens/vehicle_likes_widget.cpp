/*
 * Shows how many likes a car has, and lists the players who gave them. In the likes widget, Init
 * works out whose car it is and keeps the state, OnClick changes that state, and View draws it.
 * For the owner, the count last seen is kept in local settings under a key made from the VIN, and
 * the badge shows the difference. The second widget fills a pool of profile rows from the list it
 * is given.
 */
#include "game/social/likes/screens/vehicle_likes_widget.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/core/storage/local_settings_manager.h"
#include "game/social/profiles/screens/social_dialog.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/helpers/ui_helpers.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

// The key is the VIN's text with a suffix, so each car has its own count. Changing the suffix
// would orphan the saved counts, and every like would look new again.
std::string SeenKey(const VIN& vin) {
    return vin.ToString() + "Likes";
}

} // namespace

// The outlined heart stays in place with the filled one stacked over it, so showing or hiding
// `likedStatus` is enough to switch between them. The badge node serves as both the panel and the
// text of the new likes. The whole widget stays hidden until Init shows it.
void VehicleLikesWidget::Layout(VehicleLikesWidget& widget) {
    using namespace kit;
    Build(widget, Clickable(Row({
                                    Stack({Symbol(Icon::FavoriteBorder).Muted(),
                                           Symbol(Icon::Favorite).Accent().Hidden().Into(widget.likedStatus)})
                                        .Size(size::icon),
                                    Label("0").Into(widget.likesCount),
                                    Badge().Hidden().Into(widget.newLikesPanel).Into(widget.newLikesCount),
                                })
                                .Gap(space::tight))
                      .Named("Likes")
                      .OnClick(&VehicleLikesWidget::OnClick)
                      .Hidden()
                      .Into(widget.group));
}

void VehicleLikesWidget::Init(std::shared_ptr<CarData> carData, std::shared_ptr<SocialProfile> viewer,
                              Action onClickAction) {
    if (!carData || !viewer)
        return HideGroup(group);
    ShowGroup(group);
    isMyVehicle = carData->uid == viewer->uid;
    // Owners see the filled heart on their own car, whether or not they are among those who liked
    // it.
    isLikedByMe = carData->IsLikedBy(viewer->uid) || isMyVehicle;
    likes = carData->likes;
    if (isMyVehicle) {
        // With 12 likes and 9 seen, 3 are new. With 12 likes and 15 seen, because some were taken
        // back, the result is 0 rather than -3. A car never looked at counts as 0 seen, so all 12
        // are new.
        lastLikesCountDifference = std::clamp(likes - GetLastViewedLikesCount(*carData), 0, likes);
        ShowOrHide(newLikesPanel, lastLikesCountDifference > 0);
        newLikesCount->SetText(fmt::format("{0}", lastLikesCountDifference));
        // The VIN and the count are copied now, so the later tap saves the number the owner was
        // shown, even if the car's data changes in between.
        saveLastViewedLikeCount = [vin = carData->vin, seen = carData->likes] { SaveViewedLikesCount(vin, seen); };
    } else {
        lastLikesCountDifference = 0;
        saveLastViewedLikeCount = {};
    }
    onClickActionCallback = std::move(onClickAction);
    View(likes, isLikedByMe, lastLikesCountDifference);
}

void VehicleLikesWidget::OnClick() {
    if (isMyVehicle) {
        onClickActionCallback();
        saveLastViewedLikeCount();
        // The 0 hides the badge at once, since the likes have now been seen.
        return View(likes, isLikedByMe, 0);
    }
    // With no callback there is nothing to pass the like on, so the heart and the count stay as
    // they are.
    if (!onClickActionCallback)
        return;
    onClickActionCallback();
    // The server is not waited for; the next Init shows what it made of it.
    likes += isLikedByMe ? -1 : 1;
    // Flipped only after the sum, which needs the old value: at 7 likes a first tap gives 8, and a
    // second brings it back to 7.
    isLikedByMe = !isLikedByMe;
    View(likes, isLikedByMe, 0);
}

// Only ever hides the badge. A difference other than 0 leaves it as Init set it, so Init has to
// show it first.
void VehicleLikesWidget::View(int likesShown, bool isLiked, int likesCountDifference) {
    if (likesCountDifference == 0)
        HideGroup(newLikesPanel);
    ShowOrHide(likedStatus, isLiked);
    likesCount->SetText(Formatters::FormatVehicleLikes(likesShown));
}

int VehicleLikesWidget::GetLastViewedLikesCount(const CarData& carData) {
    return LocalSettingsManager::Get<int>(SeenKey(carData.vin), 0);
}

void VehicleLikesWidget::SaveViewedLikesCount(const VIN& carDataVin, int carDataLikes) {
    LocalSettingsManager::Set(SeenKey(carDataVin), carDataLikes);
}

void UIVehicleLikedByWidget::Layout(UIVehicleLikedByWidget& widget) {
    using namespace kit;
    // Set here because Init builds the row pool from this template and from `content`; both must
    // be in place before the first Init.
    widget.itemTemplate = &UIProfileView::Layout;
    Build(
        widget,
        Clickable(
            Panel({
                      Label("Liked by"),
                      Stack({
                                List().ContentInto(widget.content),
                                Spinner().At(Anchor::Center).Hidden().Into(widget.loadingLayout),
                                EmptyState(Icon::FavoriteBorder, "No likes yet").Hidden().Into(widget.noResultsLayout),
                            })
                          .Height(size::card),
                  })
                .Width(size::sidebar))
            .Named("Liked by")
            .Hidden()
            .OnClick(&UIVehicleLikedByWidget::CloseWidget));
}

void UIVehicleLikedByWidget::Init(std::optional<std::vector<std::shared_ptr<SocialProfile>>> onlinePlayers) {
    Show();
    // Made on the first call and kept, so later calls reuse the same pool.
    if (!itemsPool)
        itemsPool.emplace(itemTemplate, content);
    ShowLoadingLayout();
    if (onlinePlayers && !onlinePlayers->empty()) {
        HideGroup(noResultsLayout);
        // The outer lambda refers to the parameter, so it is valid only during this call. The tap
        // handler outlives it and therefore copies the uid. Entries must not be null.
        itemsPool->InitItems(static_cast<int>(onlinePlayers->size()), [&](int i, UIProfileView& row) {
            row.Init(*(*onlinePlayers)[i], [uid = (*onlinePlayers)[i]->uid] { OpenSocialProfile(uid); });
        });
    } else {
        // No list and an empty list are treated alike; clearing the pool removes the rows of the
        // car shown before.
        ShowGroup(noResultsLayout);
        itemsPool->Clear();
    }
    HideLoadingLayout();
}

void UIVehicleLikedByWidget::ShowLoadingLayout() const {
    ShowGroup(loadingLayout);
}

void UIVehicleLikedByWidget::HideLoadingLayout() const {
    HideGroup(loadingLayout);
}

} // namespace game
