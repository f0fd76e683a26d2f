#pragma once

#include "engine/ui/graphics/sprite.h"
#include "game/decals/projection/decals_db.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"

namespace engine {
class GridLayout;
}

namespace game {

/// A button of the catalogue's categories. One button may stand for several categories.
struct CategoryButtonData {
    std::string labelName;
    std::vector<DecalCategory> categories;
};

class CategoryButtonView final : public Component {
public:
    static void Layout(CategoryButtonView& button);

    void Init(std::string name, Action onSelect);
    void Click() const { onSelectCallback(); }
    void Select() const;
    void Deselect() const;

    Ref<engine::Toggle> checkmark;
    Ref<UiText> label;

private:
    Action onSelectCallback;
};

/// The row of category buttons, with a mark on the chosen one.
struct UIDecalCategoryWidget {
    /// Builds the buttons, marking the one that holds `activeCategory`.
    void Init(DecalCategory activeCategory, std::function<void(std::vector<DecalCategory>)> callback);
    void SpawnButtons(DecalCategory activeCategory);
    void SelectItem(CategoryButtonView& button) const;

    Ref<Node> content;
    ItemTemplate<CategoryButtonView> buttonTemplate;
    std::vector<CategoryButtonData> categoriesForSpawn;
    std::vector<Ref<CategoryButtonView>> categoryItems;
    std::function<void(std::vector<DecalCategory>)> onSelectCategoryCallback;
    std::optional<size_t> selectedCategory; ///< in `categoriesForSpawn`
    Ref<CategoryButtonView> selectedCategoryItem;

private:
    void Select(size_t index, bool notify);
};

/// A picture of the catalogue, to be picked.
class UIAddNewDecalitem final : public Component {
public:
    static void Layout(UIAddNewDecalitem& cell);

    void Init(Sprite icon, Action onSelect);
    void Pick() const { onSelectCallback(); }

    Ref<UiImage> image;

private:
    Action onSelectCallback;
};

/// How many pictures a row of the grid holds.
struct UIChangeDecalListViewSizeWidget {
    void Init(int size) const { ChangeRowsGrid(size); }
    /// 1 gives the largest pictures, 4 the smallest; any other count is taken as the number of columns.
    void ChangeRowsGrid(int count) const;

    /// The densities' cell sizes are given in steps of this many units of the screen.
    static constexpr float cellUnit = 2.4f;

    Ref<engine::GridLayout> gridDecals;
};

/// The catalogue of decal pictures by category, in a grid of four densities. Picking one closes it first, then
/// hands the picture's number to whoever opened it.
class UIAddNewDecalDialog final : public BaseTuningDialog {
public:
    void OnOpen(Callback<int> onSelectDecalToAdd);

    void ShowCategories(std::vector<DecalCategory> categories);
    void SizeOne() const { viewSizeWidget.ChangeRowsGrid(1); }
    void SizeTwo() const { viewSizeWidget.ChangeRowsGrid(2); }
    void SizeThree() const { viewSizeWidget.ChangeRowsGrid(3); }
    void SizeFour() const { viewSizeWidget.ChangeRowsGrid(4); }

    Ref<Node> content;
    ItemTemplate<UIAddNewDecalitem> itemTemplate;
    UIDecalCategoryWidget categoryWidget;
    UIChangeDecalListViewSizeWidget viewSizeWidget;
    DecalCategory defaultCategory = DecalCategory::GEOMETRY;

    /// The buttons of the catalogue's categories, in their order.
    static const std::vector<CategoryButtonData>& Categories();

private:
    void Pick(int id);

    std::vector<ShopDecalData> decalsResult;
    Callback<int> onSelectDecalToAddCallback;
};

} // namespace game
