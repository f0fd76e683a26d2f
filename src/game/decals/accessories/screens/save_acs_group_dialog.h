#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// Asks for a group's name and hands it, trimmed, to the caller. The limits count what was typed, blanks included.
class SaveAcsGroupDialog final : public BasePopUpDialog {
public:
    static constexpr int limitSymbols = 30;

    void OnOpen(Callback<std::string> onSave);
    void OnChangeValue(const std::string& value);
    void SaveAcc();

    Ref<engine::TextField> inputField;
    Ref<UiText> symbolsCountText;

private:
    std::string nameValue;
    int symbolsCount = 0;
    Callback<std::string> OnSaveAccCallback;
};

} // namespace game
