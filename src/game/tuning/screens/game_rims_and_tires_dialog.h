#pragma once

#include "game/tuning/rims/rims_and_tires_tuning_context.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// One entry of the rims or tyres list.
class SharedRimView final : public Component {
public:
    static void Layout(SharedRimView& row);

    void Init(const std::string& label, int index, Callback<int> onSelect);
    void Select();

    Ref<UiText> label;

private:
    int index = 0;
    Callback<int> onSelect;
};

/// The game's own rims and tyres, for both axles or one: a list of all of them and a pair of arrows that steps
/// through them in a ring, with a mark on whatever differs from the car on entry.
class GameRimsAndTiresDialog final : public BaseTuningDialog {
public:
    void OnOpen();

    void SelectGameRims(bool on);
    void SelectGameTires(bool on);
    void SelectBoth(bool on) { OnSideSelected(on, AxisPosition::ALL); }
    void SelectFront(bool on) { OnSideSelected(on, AxisPosition::FRONT); }
    void SelectBack(bool on) { OnSideSelected(on, AxisPosition::BACK); }
    void Next() { Step(+1); }
    void Previous() { Step(-1); }

    Ref<engine::Toggle> rimsTab;
    Ref<engine::Toggle> tiresTab;
    Ref<engine::Toggle> bothSides;
    Ref<UiText> indexLabel;
    Ref<Node> content;
    ItemTemplate<SharedRimView> rowTemplate;
    Ref<Node> rimsChanged;
    Ref<Node> tiresChanged;
    Ref<Node> frontChanged;
    Ref<Node> backChanged;

private:
    void OnSideSelected(bool on, AxisPosition side);
    void ShowList();
    void Choose(int index);
    void Step(int direction);
    void UpdateView() override;
    const RimsDB& Catalogue() const;
    int CurrentIndex() const;

    std::optional<RimsAndTiresTuningContext> controller;
    bool showingRims = true;
};

} // namespace game
