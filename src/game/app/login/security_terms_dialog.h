#pragma once

#include "game/ui/dialogs/dialog_bases.h"

namespace game {

/// The terms of use. The only ways out are to accept them and to quit.
class SecurityTermsDialog final : public BaseDialog {
public:
    void Accept();
    void Quit();
    void BackButtonActions() override { Quit(); }
};

} // namespace game
