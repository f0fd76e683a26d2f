#pragma once

#include "engine/ui/ui_part.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Lines its children up in a row or a column. Those that grow share the room that the others leave; when there is
/// too little, the largest give way first, unless their size is fixed.
class LinearLayout final : public UiPart {
public:
    struct Settings {
        Axis axis = Axis::Vertical;
        Insets padding;
        float spacing = 0;
        Align along = Align::Start;
        Align across = Align::Stretch;
    };

    LinearLayout() = default;
    explicit LinearLayout(const Settings& settings) : settings(settings) {}

    const Settings& GetSettings() const { return settings; }
    /// The settings, to be changed on the spot.
    Settings& Edit();

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;
    bool Arrange() override;

private:
    struct Slot {
        UiRect& rect;
        Vec2 size;
    };

    std::vector<Slot> MeasureWidths() const;
    void SettleWidths(std::vector<Slot>& slots, float room) const;
    void Settle(std::vector<Slot>& slots, int axis, float room) const;
    void Distribute(std::vector<Slot>& slots, float room) const;
    float Needed(const std::vector<Slot>& slots, int axis) const;
    int Along() const { return static_cast<int>(settings.axis); }
    float Gaps(const std::vector<Slot>& slots) const;

    Settings settings;
};

} // namespace engine
