/*
 * Collects the tuning menu's entries and sorts each one in as it arrives, so the order in which
 * sections are constructed does not decide the menu.
 */
#include "game/tuning/screens/tuning_sections.h"

namespace game {
namespace {

// A function static is created on first use, so sections that are globals in other files can
// register during static initialization.
std::vector<TuningMenuItem>& Registered() {
    static std::vector<TuningMenuItem> items;
    return items;
}

} // namespace

TuningSection::TuningSection(TuningMenuItem item) {
    auto& items = Registered();
    const auto place = std::ranges::upper_bound(items, item.tuning, {}, &TuningMenuItem::tuning);
    items.insert(place, std::move(item));
}

const std::vector<TuningMenuItem>& TuningSection::All() {
    return Registered();
}

} // namespace game
