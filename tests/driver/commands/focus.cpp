#include "engine/ui/events/focus.h"

#include "driver/screen.h"
#include "engine/ui/controls/selectable.h"

#include <deque>
#include <set>

namespace driver {
namespace {

/// More presses than any screen needs to cross; a script that would take longer is lost.
constexpr int mostPresses = 60;

struct Way {
    Direction direction;
    std::string key;
    std::string padButton;
};

const Way ways[] = {
    {Direction::Left, "Left", "dpleft"},
    {Direction::Right, "Right", "dpright"},
    {Direction::Up, "Up", "dpup"},
    {Direction::Down, "Down", "dpdown"},
};

using Step = std::pair<Selectable*, Direction>;

Ref<Selectable> Selected() {
    const Ref<Node> node = Focus::Get().Selected();
    return node ? node->GetComponent<Selectable>() : nullptr;
}

Ref<Selectable> FindTarget(const Line::Word& word) {
    for (const Ref<Selectable>& control : Focus::Get().Reachable())
        if (IsCalled(UiRect::Of(control->GetNode()), word))
            return control;
    return nullptr;
}

/// The first arrow on the shortest way from the selection to the target, as the controls' neighbours lead, leaving
/// out the moves that a control kept for itself when they were tried.
std::optional<Way> FirstArrowTowards(const Ref<Selectable>& from, const Ref<Selectable>& target,
                                     const std::set<Step>& refused) {
    std::map<Selectable*, std::optional<Way>> firstArrow{{&*from, std::nullopt}};
    std::deque<Ref<Selectable>> open{from};
    while (!open.empty()) {
        const Ref<Selectable> control = open.front();
        open.pop_front();
        for (const Way& way : ways) {
            if (refused.contains({&*control, way.direction}))
                continue;
            const Ref<Selectable> next = control->Neighbour(way.direction);
            if (!next || firstArrow.contains(&*next))
                continue;
            const std::optional<Way> first = control == from ? way : firstArrow[&*control];
            if (next == target)
                return first;
            firstArrow[&*next] = first;
            open.push_back(next);
        }
    }
    return std::nullopt;
}

/// Presses what a player would to bring the selection to a control: the arrows, or the gamepad's direction pad when
/// the gamepad was used last, along the shortest way; on the keyboard, Tab where no arrow leads there.
void FocusOn(Driver& driver, const Line& line) {
    const Line::Word& wanted = line[0];
    driver.WaitOut([&] { return FindTarget(wanted) ? std::nullopt : std::optional<std::string>("no key reaches it"); });

    const bool byPad = driver.devices.DrivesByPad();
    const auto press = [&](const std::string& key, const std::string& padButton) {
        if (byPad)
            driver.devices.SetPad(padButton, 1);
        else
            driver.devices.SetKey(key, true);
        driver.RunFrames(2);
        if (byPad)
            driver.devices.SetPad(padButton, 0);
        else
            driver.devices.SetKey(key, false);
        driver.RunFrames(2);
    };

    std::set<Step> refused;
    for (int presses = 0; presses < mostPresses; ++presses) {
        const Ref<Selectable> target = FindTarget(wanted);
        const Ref<Selectable> selected = Selected();
        if (target && selected == target)
            return;
        const std::optional<Way> arrow =
            target && selected ? FirstArrowTowards(selected, target, refused) : std::optional(ways[3]);
        if (arrow) {
            press(arrow->key, arrow->padButton);
            if (selected && Selected() == selected)
                refused.insert({&*selected, arrow->direction});
        } else if (!byPad) {
            press("Tab", "");
        } else {
            break;
        }
    }
    const Ref<Node> stands = Focus::Get().Selected();
    throw Error("{} never brought the selection to it: it stands on {}",
                byPad ? "the direction pad" : "the arrows and Tab", stands ? stands->Path() : "nothing");
}

const Command focus("focus", &FocusOn);

} // namespace
} // namespace driver
