/*
 * Carries out what the buttons of the support dialogs ask for, mostly by handing an address to the
 * platform: a mail draft, the help page or the store page. The addresses come from
 * `SupportConfig`, and the mail is put together from the machine's facts, the game version and the
 * player's identifiers at the moment it is sent off. Going back from the e-mail dialog is
 * different: it changes the game's state.
 */
#include "game/social/support/support_dialogs.h"

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "game/api/session/auth_provider_device_id_service.h"
#include "game/core/config/version.h"
#include "game/core/contexts/game_context.h"
#include "game/core/profiles/profiles.h"
#include "game/core/states/game_states.h"
#include "game/core/storage/settings_assistant.h"
#include "game/social/support/support_config.h"

namespace game {
namespace {

constexpr char productName[] = "Curbhop";

void OpenStorePage() {
    OpenAddress(SupportConfig::Get().storePage);
}

// The mail can be written while there is no renderer; the name then reads "Unknown".
std::string GraphicsDeviceName() {
    const Renderer* renderer = Renderer::Find();
    return renderer ? renderer->GraphicsDevice().name : "Unknown";
}

} // namespace

void ReportManager::OpenHelpDialog() const {
    UI().Open<SendEmailDialog>();
}

std::string SendEmailDialog::MyEscapeURL(std::string_view text) {
    return EscapeForUrl(text);
}

std::string SendEmailDialog::MailAddress() {
    const DeviceFacts device = ReadDeviceFacts();
    const std::string subject = fmt::format("Support : {}", productName);
    // The identifier itself would sign in to the account, so support is only given a digest of it.
    const std::string body = fmt::format(
        "Describe your problem in details: \n \n \n Game Version: {}, \n Language: {},\n Platform: {}, \n Device: {}"
        ", \n graphicsDeviceName: {}, \n Operating System Version: {}, \n System Memory Size: {}, \n Game: {}"
        ", \n DeviceID : {}, \n UID : {}, \n NICK : nickname",
        gameVersion, device.language, device.platform, device.model, GraphicsDeviceName(), device.operatingSystem,
        device.memoryMb, productName, DeviceIDDigest(), CurrentPlayerProvider::uid.ToString());
    // Only the values are escaped. The "?", "&" and "=" between them have to stay as they are,
    // while the blanks of "Support : Curbhop" turn into %20 and an "&" in the body cannot start
    // another field.
    return fmt::format("mailto:{}?subject={}&body={}", SupportConfig::Get().supportMail, MyEscapeURL(subject),
                       MyEscapeURL(body));
}

void SendEmailDialog::SendEmail() {
    OpenAddress(MailAddress());
}

void SendEmailDialog::OpenFAQ() {
    OpenAddress(SupportConfig::Get().helpPage);
    Close();
}

// Set on opening and not on an answer, so "Later" counts as shown just as "Rate it" does.
void RateUsDialog::OnOpen() {
    SettingsAssistant::RateUsShowed.Set(true);
}

void RateUsDialog::RateUs() {
    OpenStorePage();
    Close();
}

void CheckGameVersionDialog::Download() {
    OpenStorePage();
}

void CheckGameVersionDialog::Quit() {
    Application::Get().Quit();
}

void EmailRegisterDialog::BackButtonActions() {
    // This share of the context keeps it alive past `Close`, whatever that does to the dialog and
    // its `ctx`.
    const std::shared_ptr<GameContext> context = ctx;
    Close();
    context->ChangeState<GameStateLogin>();
}

void LinkButton::OnPointerClick() const {
    OpenAddress("https://" + link);
}

} // namespace game
