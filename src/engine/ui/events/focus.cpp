/*
 * Turns the navigate, submit and cancel actions and the Tab key into steps of the selection and
 * calls to the handlers of the selected node. A direction goes from `OnNavigate` to `Move`, and
 * `Update` repeats it while it is held. Moves, Submit and Tab first pass `EnsureSelection`; when
 * that has to restore a selection, the key press is spent on it. Tab, `Nearest` and the restoring
 * choose among what `Reachable` returns. `selected` changes only in `Select`, whose history serves
 * both the restoring and Tab's return into a list.
 */
#include "engine/ui/events/focus.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/focus_scope.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr double firstRepeatAfter = 0.45; // seconds
constexpr double repeatInterval = 0.1;
constexpr size_t historyLength = 64;

// Equal tilts count as vertical: (0.7, 0.7), once past the press point, gives Up.
std::optional<Direction> DirectionOf(Vec2 stick) {
    if (glm::length(stick) < InputControl::pressPoint)
        return std::nullopt;
    if (std::abs(stick.x) > std::abs(stick.y))
        return stick.x < 0 ? Direction::Left : Direction::Right;
    return stick.y < 0 ? Direction::Down : Direction::Up;
}

/// How far a step from one rectangle to another feels; nothing when it does not lead that way.
std::optional<float> StepCost(const Rect& from, const Rect& to, Direction direction) {
    const Vec2 way = VectorOf(direction);
    const int along = way.x != 0 ? 0 : 1;
    const int across = 1 - along;
    // The space between the facing edges, negative when they overlap. Going right from x 0..100 to
    // 110..200 gives 10.
    const float gap = way[along] > 0 ? to.min[along] - from.max[along] : from.min[along] - to.max[along];
    // An overlap of up to half the smaller size still counts as that way: with sizes 100 and 40, a
    // gap down to -20 passes.
    if (gap < -std::min(from.Size()[along], to.Size()[along]) / 2)
        return std::nullopt;

    // What lies in line comes before what lies aside, and of two in line the one that starts level.
    const float aside = std::max({to.min[across] - from.max[across], from.min[across] - to.max[across], 0.0f});
    // With a gap of 10, 5 aside and starts 50 apart, a step sideways costs 10 + 40 + 1 = 51, and
    // one up or down 10 + 10 + 1 = 21.
    return std::max(gap, 0.0f) + (along == 0 ? 8 : 2) * aside + 0.02f * std::abs(to.min[across] - from.min[across]);
}

/// The list that holds a control, if any: a column or a row that scrolls.
Ref<ScrollView> ListOf(const Selectable& control) {
    // Begins at the parent, so that a scroll view on the control's own node is not taken for its
    // list.
    const Ref<Node> above = control.GetNode().Parent();
    return above ? above->GetComponentInParent<ScrollView>() : nullptr;
}

/// Where a control of a list would stand once the list had scrolled just far enough to show it, and how far that is.
std::pair<Rect, float> Revealed(const Rect& control, const Rect& view) {
    // For a view of 0..100 and a control at 120..150 on one axis, this is 50: the control would
    // stand at 70..100.
    const Vec2 beyond = glm::max(control.max - view.max, 0.0f) + glm::min(control.min - view.min, 0.0f);
    return {{control.min - beyond, control.max - beyond}, glm::length(beyond)};
}

// Siblings give 1, cousins 2, and a node below `node` itself 0.
int LevelsUpToSharedParent(Ref<Node> node, const Node& other) {
    int levels = 0;
    for (; node && !other.IsWithin(*node); node = node->Parent())
        ++levels;
    return levels;
}

} // namespace

void Focus::Select(Ref<Node> node) {
    const Ref<Node> former = std::exchange(selected, node ? node : nullptr);
    if (former == node)
        return;
    if (node) {
        // Each node is kept once, at its latest place: after A, B, C, selecting A again leaves B,
        // C, A. At the full length the oldest goes.
        std::erase_if(history, [&](const Ref<Node>& each) { return !each || each == node; });
        if (history.size() == historyLength)
            history.erase(history.begin());
        history.push_back(node);
    }
    Notify(former, &SelectionHandler::OnDeselect);
    // A handler of `OnDeselect` may have selected something else. That inner call has then told
    // its own node, and this one must not hear that it is selected.
    if (selected == node)
        Notify(node, &SelectionHandler::OnSelect);
}

void Focus::NavigateTo(Ref<Selectable> control) {
    if (!control)
        return;
    // Goes outward up to the canvas, so an inner list scrolls before the one around it, which then
    // reveals the control where it has come to stand.
    for (Ref<UiRect> inner = control->GetRect(); inner->Parent() && !inner->HasCanvas(); inner = inner->Parent())
        if (const auto view = inner->Parent()->GetNode().GetComponent<ScrollView>(); view && view->followsSelection)
            view->Reveal(control->GetRect());
    control->Select();
    onNavigated.Raise();
}

std::vector<Ref<Selectable>> Focus::Reachable() const {
    std::vector<Ref<Selectable>> controls;
    Ui::Get().Visit([&](UiRect& rect, const UiGroup::State& state) {
        if (state.alpha <= 0)
            return;
        // A scope drops what was gathered before it, which is what is drawn beneath. Controls on
        // its own rectangle are added afterwards and so stay. A scope with no alpha has returned
        // above and covers nothing.
        for (const Ref<UiPart>& part : rect.Parts())
            if (part.As<FocusScope>())
                controls.clear();
        for (const Ref<UiPart>& part : rect.Parts())
            if (const auto control = part.As<Selectable>(); control && control->CanBeNavigatedTo())
                controls.push_back(control);
    });
    return controls;
}

Ref<Selectable> Focus::Nearest(const Selectable& from, Direction direction) const {
    // A column or a list is walked to its end before the selection leaves it. A list is entered where it can be seen,
    // or, when none of its controls can, at the one that the least scrolling would show.
    const Ref<ScrollView> list = ListOf(from);
    const std::vector<Ref<Selectable>> controls = Reachable();
    std::vector<Ref<ScrollView>> inSight;
    for (const Ref<Selectable>& control : controls)
        if (const Ref<ScrollView> its = ListOf(*control); its && !control->GetRect().VisibleScreenRect().IsEmpty())
            inSight.push_back(its);

    Ref<Selectable> best;
    std::pair lowest{infinity, infinity};
    for (const Ref<Selectable>& control : controls) {
        const Ref<ScrollView> its = ListOf(*control);
        const bool sameList = its == list;
        // Within the same list the whole rectangle counts, so that the walk can go on to items
        // scrolled out of sight. Elsewhere only the visible part does.
        Rect target = sameList ? control->GetRect().ScreenRect() : control->GetRect().VisibleScreenRect();
        float scrolling = 0;
        // Applies only to a list with none of its controls in sight. The scrolling is added to the
        // cost below, so the item that needs little of it is favoured.
        if (its && !sameList && target.IsEmpty() && std::ranges::find(inSight, its) == inSight.end())
            std::tie(target, scrolling) = Revealed(control->GetRect().ScreenRect(), its->GetRect().VisibleScreenRect());
        const auto cost = StepCost(from.GetRect().ScreenRect(), target, direction);
        if (&*control == &from || target.IsEmpty() || !cost)
            continue;
        // Sideways, a row (a bar, a list) is walked before anything that only lies beside it.
        const Rect start = from.GetRect().ScreenRect();
        const bool inLine = target.min.y < start.max.y && target.max.y > start.min.y;
        const float remoteness = VectorOf(direction).y != 0 ? LevelsUpToSharedParent(from.GetNode(), control->GetNode())
                                                            : 2.0f * (list && list->horizontal && !sameList) + !inLine;
        // Being strict, this leaves a tie with the control that is drawn first.
        if (std::pair(remoteness, *cost + scrolling) < lowest) {
            lowest = {remoteness, *cost + scrolling};
            best = control;
        }
    }
    return best;
}

bool Focus::IsCancelTaken() const {
    // The frame number still answers after the handler has run and perhaps closed itself. The
    // search answers when the question comes before `OnCancel`.
    return cancelTakenInFrame == Time::FrameCount() || FindHandling<CancelHandler>(selected);
}

void Focus::UseActions(const InputActionMap& map) {
    // Without this, an action of the former map would go on calling this object.
    for (const Ref<InputAction>& action : {navigate, submit, cancel})
        if (action)
            action->onPerformed.UnsubscribeAll(*this);
    navigate = map["Navigate"];
    submit = map["Submit"];
    cancel = map["Cancel"];
    navigate->onPerformed.Subscribe(Bind(this, &Focus::OnNavigate));
    submit->onPerformed.Subscribe(Bind(this, &Focus::OnSubmit));
    cancel->onPerformed.Subscribe(Bind(this, &Focus::OnCancel));
}

void Focus::Update() {
    // A set handle whose node is gone or inactive means the selection was lost; a selection that
    // is simply empty is left alone. If nothing is restored here, the next key press does it.
    if (selected.Handle().IsSet() && !(selected && selected->IsActiveInHierarchy())) {
        Select(nullptr);
        if (visible && navigationEnabled)
            EnsureSelection();
    }
    if (held && (!navigate || DirectionOf(navigate->ReadVec2()) != held))
        held.reset();
    if (held && Time::UnscaledNow() >= repeatAt) {
        // Counts from now and not from the time that was due, so a long frame yields one step and
        // not a burst. Unscaled time keeps the repeat going while the game's time stands still.
        repeatAt = Time::UnscaledNow() + repeatInterval;
        Move(*held);
    }
}

void Focus::OnNavigate(const InputAction& action) {
    const std::optional<Direction> direction = DirectionOf(action.ReadVec2());
    // The action may be performed again while the stick merely shifts, so only a new direction
    // steps. Held on, it steps again after about 0.45, 0.55 and 0.65 seconds.
    if (std::exchange(held, direction) != direction && direction) {
        repeatAt = Time::UnscaledNow() + firstRepeatAfter;
        Move(*direction);
    }
}

void Focus::OnSubmit() {
    if (navigationEnabled && EnsureSelection())
        Notify(selected, &SubmitHandler::OnSubmit);
}

void Focus::OnCancel() {
    if (const Ref<Node> node = FindHandling<CancelHandler>(selected)) {
        // Set before the handlers run, so that `IsCancelTaken` already holds for whatever they
        // call.
        cancelTakenInFrame = Time::FrameCount();
        Notify(node, &CancelHandler::OnCancel);
    }
}

void Focus::OnKeyStroke(const InputControl& key) {
    // `EnsureSelection` stands last because it acts: it may select something, which must not
    // happen for other keys or while navigation is off.
    if (key.name != "tab" || !navigationEnabled || !navigate || !navigate->IsEnabled() || !EnsureSelection())
        return;
    const std::vector<Ref<Selectable>> controls = Reachable();
    if (controls.empty())
        return;
    // A list is one stop, as on a desktop: Tab leaves it at once, and comes back to the item chosen there last, so
    // that walking past a list of choices does not choose each in turn.
    const size_t count = controls.size();
    const size_t index = std::ranges::find(controls, selected->GetComponent<Selectable>()) - controls.begin();
    // Adding one less than the count steps back without going below zero: of 5 controls, 0 leads
    // to (0 + 4) % 5 = 4.
    const size_t step = key.device["shift"].pressed ? count - 1 : 1;
    const Ref<ScrollView> leaving = index < count ? ListOf(*controls[index]) : nullptr;
    size_t next = (index + step) % count;
    // Coming round to `index` ends the loop when the list holds all that can be reached; the
    // selection then stays.
    while (leaving && next != index && ListOf(*controls[next]) == leaving)
        next = (next + step) % count;
    Ref<Selectable> target = controls[next];
    // Looks from the latest backwards for an item of that list that is still reachable. If there
    // is none, the item that the step landed on is taken.
    if (const Ref<ScrollView> entering = ListOf(*target); entering && entering != leaving)
        for (auto node = history.rbegin(); node != history.rend(); ++node)
            if (const auto known = *node ? (*node)->GetComponent<Selectable>() : nullptr;
                known && ListOf(*known) == entering && std::ranges::count(controls, known)) {
                target = known;
                break;
            }
    NavigateTo(target);
}

void Focus::Move(Direction direction) {
    if (navigationEnabled && EnsureSelection())
        Notify(selected, &MoveHandler::OnMove, direction);
}

bool Focus::EnsureSelection() {
    visible = true;
    const Ref<Selectable> current = selected ? selected->GetComponent<Selectable>() : nullptr;
    // A selected node without a `Selectable`, or an interactable control that is outside
    // navigation, is accepted here without being looked for among the reachable ones.
    if (selected && (!current || (current->navigation.mode == Navigation::Mode::None && current->IsInteractable())))
        return true;
    const std::vector<Ref<Selectable>> controls = Reachable();
    // Answers two cases: false when nothing can be reached, true when the current control is among
    // the reachable.
    if (controls.empty() || std::ranges::count(controls, current))
        return !controls.empty();

    for (auto node = history.rbegin(); node != history.rend(); ++node) {
        if (const auto control = *node ? (*node)->GetComponent<Selectable>() : nullptr;
            std::ranges::count(controls, control)) {
            control->Select();
            return false;
        }
    }
    // Nothing reachable is remembered, so the lowest rank is taken, and of equals the one drawn
    // first.
    std::ranges::min(controls, {}, [](const Ref<Selectable>& control) { return control->rank; })->Select();
    return false;
}

} // namespace engine
