#pragma once

#include "engine/ui/ui_part.h"

namespace engine {

/// Sets its children in cells of one size, row by row from the top left.
class GridLayout final : public UiPart {
public:
    struct Settings {
        Vec2 cellSize{100}; ///< a height of 0 means that of the tallest child
        Vec2 spacing;
        Insets padding;
        int columns = 0;         ///< 0 for as many as fit
        bool widensCells = true; ///< so that a row fills the width
    };

    GridLayout() = default;
    explicit GridLayout(const Settings& settings) : settings(settings) {}

    const Settings& GetSettings() const { return settings; }
    /// The settings, to be changed on the spot.
    Settings& Edit();
    int ColumnCount() const { return ColumnsAt(GetRect().Size().x); }

    std::optional<float> PreferredWidth() override;
    std::optional<float> PreferredHeight(float width) override;
    bool Arrange() override;

private:
    std::vector<Ref<UiRect>> Cells() const;
    int ColumnsAt(float width) const;
    Vec2 CellSizeAt(float width) const;

    Settings settings;
};

} // namespace engine
