/*
 * Builds the song dialog and the file picker out of kit elements, and stores the parts their
 * classes need later in the public references of each dialog. The row layouts are not run here for
 * any particular row: they are handed over as function pointers, one to the pooled song list and
 * one to the picker's entry template. Button handlers are given as member functions of the
 * dialog's class. The two constants at the end tie each layout to its dialog type.
 */
#include "game/ui/widgets/options_horizontal_selector_widget.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/core/registry/registries.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/music_manager.h"
#include "game/world/audio/screens/music_player_dialog.h"

namespace game::kit {
namespace {

// Serves both as the list's element size and as the unit of the scroll height, so the song list
// shows exactly five lines at a time.
constexpr float songLine = size::control + space::tight;

void LayoutSong(MusicPlayerListElement& line) {
    Build(line, Clickable(Row({
        Symbol(Icon::MusicNote).Muted(),
        Label().Literal().OneLine().Grow().Into(line.musicName),
        Badge("Playing").Into(line.selectedButonPanel),
    }).Gap(space::normal).Padding(space::normal, space::none)).Into(line.musicElementButton));
}

void LayoutPlayer(MusicPlayerDialog& dialog) {
    using Player = MusicPlayerDialog;
    // Read while the dialog is laid out, so that the selector starts on the category already in
    // use; as a float, like the value that ChooseCategory receives.
    const float category = static_cast<float>(ManagerLocator::Get<IMusicManager>()->CurrentCategory());
    PopUp(dialog, "Songs", {
        OptionRow("Songs from", {{"The game", 0}, {"My music", 1}}, category,
                  Bind(&dialog, &Player::ChooseCategory)).Focused(),
        Scroll(Element("Rows")).Height(5 * songLine).Edit<ScrollView>([&dialog](ScrollView& view) {
            // The list shares the scroll view's node. It needs its element size and template from
            // here, since LayoutSong sets no height of its own.
            auto& list = view.GetNode().AddComponent<LoadedMusicList>();
            list.elementSize = songLine;
            list.elementTemplate = &LayoutSong;
            dialog.songs = list;
        }),
        Caption().Centered().Into(dialog.status),
        Actions({
            Button("Find my music", Icon::Search).Into(dialog.searchButton).OnClick(&Player::SearchMusic),
            Button("Open a file", Icon::FolderOpen).OnClick(&Player::OpenFile),
        }),
    }, size::widePopUp);
}

void LayoutEntry(MusicFileEntry& entry) {
    Build(entry, Clickable(Row({
        Symbol(Icon::Folder).Into(entry.symbol),
        Label().Literal().OneLine().Grow().Into(entry.name),
    }).Gap(space::normal).Padding(space::normal, space::none)).Height(size::control).Into(entry.button));
}

void LayoutPicker(MusicFilePickerDialog& dialog) {
    using Picker = MusicFilePickerDialog;
    dialog.entryTemplate = &LayoutEntry;
    PopUp(dialog, "Open a file", {
        Row({
            IconButton(Icon::ArrowUpward, "Up").Quiet().OnClick(&Picker::GoUp),
            Caption().Literal().OneLine().Grow().Into(dialog.folderName),
        }).Gap(space::normal),
        List().Height(6 * songLine).Edit<ScrollView>([&dialog](ScrollView& view) {
            // Entries belong under the scrolled content, not under the view itself, or they would
            // not move with it.
            dialog.entries = view.content->GetNode();
        }),
        Caption().Centered().Into(dialog.status),
        Actions({
            Button("Search this folder too", Icon::Search).OnClick(&Picker::SearchHereToo),
            Button("Cancel", Icon::Close).Focused().OnClick(&Picker::Close),
        }),
    }, size::widePopUp);
}

const DialogTemplate<MusicPlayerDialog> player(&LayoutPlayer);
const DialogTemplate<MusicFilePickerDialog> picker(&LayoutPicker);

} // namespace
} // namespace game::kit
