#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/typesetting.h"
#include "game/prelude.h"
#include "game/ui/theme/icons.h"

/// The one source of the screens' colours, type and measures: dark translucent panels and a single gold accent.
namespace game::theme {

namespace color {
inline constexpr Color accent = Color::Rgb(0xf5b83d);
inline constexpr Color onAccent = Color::Rgb(0x21170a);
inline constexpr Color text = Color::Rgb(0xf6f3ec);
inline constexpr Color muted = Color::Rgb(0xa6acba);
inline constexpr Color faint = Color::Rgb(0x737a8a);
inline constexpr Color danger = Color::Rgb(0xf0665c);
inline constexpr Color success = Color::Rgb(0x58cf94);

inline constexpr Color panel = Color::Rgb(0x11141c, 0.86f);
inline constexpr Color popUp = Color::Rgb(0x1a1e29);
inline constexpr Color card = Color::Rgb(0xffffff, 0.055f);
inline constexpr Color well = Color::Rgb(0x05060a, 0.55f); ///< what is sunk in: fields and tab strips
inline constexpr Color track = Color::Rgb(0xffffff, 0.17f);
inline constexpr Color hairline = Color::Rgb(0xffffff, 0.1f);
inline constexpr Color scrim = Color::Rgb(0x04050a, 0.68f);
inline constexpr Color shadow = Color::Rgb(0x000000, 0.55f);
inline constexpr Color pageTop = Color::Rgb(0x171c2e);
inline constexpr Color pageBottom = Color::Rgb(0x3a2630);
inline constexpr Color focus = Color::Rgb(0xffe9b8);
} // namespace color

// Measures are in units of a 1920x1080 screen.

namespace space {
inline constexpr float none = 0;
inline constexpr float tight = 8;
inline constexpr float normal = 16;
inline constexpr float loose = 28;
inline constexpr float wide = 44;
inline constexpr float screenEdge = 48;
} // namespace space

namespace size {
inline constexpr float icon = 36;
inline constexpr float largeIcon = 72;
inline constexpr float control = 72; ///< the height of a button or a field
inline constexpr float smallControl = 56;
inline constexpr float avatar = 96;
inline constexpr float thumbnail = 160;
inline constexpr float tile = 240;
inline constexpr float card = 340;
inline constexpr float sidebar = 460;
inline constexpr float panel = 620;
inline constexpr float popUp = 800;
inline constexpr float widePopUp = 1200;
inline constexpr float hugePopUp = 1640;
/// The most that a panel at the side of a scene page may take, between the title bar and the row along the bottom
inline constexpr float besideBars = 720;
} // namespace size

namespace radius {
inline constexpr float control = 14;
inline constexpr float card = 18;
inline constexpr float panel = 26;
} // namespace radius

/// What lies over the ordinary dialogs, whenever they were opened.
namespace order {
inline constexpr int loading = 100;
inline constexpr int keyboard = 150; ///< the on-screen one, over whatever the field stands in
inline constexpr int connection = 200;
inline constexpr int frameRate = 300;
} // namespace order

/// Seconds that a screen takes to come or go.
inline constexpr float fadeDuration = 0.15f;

enum class Type { Caption, Body, Label, Heading, Title, Display, Logo };
TextStyle StyleOf(Type type);

inline constexpr Icon moneyIcon = Icon::Payments;
inline constexpr Icon goldIcon = Icon::Toll;
Sprite SpriteOf(Icon icon);
/// For the icons that content may name, as the icon font does: "emoji_events".
std::optional<Icon> IconNamed(std::string_view name);

/// How a control's face is tinted, and the colour of what is written on it.
struct Look {
    ColorBlock face;
    Color ink;
};

enum class Emphasis { Ordinary, Primary, Danger, Quiet, Card, Chosen, Field, Overlay };
Look LookOf(Emphasis emphasis);
Selectable::FocusFrame FocusFrameFor(float cornerRadius);

} // namespace game::theme
