/*
 * Keeps one table of contest kinds, sorted by type, which each constructed `ContestKind` adds to
 * and which `Find` and `All` read. A pointer from `Find` holds only until the next registration,
 * since an insertion may move the entries.
 */
#include "game/events/flow/contest_kind.h"

#include "engine/base/text/enum_name.h"

namespace game {
namespace {

// As a local static the table is made on the first call, so kinds registered from other files
// during static initialisation find it whatever their order.
std::vector<ContestKindInfo>& Registered() {
    static std::vector<ContestKindInfo> kinds;
    return kinds;
}

} // namespace

ContestKind::ContestKind(ContestKindInfo kind) {
    auto& kinds = Registered();
    const auto place = std::ranges::lower_bound(kinds, kind.type, {}, &ContestKindInfo::type);
    if (place != kinds.end() && place->type == kind.type)
        throw Error("the contest kind {} is registered twice", EnumName(kind.type));
    kinds.insert(place, std::move(kind));
}

const ContestKindInfo* ContestKind::Find(GameplayEventType type) {
    const auto& kinds = Registered();
    const auto found = std::ranges::find(kinds, type, &ContestKindInfo::type);
    return found == kinds.end() ? nullptr : &*found;
}

const std::vector<ContestKindInfo>& ContestKind::All() {
    return Registered();
}

} // namespace game
