/*
 * Lets the player pick an accessory from the catalogue in a pop-up, narrowed by a tag or by a
 * search in the names. Both ways of narrowing end in Fill, which rebuilds the grid from the
 * accessories that pass a test. The choice goes back through the callback given to OnOpen, as the
 * accessory's id in text form, or as an empty string when the player backs out.
 */
#include "game/decals/accessories/screens/add_accessory_dialog.h"

#include "engine/base/text/text.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/decals/accessories/accessories_db.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/ui/theme/presets.h"
#include "game/world/studio/screens/tuning_widgets.h"

namespace game {
namespace {

// "Spoiler" contains "OIL" here. An empty part matches any text; the last test is needed for an
// empty text, where the search ends at end() even though it matched. Letters are compared byte by
// byte.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return std::ranges::search(
               text, part,
               [](char a, char b) {
                   // std::tolower is undefined for negative values other than EOF, and a plain
                   // char above 127 may be negative, hence the casts.
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               }).begin() != text.end() ||
           part.empty();
}

} // namespace

void AccesoriesScrollItemView::Layout(AccesoriesScrollItemView& item) {
    using namespace kit;
    Build(item, Clickable(Column({
                                     ModelPicture().Height(size::tile / 2).Into(item.detail),
                                     Label().OneLine().Centered().Into(item.textName),
                                     Caption().OneLine().Centered().Into(item.textID),
                                 })
                              .Padding(space::tight))
                    .OnClick(&AccesoriesScrollItemView::Select));
}

void AccesoriesScrollItemView::Init(const AccessorySettings& accessory, Callback<std::string> onSelect) {
    id = std::to_string(accessory.id);
    ShowAccessory(*detail, accessory.id);
    detail->turningWhenFocused = UiModelPicture::usualTurning;
    textName->SetText(accessory.Name());
    textID->SetText(fmt::format("No. {0}", accessory.id));
    onSelectAccessory = std::move(onSelect);
}

void AccesoriesScrollItemView::Select() {
    if (onSelectAccessory)
        onSelectAccessory(id);
}

void AddAccessoryDialog::OnOpen(Callback<std::string> onAdd) {
    OnAddAccessoryCallback = std::move(onAdd);
    SpawnTagsButtons();
}

void AddAccessoryDialog::SpawnTagsButtons() {
    // The buttons are made once; a later call keeps those already there instead of adding a second
    // set.
    if (!tags.empty())
        return;
    // Collects each tag once, in the order of the catalogue: accessories tagged {a, b} and {b, c}
    // give a, b, c.
    std::vector<std::string> allTags;
    for (const AccessorySettings& accessory : DB::Get<AccessoriesDB>().accessories)
        for (const std::string& tag : accessory.tags)
            if (std::ranges::count(allTags, tag) == 0)
                allTags.push_back(tag);
    for (const std::string& tag : allTags) {
        ButtonTagAccessories& button = tagTemplate.Create(*tagsContent);
        // The button's callback holds a Ref to the dialog and tests it, so a press that comes
        // after the dialog has gone does nothing.
        button.Init(std::make_shared<StringVariable>(StringVariable{tag}),
                    [self = Ref(*this)](const StringVariable& chosen) {
                        if (self)
                            self->FillContentByTag(chosen.value);
                    });
        tags.emplace_back(button);
    }
    // The catalogue opens on the first tag.
    if (!tags.empty())
        tags.front()->SelectWithoutNotify();
    else
        OnSearchAction("");
}

void AddAccessoryDialog::FillContentByTag(std::string tag) {
    // Cleared silently, since a notification would run OnSearchAction with an empty text and fill
    // the grid with the whole catalogue first.
    inputFieldFindByID->SetTextSilently("");
    Fill([&](const AccessorySettings& accessory) { return accessory.ContainsTag(tag); });
}

// Looks through the whole catalogue, whatever tag is chosen. An empty text matches all names, so
// clearing the field lists everything.
void AddAccessoryDialog::OnSearchAction(const std::string& text) {
    Fill([&](const AccessorySettings& accessory) { return ContainsIgnoringCase(accessory.Name(), text); });
}

// `shows` is asked once for each accessory and isn't kept, so the callers' lambdas may capture
// their arguments by reference.
void AddAccessoryDialog::Fill(const std::function<bool(const AccessorySettings&)>& shows) {
    // Without this the items of the previous tag or search would stay in front of the new ones.
    content->DestroyChildren();
    int shown = 0;
    for (const AccessorySettings& accessory : DB::Get<AccessoriesDB>().accessories)
        if (shows(accessory)) {
            itemTemplate.Create(*content).Init(accessory, Bind(this, &AddAccessoryDialog::OnSelectAccessory));
            ++shown;
        }
    emptyList->SetActive(shown == 0);
}

// `id` is taken by value because it comes from the pressed item, which closing may destroy. The
// callback is copied for the same reason and runs after Close, so it may open another dialog.
void AddAccessoryDialog::OnSelectAccessory(std::string id) {
    const auto callback = OnAddAccessoryCallback;
    Close();
    if (callback)
        callback(id);
}

// The caller is answered here too, with an empty string. It can't be confused with a choice, as an
// id written as a number has at least one digit.
void AddAccessoryDialog::BackButtonActions() {
    const auto callback = OnAddAccessoryCallback;
    Close();
    if (callback)
        callback("");
}

namespace kit {
namespace {

using Self = AddAccessoryDialog;

void Layout(Self& dialog) {
    // Both templates have to be set before the dialog opens: SpawnTagsButtons and Fill create
    // their items from them.
    dialog.itemTemplate = &AccesoriesScrollItemView::Layout;
    dialog.tagTemplate = &ButtonTagAccessories::Layout;
    PopUp(dialog, "Add a part",
          {
              TextField("Search by name", Icon::Search).Into(dialog.inputFieldFindByID).OnChange(&Self::OnSearchAction),
              Row().ContentInto(dialog.tagsContent),
              Scroll(Grid(size::tile).ContentInto(dialog.content)).MaxHeight(size::tile * 3),
              EmptyState(Icon::Search, "No part has that name.").Into(dialog.emptyList),
              Actions({Button("Back", Icon::ArrowBack).OnClick(&Self::BackButtonActions)}),
          },
          size::popUp * 1.4f);
}

// Constructing this at start-up ties the layout to the dialog; no other code names it.
const DialogTemplate<Self> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
