/*
 * Ties input, layout and painting together over one list of canvases. In the Layout phase focus
 * and pointers are updated first and the canvases laid out after them, so what input changes is
 * placed in the same frame; the renderer reaches Draw through its overlay callback. Hit tests and
 * visits walk the same trees in opposite directions, and both skip a child with a canvas of its
 * own, because it is handled as a root.
 */
#include "engine/ui/ui.h"

#include "engine/render/overlay/overlay_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/ui_part.h"

namespace engine {
namespace {

// Click has no binding, because it serves only as a switch for whether the pointer is heeded.
constexpr std::string_view builtInActionsText = R"({"maps": [{
    "name": "UI",
    "actions": [{"name": "Navigate", "type": "PassThrough"}, {"name": "Submit"}, {"name": "Cancel"}, {"name": "Click"}],
    "bindings": [
        {"id": "stick", "action": "Navigate", "path": "<Gamepad>/leftStick"},
        {"id": "dpad", "action": "Navigate", "path": "<Gamepad>/dpad"},
        {"id": "arrows", "action": "Navigate", "path": "2DVector", "isComposite": true},
        {"id": "up", "action": "Navigate", "name": "up", "path": "<Keyboard>/upArrow", "isPartOfComposite": true},
        {"id": "down", "action": "Navigate", "name": "down", "path": "<Keyboard>/downArrow", "isPartOfComposite": true},
        {"id": "left", "action": "Navigate", "name": "left", "path": "<Keyboard>/leftArrow", "isPartOfComposite": true},
        {"id": "right", "action": "Navigate", "name": "right", "path": "<Keyboard>/rightArrow",
         "isPartOfComposite": true},
        {"id": "submit", "action": "Submit", "path": "*/{Submit}"},
        {"id": "cancel", "action": "Cancel", "path": "*/{Cancel}"}]}]})";

// Children are tried last to first and before their parent, so the topmost hit comes first. A
// group that lets the pointer through rules out its whole branch, while a clip keeps only the
// children from being hit; the rectangle itself is still tested.
void CollectHits(UiRect& rect, Vec2 pixel, std::vector<Ref<UiRect>>& hits) {
    if (rect.Group() && !rect.Group()->blocksPointer)
        return;
    if (!rect.clipMargin || rect.ClipRect().Contains(pixel)) {
        const std::vector<Ref<UiRect>>& children = rect.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (!(*child)->HasCanvas())
                CollectHits(**child, pixel, hits);
    }
    const auto catches = [](const Ref<UiPart>& part) { return part->CatchesPointer(); };
    if (std::ranges::any_of(rect.Parts(), catches) && rect.ContainsScreenPoint(pixel))
        hits.emplace_back(rect);
}

// The state is carried down and combined at each step, so no child has to climb back to the root.
void VisitTree(UiRect& rect, const UiGroup::State& state,
               const std::function<void(UiRect&, const UiGroup::State&)>& visit) {
    visit(rect, state);
    for (const Ref<UiRect>& child : rect.Children())
        if (!child->HasCanvas())
            VisitTree(*child, state.Within(*child), visit);
}

} // namespace

// Kept between frames, so masks already in the atlas can be used again.
struct Ui::Drawing {
    MaskAtlas atlas;
    OverlayList list;
    OverlayRenderer renderer;
};

Ui::Ui()
    : builtInActions(builtInActionsText), layout(Phase::Layout, [this] {
          focus->Update();
          pointers->Update();
          LayOut();
      }) {
    // UseActions disables the built-in asset, so it has to be enabled afterwards.
    UseActions(builtInActions["UI"]);
    builtInActions.Enable();
    Input::Get().onPointer.Subscribe(Bind(pointers.get(), &Pointers::Handle));
    Input::Get().onKeyStroke.Subscribe(Bind(focus.get(), &Focus::OnKeyStroke));
    if (Renderer* renderer = Renderer::Find())
        renderer->drawOverlay = [this] { Draw(); };
}

Ui::~Ui() {
    // The callback holds `this`, so it must not outlive the object.
    if (Renderer* renderer = Renderer::Find())
        renderer->drawOverlay = nullptr;
}

Vec2 Ui::ScreenSize() {
    return Renderer::Find() ? Vec2(glm::max(Renderer::Get().ScreenSize(), 1)) : Canvas::referenceSize;
}

std::vector<Ref<UiRect>> Ui::RaycastAll(Vec2 pixel) {
    std::vector<Ref<UiRect>> hits;
    SortedCanvases();
    // StateOf also takes in the groups above the root, since CollectHits looks only at those from
    // the root down.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (UiRect& root = UiRect::Of(**canvas); UiGroup::StateOf(root).blocksPointer)
            CollectHits(root, pixel, hits);
    return hits;
}

Ref<UiRect> Ui::Raycast(Vec2 pixel) {
    const std::vector<Ref<UiRect>> hits = RaycastAll(pixel);
    return hits.empty() ? nullptr : hits.front();
}

// The loop walks the live list, so `visit` must not add or remove canvases.
void Ui::Visit(const std::function<void(UiRect&, const UiGroup::State&)>& visit) {
    for (const Ref<Canvas>& canvas : SortedCanvases())
        VisitTree(UiRect::Of(*canvas), UiGroup::StateOf(UiRect::Of(*canvas)), visit);
}

void Ui::LayOut() {
    for (const Ref<Canvas>& canvas : canvases)
        UiRect::Of(*canvas).LayOutNow();
}

void Ui::UseActions(const InputActionMap& map) {
    builtInActions.Disable();
    focus->UseActions(map);
    pointers->click = map.FindAction("Click");
}

// Sorts the member in place; canvases of equal order keep their relative positions.
const std::vector<Ref<Canvas>>& Ui::SortedCanvases() {
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return canvases;
}

void Ui::Draw() {
    if (canvases.empty())
        return;
    if (!drawing)
        drawing = std::make_unique<Drawing>();
    LayOut();

    const auto paint = [&] {
        Painter painter(drawing->list, drawing->atlas, ScreenSize(), Canvas::ScaleFactor());
        for (const Ref<Canvas>& canvas : SortedCanvases()) {
            painter.DrawCameras(canvas->order - 1);
            painter.PaintCanvas(UiRect::Of(*canvas));
        }
    };
    paint();
    // Masks from earlier frames may have helped to fill the atlas, so it is emptied and the frame
    // painted again, at most once.
    if (drawing->atlas.IsFull()) {
        drawing->atlas.Clear();
        paint();
    }
    drawing->renderer.Draw(drawing->list);
}

} // namespace engine
