#pragma once

#include "game/events/city/gameplay_event_data.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

/// One city event in the profile: its icon, name and what it asks. A press shows its board.
class GameEventItemInProfileView final : public Component {
public:
    static void Layout(GameEventItemInProfileView& row);

    void Init(const GameplayEventDataScriptable& event, Action onSelect);
    void Select() const;

    Ref<UiText> title;
    Ref<UiText> description;
    Ref<UiImage> imageIcon;
    Ref<UiImage> iconBackground;

private:
    Action OnSelectCallback;
};

/// The city's events that keep a board, for the profile to choose whose board it shows.
class GameEventsWidget final : public UIBaseWidget {
public:
    static void Layout(GameEventsWidget& widget);

    void Init(Callback<LeaderboardConfig> onSelect);

    Ref<Node> content;
    ItemTemplate<GameEventItemInProfileView> rowTemplate = &GameEventItemInProfileView::Layout;
    std::vector<GameplayEventDataScriptable> events; ///< the city's, when left empty

private:
    using UIBaseWidget::Init;

    std::optional<UIItemsPool<GameEventItemInProfileView>> pool;
    Callback<LeaderboardConfig> onSelectCallback;
};

} // namespace game
