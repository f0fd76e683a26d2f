/*
 * Turns the theme's enum values and constants into values that controls can use: text styles,
 * glyph sprites, face tints with their ink, and focus frames. Results are built on each call and
 * returned by value; only the table of icon names is kept between calls. Text styles and glyphs
 * get their fonts through one lookup by address, while tints are put together from the theme's
 * colours by two small helpers.
 */
#include "game/ui/theme/theme.h"

#include "engine/assets/assets.h"
#include "engine/assets/font.h"

namespace game::theme {
namespace {

constexpr float focusOutset = 6;
constexpr float focusStroke = 3;

// Null while there is no asset store, so styles and glyph sprites can still be built then, only
// without a font.
std::shared_ptr<Font> FontAt(std::string_view address) {
    return Assets::Find() ? Assets::Require<Font>(address) : nullptr;
}

// Five states from three colours: a selected face looks like a highlighted one, and a disabled
// face keeps the normal tint.
ColorBlock Face(Color normal, Color lit, Color pressed) {
    return {.normal = normal, .highlighted = lit, .pressed = pressed, .selected = lit, .disabled = normal};
}

// One colour whose states differ only in opacity. Pressed takes a third of the sum of the other
// two: 0.1 and 0.19 give about 0.097, just under the resting face, while 0 and 0.1 give about
// 0.033, which still shows over an invisible one.
ColorBlock Veil(Color color, float normal, float lit) {
    return Face(color.WithAlpha(normal), color.WithAlpha(lit), color.WithAlpha((normal + lit) / 3));
}

} // namespace

// Both text fonts are looked up before the switch, so even Logo, which uses neither, asks the
// asset store for them. Each type that does not wrap also names a minSize below its size.
TextStyle StyleOf(Type type) {
    const std::shared_ptr<Font> regular = FontAt("Fonts/Text");
    const std::shared_ptr<Font> bold = FontAt("Fonts/TextBold");
    switch (type) {
    case Type::Caption: return {.font = regular, .boldFont = bold, .size = 24};
    case Type::Body: return {.font = regular, .boldFont = bold, .size = 28, .lineSpacing = 1.35f};
    case Type::Label: return {.font = bold, .size = 28, .minSize = 22, .wraps = false};
    case Type::Heading: return {.font = bold, .size = 34, .minSize = 26, .wraps = false};
    case Type::Title: return {.font = bold, .size = 46, .minSize = 32, .wraps = false};
    case Type::Display: return {.font = bold, .size = 96, .minSize = 48, .lineSpacing = 1.05f, .wraps = false};
    case Type::Logo: return {.font = FontAt("Fonts/Logo"), .size = 160, .minSize = 48, .wraps = false};
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// An icon's enum value is itself the character drawn from the icon font, so the enumerators must
// match that font's code points. None gets no font.
Sprite SpriteOf(Icon icon) {
    return {Sprite::Glyph{icon == Icon::None ? nullptr : FontAt("Fonts/Icons"), static_cast<char32_t>(icon)}};
}

std::optional<Icon> IconNamed(std::string_view name) {
    // Built on the first call. The keys are views of string literals, which outlive the map; a key
    // made from a temporary string would dangle.
    static const std::map<std::string_view, Icon> icons{
        {"adjust", Icon::Adjust},
        {"air", Icon::Air},
        {"album", Icon::Album},
        {"auto_awesome", Icon::AutoAwesome},
        {"bolt", Icon::Bolt},
        {"brush", Icon::Brush},
        {"campaign", Icon::Campaign},
        {"cancel", Icon::Cancel},
        {"car_rental", Icon::CarRental},
        {"category", Icon::Category},
        {"celebration", Icon::Celebration},
        {"check_circle", Icon::CheckCircle},
        {"circle", Icon::Circle},
        {"content_cut", Icon::ContentCut},
        {"crop", Icon::Crop},
        {"delete", Icon::Delete},
        {"directions_car", Icon::DirectionsCar},
        {"emoji_events", Icon::EmojiEvents},
        {"explore", Icon::Explore},
        {"favorite", Icon::Favorite},
        {"flag", Icon::Flag},
        {"flare", Icon::Flare},
        {"format_paint", Icon::FormatPaint},
        {"garage", Icon::Garage},
        {"gavel", Icon::Gavel},
        {"gradient", Icon::Gradient},
        {"graphic_eq", Icon::GraphicEq},
        {"grid_view", Icon::GridView},
        {"group_add", Icon::GroupAdd},
        {"groups", Icon::Groups},
        {"handshake", Icon::Handshake},
        {"height", Icon::Height},
        {"highlight", Icon::Highlight},
        {"home", Icon::Home},
        {"hourglass_empty", Icon::HourglassEmpty},
        {"keyboard_double_arrow_up", Icon::KeyboardDoubleArrowUp},
        {"layers", Icon::Layers},
        {"lightbulb", Icon::Lightbulb},
        {"mail", Icon::Mail},
        {"military_tech", Icon::MilitaryTech},
        {"music_note", Icon::MusicNote},
        {"navigation", Icon::Navigation},
        {"notifications", Icon::Notifications},
        {"open_in_full", Icon::OpenInFull},
        {"payments", Icon::Payments},
        {"people", Icon::People},
        {"person_add", Icon::PersonAdd},
        {"person_off", Icon::PersonOff},
        {"person_remove", Icon::PersonRemove},
        {"pin", Icon::Pin},
        {"place", Icon::LocationOn},
        {"remove_circle", Icon::RemoveCircle},
        {"repeat", Icon::Repeat},
        {"route", Icon::Route},
        {"schedule", Icon::Schedule},
        {"sell", Icon::Sell},
        {"settings", Icon::Settings},
        {"shopping_cart", Icon::ShoppingCart},
        {"speed", Icon::Speed},
        {"storefront", Icon::Storefront},
        {"straighten", Icon::Straighten},
        {"thumb_up", Icon::ThumbUp},
        {"toll", Icon::Toll},
        {"trip_origin", Icon::TripOrigin},
        {"tune", Icon::Tune},
        {"visibility_off", Icon::VisibilityOff},
        {"wb_sunny", Icon::WbSunny},
        {"whatshot", Icon::Whatshot},
    };
    // The match is exact, case included. An unknown name gives an empty optional, not Icon::None.
    return icons.contains(name) ? std::optional(icons.at(name)) : std::nullopt;
}

Look LookOf(Emphasis emphasis) {
    switch (emphasis) {
    case Emphasis::Ordinary: return {Veil(colors::white, 0.1f, 0.19f), color::text};
    // Changes shade rather than opacity, so it goes to Face directly with its own lit and pressed
    // colours.
    case Emphasis::Primary: return {Face(color::accent, Color::Rgb(0xffcb5e), Color::Rgb(0xd39a26)), color::onAccent};
    case Emphasis::Danger: return {Veil(color::danger, 0.16f, 0.28f), Color::Rgb(0xff958c)};
    case Emphasis::Quiet: return {Veil(colors::white, 0, 0.1f), color::text};
    // The resting opacity is read from color::card, itself white, so a card at rest matches that
    // colour and follows it if its opacity is retuned.
    case Emphasis::Card: return {Veil(colors::white, color::card.a, 0.13f), color::text};
    case Emphasis::Chosen: return {Veil(color::accent, 0.18f, 0.27f), color::accent};
    case Emphasis::Field: return {Veil(color::well, color::well.a, 0.8f), color::text};
    case Emphasis::Overlay:
        return {Face(color::panel.WithAlpha(0.7f), Color::Rgb(0x2b3040, 0.85f), color::accent.WithAlpha(0.7f)),
                color::text};
    }
    return {};
}

// The radius grows by the same distance as the frame stands off, which keeps the two curves
// concentric: a control of radius 14 gets an outline of radius 20. An infinite radius stays
// infinite, so round shapes work too.
Selectable::FocusFrame FocusFrameFor(float cornerRadius) {
    return {Sprite::Outline(cornerRadius + focusOutset, focusStroke), color::focus, focusOutset};
}

} // namespace game::theme
