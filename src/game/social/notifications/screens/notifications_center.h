#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "game/social/notifications/notifications_service.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// A tab of the centre: the kinds from `startRange` to `endRange`, both included.
struct NotificationGroup {
    std::string name;
    std::string icon; ///< by the icon font's name, such as "groups"
    NotificationType startRange{};
    NotificationType endRange{};

    bool IsInGroup(NotificationType type) const { return startRange <= type && type <= endRange; }
    bool operator==(const NotificationGroup&) const = default;

    void Describe(Fields& fields);
};

/// The pictures of the kinds of notification and the centre's tabs: `content/notification_icons.json`.
struct NotificationIconsList {
    struct NamedIcon {
        std::string name; ///< the kind, as `NotificationType` spells it
        std::string icon;

        void Describe(Fields& fields);
    };

    std::string defaultIcon;
    std::vector<NamedIcon> icons;
    std::vector<NotificationGroup> groups;

    static const NotificationIconsList& Get();

    /// The kind's picture, or the default one.
    Sprite FindOrDefault(std::string_view name) const;
    int GetGroupsCount() const { return static_cast<int>(groups.size()); }
    const std::vector<NotificationGroup>& Groups() const { return groups; }

    void Describe(Fields& fields);
};

/// One notification: its picture, its text, how long ago it came, and a background that tells whether it is read.
class NotificationItemView final : public UIBaseElement {
public:
    static void Layout(NotificationItemView& view);

    void Init(const NotificationMessage& message, const Sprite& iconSprite, bool isRead);

    Ref<UiImage> background;
    Ref<Node> hasAction;
    Ref<UiImage> icon;
    Ref<UiText> msg;
    Ref<UiText> msgTime;
    int ReadedMessageAplha = 70;    ///< per cent
    int UnreadedMessageAplha = 100; ///< per cent
    bool IsReaded = false;
};

/// One tab.
class UINotificationGroupItem final : public UIBaseElement {
public:
    static void Layout(UINotificationGroupItem& item);

    void Init(const NotificationGroup& group, Action onSelect, bool selected);
    void Select();

    Ref<UiImage> icon;
    Ref<Node> selectedLayout;
    Ref<UiText> lable;
    bool isSelected = false;
    Action OnSelect;
};

/// The row of tabs.
class UINotificationsGroupListWidget final : public UIBaseWidget {
public:
    static void Layout(UINotificationsGroupListWidget& widget);

    using UIBaseWidget::Init;
    /// With no group chosen yet the first is.
    void Init(const NotificationIconsList& iconsList, std::vector<NotificationGroup>& selectedGroups, Action onChanged);

    Ref<Node> parentTransformOfGroups;
    ItemTemplate<UINotificationGroupItem> notificationGroupItem = &UINotificationGroupItem::Layout;
};

/// The number of unread notifications, hidden at none.
class NotificationIconWidget final : public UIBaseWidget {
public:
    static void Layout(NotificationIconWidget& widget);

    using UIBaseWidget::Init;
    void Init(int count);

    Ref<UiText> notifyCount;
    Ref<Node> NotificationIcon;
};

/// The panel where the player reads their notifications, newest first. Each showing fetches the list; what it
/// shows counts as read six seconds after it is drawn, and that is kept when the panel is hidden.
class UINotificationsCenterWidget final : public UIBaseElement {
public:
    static void Layout(UINotificationsCenterWidget& widget);

    void Show();
    void Hide();
    void Toggle() { uiGroup->alpha > 0 ? Hide() : Show(); }
    void ShowHideUnreadOnly();
    Task<> LoadNotifications();
    void ShowNotifesData();
    bool IsReaded(int64_t number) const { return lastReadedNotifyMessageID >= number; }
    void ShowLoadingPanel(bool show);

    Ref<Node> parentTransform;
    ItemTemplate<NotificationItemView> notificationItemView = &NotificationItemView::Layout;
    Ref<NotificationIconWidget> notificationIconWidget;
    Ref<Node> loadingPanel;
    Ref<UiGroup> uiGroup;
    Ref<UINotificationsGroupListWidget> notificationsGroupListWidget;

    int lastReadedNotifyMessageID = 0;
    std::vector<NotificationGroup> selectedGroups;
    bool showUnreadOnly = false;
    /// How often the badge asks again while the panel is closed, so that news shows on the screen it is on.
    static constexpr double badgeRefreshSeconds = 2;

private:
    void OnEnable() override;
    void Update() override;
    /// The badge alone: nothing is drawn, and nothing counts as read.
    Task<> RefreshBadge();
    Task<> MarkReadLater(int lastMsgID);

    bool refreshingBadge = false;
    double badgeAskedAt = 0; ///< unscaled seconds

    std::shared_ptr<NotificationsService> notifyService;
};

} // namespace game
