/*
 * Shows the radio's songs and lets the player switch lists, search for files or open a single one.
 * `ShowSongs` hands the current list to a scroll list, whose rows learn their place in `Setup` and
 * play by index. The file picker browses on its own: `ShowFolder` builds the rows, and `OpenEntry`
 * goes into a folder or gives a file to `PlayFile`. The stored search roots link the two, since
 * `SearchHereToo` adds to them and the radio's search walks them.
 */
#include "game/world/audio/screens/music_player_dialog.h"

#include "engine/async/background.h"
#include "engine/base/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/registries.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/theme/theme.h"
#include "game/world/audio/music_manager.h"

namespace game {

void MusicPlayerListElement::OnEnable() {
    musicManager = ManagerLocator::Get<IMusicManager>();
    musicManager->AnyChanged().Subscribe(Bind(this, &MusicPlayerListElement::OnTrackChanged));
    musicElementButton->onClick.Subscribe(Bind(this, &MusicPlayerListElement::SelectAndPlayMusic));
}

void MusicPlayerListElement::OnDisable() {
    if (musicManager)
        musicManager->AnyChanged().Unsubscribe(Bind(this, &MusicPlayerListElement::OnTrackChanged));
    musicElementButton->onClick.Unsubscribe(Bind(this, &MusicPlayerListElement::SelectAndPlayMusic));
}

void MusicPlayerListElement::Setup(int placement, const std::vector<std::string>& allData) {
    // Set first, because `SetSelectedIfMatchIndex` compares it with the radio's index.
    index = placement;
    SetSelectedIfMatchIndex();
    // A place beyond the data gets an empty name, as `TrackTitle` would throw there. The title
    // comes from the radio's current list, so `allData` has to be that same list.
    musicName->SetText(placement < std::ssize(allData) ? musicManager->TrackTitle(placement) : "");
    GetNode().name = musicName->GetText();
}

void MusicPlayerListElement::SelectAndPlayMusic() {
    musicManager->PlayMusic(index);
    // `PlayMusic` stores the index at once, even for a file still to be decoded, so the mark need
    // not wait for the sound.
    SetSelectedIfMatchIndex();
}

bool MusicPlayerListElement::IsMatchIndexOfTrack() const {
    return index == musicManager->CurrentTrackIndex();
}

void MusicPlayerListElement::SetSelectedIfMatchIndex() {
    selectedButonPanel->SetActive(IsMatchIndexOfTrack());
}

void MusicPlayerDialog::OnOpen() {
    musicManager = ManagerLocator::Get<IMusicManager>();
    ShowSongs();
}

void MusicPlayerDialog::ShowSongs() {
    IMusicManager& radio = *musicManager;
    songs->scrollListData = radio.CurrentList();
    // Switched off and on so that the list starts afresh with the data just set; the data must
    // therefore come first.
    songs->SetEnabled(false);
    songs->SetEnabled(true);
    const bool mine = radio.CurrentCategory() == MusicPlayerCategory::USER_MUSIC;
    status->SetText(!mine ? ""
                    : songs->scrollListData.empty()
                        ? "No songs of your own yet: search for them, or open a file."
                        : fmt::format("{} songs of your own", songs->scrollListData.size()));
}

void MusicPlayerDialog::ChooseCategory(float category) {
    IMusicManager& radio = *musicManager;
    // The number follows the order of the enum: 0 is the game's music, 1 the player's.
    const auto chosen = MusicPlayerCategory{static_cast<int>(category)};
    // Choosing the present category again does not restart its first song.
    if (radio.CurrentCategory() == chosen)
        return;
    // The category goes first, since `PlayMusic` looks its index up in the current list. Setting
    // it stores nothing, hence the separate write to the settings.
    radio.SetCurrentCategory(chosen);
    SettingsAssistant::MusicPlayerCategory.Set(static_cast<int>(chosen));
    radio.PlayMusic(0);
    ShowSongs();
}

Task<> MusicPlayerDialog::SearchMusic() {
    // Held by the coroutine itself, so that the radio is reached after the wait without going
    // through the dialog's member.
    const Ref<IMusicManager> radio = musicManager;
    co_await radio->SearchMusic(Bind(this, &MusicPlayerDialog::OnSearching),
                                Bind(this, &MusicPlayerDialog::OnSearchMessage));
    radio->PlayMusic(0);
    ShowSongs();
}

// The search goes on when the dialog has been closed meanwhile.
void MusicPlayerDialog::OnSearching(bool running) {
    if (!searchButton)
        return;
    // Off during the walk, so that this button cannot start a second search while the list is
    // being rebuilt.
    searchButton->interactable = !running;
    if (running)
        status->SetText("Looking for music...");
}

void MusicPlayerDialog::OnSearchMessage(std::string message) {
    if (status)
        status->SetText(std::move(message));
}

void MusicPlayerDialog::OpenFile() {
    UI().Open<MusicFilePickerDialog>(WhenClosed(Bind(this, &MusicPlayerDialog::ShowSongs)));
}

void MusicFilePickerDialog::OnOpen() {
    const std::vector<std::string> roots = SettingsAssistant::MusicSearchRoots.Get();
    ShowFolder(roots.empty() ? Path("/") : Path(roots.front()));
}

void MusicFilePickerDialog::ShowFolder(Path folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::directory_entry> found;
    for (fs::directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code kindError;
        const bool mp3 = ToLower(entry->path().extension().string()) == ".mp3";
        // Hidden entries, whose names start with a dot, are left out here; the radio's own search
        // has no such rule.
        if (entry->path().filename().string().starts_with('.'))
            continue;
        if (entry->is_directory(kindError) || (mp3 && entry->is_regular_file(kindError)))
            found.push_back(*entry);
    }
    // Leaves before `current` and the rows change, so the folder shown before stays. A folder that
    // exists but broke off while being read is still shown, with what was found.
    if (error && !fs::is_directory(folder, error))
        return status->SetText("That folder cannot be opened.");

    current = std::move(folder);
    folderName->SetText(current.string());
    status->SetText(found.empty() ? "Nothing to play here." : "");
    // `false` sorts before `true`, so folders come first: "Zoo" as a folder stands above
    // "abba.mp3". Lower case keeps capitals from splitting the order.
    std::ranges::sort(found, {}, [](const fs::directory_entry& entry) {
        std::error_code kindError;
        return std::pair(!entry.is_directory(kindError), ToLower(entry.path().filename().string()));
    });
    entries->DestroyChildren();
    for (const fs::directory_entry& entry : found) {
        std::error_code kindError;
        const bool isFolder = entry.is_directory(kindError);
        MusicFileEntry& row = entryTemplate.Create(*entries);
        row.name->SetText(entry.path().filename().string());
        row.GetNode().name = entry.path().filename().string();
        row.symbol->sprite = theme::SpriteOf(isFolder ? Icon::Folder : Icon::MusicNote);
        // The path is copied into the handler, because `found` is gone by the time of a click.
        row.button->onClick.Subscribe(Bind(this, [this, path = entry.path().string()] { OpenEntry(path); }));
    }
}

void MusicFilePickerDialog::OpenEntry(std::string path) {
    std::error_code error;
    // Asked again at the click, as the disk may have changed since. What is no longer a folder
    // counts as a file, and `PlayFile` reports it if it cannot be read.
    if (std::filesystem::is_directory(path, error))
        ShowFolder(path);
    else
        PlayFile(std::move(path));
}

void MusicFilePickerDialog::GoUp() {
    // The parent of "/" is "/" itself, so the second test is what stops at the top; the first
    // stops a relative path of one part.
    if (current.has_parent_path() && current.parent_path() != current)
        ShowFolder(current.parent_path());
}

void MusicFilePickerDialog::SearchHereToo() {
    std::vector<std::string> roots = SettingsAssistant::MusicSearchRoots.Get();
    // Compares plain text, so the same folder written in two ways is stored twice; the search
    // resolves such paths and walks it once.
    if (std::ranges::find(roots, current.string()) == roots.end())
        roots.push_back(current.string());
    SettingsAssistant::MusicSearchRoots.Set(roots);
    status->SetText("The search for your music will look here too.");
}

Task<> MusicFilePickerDialog::PlayFile(std::string path) {
    status->SetText("Opening...");
    PickedAudio picked{.path = path};
    // Decoded here and not by the radio, so that a failure shows in the dialog, which stays open
    // for another choice.
    try {
        auto clip = co_await RunInBackground([path] { return AudioClip::Decode(ReadFile(path), path); });
        clip->name = MusicManager::GetMusicNameFromPath(path);
        picked.clip = std::move(clip);
    } catch (const Error&) {
        co_return status->SetText("That file cannot be played.");
    }
    ManagerLocator::Get<IMusicManager>()->PlayAudio(picked);
    Close();
}

} // namespace game
