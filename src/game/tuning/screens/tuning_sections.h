#pragma once

#include "game/ui/theme/icons.h"

namespace game {

class TuningDialog;

/// The sections of the tuning screen. The numbers are kept in the player's settings and in the order of the menu.
enum class TuningMenu {
    NONE,
    VINYLS,
    DETAILS,
    PAINT,
    ACCESSORIES,
    ENGINE_SOUND,
    CUSTOM_RIMS,
    CAR_SETTINGS,
    NEON,
    LIGHTS,
    CUT_MESH,
    RENAME_VEHICLE,
    LICENSE_PLATE,
    HORN,
    DYNAMIC_ACCESSORIES,
    RIMS_AND_TIRES,
    POWER,
    CUSTOM_DECAL,
};

/// One entry of the tuning screen's menu, and what choosing it opens.
struct TuningMenuItem {
    TuningMenu tuning = TuningMenu::NONE;
    std::string tuningName;
    Icon icon = Icon::None;
    void (*open)(TuningDialog& dialog) = nullptr;
    bool isActive = true;
};

/// Adds a section to the tuning screen. Each screen of the studio registers its own, in the file of its layout:
///
///     const TuningSection section({TuningMenu::PAINT, "Paint", Icon::FormatPaint,
///     &TuningDialog::Returning<PaintCarDialog>});
///
/// The menu lists them in the order of `TuningMenu`, where a new section takes the next number at the end.
class TuningSection {
public:
    explicit TuningSection(TuningMenuItem item);

    /// In the menu's order.
    static const std::vector<TuningMenuItem>& All();
};

} // namespace game
