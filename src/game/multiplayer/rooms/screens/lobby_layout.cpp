/*
 * Builds the lobby's page, its two pop-ups, the form and the rows out of the kit's pieces. Besides
 * the look, `Into` fills the references that the dialogs' code works through, so a piece removed
 * here leaves its field unset there. Presses are bound to methods of the class being laid out.
 * Lists start out empty: a layout only stores how a row is built in `rowTemplate`, and the dialog
 * makes the rows once it has data.
 */
#include "game/multiplayer/rooms/screens/lobby_dialog.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void LobbyRoomScrollItem::Layout(LobbyRoomScrollItem& row) {
    using namespace kit;
    // The whole row is one button. The room's name is literal because a player typed it, so markup
    // in it shows as plain characters; the growing column pushes the lock and the count to the far
    // end.
    Build(row, Clickable(Row({
                             Swatch().Size(space::tight, size::icon).Into(row.categoryImg),
                             Column({
                                 Label().Literal().OneLine().Into(row.roomNameText),
                                 Caption().Muted().Into(row.category),
                             }).Grow(),
                             Symbol(Icon::Lock).Muted().Into(row.lockImage),
                             Stat(Icon::Person).Into(row.playersCountText),
                             Symbol(Icon::Login).Accent(),
                         }).Gap(space::normal).Padding(space::normal, space::tight))
                   .OnClick(&LobbyRoomScrollItem::JoinRoom));
}

void CreateRoomPanel::Layout(CreateRoomPanel& panel) {
    using namespace kit;
    // The slider gives whole numbers from `fewestPlayers` up, starting at 8, so the cast to int in
    // `CreateRoom` loses nothing. `buttonSelectCategory` is the swatch and not the clickable row
    // around it, so colouring it leaves the row alone. `buttonCreateRoom` takes the button's node,
    // from which `FixedUpdate` fetches the `Button` to enable it.
    Build(panel, Panel({
                     Heading("Your own room"),
                     Field("Name", TextField("Room name", Icon::Groups).Named("RoomName").Limit(32).Into(panel.roomNameInputField)),
                     Field("Password", TextField("None: open to all", Icon::Key).Named("RoomPassword").Password().Limit(32)
                                           .Into(panel.roomPassword)),
                     Slider("Players", CreateRoomPanel::fewestPlayers, static_cast<float>(wire::RoomLimits::mostPlayers),
                            CreateRoomPanel::defaultPlayers, "{:.0f}")
                         .WholeNumbers().Into(panel.playersCountSlider)
                         .OnChange(&CreateRoomPanel::OnChnageNuimberOfPlayers),
                     Field("Kind", Clickable(Row({
                                       Swatch().Size(space::tight, size::icon).Into(panel.buttonSelectCategory),
                                       Label().OneLine().Grow().Into(panel.selectedCategoryText),
                                       Symbol(Icon::ChevronRight).Muted(),
                                   }).Gap(space::normal).Padding(space::normal, space::tight))
                                       .Named("RoomKind")
                                       .OnClick(&CreateRoomPanel::SelectCategory)),
                     Row({Symbol(Icon::LocationOn).Muted(), Text().Into(panel.selectedMapText)}),
                     Button("Create room", Icon::Add).Primary().Into(panel.buttonCreateRoom)
                         .OnClick(&CreateRoomPanel::CreateRoom),
                 }).Width(size::popUp));
}

void RoomCategoryItemView::Layout(RoomCategoryItemView& row) {
    using namespace kit;
    // The name is not literal here, unlike a room's: the kinds come from the game's own library
    // and not from players.
    Build(row, Clickable(Row({
                             Swatch().Size(space::tight, size::icon).Into(row.img),
                             Label().OneLine().Grow().Into(row.categoryName),
                         }).Gap(space::normal).Padding(space::normal, space::tight))
                   .OnClick(&RoomCategoryItemView::OnSelect));
}

namespace kit {
namespace {

void LayoutLobby(LobbyDialog& dialog) {
    dialog.rowTemplate = &LobbyRoomScrollItem::Layout;
    // `RefreshRooms` puts its rows under `content` and shows the empty state when there are none.
    // The spinner itself is `connectingToServerPanel`, so showing or hiding that node is the whole
    // connecting animation. The form must be in place before the dialog's `OnOpen`, which calls
    // its `Init`.
    Page(dialog, "Free ride with others", {
        Row({
            Column({
                Row({
                    Heading("Rooms").Grow(),
                    Stat(Icon::Wifi).Muted().Into(dialog.currentRegion),
                    Caption().Muted().Into(dialog.playersOnlineText),
                    Label().Into(dialog.conectionState),
                    Spinner(size::icon).Into(dialog.connectingToServerPanel),
                }).Gap(space::normal),
                List().ContentInto(dialog.content),
                EmptyState(Icon::Groups, "No rooms yet. Make your own, and others can join you.")
                    .Into(dialog.noActiveRoomsFoundLayout),
            }).Grow().Gap(space::normal),
            Widget(&CreateRoomPanel::Layout).AlignSelf(Align::Start).Into(dialog.createRoomPanel),
        }).Gap(space::loose).AlignItems(Align::Start).Grow(),
    }, {IconButton(Icon::Refresh, "Refresh").OnClick(&LobbyDialog::RefreshRooms)});
}

void LayoutPassword(EnterPasswordDialog& dialog) {
    // The field has the focus from the start, so the player can type at once. Join leaves the
    // pop-up to `CheckPass`, which closes it only after the server has answered.
    PopUp(dialog, "This room has a password", {
        TextField("Password", Icon::Key).Named("JoinPassword").Password().Focused().Into(dialog.inputPass),
        Actions({
            Button("Cancel", Icon::Close).OnClick(&EnterPasswordDialog::Cancel),
            Button("Join", Icon::Login).Primary().OnClick(&EnterPasswordDialog::CheckPass),
        }),
    });
}

void LayoutCategories(MultiplayerCategoryDialog& dialog) {
    // Only the way to build a row is set here; `ViewRoomCategories` makes the rows when the dialog
    // opens.
    dialog.rowTemplate = &RoomCategoryItemView::Layout;
    PopUp(dialog, "Kind of room", {List().ContentInto(dialog.content)});
}

// Nothing in this file uses these constants by name: constructing them is what pairs a dialog's
// type with its layout. That happens during static initialisation, when only the function's
// address is passed.
const DialogTemplate<LobbyDialog> lobby(&LayoutLobby);
const DialogTemplate<MultiplayerCategoryDialog> categories(&LayoutCategories);
const DialogTemplate<EnterPasswordDialog> password(&LayoutPassword);

} // namespace
} // namespace kit
} // namespace game
