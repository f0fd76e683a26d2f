#pragma once

namespace wire {

/// A group of surfaces that is painted together.
enum class MaterialSlot {
    NONE,
    BODY,
    BODY_2,
    RIMS,
    RIMS_ALT,
    TIRE,
    GLASSES,
    CHROME,
    ACCESSORIES,
    SUSPENSION,
    BODY_3,
    LATHER_1,
    LATHER_2,
    ALUMINUM,
    SUSPENSION_ARMS,
    SPRINGS,
    BRAKE,
    TIRE_WHITE_WALL,
    SUSPENSION_ARMS_2,
};

/// A kind of finish.
enum class MaterialID { Default = 0, Candy = 3, Glass = 4, Simple = 8, Detailed = 9 };

} // namespace wire
