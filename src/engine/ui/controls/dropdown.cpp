/*
 * Shows a list of option buttons, built anew at each opening, and keeps the chosen index within
 * the options. The first Open also equips the list with a canvas, a focus scope and a sheet that
 * catches clicks outside it. An item's click runs Choose, which closes the list, sets the value
 * and then reports the choice.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/events/focus_scope.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr int listOrder = 30'000;
constexpr float listGap = 8;

/// Stands on the open list. Behind it lies a sheet over the whole screen, and a click on that closes the list.
class Dismisser final : public Component, public PressHandler, public ClickHandler, public CancelHandler {
public:
    explicit Dismisser(Dropdown& dropdown) : dropdown(dropdown) {}

private:
    void OnPointerClick(const PointerEvent&) override { dropdown->Close(); }
    void OnCancel() override { dropdown->Close(); }

    Ref<Dropdown> dropdown;
};

void PrepareList(Dropdown& dropdown, Node& list) {
    list.AddComponent<Canvas>().order = listOrder;
    list.AddComponent<FocusScope>();
    list.AddComponent<Dismisser>(dropdown);

    Node& sheet = list.AddChild("Sheet");
    // First among its siblings, so that it lies behind the items.
    sheet.SetSiblingIndex(0);
    sheet.AddComponent<Graphic>().catchesPointer = true;
    UiRect::Of(sheet).EditHints().ignoreLayout = true;
    // Far larger than the reference size, so that it reaches past the screen's edges wherever the
    // list stands.
    UiRect::Of(sheet).SetSizeDelta(Canvas::referenceSize * 10.0f);
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    Close();
    options = std::move(newOptions);
    // Fits the old value to the new options: value 5 with three options becomes 2 and raises the
    // event.
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before)
        onValueChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
    value = options.empty() ? 0 : Clamp<int>(index, 0, options.size() - 1);
    if (caption)
        caption->SetText(options.empty() ? "" : options[value]);
}

bool Dropdown::IsOpen() const {
    return list && list->GetNode().IsActive();
}

void Dropdown::Open() {
    if (IsOpen() || options.empty())
        return;
    // The Dismisser doubles as the mark that the list has been prepared.
    if (!list->GetNode().GetComponent<Dismisser>())
        PrepareList(*this, list->GetNode());
    for (const Ref<Node>& old : items->Children())
        old->DestroyNow();

    Ref<Button> chosen;
    for (int index = 0; index < std::ssize(options); ++index) {
        Button& item = buildItem(*items, options[index], index == value);
        item.onClick.Subscribe(Bind(this, [this, index] { Choose(index); }));
        onItemBuilt.Raise(item, index);
        if (index == value)
            chosen = item;
    }
    list->GetNode().SetActive(true);
    onOpenChanged.Raise(true);
    PlaceList();
    // The value is always a valid index when there are options, so one item was chosen.
    chosen->Select();
    if (const Ref<ScrollView> view = list->GetNode().GetComponentInChildren<ScrollView>())
        view->Reveal(chosen->GetRect());
}

void Dropdown::Close() {
    if (!IsOpen())
        return;
    list->GetNode().SetActive(false);
    // Gives the selection back to the control, except when it is closing because it was disabled.
    if (IsActiveAndEnabled())
        Select();
    onOpenChanged.Raise(false);
}

void Dropdown::Press() {
    // The list opens first, so `onClick` listeners find it open.
    if (IsInteractable())
        Open();
    Button::Press();
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
    onChosen.Raise(index);
}

void Dropdown::PlaceList() {
    const Rect control = GetRect().ScreenRect();
    // Canvas units times the scale factor give pixels, to compare with the control's screen
    // rectangle.
    const float height = (list->PreferredHeight(GetRect().Size().x) + listGap) * Canvas::ScaleFactor();
    // Opens upwards only if there is too little room below and the control lies in the lower half.
    // With its bottom at 200, its centre at 230, a needed height of 300 and a screen of 1080, it
    // goes up.
    const bool upwards = control.min.y < height && control.Center().y < Ui::ScreenSize().y / 2;

    LayoutHints& hints = list->EditHints();
    hints.ignoreLayout = true;
    hints.fitHeight = true;
    hints.staysInside = false; // it drops out of the control
    // The flag serves as a coordinate: upwards, the list's bottom edge (pivot 0) hangs on the
    // control's top edge (anchor 1).
    list->SetAnchors({0, upwards}, {1, upwards});
    list->SetPivot({0.5f, !upwards});
    list->SetSizeDelta({});
    list->SetAnchoredPosition({0, upwards ? listGap : -listGap});
}

} // namespace engine
