/*
 * Measures children as slots, fits the widths to the room, and only then measures the heights, for
 * rows and columns alike. Along the layout's axis Distribute shares the room out; across it each
 * slot is stretched or cut on its own. PreferredHeight and Arrange settle widths through the same
 * steps, so the height asked for matches the widths that the children get when they are placed.
 */
#include "engine/ui/layout/linear_layout.h"

namespace engine {
namespace {

bool IsFixed(const UiRect& rect, int axis) {
    return (axis == 0 ? rect.Hints().width : rect.Hints().height).has_value();
}

float WithinLimits(const UiRect& rect, int axis, float size) {
    return Clamp(size, rect.Hints().minSize[axis], rect.Hints().maxSize[axis]);
}

/// The size to cut the largest of `sizes` down to, so that together they fit the room.
float FairLimit(std::vector<float> sizes, float room) {
    // For sizes 10, 50 and 80 in a room of 100, 10 is below its share of 33.3 and leaves 90 for
    // two; 50 is above 45, so the limit is 45 and the total 100. Infinity means that nothing needs
    // cutting.
    std::ranges::sort(sizes);
    for (size_t i = 0; i < sizes.size(); room -= sizes[i++])
        if (const float share = room / (sizes.size() - i); sizes[i] > share)
            return std::max(share, 0.0f);
    return infinity;
}

} // namespace

LinearLayout::Settings& LinearLayout::Edit() {
    GetRect().MarkLayoutDirty();
    return settings;
}

std::optional<float> LinearLayout::PreferredWidth() {
    return Needed(MeasureWidths(), 0) + settings.padding.Total().x;
}

std::optional<float> LinearLayout::PreferredHeight(float width) {
    std::vector<Slot> slots = MeasureWidths();
    SettleWidths(slots, width - settings.padding.Total().x);
    return Needed(slots, 1) + settings.padding.Total().y;
}

bool LinearLayout::Arrange() {
    const Vec2 room = GetRect().Size() - settings.padding.Total();
    std::vector<Slot> slots = MeasureWidths();
    SettleWidths(slots, room.x);
    Settle(slots, 1, room.y);

    const int along = Along();
    const int across = 1 - along;
    float spare = room[along] - Gaps(slots);
    for (const Slot& slot : slots)
        spare -= slot.size[along];

    Vec2 pen(settings.padding.left, settings.padding.top);
    // Overflow counts as no spare room, so children that do not fit run over the far end rather
    // than both ends.
    pen[along] += std::max(spare, 0.0f) * LeadingShare(settings.along);
    for (const Slot& slot : slots) {
        Vec2 corner = pen;
        // Stretch has a leading share of a half, so a child kept narrower by its maximum size ends
        // up centred: 200 in a room of 300 starts at 50.
        corner[across] +=
            (room[across] - slot.size[across]) * LeadingShare(slot.rect.Hints().align.value_or(settings.across));
        slot.rect.PlaceInLayout(corner, slot.size);
        pen[along] += slot.size[along] + settings.spacing;
    }
    return true;
}

std::vector<LinearLayout::Slot> LinearLayout::MeasureWidths() const {
    std::vector<Slot> slots;
    for (const Ref<UiRect>& child : GetRect().Children())
        if (!child->Hints().ignoreLayout)
            slots.push_back({*child, {child->PreferredWidth(), 0}});
    return slots;
}

// Heights can only be measured once the widths are final, because text wraps.
void LinearLayout::SettleWidths(std::vector<Slot>& slots, float room) const {
    Settle(slots, 0, room);
    for (Slot& slot : slots)
        slot.size.y = slot.rect.PreferredHeight(slot.size.x);
}

void LinearLayout::Settle(std::vector<Slot>& slots, int axis, float room) const {
    if (axis == Along())
        return Distribute(slots, room - Gaps(slots));
    for (Slot& slot : slots) {
        const bool stretches = slot.rect.Hints().align.value_or(settings.across) == Align::Stretch;
        // A fixed size is kept even when it is larger than the room.
        if (!IsFixed(slot.rect, axis) && (stretches || slot.size[axis] > room))
            slot.size[axis] = WithinLimits(slot.rect, axis, room);
    }
}

void LinearLayout::Distribute(std::vector<Slot>& slots, float room) const {
    const int axis = Along();
    std::vector<float> yielding;
    float shares = 0;
    float roomToYield = room;
    for (const Slot& slot : slots) {
        shares += slot.rect.Hints().grow;
        // Growing children reserve only their minimum here, which is taken out before the limit on
        // the others is worked out.
        if (slot.rect.Hints().grow > 0)
            roomToYield -= slot.rect.Hints().minSize[axis];
        else if (IsFixed(slot.rect, axis))
            roomToYield -= slot.size[axis];
        else
            yielding.push_back(slot.size[axis]);
    }

    constexpr float roundOff = 0.01f;
    const float limit = FairLimit(std::move(yielding), roomToYield + roundOff);
    for (Slot& slot : slots) {
        if (slot.rect.Hints().grow > 0)
            continue;
        if (!IsFixed(slot.rect, axis))
            slot.size[axis] = WithinLimits(slot.rect, axis, std::min(slot.size[axis], limit));
        room -= slot.size[axis];
    }
    // After a fixed 100 in a room of 300, children that grow by 1 and 3 get 50 and 150.
    for (Slot& slot : slots)
        if (const float grow = slot.rect.Hints().grow; grow > 0)
            slot.size[axis] = WithinLimits(slot.rect, axis, room * grow / shares);
}

float LinearLayout::Needed(const std::vector<Slot>& slots, int axis) const {
    float total = Gaps(slots);
    float largest = 0;
    float shares = 0;
    float perShare = 0;
    for (const Slot& slot : slots) {
        largest = std::max(largest, slot.size[axis]);
        if (const float grow = slot.rect.Hints().grow; grow > 0) {
            shares += grow;
            // The neediest child sets the share: sizes 50 and 60 with grow 1 and 2 need 50 and 30
            // a share, so the pair asks for 3 * 50 = 150 and gets 50 and 100.
            perShare = std::max(perShare, slot.size[axis] / grow);
        } else {
            total += slot.size[axis];
        }
    }
    return axis == Along() ? total + shares * perShare : largest;
}

float LinearLayout::Gaps(const std::vector<Slot>& slots) const {
    return slots.empty() ? 0 : settings.spacing * (slots.size() - 1);
}

} // namespace engine
