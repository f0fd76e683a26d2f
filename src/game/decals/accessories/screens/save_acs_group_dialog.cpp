/*
 * Lets the player type a name for a group and hands it to whoever opened the pop-up. Each edit
 * reaches OnChangeValue, which stores the trimmed name and the length of the raw text. SaveAcc
 * works from those two values alone, so they must be current before it runs.
 */
#include "game/decals/accessories/screens/save_acs_group_dialog.h"

#include "engine/base/text/text.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/dialogs/dialog_template.h"
#include "game/ui/kit/kit.h"

namespace game {

void SaveAcsGroupDialog::OnOpen(Callback<std::string> onSave) {
    OnSaveAccCallback = std::move(onSave);
    inputField->SetText("");
    // Called directly, so the stored name, the count and the counter text start afresh without
    // relying on SetText to report a change.
    OnChangeValue("");
}

void SaveAcsGroupDialog::OnChangeValue(const std::string& value) {
    nameValue = std::string(engine::Trim(value));
    symbolsCount = static_cast<int>(engine::TextLength(value));
    symbolsCountText->SetText(fmt::format("SYMBOLS: {0}/{1}", symbolsCount, limitSymbols));
}

void SaveAcsGroupDialog::SaveAcc() {
    if (symbolsCount < 4)
        return ShowMessage("Too short name, need more then 3 symbols");
    if (symbolsCount > limitSymbols)
        return ShowMessage(fmt::format("Reached symbols limit, need less then {0} symbols", limitSymbols));
    // Four blanks count as 4 symbols and pass both length checks, yet trim to nothing; this check
    // stops them.
    if (nameValue.empty())
        return ShowMessage("Publish failure: Enter accessories group name!");
    if (OnSaveAccCallback)
        OnSaveAccCallback(nameValue);
    Close();
}

namespace kit {
namespace {

using Self = SaveAcsGroupDialog;

// Cancel goes straight to Close, so the save callback is not called.
void Layout(Self& dialog) {
    PopUp(dialog, "Name the group",
          {
              TextField("Group name", Icon::Edit)
                  .Named("Name")
                  .Focused()
                  .Into(dialog.inputField)
                  .OnChange(&Self::OnChangeValue),
              Caption().Into(dialog.symbolsCountText),
              Actions({
                  Button("Cancel").OnClick(&Self::Close),
                  Button("Save", Icon::Save).Primary().OnClick(&Self::SaveAcc),
              }),
          });
}

const DialogTemplate<Self> registration(&Layout);

} // namespace
} // namespace kit
} // namespace game
