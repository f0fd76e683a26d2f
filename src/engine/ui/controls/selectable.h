#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {

class Selectable;

/// The tint of a control's graphic in each of its states.
struct ColorBlock {
    Color normal = colors::white;
    Color highlighted = colors::white;
    Color pressed = colors::white;
    Color selected = colors::white;
    Color disabled = colors::white;
    float multiplier = 1;
    float fadeDuration = 0.1f; ///< seconds
};

struct Navigation {
    enum class Mode {
        None,      ///< keys and gamepads pass it by
        Automatic, ///< a link where there is one, and otherwise the nearest control
        Explicit,  ///< only the links
    };

    Ref<Selectable>& operator[](Direction direction) { return links[static_cast<int>(direction)]; }

    Mode mode = Mode::Automatic;
    std::array<Ref<Selectable>, 4> links;
};

/// Which control of a screen gets the selection first.
enum class FocusRank { First, Ordinary, Last };

/// The base of the controls: can be hovered, pressed and selected, and shows it.
class Selectable : public UiPart,
                   public PressHandler,
                   public HoverHandler,
                   public SelectionHandler,
                   public MoveHandler {
public:
    /// Drawn around it while it is visibly selected.
    struct FocusFrame {
        Sprite sprite;
        Color color;
        float outset = 0;
    };

    void Select();
    bool IsSelected() const;
    bool IsPressed() const { return pressed; }
    bool IsHovered() const { return hovered; }
    /// Its own switch, and those of the groups above it.
    bool IsInteractable() const;
    virtual bool CanBeNavigatedTo() const;
    /// Where the selection goes from here.
    Ref<Selectable> Neighbour(Direction direction);

    void OnMove(Direction direction) override;
    void BeforePaint(Painter& painter) override;
    void PaintOver(Painter& painter) override;
    bool CatchesPointer() const override { return true; }

    bool interactable = true;
    Navigation navigation;
    FocusRank rank = FocusRank::Ordinary;

    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    float disabledAlpha = 1; ///< of all that it holds
    FocusFrame focusFrame;

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    virtual const ColorBlock& CurrentColors() const { return colors; }
    virtual bool ShowsFocus() const;
    /// Looks pressed for a moment, for a press that has no length.
    void Flash();

private:
    bool LooksDisabled() const;
    Color StateColor() const;

    bool hovered = false;
    bool pressed = false;
    double flashUntil = 0;
    double paintedAt = -infinity;
};

} // namespace engine
