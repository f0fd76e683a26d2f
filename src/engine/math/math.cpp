/*
 * Implements the shared arithmetic for numbers, angles, vectors and rotations. The templates at
 * the top hold the vector logic once, and the public overloads for `float`, `Vec2` and `Vec3`
 * forward to them. Angle functions go through `Repeat` or `DeltaAngle` to deal with wrapping, and
 * rotation functions lean on `Normalized`, which turns a vector without a usable direction into
 * zero that they can test for.
 */
#include "engine/math/math.h"

namespace engine {
namespace {

constexpr float tiny = 1e-6f;

template <class Vector>
Vector DirectionOf(Vector vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
    const float distance = glm::distance(current, target);
    // Returning `target` itself makes arrival exact. The test for zero distance prevents 0 / 0
    // when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

// Uses the exact solution of a critically damped spring rather than small steps, so a long frame
// stays stable. Going from rest at 0 to 1 with `smoothTime` 1 and `deltaTime` 1, `frequency` is 2,
// `decay` 0.135, `offset` -1 and `drift` -2, so the result is 1 - 3 * 0.135 = 0.59.
template <class Vector>
Vector Damp(Vector current, Vector target, Vector& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below away from zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Speed is limited by pretending the target is nearer. An infinite `maxSpeed` leaves the
    // offset whole.
    const Vector offset = Shortened(current - target, maxSpeed * smoothTime);
    const Vector drift = (velocity + frequency * offset) * deltaTime;

    velocity = (velocity - frequency * drift) * decay;
    const Vector next = current - offset + (offset + drift) * decay;
    // The dot product is positive only when the step has passed the target; it then stops there at
    // rest.
    if (glm::dot(target - current, next - target) > 0) {
        velocity = Vector(0);
        return target;
    }
    return next;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    const Vec3 level = glm::cross(axis::up, direction);
    // A direction along the up axis leaves no cross product, but `right` is then perpendicular to
    // it.
    return LengthSquared(level) > tiny ? glm::normalize(level) : axis::right;
}

} // namespace

bool Approximately(float a, float b) {
    // The tolerance is relative: about 0.001 near 1000, while zero matches only zero.
    return std::abs(a - b) <= tiny * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp comes before the cast because converting an out-of-range value to `int` is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    const float rest = std::fmod(value, length);
    const float folded = rest < 0 ? rest + length : rest + 0.0f; // the sum turns -0 into 0
    // A tiny negative value plus `length` can round to `length` itself, which lies outside the
    // range.
    return folded < length ? folded : 0;
}

float PingPong(float value, float length) {
    // With length 5, a value of 7 gives 5 - |7 - 5| = 3, on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 becomes 20.
    const float delta = std::remainder(to - from, 360.0f);
    return delta == -180 ? 180 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float delta = DeltaAngle(current, target);
    // Angles are not folded: from 350 towards 10, a step of 5 gives 355, and a step of 30 returns
    // 10 as passed.
    return std::abs(delta) <= maxStep ? target : current + Sign(delta) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The target is replaced by its nearest equivalent, so 350 towards 10 heads for 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    return DirectionOf(vector);
}

Vec3 Normalized(Vec3 vector) {
    return DirectionOf(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * glm::dot(vector, direction);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float Angle(Vec3 from, Vec3 to) {
    // Both arguments carry the same factor of the two lengths, so neither vector needs
    // normalizing. Adding 0 turns -0 into 0; otherwise a zero vector could give 180.
    return Degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 around) {
    return Angle(from, to) * Sign(glm::dot(around, glm::cross(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), axis::forward);
}

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), axis::up) * glm::angleAxis(Radians(degrees.x), axis::right) *
           glm::angleAxis(Radians(degrees.z), axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is where forward ends up, and its horizontal length is the cosine of the
    // pitch. Pitch therefore comes out between -90 and 90 before folding, so -30 is returned as
    // 330.
    const double level = std::hypot(basis[2].x, basis[2].z);
    glm::dvec3 angles(std::atan2(-basis[2].y, level), 0, 0);
    if (level > tiny) {
        angles.y = std::atan2(basis[2].x, basis[2].z);
        angles.z = std::atan2(basis[0].y, basis[1].y);
    } else { // straight up or down, where yaw and roll are the same turn
        // Roll stays 0 and yaw takes the whole turn.
        angles.y = std::atan2(-basis[0].z, basis[0].x);
    }
    const Vec3 degrees = glm::degrees(angles);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 around) {
    const Vec3 direction = Normalized(around);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so any sideways axis will do.
    if (x == Vec3(0))
        x = AnyPerpendicular(z);
    // Y is rebuilt from the other two, which keeps the basis square when `up` is tilted.
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite vectors both parts of the quaternion below approach zero and hold no axis.
    if (cosine < tiny - 1)
        return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing this halves the angle as a quaternion needs: at 90 degrees, (1, axis) becomes
    // (0.707, 0.707 * axis). A zero vector gives the identity.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn.
    return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace engine
