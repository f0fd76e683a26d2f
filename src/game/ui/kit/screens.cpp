/*
 * Composes whole screens from a title and lists of elements, and builds them on the owner's node.
 * Each frame function makes one root element and passes it to BuildScreen, which sets up the
 * navigation sounds and adds a UiGroup. The frames differ in how the root is wrapped: Covering
 * adds a FocusScope and catches the pointer, ScenePage and TitleScreen add the FocusScope alone,
 * and Hud has neither. Raise stands apart and comes after a layout.
 */
#include "game/ui/kit/screens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/events/focus_scope.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "game/ui/kit/containers.h"
#include "game/ui/kit/content.h"
#include "game/ui/kit/controls.h"
#include "game/ui/theme/interface_sounds.h"
#include "game/ui/theme/presets.h"

namespace game::kit {
namespace {

constexpr float shadowBlur = 48;
constexpr float sceneShadeHeight = 240;
constexpr float topMargin = 32;
constexpr float titleLogo = 260;

// Asked while the screen is being built, so a later change in HeedsBack neither adds nor removes
// the button.
bool CanGoBack(const Component& owner) {
    const auto* handler = dynamic_cast<const BackHandler*>(&owner);
    return handler && handler->HeedsBack();
}

// The cast to a reference throws for an owner that is no BackHandler, so both callers check
// CanGoBack first.
Element BackButton(Component& owner, Icon icon, std::string name) {
    return IconButton(icon, std::move(name))
        .OnClick(Bind(&owner, [&owner] { dynamic_cast<BackHandler&>(owner).BackButtonActions(); }))
        .Edit<Selectable>([](Selectable& button) { button.rank = FocusRank::Last; });
}

Element TitleBar(Component& owner, const ScreenTitle& title, const Elements& tools, Emphasis backEmphasis) {
    Elements parts;
    if (CanGoBack(owner))
        parts.push_back(BackButton(owner, Icon::ArrowBack, "Back").Styled(backEmphasis));
    // Without a title a spacer grows in its place, which still pushes the tools to the right end.
    parts.push_back(title.element.value_or(Spacer()).Grow());
    parts.insert(parts.end(), tools.begin(), tools.end());
    return Row(parts).Named("Title bar").Gap(space::loose).Height(size::control);
}

Element Shaded(Element element, Color bottom, Color top) {
    return element.Background(colors::white, 0).Edit<UiImage>([=](UiImage& image) {
        image.gradient = {bottom, top, 90};
    });
}

// The element must come with a UiImage to edit, as it does after Background or Shaded.
Element Covering(Element element) {
    return element.With<FocusScope>().Edit<UiImage>([](UiImage& image) { image.catchesPointer = true; });
}

void BuildScreen(Component& owner, Element root) {
    theme::SoundNavigation();
    Build(owner, root.With<UiGroup>());
}

} // namespace

// Lets a literal be passed where a ScreenTitle is expected: by way of std::string it would take
// two user-defined conversions, and the language makes only one implicitly.
ScreenTitle::ScreenTitle(const char* text) : ScreenTitle(std::string(text)) {}

// An empty text leaves the element unset. PopUp then drops its whole header, close button
// included, while TitleBar still makes a bar.
ScreenTitle::ScreenTitle(const std::string& text) {
    if (!text.empty())
        element = Title(text);
}

void PopUp(Component& owner, const ScreenTitle& title, Elements content, float width) {
    if (title.element) {
        Element header = Row({Element(*title.element).Grow()}).Named("Title bar");
        if (CanGoBack(owner))
            header.Add(BackButton(owner, Icon::Close, "Close").Small().Quiet().Muted());
        content.insert(content.begin(), header);
    }

    Element shadow = Element("Shadow").Fill().With<UiImage>([](UiImage& image) {
        image.sprite = Sprite::Shadow(shadowBlur, shadowBlur);
        image.color = color::shadow;
        image.GetRect().SetAnchoredPosition({0, -space::normal});
    });
    Element panel = Panel(std::move(content)).Background(color::popUp, theme::radius::panel);
    Element box = Column({shadow, panel.Padding(space::wide).Gap(space::loose)}).Named("Box");
    // At its tallest the centred box leaves one screenEdge free above and below: with a reference
    // height of 1080 and an edge of 40, say, it would stop at 1000.
    box.Width(width).MaxHeight(Canvas::referenceSize.y - 2 * space::screenEdge).At(Anchor::Center);
    // The scene behind a pop-up is blurred as well as dimmed, so that only the pop-up reads sharply.
    BuildScreen(owner, Covering(Stack({box}).Background(color::scrim, 0).With<KawaseBlurController>()));
}

void Page(Component& owner, const ScreenTitle& title, Elements content, Elements tools) {
    content.insert(content.begin(), TitleBar(owner, title, tools, Emphasis::Ordinary));
    const Element column = Column(std::move(content)).Gap(space::loose).Padding(space::screenEdge, topMargin);
    BuildScreen(owner, Covering(Shaded(column, color::pageBottom, color::pageTop)));
}

void ScenePage(Component& owner, const ScreenTitle& title, Elements anchored, Elements tools) {
    // Full scrim at the top and clear at the lower edge, so that it backs the title bar and fades
    // into the scene without a seam.
    Element shade = Shaded(Element("Shade"), color::scrim.WithAlpha(0), color::scrim);
    Element column = Column({
        shade.Height(sceneShadeHeight).At(Anchor::TopEdge),
        TitleBar(owner, title, tools, Emphasis::Overlay),
        Stack(std::move(anchored)).Grow(),
    });
    BuildScreen(owner, column.Gap(space::loose).Padding(space::screenEdge, topMargin).With<FocusScope>());
}

void Hud(Component& owner, Elements anchored, Elements covering) {
    // Goes to the front of the list, so that the covering elements are drawn over the anchored
    // ones.
    covering.insert(covering.begin(), Stack(std::move(anchored)).Fill(topMargin));
    BuildScreen(owner, Stack(std::move(covering)));
}

void Splash(Component& owner, Elements anchored) {
    const Element content = Stack({Stack(std::move(anchored)).Fill(space::screenEdge)});
    BuildScreen(owner, Covering(Shaded(content, color::pageBottom, color::pageTop)));
}

void TitleScreen(Component& owner, std::string logo, std::string motto, Elements anchored) {
    Element name = Logo(std::move(logo)).Ink(color::text).Shadowed().Edit<UiText>([](UiText& text) {
        text.EditStyle().size = titleLogo;
    });
    Element title = Column({name, Label(std::move(motto)).Centered().Shadowed()}).Gap(space::none);
    // Added after the caller's elements, so the title is drawn over them where they overlap.
    anchored.push_back(title.At(Anchor::Top, {0, space::wide}));
    BuildScreen(owner, Stack({Stack(std::move(anchored)).Fill(space::screenEdge)}).With<FocusScope>());
}

void Raise(Component& owner, int order) {
    owner.GetNode().AddComponent<Canvas>().order = order;
}

} // namespace game::kit
