#pragma once

#include "engine/async/time.h"
#include "engine/render/drawables/projector.h"
#include "game/core/records/build/car_tuning_data.h"

namespace game {

/// The glow under a car: one steady colour, or a cycle of colours that may also pulse.
class VehicleNeonTuner : public Component {
public:
    /// Lights the projectors for any type but `NONE`. The periods are in seconds; a pulse of 0 is none.
    void ChangeNeon(CarNeonType type, std::vector<Color> neonColors, float pulsePeriod, float colorPeriod);
    /// The driver's switch. An animation goes on in the dark.
    void SetActive(bool on);
    bool HasNeon() const { return !neonProjectors.empty(); }
    /// The types that cycle through their colours; all do so alike, with the colours and periods they are given.
    static bool IsAnimatedNeonType(CarNeonType type);
    /// Its colours stay as they are from now on.
    void StopAnimation() { isAnimated = false; }

    std::vector<Ref<Projector>> neonProjectors;
    CarNeonType neonType = CarNeonType::NONE;
    bool isActive = false;

private:
    /// A value on its way from one stop to the next.
    template <class T>
    struct Fade {
        T last{};
        T next{};
        float duration = 2; ///< seconds
        double start = 0;

        T Value() const {
            return Lerp(last, next, duration > 0 ? static_cast<float>(Time::Now() - start) / duration : 1);
        }
        bool IsOver() const { return Time::Now() > start + duration; }
        void HeadFor(T value) {
            last = std::exchange(next, value);
            start = Time::Now();
        }
    };

    void FixedUpdate() override;

    void SetStaticNeon();
    void InitializeAnimatedNeon();
    void ResetTime() { color.start = Time::Now(); }
    void ResetIntencityTime() { intencity.start = Time::Now(); }

    void ShowProjectors(bool on);
    Color GetNextColor();

    std::shared_ptr<Material> mat; ///< of all the projectors
    std::vector<Color> colors;
    size_t colorCounter = 0;
    bool isAnimated = false;
    Fade<Color> color;
    Fade<float> intencity;
};

} // namespace game
