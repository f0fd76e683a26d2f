/*
 * Numbers the kinds of notification in ranges by topic, and lists their values for code that needs
 * to walk them or find their names. EnumValues repeats the enumerators by hand, so a new kind has
 * to be added in both places.
 */
#pragma once

#include <array>

namespace wire {

/// Each topic has a range of numbers. The server may send kinds that are not named here.
enum class NotificationType {
    START_GENERAL_TYPES = 0,
    WELCOME_NEW_PLAYER = 1,
    SELL_VEHICLE_TO_GAME = 100,
    END_GENERAL_TYPES = 199,

    START_FOLLOWERS_TYPES = 400,
    FOLLOWERS_NEW_FOLLOWER = 400,
    END_FOLLOWERS_TYPES = 499,

    START_TRADE_TYPES = 500,
    TRADE_OPENED = 500,
    // Counts on from 500: this is 501, and TRADE_TAKE_VEHICLE comes to 509. A name inserted in the
    // middle would renumber those after it, so a new one goes after the last.
    TRADE_CANCELLED_BY_YOU,
    TRADE_CANCELLED_BY_OWNER,
    TRADE_NOT_SOLD,
    TRADE_PAYMENT_RECEIVED,
    TRADE_DELIVERY_CONFIRMED,
    TRADE_EXPIRED,
    TRADE_BUY_NOW,
    TRADE_SELLED,
    TRADE_TAKE_VEHICLE,
    // An explicit value ends the counting, which would otherwise give 510 here.
    END_TRADE_TYPES = 599,

    START_CLUB_TYPES = 700,
    CLUB_CREATED = 700,
    // Counts on from 700 in the same way, up to 708 for CLUB_JOIN_REQUEST_RECEIVED.
    CLUB_JOIN_YOUR_REQUEST_ACCEPTED,
    CLUB_INVITED_RECEIVED,
    CLUB_MEMBER_LEFT,
    CLUB_JOINED,
    CLUB_YOU_WERE_KICKED,
    CLUB_ROLE_CHANGED,
    CLUB_DISSOLVED,
    CLUB_JOIN_REQUEST_RECEIVED,
    END_CLUB_TYPES = 799,

    START_VEHICLE_TYPES = 800,
    BUY_VEHICLE = 800,
    VEHICLE_LIKED,
    END_VEHICLE_TYPES = 899,
};

/// Most numbers lie beyond those that names are found for without help.
constexpr auto EnumValues(NotificationType) {
    using enum NotificationType;
    // Each value stands once, in rising order. The START names of the followers, trade, club and
    // vehicle ranges are left out, as each equals the first kind of its range; START_GENERAL_TYPES
    // is in, since no other name has the value 0.
    return std::array{START_GENERAL_TYPES,
                      WELCOME_NEW_PLAYER,
                      SELL_VEHICLE_TO_GAME,
                      END_GENERAL_TYPES,
                      FOLLOWERS_NEW_FOLLOWER,
                      END_FOLLOWERS_TYPES,
                      TRADE_OPENED,
                      TRADE_CANCELLED_BY_YOU,
                      TRADE_CANCELLED_BY_OWNER,
                      TRADE_NOT_SOLD,
                      TRADE_PAYMENT_RECEIVED,
                      TRADE_DELIVERY_CONFIRMED,
                      TRADE_EXPIRED,
                      TRADE_BUY_NOW,
                      TRADE_SELLED,
                      TRADE_TAKE_VEHICLE,
                      END_TRADE_TYPES,
                      CLUB_CREATED,
                      CLUB_JOIN_YOUR_REQUEST_ACCEPTED,
                      CLUB_INVITED_RECEIVED,
                      CLUB_MEMBER_LEFT,
                      CLUB_JOINED,
                      CLUB_YOU_WERE_KICKED,
                      CLUB_ROLE_CHANGED,
                      CLUB_DISSOLVED,
                      CLUB_JOIN_REQUEST_RECEIVED,
                      END_CLUB_TYPES,
                      BUY_VEHICLE,
                      VEHICLE_LIKED,
                      END_VEHICLE_TYPES};
}

} // namespace wire
