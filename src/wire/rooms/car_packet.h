#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wire {

/// One moment of a car in a room, as its owner streams it to the others ten to twenty times a second.
///
/// It travels as one binary frame: a kind byte, the car's view id, then the state in little-endian order. The
/// counts of suspension targets and bed parts are in it, so the server can check a packet's size without knowing
/// the car, and a receiver can tell a packet that does not fit its copy of the car.
struct CarPacket {
    static constexpr uint8_t kind = 1;
    static constexpr int mostWheelsPerAxle = 4;
    static constexpr int mostBedParts = 5; ///< four frames and the spinner

    float steer = 0, throttle = 0, brake = 0, handbrake = 0;
    bool handbrakeEngaged = false;
    bool boost = false;
    int gear = 0; ///< -1 reverse, 0 neutral, then forward
    std::array<float, 3> position{};
    std::array<float, 4> rotation{0, 0, 0, 1}; ///< x, y, z, w
    std::array<float, 3> velocity{};
    std::array<float, 3> angularVelocity{};
    std::vector<float> frontSuspension; ///< spring targets, in the car's order
    std::vector<float> rearSuspension;
    std::vector<std::array<float, 4>> bed; ///< target rotations of the bed parts the car has, in order
};

/// What the server sends on: the packets of a short while, for several cars, in one frame. A kind byte, then each
/// packet after its size in two bytes.
inline constexpr uint8_t carBundleKind = 2;
void AppendToBundle(std::string& bundle, std::string_view packet);
/// The packets of a bundle; none when it is not one, or does not add up.
std::optional<std::vector<std::span<const uint8_t>>> SplitBundle(std::span<const uint8_t> frame);

/// The frame of a packet for a view.
std::string EncodeCarPacket(int viewId, const CarPacket& packet);

/// The view id of a frame whose header is that of a car packet.
std::optional<int> CarPacketView(std::span<const uint8_t> frame);

/// Nothing unless the frame is exactly one well-formed packet: the right kind and size, counts within bounds, flags
/// that mean something, a gear that can be, and every number finite.
std::optional<CarPacket> DecodeCarPacket(std::span<const uint8_t> frame);

} // namespace wire
