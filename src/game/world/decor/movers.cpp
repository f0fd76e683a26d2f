/*
 * Small components that move, turn or scale their own node, or a rotor, a little each frame. They
 * share no state with one another; speeds given per second are multiplied by the frame time.
 */
#include "game/world/decor/movers.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/node_tweens.h"

namespace game {

void WindTurbineSimulation::Update() {
    rotor->Rotate({0, 0, currentRotationSpeed * Time::Delta()});
}

void WindTurbineSimulation::ChangeWindDirection() {
    Random& random = Random::Shared();
    const Vec3 currentWindDirection = Normalized(Vec3{random.Range(-1.0f, 1.0f), 0, random.Range(-1.0f, 1.0f)});
    // The turn lasts the whole interval and its end calls this method again, so the turbine is
    // always swinging towards some wind, without a timer.
    TweenLocalRotation(GetNode(), LookRotation(currentWindDirection), directionChangeInterval)
        .SetEase(Ease::Linear)
        .OnComplete(Bind(this, &WindTurbineSimulation::ChangeWindDirection));
    currentRotationSpeed = random.Range(minRotationSpeed, maxRotationSpeed);
}

void LerpBetweenTwoPoints::Update() {
    lerpTime += Time::Delta() * (movingForward || !pingPong ? lerpSpeed : -lerpSpeed);
    if (!pingPong && lerpTime >= 1) {
        lerpTime = 0;
    } else if (pingPong && (movingForward ? lerpTime >= 1 : lerpTime <= 0)) {
        // An overshoot such as 1.02 is cut back to 1 before the direction flips, so the node turns
        // round exactly at the end point.
        lerpTime = Clamp01(lerpTime);
        movingForward = !movingForward;
    }
    GetNode().SetPosition(Lerp(startPosition, endPosition, lerpTime));
}

void SetPosition::OnEnable() {
    if (targetTransform)
        return;
    LogError("targetTransform is null");
    // Keeps LateUpdate from running, as it uses the target without a check.
    SetEnabled(false);
}

void IndependentScale::Update() {
    const Ref<Node> parent = GetNode().Parent();
    // A parent scaled by 2 gives this node 0.5, which makes 1 together. Scales further up are not
    // made up for. A parent scale of 0 gives no finite result, and the last scale stays.
    const Vec3 scale = parent ? fixedScale / parent->LocalScale() : fixedScale;
    if (IsFinite(scale))
        GetNode().SetLocalScale(scale);
}

void MouseLookCamera::Update() {
    constexpr float unitsPerPixel = 0.1f;
    const Vec2 movement = Input::Get().Mouse()["delta"].value * unitsPerPixel;
    rotationX += movement.x * lookSpeed;
    // Held within straight down and straight up, so that the view cannot tip over backwards.
    rotationY = Clamp(rotationY + movement.y * lookSpeed, -90, 90);
    // The pitch is applied inside the turn about the vertical axis, which keeps the horizon level.
    GetNode().SetLocalRotation(AngleAxis(rotationX, axis::up) * AngleAxis(rotationY, axis::left));
}

} // namespace game
