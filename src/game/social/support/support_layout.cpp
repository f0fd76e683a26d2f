/*
 * Lays out the support dialogs and binds their buttons to the methods that act. A layout function
 * gives its dialog a title, some content and a row of actions, and a `DialogTemplate` constant at
 * the end pairs the function with the dialog's type. The functions hold no state: what has to be
 * found again later, such as the e-mail field, is stored in the dialog or in a component added to
 * the layout.
 */
#include "game/social/support/ban_window.h"
#include "game/social/support/input_checks.h"
#include "game/social/support/support_dialogs.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/small_widgets.h"

namespace game::kit {
namespace {

void LayoutSendEmail(SendEmailDialog& dialog) {
    PopUp(dialog, "Help and support", {
        Message("Tell us what went wrong and we will write back. Your mail program opens with what we need to know "
                "of the game and your machine already filled in; add what you saw."),
        Actions({
            Button("Help pages", Icon::Help).OnClick(&SendEmailDialog::OpenFAQ),
            Button("Write to us", Icon::Mail).Primary().Focused().OnClick(&SendEmailDialog::SendEmail),
        }),
    });
}

// "Later" only closes. The dialog has already noted at its opening that it was shown, so both
// answers leave the same mark.
void LayoutRateUs(RateUsDialog& dialog) {
    PopUp(dialog, "Enjoying Curbhop?", {
        Message("A few words from you on the game's page help other players find it."),
        Actions({
            Button("Later", Icon::Close).OnClick(&RateUsDialog::Close),
            Button("Rate it", Icon::Star).Primary().Focused().OnClick(&RateUsDialog::RateUs),
        }),
    });
}

// Neither action closes the dialog, and there is no button that does, so it is still there after
// the store page has been opened.
void LayoutVersion(CheckGameVersionDialog& dialog) {
    PopUp(dialog, "A new version is out", {
        Message("This version of Curbhop is too old for the server. Download the new one to play on."),
        Actions({
            Button("Quit", Icon::Logout).OnClick(&CheckGameVersionDialog::Quit),
            Button("Download", Icon::Download).Primary().Focused().OnClick(&CheckGameVersionDialog::Download),
        }),
    });
}

// The unqualified `TextField` builds the field for the layout, while `engine::TextField` is the
// control that comes of it and is looked up below.
void LayoutEmailRegister(EmailRegisterDialog& dialog) {
    PopUp(dialog, "Your e-mail", {
        Column({
            TextField("name@example.com", Icon::Email).Limit(254).Focused().Into(dialog.emailInput),
            Widget(&TooltipWidget::Layout),
        }).With<EmailInputFieldWidget>([](EmailInputFieldWidget& check) {
            // Both searches start from the node that the check sits on, so the field and the
            // tooltip have to stay inside this column.
            check.emailInput = PartOf<engine::TextField>(check.GetNode());
            check.tooltipWidget = PartOf<TooltipWidget>(check.GetNode());
        }),
        Actions({Button("Back", Icon::ArrowBack).OnClick(&EmailRegisterDialog::BackButtonActions)}),
    });
}

// "Cancel" is the plain `Close`: the dialog holds nothing of the search itself.
void LayoutFindingUser(FindingUserDialog& dialog) {
    PopUp(dialog, "Looking for the player", {
        Spinner().AlignSelf(Align::Center),
        Actions({Button("Cancel", Icon::Close).Focused().OnClick(&FindingUserDialog::Close)}),
    });
}

void LayoutInbox(InboxDialog& dialog) {
    PopUp(dialog, "Inbox", {
        EmptyState(Icon::Mail, "No messages for now."),
        Actions({Button("Close", Icon::Close).Focused().OnClick(&InboxDialog::Close)}),
    });
}

// No code refers to these constants by name; constructing them is their whole effect. A new dialog
// needs a line here besides its layout function.
const DialogTemplate<SendEmailDialog> sendEmail(&LayoutSendEmail);
const DialogTemplate<RateUsDialog> rateUs(&LayoutRateUs);
const DialogTemplate<CheckGameVersionDialog> version(&LayoutVersion);
const DialogTemplate<EmailRegisterDialog> emailRegister(&LayoutEmailRegister);
const DialogTemplate<FindingUserDialog> findingUser(&LayoutFindingUser);
const DialogTemplate<InboxDialog> inbox(&LayoutInbox);

} // namespace
} // namespace game::kit
