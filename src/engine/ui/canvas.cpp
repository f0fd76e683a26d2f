/*
 * Registers canvases with Ui while they are enabled, and fits those without a parent rectangle to
 * the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/ui.h"

namespace engine {

Canvas& Canvas::Create(std::string name, int order) {
    Node& node = Node::Create(std::move(name));
    node.SetLayer(Layer::UI);
    Canvas& canvas = node.AddComponent<Canvas>();
    canvas.order = order;
    return canvas;
}

float Canvas::ScaleFactor() {
    // The smaller ratio wins: at 2560 by 1080 the ratios are 1.33 and 1, so the factor is 1 and
    // the canvas becomes 2560 units wide.
    const Vec2 ratio = Ui::ScreenSize() / referenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
    UiRect& rect = UiRect::Of(*this);
    rect.canvas = this;
    if (!rect.Parent())
        FitScreen();
    Ui::Get().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    UiRect::Of(*this).canvas = nullptr;
    if (Ui* ui = Ui::Find())
        std::erase(ui->canvases, Ref(this));
}

void Canvas::FitScreen() {
    UiRect& rect = UiRect::Of(*this);
    const Vec3 scale(ScaleFactor());
    if (GetNode().LocalScale() != scale)
        GetNode().SetLocalScale(scale);
    rect.SetSizeDelta(Ui::ScreenSize() / scale.x);
    rect.SetAnchoredPosition(Ui::ScreenSize() * rect.Pivot());
}

} // namespace engine
