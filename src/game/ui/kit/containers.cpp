/*
 * Composes the elements that arrange others. Rows and columns share one linear layout and both
 * grids share one grid layout, differing in their parameters. Panels, cards and sections are
 * columns with a face or a heading, and the lists put a row, column or grid into `Scroll`. Later
 * calls in a chain adjust what earlier ones set up, so a container can take a plainer one and
 * change its name, gap or growth.
 */
#include "game/ui/kit/containers.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "game/ui/kit/content.h"

namespace game::kit {
namespace {

// Clipping leaves this margin free, so that the focus frame of a control at the edge of a scroll
// view is not cut off.
constexpr float roomForFocusFrame = 7;
constexpr float hairlineWidth = 1.5f;

Element Line(std::string name, Elements children, Axis axis, Align across) {
    return Element(std::move(name), std::move(children)).With<LinearLayout>([=](LinearLayout& layout) {
        layout.Edit() = {.axis = axis, .spacing = space::normal, .across = across};
    });
}

// Zero `columns` lets the width decide how many fit. The zero cell height leaves the height to the
// contents.
Element Cells(Elements children, float cellWidth, int columns) {
    return Element("Grid", std::move(children)).With<GridLayout>([=](GridLayout& layout) {
        layout.Edit() = {.cellSize = {cellWidth, 0}, .spacing = Vec2(space::normal), .columns = columns};
    });
}

} // namespace

Element Row(Elements children) {
    return Line("Row", std::move(children), Axis::Horizontal, Align::Center);
}

Element Column(Elements children) {
    return Line("Column", std::move(children), Axis::Vertical, Align::Stretch);
}

Element Stack(Elements children) {
    return Element("Stack", std::move(children)).AlignSelf(Align::Stretch);
}

Element Grid(float cellWidth, Elements children) {
    return Cells(std::move(children), cellWidth, 0);
}

Element GridOfColumns(int columns, Elements children) {
    return Cells(std::move(children), size::thumbnail, columns);
}

Element Actions(Elements buttons) {
    // Equal growth is what gives the buttons equal shares of the row.
    for (Element& button : buttons)
        button.Grow();
    return Row(std::move(buttons)).Named("Actions");
}

Element Spacer() {
    return Element("Spacer").Grow();
}

Element Divider() {
    return Element("Divider").Background(color::hairline, 0).Height(hairlineWidth);
}

Element Panel(Elements children) {
    return Column(std::move(children))
        .Named("Panel")
        .Background(color::panel, theme::radius::panel)
        .Padding(space::loose)
        .AlignSelf(Align::Stretch)
        .Edit<UiImage>([](UiImage& face) {
            face.outline = {color::hairline, hairlineWidth};
            // Keeps presses beside the panel's controls from reaching what lies behind it.
            face.catchesPointer = true;
        })
        .Edit<UiRect>([](UiRect& rect) { rect.EditHints().staysInside = true; });
}

Element Card(Elements children) {
    return Column(std::move(children))
        .Named("Card")
        .Background(color::card)
        .Padding(space::loose, space::normal + space::tight)
        .AlignSelf(Align::Stretch);
}

Element Section(std::string heading, Elements children) {
    // The divider grows to fill what the label leaves of the line. The heading goes in first, so a
    // section without children still shows it.
    children.insert(children.begin(), Row({Label(heading).Accent(), Divider().Grow()}));
    return Column(std::move(children)).Named(heading);
}

Element Scroll(Element content) {
    // The name matters: `Dropdown` looks for "Content" to find the node that its options go into.
    return Element("Scroll", {content.Named("Content")})
        .Grow()
        .AlignSelf(Align::Stretch)
        .With<ScrollView>([](ScrollView& view) {
            // The content is the sole child given above, so index 0 is certain here.
            view.content = UiRect::Of(view.GetNode().Child(0));
            view.barColor = color::track;
            view.GetRect().clipMargin = roomForFocusFrame;
        });
}

Element List(Elements rows) {
    return Scroll(Column(std::move(rows)).Gap(space::tight + space::tight / 2));
}

Element HorizontalList(Elements items) {
    // `Grow(0)` takes back the growth that `Scroll` gave, so the list does not claim the height
    // that is left. Stretching makes the items as high as the row.
    return Scroll(Row(std::move(items)).AlignItems(Align::Stretch)).Grow(0).Edit<ScrollView>([](ScrollView& view) {
        view.horizontal = true;
        view.vertical = false;
    });
}

Element GridList(float cellWidth, Elements items) {
    return Scroll(Grid(cellWidth, std::move(items)));
}

Element Article(Elements paragraphs) {
    // The keys act on the scroll view itself, so it carries a focus frame of its own, in the
    // track's colour.
    return Scroll(Column(std::move(paragraphs))).With<ScrollKeys>([](ScrollKeys& keys) {
        keys.focusFrame = theme::FocusFrameFor(0);
        keys.focusFrame.color = color::track;
    });
}

} // namespace game::kit
