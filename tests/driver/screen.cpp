/*
 * Reads the interface tree to tell which texts can be seen, which controls exist and where a
 * pointer could touch them. Reach brings this together for a script's word: it gathers the
 * controls, keeps those the word names, asks Obstacle what is in the way, and either scrolls
 * towards one or settles on an open point. Raycasts decide what a pointer would hit, so a control
 * under something else does not count as reachable.
 */
#include "driver/screen.h"

#include "engine/base/text/text.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui.h"

namespace driver {
namespace {

constexpr float faintest = 0.05f; // the least alpha that counts as seen
constexpr float pixelsPerNotch = 150;

// A sprite may have see-through pixels, so an image with one never counts as hiding. With alphas
// of at most 1, the product of the gradient's ends reaches 1 only when both ends are opaque.
bool Hides(const UiImage& image, float alpha) {
    return alpha * image.color.a * image.tint.a >= 1 && !image.sprite && image.type == ImageType::Simple &&
           (!image.gradient || image.gradient->from.a * image.gradient->to.a >= 1);
}

Ref<Node> Taker(Ref<Node> node) {
    return FindHandling<PressHandler, ClickHandler, DragHandler>(node);
}

// Looks at the node's own components, whereas Taker starts from a node that was hit and finds the
// one that handles it.
bool IsControl(const UiRect& rect) {
    const Node& node = rect.GetNode();
    return node.GetComponent<PressHandler>() || node.GetComponent<ClickHandler>() || node.GetComponent<DragHandler>();
}

/// A point at which the pointer would reach the control.
std::optional<Vec2> OpenPoint(const UiRect& control) {
    const Rect visible = control.VisibleScreenRect();
    // The middle is tried first, then points halfway from it to each edge, for a control whose
    // middle is covered.
    for (const Vec2 fraction :
         {Vec2(0.5f), Vec2(0.25f, 0.5f), Vec2(0.75f, 0.5f), Vec2(0.5f, 0.25f), Vec2(0.5f, 0.75f)}) {
        // Rounds to the centre of a pixel: 16.25 becomes 16.5.
        const Vec2 point = glm::floor(visible.min + visible.Size() * fraction) + 0.5f;
        const Ref<UiRect> hit = visible.IsEmpty() ? nullptr : Ui::Get().Raycast(point);
        const bool isList = static_cast<bool>(control.GetNode().GetComponent<ScrollView>());
        // For a list, a hit on anything inside it will do, as its rows may take presses
        // themselves. Any other control must be the taker itself, so a button nested in it does
        // not count.
        if (hit &&
            (isList ? hit->GetNode().IsWithin(control.GetNode()) : Taker(hit->GetNode()) == Ref(control.GetNode())))
            return point;
    }
    return std::nullopt;
}

/// Turns the wheel over the list that hides the control's middle; says whether there is one.
bool ScrollTowards(Driver& driver, const UiRect& control) {
    const Vec2 middle = control.ScreenRect().Center();
    // Climbs from the innermost list outwards and ends after the first ancestor with a canvas. A
    // list that has no open point itself is passed over, so an outer list can bring it into view
    // first.
    for (Ref<UiRect> above = control.Parent(); above; above = above->HasCanvas() ? nullptr : above->Parent()) {
        const Ref<ScrollView> view = above->GetNode().GetComponent<ScrollView>();
        const Rect window = above->ScreenRect();
        const std::optional<Vec2> point = view && !window.Contains(middle) ? OpenPoint(*above) : std::nullopt;
        if (!point)
            continue;
        const Vec2 way = middle - window.Center();
        const float distance = view->vertical ? way.y : -way.x;
        driver.devices.MoveMouse(*point);
        // Turns for half the distance, but at least a quarter notch, so that small gaps still
        // close. A middle 600 pixels below the window gives 600 / 150 / 2 = 2 notches, with a
        // negative sign.
        driver.devices.Wheel({0, Sign(distance) * std::max(std::abs(distance) / pixelsPerNotch / 2, 0.25f)});
        return true;
    }
    return false;
}

// A quoted word is always text, even "10,20". Screen heights count from the bottom, so on a screen
// 720 high the word 100,20 becomes (100, 700).
std::optional<Vec2> ParsePixel(const Line::Word& word) {
    const std::vector<std::string> parts = Split(word.text, ',');
    if (word.quoted || parts.size() != 2 || !ParseNumber<float>(parts[0]) || !ParseNumber<float>(parts[1]))
        return std::nullopt;
    return Vec2(*ParseNumber<float>(parts[0]), Ui::ScreenSize().y - *ParseNumber<float>(parts[1]));
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::pair<Rect, std::string>> seen;
    Ui::Get().Visit([&](UiRect& rect, const UiGroup::State& state) {
        for (const Ref<UiPart>& part : rect.Parts()) {
            if (const Ref<UiImage> image = part.As<UiImage>(); image && Hides(*image, state.alpha)) {
                const Rect cover = rect.VisibleScreenRect();
                // Drops the earlier texts that lie wholly inside the cover; one that sticks out
                // stays. Texts visited later are in front of it and are added afterwards.
                std::erase_if(seen, [&](const auto& text) { return text.first.Intersection(cover) == text.first; });
            } else if (const Ref<UiText> text = part.As<UiText>(); text && state.alpha * text->color.a >= faintest) {
                if (const Rect place = rect.VisibleScreenRect(); !place.IsEmpty() && !text->GetText().empty())
                    seen.emplace_back(place, text->PlainText());
            }
        }
    });
    std::vector<std::string> texts;
    for (const auto& [place, text] : seen)
        texts.push_back(text);
    return texts;
}

// The visible rectangle is not tested here, so that controls scrolled out of a list are still
// found and Reach can scroll to them.
std::vector<Ref<UiRect>> Controls() {
    std::vector<Ref<UiRect>> controls;
    Ui::Get().Visit([&](UiRect& rect, const UiGroup::State& state) {
        if (state.alpha >= faintest && IsControl(rect))
            controls.emplace_back(rect);
    });
    return controls;
}

// A text inside a nested control belongs to that control and is skipped.
std::string TextOf(const UiRect& control) {
    for (const Ref<UiText>& text : control.GetNode().GetComponentsInChildren<UiText>())
        if (text->IsEnabled() && Taker(text->GetNode()) == Ref(control.GetNode()))
            return text->PlainText();
    return "";
}

bool IsCalled(const UiRect& control, const Line::Word& word) {
    Node& node = control.GetNode();
    // A name that does not match falls through to the text test, so a label that itself begins
    // with # can still be meant.
    if (word.text.starts_with('#'))
        if (node.name == word.text.substr(1))
            return true;
    // A list is known by its name alone; otherwise loose texts inside it would make it answer to
    // them.
    return !node.GetComponent<ScrollView>() &&
           std::ranges::any_of(node.GetComponentsInChildren<UiText>(), [&](const Ref<UiText>& text) {
               return text->IsEnabled() && text->PlainText() == word.text && Taker(text->GetNode()) == Ref(node);
           });
}

std::optional<std::string> Obstacle(const UiRect& control) {
    const Ref<Selectable> selectable = control.GetNode().GetComponent<Selectable>();
    if (!UiGroup::StateOf(control).interactable || (selectable && !selectable->IsInteractable()))
        return "it is disabled";
    if (control.VisibleScreenRect().IsEmpty())
        return "it is out of reach";
    if (OpenPoint(control))
        return std::nullopt;
    const Ref<UiRect> cover = Ui::Get().Raycast(control.VisibleScreenRect().Center());
    return cover ? "it is covered by " + cover->GetNode().Path() : "the pointer passes through it";
}

Vec2 Reach(Driver& driver, const Line::Word& word) {
    if (const std::optional<Vec2> pixel = ParsePixel(word))
        return *pixel;

    std::optional<Vec2> point;
    driver.WaitOut([&]() -> std::optional<std::string> {
        std::vector<Ref<UiRect>> matches = Controls();
        std::erase_if(matches, [&](const Ref<UiRect>& control) { return !IsCalled(*control, word); });
        // The point must be the same on two tries running. The first open point is compared with
        // none and so counts as moving; a control that slides in is accepted once it has stopped.
        const std::optional<Vec2> before = std::exchange(point, std::nullopt);
        for (const Ref<UiRect>& control : matches) {
            if (!Obstacle(*control)) {
                point = OpenPoint(*control);
                return point == before ? std::nullopt : std::optional<std::string>("it does not stand still");
            }
        }
        // Reached when each match has an obstacle. One list is scrolled per try, and the next try
        // looks at the screen afresh.
        for (const Ref<UiRect>& control : matches)
            if (ScrollTowards(driver, *control))
                break;
        return matches.empty() ? "there is no such control" : Obstacle(*matches.back());
    });
    return *point;
}

void SavePicture(const Path& file) {
    WriteFile(std::filesystem::absolute(file), Renderer::Get().Capture().ToPng(), FileKind::Replaceable);
}

} // namespace driver
