#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

/// Space is left-handed: +X right, +Y up, +Z forward. Lengths are in metres and angles in degrees.
/// Vectors start as zero, rotations and matrices as the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
} // namespace axis

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

/// Unlike `std::clamp` it accepts limits the wrong way round, as stored tuning values can be; `min` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero as well.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to [0, 1].
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <class T>
    requires std::is_class_v<T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A blend that starts and ends gently.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

bool Approximately(float a, float b);
/// Halves go to the even neighbour. Out of range gives the nearest `int`, and not-a-number gives 0.
int RoundToInt(double value);
/// Folds into [0, length).
float Repeat(float value, float length);
/// Runs from 0 up to `length` and back.
float PingPong(float value, float length);
/// The short way from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Steps at most `maxStep`, and never past the target.
float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
float MoveTowardsAngle(float current, float target, float maxStep);

/// Follows `target` like a critically damped spring that needs about `smoothTime` seconds.
/// The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = infinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
bool IsFinite(Vec3 vector);

inline float LengthSquared(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// In [0, 180]; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// Positive when the turn is clockwise as seen from the tip of `around`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 around);
/// Positive when the turn is anticlockwise, with y up.
float SignedAngle(Vec2 from, Vec2 to);

/// Turns about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// Each in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 around);
/// Turns +Z to `forward` and +Y as near to `up` as it can. A zero `forward` gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
/// Both take the short way and clamp `t`; `Slerp` keeps an even pace.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return matrix * Vec4(vector, 0);
}

} // namespace engine
