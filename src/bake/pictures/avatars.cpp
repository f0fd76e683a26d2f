/*
 * Plans a single job that paints round avatar pictures as PNGs: an anonymous one, one for each
 * avatar that the content lists, and numbered ones for bots. PaintAvatars loads the icon font once
 * and picks the badges, and Paint draws each badge on a canvas of its own. The job names the
 * content file and the font next to its function, and `recipe` is given the planner when the
 * program starts.
 */
#include "bake/fonts/fonts.h"
#include "bake/job.h"
#include "bake/texture/canvas.h"
#include "engine/base/json/content.h"
#include "engine/base/system/folders.h"
#include "wire/profiles/avatar.h"

namespace bake {
namespace {

constexpr float side = 192; // pixels

/// An icon on a disc that is shaded from one colour to another.
struct Badge {
    char32_t icon;
    uint32_t light;
    uint32_t dark;
};

constexpr Badge anonymous{0xe7fd, 0x7a849c, 0x343a4c};

/// Handed out in turn to the avatars that the content lists.
constexpr Badge playerBadges[] = {
    {0xe531, 0xffc452, 0xd9542c}, {0xe80e, 0xff8a4c, 0xb81e4a}, {0xea0b, 0x52c8ff, 0x3040c0},
    {0xead5, 0x5ee8d8, 0x1670a0}, {0xe838, 0xffd45e, 0xb86a14}, {0xe87d, 0xff8ab4, 0xa82070},
    {0xe405, 0xb88aff, 0x5028b0}, {0xea2d, 0x7ce08a, 0x14786a}, {0xeb40, 0xf06a6a, 0x701830},
    {0xe1c6, 0xffa86a, 0x7a3490}, {0xe51c, 0x7088e8, 0x1c1c58}, {0xf06e, 0x9cb4c8, 0x2c4058},
};

constexpr Badge botBadges[] = {
    {0xe87c, 0xf0a860, 0x984028}, {0xe9e4, 0x68c8c0, 0x205878}, {0xf10b, 0xc890d8, 0x583080}};

Bytes Paint(const Badge& badge, const Font& icons) {
    const Vec2 centre(side / 2);
    Canvas canvas{IVec2(side)};
    canvas.FillCircle(
        centre, side / 2 - 1,
        Brush::Gradient({side / 4, 0}, Color::Rgb(badge.light), {side * 3 / 4, side}, Color::Rgb(badge.dark)));
    // A shadow: the same icon in the dark colour, 4 pixels off in y. It has to be drawn before the
    // white one, which would otherwise be covered.
    canvas.Icon(icons, badge.icon, centre + Vec2(0, 4), side / 2, Color::Rgb(badge.dark, 0.6f));
    canvas.Icon(icons, badge.icon, centre, side / 2, colors::white);
    return canvas.ToImage().ToPng();
}

void PaintAvatars(Output& output) {
    const Font icons(ReadFile(FontFile("Fonts/Icons")));
    output.Add("Avatars/0.png", Paint(anonymous, icons));
    // Badges go by place in the list and start over after the twelfth, so the 13th avatar looks
    // like the first. Inserting an avatar changes the pictures of those after it.
    for (size_t index = 0; const wire::Avatar& avatar : ReadContent<std::vector<wire::Avatar>>(wire::avatarsFile))
        output.Add("Avatars/" + avatar.id + ".png", Paint(playerBadges[index++ % std::size(playerBadges)], icons));
    for (int number = 1; const Badge& badge : botBadges)
        output.Add(fmt::format("BotsAvatars/{}.png", number++), Paint(badge, icons));
}

std::vector<Job> PlanAvatars() {
    return {{"Avatars", {ContentFolder() / wire::avatarsFile, FontFile("Fonts/Icons")}, &PaintAvatars}};
}

const Recipe recipe(&PlanAvatars);

} // namespace
} // namespace bake
