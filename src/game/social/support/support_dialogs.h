#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Opens the support mail.
class ReportManager {
public:
    void OpenHelpDialog() const;
};

/// Writes a mail to the game's makers in the player's own mail program, with what they need to know of the game
/// and the machine filled in.
class SendEmailDialog final : public BasePopUpDialog {
public:
    void SendEmail();
    void OpenFAQ();

    /// The whole "mailto:" address that `SendEmail` opens.
    static std::string MailAddress();
    /// Escapes a piece of a web address: a blank is %20 and a plus sign %2B.
    static std::string MyEscapeURL(std::string_view text);
};

/// Asks for a word in the store. Once it has been shown, "RATE_US_SHOWED" says so.
class RateUsDialog final : public BasePopUpDialog {
public:
    void OnOpen();
    void RateUs();
};

/// Says that this version of the game is out of date. It cannot be dismissed: the player downloads or quits.
class CheckGameVersionDialog final : public BaseDialog {
public:
    void BackButtonActions() override {}
    void Download();
    void Quit();
};

/// Asks for an e-mail address and checks that it could be one. Back returns to the sign-in screen, which opens
/// anew so that signing in there still leads on.
class EmailRegisterDialog final : public BaseDialogWithGameContext {
public:
    void BackButtonActions() override;

    Ref<TextField> emailInput;
};

/// Says that a player is being looked for.
class FindingUserDialog final : public BasePopUpDialog {};

/// Says that the inbox is empty for now.
class InboxDialog final : public BasePopUpDialog {};

/// A button that opens the support mail.
class ReportProblemButton final : public Component {
public:
    void OnPointerClick() const { ReportManager().OpenHelpDialog(); }
};

/// A button that opens the web page `link`, which is given without its scheme.
class LinkButton final : public Component {
public:
    void OnPointerClick() const;

    std::string link;
};

} // namespace game
