#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Asks for a group's name and hands it, trimmed, to the caller once it is 4 to 30 characters long. It knows
/// nothing of groups.
class SaveAcsGroupDialog final : public BasePopUpDialog {
public:
    void OnOpen(Callback<std::string> onSave);
    void OnChangeValue(const std::string& value);
    void SaveAcc();

    static constexpr int limitSymbols = 30;

    Ref<TextField> inputField;
    Ref<UiText> symbolsCountText;

private:
    std::string nameValue;
    int symbolsCount = 0;
    Callback<std::string> OnSaveAccCallback;
};

} // namespace game
