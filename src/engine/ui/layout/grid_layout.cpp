/*
 * Places children in equal cells, filling each row before the next. Measuring and arranging derive
 * the column count and cell size from a width through the same helpers, so a preferred height
 * agrees with the rows that Arrange makes at that width.
 */
#include "engine/ui/layout/grid_layout.h"

namespace engine {
namespace {

float Span(int count, float size, float spacing) {
    return count > 0 ? count * (size + spacing) - spacing : 0;
}

} // namespace

GridLayout::Settings& GridLayout::Edit() {
    GetRect().MarkLayoutDirty();
    return settings;
}

std::optional<float> GridLayout::PreferredWidth() {
    const int columns = settings.columns > 0 ? settings.columns : static_cast<int>(Cells().size());
    return Span(columns, settings.cellSize.x, settings.spacing.x) + settings.padding.Total().x;
}

std::optional<float> GridLayout::PreferredHeight(float width) {
    const int columns = ColumnsAt(width);
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. ColumnsAt returns at least 1, so
    // the division holds.
    const int rows = (static_cast<int>(Cells().size()) + columns - 1) / columns;
    return Span(rows, CellSizeAt(width).y, settings.spacing.y) + settings.padding.Total().y;
}

bool GridLayout::Arrange() {
    const int columns = ColumnCount();
    const Vec2 cell = CellSizeAt(GetRect().Size().x);
    const Vec2 origin(settings.padding.left, settings.padding.top);
    for (int index = 0; const Ref<UiRect>& child : Cells()) {
        child->PlaceInLayout(origin + Vec2(index % columns, index / columns) * (cell + settings.spacing), cell);
        ++index;
    }
    return true;
}

std::vector<Ref<UiRect>> GridLayout::Cells() const {
    std::vector<Ref<UiRect>> cells = GetRect().Children();
    std::erase_if(cells, [](const Ref<UiRect>& child) { return child->Hints().ignoreLayout; });
    return cells;
}

int GridLayout::ColumnsAt(float width) const {
    if (settings.columns > 0)
        return settings.columns;
    constexpr float roundOff = 0.01f;
    // One spacing is added because n cells have only n - 1 gaps: without padding, a width of 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The round-off keeps an exact
    // fit from losing a column.
    const float room = width - settings.padding.Total().x + settings.spacing.x + roundOff;
    return std::max(static_cast<int>(room / std::max(settings.cellSize.x + settings.spacing.x, 1.0f)), 1);
}

Vec2 GridLayout::CellSizeAt(float width) const {
    Vec2 cell = settings.cellSize;
    if (settings.widensCells)
        cell.x = (width - settings.padding.Total().x + settings.spacing.x) / ColumnsAt(width) - settings.spacing.x;
    // A child's height may depend on its width, so the width is settled first.
    if (settings.cellSize.y <= 0)
        for (const Ref<UiRect>& child : Cells())
            cell.y = std::max(cell.y, child->PreferredHeight(cell.x));
    return cell;
}

} // namespace engine
