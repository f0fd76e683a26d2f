/*
 * Fills each message pop-up with its text and picture as it opens, and plays the matching sound.
 */
#include "game/ui/pop_ups/message_dialogs.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/theme/interface_sounds.h"

namespace game {

void MessageDialog::OnOpen(std::string message) {
    text->SetText(std::move(message));
    theme::Play(theme::Sound::Open);
}

void SuccessOrErrorDialog::OnOpen(std::string message, bool success) {
    text->SetText(std::move(message));
    // Both icons exist in the layout, so each call sets both and exactly one shows.
    succesIcon->SetActive(success);
    errorIcon->SetActive(!success);
    theme::Play(success ? theme::Sound::Success : theme::Sound::Error);
}

void TextAndImageDialog::OnOpen(std::string message, Sprite picture) {
    text->SetText(std::move(message));
    // Tested before the move below empties the sprite; without a picture the image's node is
    // hidden.
    img->GetNode().SetActive(static_cast<bool>(picture));
    img->sprite = std::move(picture);
    theme::Play(theme::Sound::Open);
}

} // namespace game
