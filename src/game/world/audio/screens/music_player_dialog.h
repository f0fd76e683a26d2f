#pragma once

#include "engine/base/system/files.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/lists/pooled_scroll_rect.h"
#include "game/world/audio/music_manager_interface.h"

namespace game {

/// One line of the song list: its name, marked while it is the current song. Its place in the list is the song's
/// index in the radio.
class MusicPlayerListElement final : public PooledScrollRectElement<std::string> {
public:
    void Setup(int placement, const std::vector<std::string>& allData) override;
    void SelectAndPlayMusic();
    bool IsMatchIndexOfTrack() const;

    Ref<UiText> musicName;
    Ref<engine::Button> musicElementButton;
    Ref<Node> selectedButonPanel;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetSelectedIfMatchIndex();
    void OnTrackChanged() { SetSelectedIfMatchIndex(); }

    int index = 0;
    Ref<IMusicManager> musicManager;
};

using LoadedMusicList = PooledScrollRect<std::string, MusicPlayerListElement>;

/// The songs of the radio: the game's own or the player's, a search for the player's own, and a file to play.
class MusicPlayerDialog final : public BasePopUpDialog {
public:
    void OnOpen();
    /// 0 for the game's songs, 1 for the player's own.
    void ChooseCategory(float category);
    Task<> SearchMusic();
    void OpenFile();

    Ref<LoadedMusicList> songs;
    Ref<UiText> status;
    Ref<engine::Button> searchButton;

private:
    void ShowSongs();
    void OnSearching(bool running);
    void OnSearchMessage(std::string message);

    Ref<IMusicManager> musicManager;
};

/// A folder or a file in the file list.
class MusicFileEntry final : public Component {
public:
    Ref<UiText> name;
    Ref<UiImage> symbol;
    Ref<engine::Button> button;
};

/// Stands in for the desktop's file chooser: the folders and MP3 files of one folder at a time. A picked file is
/// played at once.
class MusicFilePickerDialog final : public BasePopUpDialog {
public:
    void OnOpen();
    /// Goes into a folder, or plays a file.
    void OpenEntry(std::string path);
    void GoUp();
    /// Makes the search for the player's music walk this folder too.
    void SearchHereToo();

    ItemTemplate<MusicFileEntry> entryTemplate;
    Ref<UiText> folderName;
    Ref<Node> entries;
    Ref<UiText> status;

private:
    void ShowFolder(Path folder);
    Task<> PlayFile(std::string path);

    Path current;
};

} // namespace game
