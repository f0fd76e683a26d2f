/*
 * Lays out the custom rims screen and the pop-up in which a rim is named for publishing. One panel
 * holds the widgets of both tabs, the player's own rims and the community's, and Into hands the
 * parts that come and go to the dialog, which decides what is visible. The list has a single
 * container, filled at run time from three templates: own rims, community rims and plain buttons.
 * The objects at the end register both layouts and add the screen to the tuning menu.
 */
#include "game/tuning/screens/rims_dialog.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/camera_touch_pad.h"

namespace game {

void RimsItemIdView::Layout(RimsItemIdView& row) {
    using namespace kit;
    // Built blank; the id, the parts text and the tick are reached through the row's fields once
    // it stands for a rim.
    Build(row, Clickable(Row({
                             Symbol(Icon::Album),
                             Label().OneLine().Grow().Into(row.rimIDText),
                             Caption().OneLine().Into(row.partsText),
                             Symbol(Icon::Check, size::icon * 0.75f).Accent().Into(row.borders),
                         }).Padding(space::normal, space::tight))
                   .Named("Own rim")
                   .OnClick(&RimsItemIdView::Select));
}

void CommunityRimView::Layout(CommunityRimView& row) {
    using namespace kit;
    // The inner column is what grows, so the name and the installs line share the free width and
    // the tick stays at the right edge.
    Build(row, Clickable(Row({
                             Symbol(Icon::Public),
                             Column({
                                 Label().Literal().OneLine().Into(row.rimIDText),
                                 Caption().OneLine().Into(row.installsText),
                             }).Gap(space::none).Grow(),
                             Symbol(Icon::Check, size::icon * 0.75f).Accent().Into(row.borders),
                         }).Padding(space::normal, space::tight))
                   .Named("Community rim")
                   .OnClick(&CommunityRimView::Select));
}

void RimsListButton::Layout(RimsListButton& button) {
    using namespace kit;
    // Icon and text are both fields, so one template can serve buttons with different purposes.
    // The accented plus is only what shows until iconImage is changed.
    Build(button, Clickable(Row({
                                Symbol(Icon::Add).Accent().Into(button.iconImage),
                                Label().OneLine().Grow().Into(button.buttonText),
                            }).Padding(space::normal, space::tight))
                      .OnClick(&RimsListButton::Click));
}

namespace kit {
namespace {

using Self = RimsDialog;

void Layout(Self& dialog) {
    // The three templates must be in place before the dialog fills its list, since content starts
    // empty and its entries are created from them.
    dialog.rowTemplate = &RimsItemIdView::Layout;
    dialog.sharedRowTemplate = &CommunityRimView::Layout;
    dialog.buttonTemplate = &RimsListButton::Layout;
    // The tabs sit in an Exclusive row, so choosing one releases the other. The sort choices are
    // told apart by their place in the list, counted from 0: "Newest" is 1 and "Mine" is 4, so a
    // change of their order has to be matched in ChangeSortingAndCallDownloading. The size slider
    // reaches further up than down, and its format always prints the sign: 0.4 reads +0.40 and
    // -0.2 reads -0.20. The publish button and the authorship notice are both built here; the
    // layout makes no choice between them.
    ScenePage(dialog, "Custom rims", {
        Panel({
            Row({
                Choice("My rims", Icon::Album).Into(dialog.myTab).OnChange(&Self::ShowMine),
                Choice("Community", Icon::Public).Into(dialog.communityTab).OnChange(&Self::ShowCommunity),
            }).Exclusive(),
            Column({
                Row({
                    TextField("Name or author", Icon::Search).Limit(30).Grow().Into(dialog.searchName),
                    IconButton(Icon::Search, "Search").OnClick(&Self::Search),
                }),
                Field("Sort", Dropdown({"Most installed", "Newest", "By name", "By author", "Mine"}).Named("Sort")
                                  .Into(dialog.sortDropdown))
                    .OnChange(&Self::ChangeSortingAndCallDownloading),
            }).Into(dialog.communityPanel),
            Scroll(Column().Gap(space::none).ContentInto(dialog.content)).MaxHeight(size::tile * 3),
            Row({Spinner(size::icon), Caption("Searching...")}).Into(dialog.searching),
            EmptyState(Icon::Search, "No rims found.").Into(dialog.emptyList),
            Actions({
                Button("Edit", Icon::Edit).OnClick(&Self::EditCurrentRims),
                Button("Delete", Icon::Delete).Danger().Into(dialog.deleteButton).OnClick(&Self::RemoveCurrentRims),
            }).Into(dialog.editPanel),
            Slider("Wheel size", -0.2f, 0.4f, 0, "{:+.2f}").Into(dialog.sizeSlider).OnChange(&Self::OnChangeRimsSize),
            Button("Publish the car's rim", Icon::Upload).Into(dialog.publishButton).OnClick(&Self::PublishRimsToCommunity),
            Caption("This build is another player's work, so its rim is theirs to publish.").Into(dialog.authorshipNotice),
        }).Width(size::panel).At(Anchor::Left, {space::screenEdge, 0}),
    });
    AddTouchPad(dialog);
}

void LayoutSubmit(SubmitRimsDialog& dialog) {
    using Submit = SubmitRimsDialog;
    // The name is limited to 40 characters at the field itself. Each edit goes to OnChangeValue,
    // and the empty caption below is handed over as counterText for the dialog to fill.
    PopUp(dialog, "Publish your rim", {
        Caption("Players everywhere can find it by its name and install it on their cars."),
        TextField("Name of the rim").Limit(40).Focused().Into(dialog.nameField).OnChange(&Submit::OnChangeValue),
        Caption().Into(dialog.counterText),
        Actions({
            Button("Cancel").OnClick(&Submit::Close),
            Button("Publish", Icon::Upload).Primary().OnClick(&Submit::PublishRims),
        }),
    });
}

// As these are namespace-scope objects, the layouts and the menu entry are registered by their
// construction, without a call from elsewhere.
const DialogTemplate<Self> registration(&Layout);
const DialogTemplate<SubmitRimsDialog> submitRegistration(&LayoutSubmit);
const TuningSection section({TuningMenu::CUSTOM_RIMS, "Custom rims", Icon::AutoAwesome, &TuningDialog::OneWay<Self>});

} // namespace
} // namespace kit
} // namespace game
