#pragma once

#include "game/tuning/tuning_context.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

template <>
inline constexpr std::string_view contextMissing<TuningContext> =
    "Tuning Context is not passed as parameter to {}.Open()";

/// A screen of the tuning studio. Its first argument is the visit's context. A section's screen is opened with a way
/// back to the tuning screen, which then shows at once whether the car has changed.
class BaseTuningDialog : public BaseDialogWithContext<TuningContext> {
protected:
    /// Closes this screen and opens the tuning screen.
    void BackToTuning();
};

} // namespace game
