/*
 * Lets the player pick one catalogue picture by category and hands its id back to whoever opened
 * the dialog. Opening spawns the category buttons, sets the density of the grid and fills it with
 * the default category. A click on a category button goes through Select, whose callback refills
 * the grid in ShowCategories; a click on a picture goes through Pick, which closes the dialog and
 * then calls back. Buttons and category data are matched by index, so both vectors must keep the
 * same order.
 */
#include "game/decals/screens/add_new_decal_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/grid_layout.h"
#include "game/core/registry/db.h"
#include "game/decals/screens/decal_pictures.h"

namespace game {

const std::vector<CategoryButtonData>& UIAddNewDecalDialog::Categories() {
    using enum DecalCategory;
    static const std::vector<CategoryButtonData> categories{
        {"Shapes", {GEOMETRY}}, {"Pinstripes", {PINSTRIPES, PINSTRIPES_2}}, {"Flames", {TRIBAL}},
        {"Flags", {FLAGS}},     {"Street", {STREET, PATTERNS_AND_OTHER}},   {"Letters", {TEXT}},
    };
    return categories;
}

void CategoryButtonView::Init(std::string name, Action onSelect) {
    label->SetText(name);
    GetNode().name = std::move(name);
    onSelectCallback = std::move(onSelect);
}

void CategoryButtonView::Select() const {
    checkmark->SetOnSilently(true);
}

void CategoryButtonView::Deselect() const {
    checkmark->SetOnSilently(false);
}

void UIDecalCategoryWidget::Init(DecalCategory activeCategory,
                                 std::function<void(std::vector<DecalCategory>)> callback) {
    onSelectCategoryCallback = std::move(callback);
    SpawnButtons(activeCategory);
}

// Replaces the whole row of buttons, so `content`, `buttonTemplate` and `categoriesForSpawn` must
// be set first.
void UIDecalCategoryWidget::SpawnButtons(DecalCategory activeCategory) {
    for (const Ref<CategoryButtonView>& item : std::exchange(categoryItems, {}))
        if (item)
            item->GetNode().DestroyNow();
    std::optional<size_t> marked;
    for (size_t i = 0; i < categoriesForSpawn.size(); ++i) {
        const CategoryButtonData& data = categoriesForSpawn[i];
        CategoryButtonView& button = buttonTemplate.Create(*content);
        button.Init(data.labelName, [this, i] { Select(i, true); });
        categoryItems.emplace_back(button);
        // An earlier choice counts as well as the active category. With none made, PINSTRIPES_2
        // marks index 1, as "Pinstripes" holds it. A category that no button holds leaves `marked`
        // empty and nothing selected.
        if (selectedCategory == i || std::ranges::count(data.categories, activeCategory) > 0)
            marked = i;
        else
            button.Deselect();
    }
    // Marking waits until the loop has ended and does not notify, so the caller has to fill the
    // grid itself.
    if (marked)
        Select(*marked, false);
}

// Takes the mark off the old button before setting the new one, so that choosing the same button
// again leaves it marked. An index past the last button throws from `at`.
void UIDecalCategoryWidget::Select(size_t index, bool notify) {
    if (selectedCategoryItem)
        selectedCategoryItem->Deselect();
    selectedCategoryItem = categoryItems.at(index);
    selectedCategoryItem->Select();
    selectedCategory = index;
    if (notify && onSelectCategoryCallback)
        onSelectCategoryCallback(categoriesForSpawn[index].categories);
}

void UIDecalCategoryWidget::SelectItem(CategoryButtonView& button) const {
    button.Select();
}

void UIAddNewDecalitem::Init(Sprite icon, Action onSelect) {
    image->sprite = std::move(icon);
    image->color = colors::white.WithAlpha(1);
    onSelectCallback = std::move(onSelect);
}

void UIChangeDecalListViewSizeWidget::ChangeRowsGrid(int count) const {
    GridLayout::Settings& grid = gridDecals->Edit();
    grid.columns = count;
    // Columns and cell size for densities 1 to 4. Density 1 gives 2 columns of 250 * 2.4 = 600
    // units, density 4 gives 10 columns of 50 * 2.4 = 120.
    static constexpr std::pair<int, float> table[] = {{2, 250}, {3, 200}, {6, 100}, {10, 50}};
    // Outside 1 to 4 the cell size stays as it was: 5 gives five columns of the present size.
    if (count >= 1 && count <= 4) {
        grid.columns = table[count - 1].first;
        grid.cellSize = Vec2(table[count - 1].second * cellUnit);
    }
}

void UIAddNewDecalDialog::OnOpen(Callback<int> onSelectDecalToAdd) {
    onSelectDecalToAddCallback = std::move(onSelectDecalToAdd);
    categoryWidget.categoriesForSpawn = Categories();
    categoryWidget.onSelectCategoryCallback = [this](std::vector<DecalCategory> categories) {
        ShowCategories(std::move(categories));
    };
    // A choice left from an earlier opening would otherwise be marked beside the default category.
    categoryWidget.selectedCategory.reset();
    categoryWidget.SpawnButtons(defaultCategory);
    viewSizeWidget.Init(4);
    // SpawnButtons marked its button without notifying, so the first pictures are asked for here.
    ShowCategories({defaultCategory});
}

void UIAddNewDecalDialog::ShowCategories(std::vector<DecalCategory> categories) {
    decalsResult.clear();
    const std::vector<DecalAtlas> atlases = DB::Get<DecalsDB>().GetDecalsBy(categories);
    for (const DecalAtlas& atlas : atlases) {
        LogInfo("atlas {}", atlas.atlasDecals.size());
        decalsResult.insert(decalsResult.end(), atlas.atlasDecals.begin(), atlas.atlasDecals.end());
    }
    // The old pictures go before the check for an empty result, so a category without atlases
    // shows an empty grid.
    content->DestroyChildren();
    if (atlases.empty())
        return;
    LogInfo("found Decals {}", decalsResult.size());
    for (const ShopDecalData& entry : decalsResult) {
        UIAddNewDecalitem& cell = itemTemplate.Create(*content);
        cell.GetNode().name = fmt::format("Sprite{}", entry.id);
        // The id is captured by value, because the next call clears `decalsResult`.
        cell.Init(PictureOf(entry.sprite), Bind(this, [this, id = entry.id] { Pick(id); }));
    }
}

void UIAddNewDecalDialog::Pick(int id) {
    // Copied to a local so that nothing of this dialog is read once Close has run.
    const auto callback = onSelectDecalToAddCallback;
    Close();
    if (callback)
        callback(id);
}

} // namespace game
