/*
 * Runs a countdown every frame; when it ends, the transitional lamps light up and a delayed call
 * flips the stop state and shows its colour.
 */
#include "game/world/props/traffic_light.h"

#include "engine/async/time.h"

namespace game {

void TrafficLightVisuals::Show(bool isGreen, bool isOrange, bool isRed) const {
    green->SetActive(isGreen);
    orange->SetActive(isOrange);
    red->SetActive(isRed);
}

void TrafficLight::Update() {
    constexpr float secondsOfOrange = 1;
    nextChange -= Time::Delta();
    if (nextChange > 0)
        return;
    // The countdown restarts as orange begins, so a changeColorTime of 10 gives one second of
    // orange and nine of plain colour.
    nextChange = changeColorTime;
    if (visuals)
        stop ? visuals->SetRedOrange() : visuals->SetOrange();
    CallAfter(secondsOfOrange, Bind(this, &TrafficLight::ChangeColor));
}

void TrafficLight::ChangeColor() {
    stop = !stop;
    ShowColor();
}

void TrafficLight::ShowColor() const {
    if (visuals)
        stop ? visuals->SetRed() : visuals->SetGreen();
}

} // namespace game
