#pragma once

#include "game/tuning/tuning_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

struct AccessorySettings;
class ButtonTagAccessories;
struct StringVariable;

/// One model of the catalogue.
class AccesoriesScrollItemView final : public Component {
public:
    static void Layout(AccesoriesScrollItemView& item);

    void Init(const AccessorySettings& accessory, Callback<std::string> onSelect);
    void Select();

    Ref<UiModelPicture> detail;
    Ref<UiText> textName;
    Ref<UiText> textID;

private:
    std::string id;
    Callback<std::string> onSelectAccessory;
};

/// The accessory catalogue, by tag or by a part of the name. It answers with the chosen model's id, or with the
/// empty string when the player backs out.
class AddAccessoryDialog final : public AsPopUp<BaseDialogWithContext<TuningContext>> {
public:
    void OnOpen(Callback<std::string> onAdd);
    void BackButtonActions() override;

    void FillContentByTag(std::string tag);
    void OnSearchAction(const std::string& text);
    void OnSelectAccessory(std::string id);

    Ref<Node> content;
    Ref<Node> tagsContent;
    Ref<Node> emptyList;
    Ref<engine::TextField> inputFieldFindByID;
    ItemTemplate<AccesoriesScrollItemView> itemTemplate;
    ItemTemplate<ButtonTagAccessories> tagTemplate;

private:
    void SpawnTagsButtons();
    void Fill(const std::function<bool(const AccessorySettings&)>& shows);

    Callback<std::string> OnAddAccessoryCallback;
    std::vector<Ref<ButtonTagAccessories>> tags;
};

} // namespace game
