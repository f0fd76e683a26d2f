/*
 * Makes the elements that show something and take no input. The texts all pass through the
 * overload with a type, which picks the style, and differ in type, ink and alignment. Icons,
 * pictures, swatches and the parts of bars and spinners pass through one helper that sets a sprite
 * and a colour. Badges, stats and empty states combine these in rows and columns from the
 * containers.
 */
#include "game/ui/kit/content.h"

#include "engine/async/time.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/kit/containers.h"

namespace game::kit {
namespace {

constexpr float progressHeight = 14;
constexpr float badgeHeight = 40;

class Spin final : public Component {
    static constexpr float degreesPerSecond = 400;

    // Unscaled time keeps it turning at the same pace when the game's time is slowed or paused. At
    // 400 degrees a second a turn takes 0.9 seconds, and a frame of 1/60 second moves it by about
    // 6.7 degrees.
    void Update() override { GetNode().Rotate({0, 0, -degreesPerSecond * Time::UnscaledDelta()}); }
};

Element Drawn(std::string name, Sprite sprite, Color shown) {
    return Element(std::move(name)).With<UiImage>([=](UiImage& image) {
        image.sprite = sprite;
        image.color = shown;
    });
}

} // namespace

Element Text(std::string text, theme::Type type) {
    // The text and type are captured by value, because the function is kept in the element and
    // gets its node later.
    return Element("Text").Do([=](Node& node) { node.AddComponent<UiText>(text, theme::StyleOf(type), color::text); });
}

Element Text(std::string text) {
    return Text(std::move(text), theme::Type::Body);
}

Element Caption(std::string text) {
    return Text(std::move(text), theme::Type::Caption).Muted();
}

Element Label(std::string text) {
    return Text(std::move(text), theme::Type::Label);
}

Element Heading(std::string text) {
    return Text(std::move(text), theme::Type::Heading);
}

Element Title(std::string text) {
    return Text(std::move(text), theme::Type::Title);
}

Element Figure(std::string text) {
    return Text(std::move(text), theme::Type::Display);
}

Element Logo(std::string text) {
    return Text(std::move(text), theme::Type::Logo).Accent().Centered();
}

Element Symbol(Icon icon, float side) {
    return Drawn("Icon", theme::SpriteOf(icon), color::text).Size(side);
}

Element Emblem(Icon icon, Color tone) {
    // The size leaves a margin of `space::loose` around the icon, and the unlimited corner radius
    // turns the square into a disc.
    return Element("Emblem", {Symbol(icon, size::largeIcon).Ink(tone).At(Anchor::Center)})
        .Background(tone.WithAlpha(0.14f), infinity)
        .Size(size::largeIcon + 2 * space::loose)
        .AlignSelf(Align::Center);
}

Element Message(std::string text) {
    return Text(std::move(text)).Centered();
}

Element Picture(Sprite sprite) {
    return Drawn("Picture", std::move(sprite), colors::white).Edit<UiImage>([](UiImage& image) {
        image.preserveAspect = true;
    });
}

Element ModelPicture() {
    // The model has a node of its own, so that the patch stays a separate image behind it.
    return Element("Model picture", {Element("Model").With<UiModelPicture>()}).Background(color::well);
}

Element Swatch(Color shown) {
    // The outline keeps the patch visible when its colour matches what is behind it.
    return Drawn("Swatch", Sprite::Rounded(theme::radius::control), shown)
        .Size(size::smallControl)
        .Edit<UiImage>([](UiImage& image) { image.outline = {color::track, 2}; });
}

Element ProgressBar(float progress) {
    Element fill = Drawn("Fill", Sprite::Rounded(infinity), color::accent).Edit<UiImage>([=](UiImage& image) {
        image.type = ImageType::Filled;
        image.fillMethod = FillMethod::Horizontal;
        // A share of the width from 0 to 1: 0.25 fills a quarter. The value is passed on as given.
        image.fillAmount = progress;
    });
    // The fill is the first image, for `Into`; the faint track that is drawn over it hardly shows there.
    return Element("Progress", {fill, Drawn("Track", Sprite::Rounded(infinity), color::hairline)})
        .Height(progressHeight)
        .MinWidth(size::thumbnail);
}

Element Spinner(float side) {
    // The thickness follows the size: a side of 72 gives a ring of 8. Both images use this sprite,
    // so the arc covers the faint ring exactly.
    const Sprite ring = Sprite::Outline(infinity, side / 9);
    // Only the arc turns; the ring beneath it stands still.
    Element arc = Drawn("Arc", ring, color::accent).With<Spin>().Edit<UiImage>([](UiImage& image) {
        image.type = ImageType::Filled;
        // Three tenths of the ring are bright. A full ring would show no movement.
        image.fillAmount = 0.3f;
    });
    return Element("Spinner", {Drawn("Ring", ring, color::hairline), arc}).Size(side);
}

Element Badge(std::string text, Color tone) {
    // The fixed height replaces padding above and below, and the unlimited radius rounds the ends.
    // Aligning itself to the centre keeps a column from stretching the pill to its full width.
    return Row({Text(std::move(text), theme::Type::Caption).OneLine().Ink(tone)})
        .Named("Badge")
        .Background(tone.WithAlpha(0.17f), infinity)
        .Padding(space::normal, 0)
        .Height(badgeHeight)
        .AlignSelf(Align::Center);
}

Element Stat(Icon icon, std::string text) {
    return Row({Symbol(icon).Accent(), Label(std::move(text))}).Named("Stat").Gap(space::tight);
}

Element EmptyState(Icon icon, std::string text) {
    // Centred along the column too, so the icon and text stand in the middle when it is given more
    // height than they need.
    return Column({Symbol(icon, size::avatar).Ink(color::faint), Text(std::move(text)).Muted().Centered()})
        .Named("Empty")
        .Justify(Align::Center)
        .Padding(space::loose);
}

} // namespace game::kit
