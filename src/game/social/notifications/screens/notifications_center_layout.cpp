/*
 * Builds the trees for a notification row, a tab, the tab row, the badge and the whole panel, and
 * stores the nodes that the widgets' methods later change. The panel holds only empty containers
 * for tabs and rows; both are created from item templates each time the list is drawn.
 */
#include "game/social/notifications/screens/notifications_center.h"
#include "game/ui/kit/kit.h"

namespace game {

using namespace kit;

// The background is stored because Init changes its alpha to tell read from unread. The text
// column grows, which pushes the chevron to the far edge; Init switches the chevron off.
void NotificationItemView::Layout(NotificationItemView& view) {
    Build(view, Row({
                    Picture().Size(size::icon).Into(view.icon),
                    Column({
                        Text().Literal().Into(view.msg),
                        Caption().OneLine().Into(view.msgTime),
                    }).Gap(space::none).Grow(),
                    Symbol(Icon::ChevronRight).Into(view.hasAction),
                })
                    .Gap(space::normal)
                    .Padding(space::normal, space::tight)
                    .Background(color::well, theme::radius::control)
                    .Into(view.background));
}

void UINotificationGroupItem::Layout(UINotificationGroupItem& item) {
    // Only its picture shows; the group's name is what keys and the pointer find it by.
    Build(item, Clickable(Stack({
                              Element("Selected").Background(color::accent.WithAlpha(0.3f), infinity)
                                  .Into(item.selectedLayout),
                              Picture().Size(size::icon).At(Anchor::Center).Into(item.icon),
                          }))
                    .Size(size::smallControl)
                    .OnClick(&UINotificationGroupItem::Select));
}

void UINotificationsGroupListWidget::Layout(UINotificationsGroupListWidget& widget) {
    // The row is both the widget and the container for tabs, so clearing its children removes the
    // tabs and leaves the widget.
    Build(widget, Row().Gap(space::tight).Into(widget.parentTransformOfGroups));
}

void NotificationIconWidget::Layout(NotificationIconWidget& widget) {
    // The badge is the widget itself: hidden at none.
    Build(widget, Row({Caption().OneLine().Centered().Grow().Into(widget.notifyCount)})
                      .Justify(Align::Center)
                      .Size(30)
                      .Background(color::danger, infinity)
                      .Into(widget.NotificationIcon));
}

// The badge does not belong to this tree, so `notificationIconWidget` has to be set separately
// before a list is drawn. The checkbox handler takes no value and just flips its flag, so box and
// flag must start out alike. The spinner is stacked over the scroll area and covers its centre
// during loading.
void UINotificationsCenterWidget::Layout(UINotificationsCenterWidget& widget) {
    using Centre = UINotificationsCenterWidget;
    Build(widget, Column({
                      Row({
                          Heading("Notifications").OneLine().Grow(),
                          IconButton(Icon::Close, "Close").Quiet().OnClick(&Centre::Hide),
                      }).Gap(space::normal),
                      Widget(&UINotificationsGroupListWidget::Layout).Into(widget.notificationsGroupListWidget),
                      Checkbox("Unread only").OnChange(&Centre::ShowHideUnreadOnly),
                      Stack({
                          Scroll(Column().Gap(space::tight).Into(widget.parentTransform)),
                          Spinner().At(Anchor::Center).Into(widget.loadingPanel),
                      }).Grow(),
                  })
                      .Gap(space::normal)
                      .Padding(space::loose)
                      .Background(color::panel, theme::radius::panel)
                      .Width(size::sidebar)
                      .Height(size::panel)
                      .With<UiGroup>([](UiGroup& group) {
                          // Alpha 0 is what Toggle and Update take as closed, so the first Toggle
                          // opens the panel and the badge is polled from the start. The flags keep
                          // the unseen panel from catching the pointer.
                          group.alpha = 0;
                          group.interactable = group.blocksPointer = false;
                      })
                      .Into(widget.uiGroup));
}

} // namespace game
