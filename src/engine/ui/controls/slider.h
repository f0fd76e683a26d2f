#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// Picks a number from a range. The fill and the handle are moved, by their anchors, within their own parents.
class Slider : public Selectable, public DragHandler {
public:
    float Value() const { return value; }
    /// Clamped to the range, and rounded for whole numbers.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(min, max, value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(min, max, fraction)); }

    float Min() const { return min; }
    float Max() const { return max; }
    /// Raises `onValueChanged` if that moves the value.
    void SetRange(float newMin, float newMax);
    /// Without telling anyone that the value moved into the new range.
    void SetRangeSilently(float newMin, float newMax);
    bool HasWholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);
    SliderDirection GetDirection() const { return direction; }
    void SetDirection(SliderDirection newDirection);

    void OnMove(Direction move) override;

    Ref<UiRect> fill;
    Ref<UiRect> handle;
    float keyStep = 0.05f; ///< of the range

    Event<float> onValueChanged;
    /// For its own looks: also raised for a silent change, and when it is enabled.
    Event<float> onShowValue;

protected:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool WaitsForThreshold() const override { return false; }

private:
    int AxisIndex() const { return direction >= SliderDirection::BottomToTop; }
    bool IsReversed() const;
    UiRect& Track() const;
    void Show();

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
};

} // namespace engine
