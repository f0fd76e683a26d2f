/*
 * Stores the acceptance before the dialog closes, while quitting leaves the setting as it was.
 */
#include "game/app/login/security_terms_dialog.h"

#include "engine/platform/application.h"
#include "game/core/storage/settings_assistant.h"

namespace game {

void SecurityTermsDialog::Accept() {
    SettingsAssistant::isAcceptedTerms.Set(true);
    Close();
}

void SecurityTermsDialog::Quit() {
    Application::Get().Quit();
}

} // namespace game
