/*
 * Runs the notification panel and its unread badge. OnEnable and Show fetch the list through the
 * service; ShowNotifesData then redraws tabs, rows and badge from the list the service holds, and
 * the tabs and the unread filter call it directly without fetching. `lastReadedNotifyMessageID`
 * decides which rows look read and what the badge counts; it is raised some seconds after a
 * drawing and saved by Hide. While the panel is closed, Update polls for the badge alone.
 */
#include "game/social/notifications/screens/notifications_center.h"

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/base/json/content.h"
#include "engine/base/text/enum_name.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/helpers/node_helpers.h"
#include "game/ui/theme/theme.h"

namespace game {
namespace {

constexpr float markReadSeconds = 6;

// A name the icon font does not know falls back to the general notifications icon instead of
// failing.
Sprite IconSprite(std::string_view name) {
    return theme::SpriteOf(theme::IconNamed(name).value_or(Icon::Notifications));
}

} // namespace

void NotificationGroup::Describe(Fields& fields) {
    fields("name", name);
    fields("icon", icon);
    fields("startRange", startRange);
    fields("endRange", endRange);
}

void NotificationIconsList::NamedIcon::Describe(Fields& fields) {
    fields("name", name);
    fields("icon", icon);
}

void NotificationIconsList::Describe(Fields& fields) {
    fields("defaultIcon", defaultIcon);
    fields("icons", icons);
    fields("groups", groups);
}

const NotificationIconsList& NotificationIconsList::Get() {
    // Read once, on the first call. If reading throws, the static stays uninitialised and the next
    // call tries again. The check for groups protects the tab row, which takes the first group
    // without looking.
    static const auto list = [] {
        auto read = ReadContent<NotificationIconsList>("notification_icons.json");
        if (read.groups.empty())
            throw Error("notification_icons.json: the centre needs at least one group");
        return read;
    }();
    return list;
}

Sprite NotificationIconsList::FindOrDefault(std::string_view name) const {
    const auto found = std::ranges::find(icons, name, &NamedIcon::name);
    return IconSprite(found == icons.end() ? defaultIcon : found->icon);
}

void NotificationItemView::Init(const NotificationMessage& message, const Sprite& iconSprite, bool isRead) {
    msg->SetText(message.message);
    hasAction->SetActive(false);
    msgTime->SetText(Formatters::FormatUtcDateAgo(message.createdAt));
    // The cast comes before the division, so 70 per cent becomes 0.7; whole-number division would
    // give 0.
    background->color.a = static_cast<float>(isRead ? ReadedMessageAplha : UnreadedMessageAplha) / 100;
    icon->sprite = iconSprite;
}

void UINotificationGroupItem::Init(const NotificationGroup& group, Action onSelect, bool selected) {
    OnSelect = std::move(onSelect);
    icon->sprite = IconSprite(group.icon);
    isSelected = selected;
    selectedLayout->SetActive(selected);
    // The label is optional: a tab may show its picture alone.
    if (lable)
        lable->SetText(group.name);
    GetNode().name = group.name;
}

void UINotificationGroupItem::Select() {
    isSelected = !isSelected;
    selectedLayout->SetActive(isSelected);
    // Kept last, because the handler given by the tab row clears and rebuilds the tabs, this one
    // included. Nothing after it may touch the item.
    OnSelect();
}

void UINotificationsGroupListWidget::Init(const NotificationIconsList& iconsList,
                                          std::vector<NotificationGroup>& selectedGroups, Action onChanged) {
    if (selectedGroups.empty())
        selectedGroups.push_back(iconsList.Groups().front());
    // Made anew each time, in the same order, so the focus keeps its place by name.
    ClearChildren(parentTransformOfGroups, "");
    for (const NotificationGroup& group : iconsList.Groups()) {
        // Groups are compared by all their fields, so a selection survives the rebuild as long as
        // the group itself is unchanged.
        const bool selected = std::ranges::find(selectedGroups, group) != selectedGroups.end();
        notificationGroupItem.Create(*parentTransformOfGroups)
            .Init(
                group,
                [&selectedGroups, group, onChanged] {
                    // Replaces the whole selection, so one tab is chosen at a time. The vector is
                    // held by reference and must outlive the tabs; the group and the callback are
                    // copies.
                    selectedGroups = {group};
                    onChanged();
                },
                selected);
    }
}

void NotificationIconWidget::Init(int count) {
    NotificationIcon->SetActive(count > 0);
    notifyCount->SetText(std::to_string(count));
}

void UINotificationsCenterWidget::OnEnable() {
    notifyService = Services::Get<NotificationsService>();
    // Read before loading starts, since drawing the list compares each row with it.
    lastReadedNotifyMessageID = notifyService->LastReadNotifyID();
    LoadNotifications();
}

void UINotificationsCenterWidget::Update() {
    // Polls only while the panel is closed and no earlier request is pending. Unscaled time keeps
    // it going when game time is slowed or stopped.
    if (uiGroup->alpha == 0 && !refreshingBadge && Time::UnscaledNow() - badgeAskedAt >= badgeRefreshSeconds)
        RefreshBadge();
}

Task<> UINotificationsCenterWidget::RefreshBadge() {
    refreshingBadge = true;
    badgeAskedAt = Time::UnscaledNow();
    const NotificationList list = co_await notifyService->GetAll();
    refreshingBadge = false;
    // Stamped again so that the pause runs from the answer: asked at 0 s and answered at 5 s, the
    // next request goes out at 7 s.
    badgeAskedAt = Time::UnscaledNow();
    // The panel may have been opened during the wait, and then its own drawing sets the badge.
    // Before any list has arrived the badge is left alone.
    if (notifyService->HasReceived() && uiGroup->alpha == 0)
        notificationIconWidget->Init(std::max(0, list.lastMsgID - lastReadedNotifyMessageID));
}

void UINotificationsCenterWidget::Show() {
    uiGroup->alpha = 1;
    // Alpha only affects what is seen; these two flags let the panel take input.
    uiGroup->interactable = uiGroup->blocksPointer = true;
    LoadNotifications();
}

void UINotificationsCenterWidget::Hide() {
    uiGroup->alpha = 0;
    uiGroup->interactable = uiGroup->blocksPointer = false;
    // Never lower it: an answer that never came must not make old notifications new again.
    notifyService->SetLastReadNotifyID(std::max(lastReadedNotifyMessageID, notifyService->LastReadNotifyID()));
}

void UINotificationsCenterWidget::ShowHideUnreadOnly() {
    showUnreadOnly = !showUnreadOnly;
    ShowNotifesData();
}

Task<> UINotificationsCenterWidget::LoadNotifications() {
    ShowLoadingPanel(true);
    co_await notifyService->GetAll();
    ShowNotifesData();
    ShowLoadingPanel(false);
}

void UINotificationsCenterWidget::ShowLoadingPanel(bool show) {
    loadingPanel->SetActive(show);
}

void UINotificationsCenterWidget::ShowNotifesData() {
    const NotificationIconsList& iconsList = NotificationIconsList::Get();
    notificationsGroupListWidget->Init(iconsList, selectedGroups,
                                       Bind(this, &UINotificationsCenterWidget::ShowNotifesData));
    ShowLoadingPanel(false);
    ClearChildren(parentTransform, "");

    const NotificationList& list = notifyService->Data();
    // Walks from the end of the list so that the newest notification is created first and stands
    // on top.
    for (int position = list.MessagesCount() - 1; position >= 0; --position) {
        const NotificationMessage& message = list.msgs[position];
        NotificationItemView& row = notificationItemView.Create(*parentTransform);
        const bool read = IsReaded(list.NumberAt(position));
        row.Init(message, iconsList.FindOrDefault(EnumName(message.type)), read);
        const bool inGroup = selectedGroups.empty() || std::ranges::any_of(selectedGroups, [&](const auto& group) {
                                 return group.IsInGroup(message.type);
                             });
        // Filtered rows are still created, only switched off. A read row is hidden when unread
        // only is on, and a row outside the chosen tab is hidden either way.
        row.GetNode().SetActive((!read || !showUnreadOnly) && inGroup);
    }
    // With last number 120 and 115 read, the badge shows 5. It ignores the chosen tab, and the
    // floor of 0 covers a list whose last number is below the stored one.
    notificationIconWidget->Init(std::max(0, list.lastMsgID - lastReadedNotifyMessageID));
    if (notifyService->HasReceived())
        MarkReadLater(list.lastMsgID);
}

// Takes the last number as it was when drawn, so notifications that come during the wait stay
// unread. Each redraw starts another wait; the maximum keeps any of them from lowering the mark.
// Rows already drawn keep their look until the next redraw.
Task<> UINotificationsCenterWidget::MarkReadLater(int lastMsgID) {
    co_await Delay(markReadSeconds);
    lastReadedNotifyMessageID = std::max(lastReadedNotifyMessageID, lastMsgID);
}

} // namespace game
