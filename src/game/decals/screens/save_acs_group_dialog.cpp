/*
 * Keeps the name up to date as it is typed, and passes it to the caller's callback once SaveAcc
 * accepts it.
 */
#include "game/decals/screens/save_acs_group_dialog.h"

#include "engine/base/text/text.h"
#include "engine/ui/graphics/ui_text.h"

namespace game {

void SaveAcsGroupDialog::OnOpen(Callback<std::string> onSave) {
    OnSaveAccCallback = std::move(onSave);
    // Clears what an earlier opening left, so the label starts at 0/30.
    OnChangeValue("");
}

void SaveAcsGroupDialog::OnChangeValue(const std::string& value) {
    nameValue = std::string(Trim(value));
    symbolsCount = static_cast<int>(TextLength(value));
    symbolsCountText->SetText(fmt::format("SYMBOLS: {0}/{1}", symbolsCount, limitSymbols));
}

void SaveAcsGroupDialog::SaveAcc() {
    if (symbolsCount < 4) {
        ShowMessage("Too short name, need more then 3 symbols");
        return;
    }
    if (symbolsCount > limitSymbols) {
        ShowMessage(fmt::format("Reached symbols limit, need less then {0} symbols", limitSymbols));
        return;
    }
    // Four spaces pass the length checks, which count the untrimmed text, but trim to nothing.
    if (nameValue.empty()) {
        ShowMessage("<color=red> Publish failure: </color> Enter accessories group name!");
        return;
    }
    // Copied first, so that nothing is read from the dialog after Close.
    const auto callback = OnSaveAccCallback;
    const std::string name = nameValue;
    Close();
    if (callback)
        callback(name);
}

} // namespace game
