/*
 * Packs a car's state into a binary frame and reads it back, and joins such frames into bundles.
 * EncodeCarPacket writes a ten-byte header and then the floats; DecodeCarPacket checks the header
 * and the exact size before it reads those floats in the same order. CarPacketView reads only the
 * view id, for which the header is enough. AppendToBundle and SplitBundle treat packets as plain
 * bytes, so each packet taken from a bundle still has to be decoded.
 */
#include "wire/rooms/car_packet.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace wire {
namespace {

// kind, view id, three counts, flags and the gear, before the floats.
constexpr size_t headerSize = 1 + 4 + 3 + 1 + 1;
// Controls, position, rotation, velocity and angular velocity: 17 floats, so a packet without
// suspension or bed takes 10 + 4 * 17 = 78 bytes.
constexpr size_t fixedFloats = 4 + 3 + 4 + 3 + 3;
constexpr int lowestGear = -1;
constexpr int highestGear = 12;

class Writer {
public:
    void Byte(uint8_t value) { text.push_back(static_cast<char>(value)); }
    void Int(uint32_t value) {
        // Shifting puts the low byte first on any machine: 258 goes out as 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<uint8_t>(value >> shift));
    }
    void Float(float value) { Int(std::bit_cast<uint32_t>(value)); }
    template <size_t N>
    void Floats(const std::array<float, N>& values) {
        for (const float value : values)
            Float(value);
    }

    std::string text;
};

// Takes bytes without asking whether any are left, so the size must be settled before the first
// read, as both users below do.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    uint8_t Byte() { return bytes[at++]; }
    uint32_t Int() {
        uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= static_cast<uint32_t>(Byte()) << shift;
        return value;
    }
    /// Clears `finite` on a number that is not.
    float Float() {
        const float value = std::bit_cast<float>(Int());
        finite = finite && std::isfinite(value);
        return value;
    }
    template <size_t N>
    void Floats(std::array<float, N>& values) {
        for (float& value : values)
            value = Float();
    }

    // Once false it stays false, so a single look after the last read covers all the floats.
    bool finite = true;

private:
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

} // namespace

void AppendToBundle(std::string& bundle, std::string_view packet) {
    // An empty string starts a new bundle, so the kind byte is written once, before the first
    // packet.
    if (bundle.empty())
        bundle.push_back(static_cast<char>(carBundleKind));
    // The size goes low byte first, 300 as 44 and 1. Two bytes count to 65535, while the largest
    // packet that DecodeCarPacket takes has 190.
    bundle.push_back(static_cast<char>(packet.size() & 0xff));
    bundle.push_back(static_cast<char>(packet.size() >> 8));
    bundle.append(packet);
}

std::optional<std::vector<std::span<const uint8_t>>> SplitBundle(std::span<const uint8_t> frame) {
    if (frame.empty() || frame[0] != carBundleKind)
        return std::nullopt;
    // These are views into the frame, not copies, so the frame must outlive them. A frame of the
    // kind byte alone gives an empty list, not nullopt.
    std::vector<std::span<const uint8_t>> packets;
    for (size_t at = 1; at < frame.size();) {
        if (at + 2 > frame.size())
            return std::nullopt;
        const size_t size = frame[at] | static_cast<size_t>(frame[at + 1]) << 8;
        at += 2;
        if (at + size > frame.size())
            return std::nullopt;
        packets.push_back(frame.subspan(at, size));
        at += size;
    }
    return packets;
}

// Checks no bounds itself: a fifth front wheel is written all the same, and DecodeCarPacket then
// refuses the frame.
std::string EncodeCarPacket(int viewId, const CarPacket& packet) {
    Writer out;
    out.Byte(CarPacket::kind);
    out.Int(static_cast<uint32_t>(viewId));
    out.Byte(static_cast<uint8_t>(packet.frontSuspension.size()));
    out.Byte(static_cast<uint8_t>(packet.rearSuspension.size()));
    out.Byte(static_cast<uint8_t>(packet.bed.size()));
    out.Byte(static_cast<uint8_t>((packet.handbrakeEngaged ? 1 : 0) | (packet.boost ? 2 : 0)));
    // Through int8_t, reverse (-1) travels as 255, and the decoder's cast back makes it -1 again.
    out.Byte(static_cast<uint8_t>(static_cast<int8_t>(packet.gear)));
    for (const float value : {packet.steer, packet.throttle, packet.brake, packet.handbrake})
        out.Float(value);
    out.Floats(packet.position);
    out.Floats(packet.rotation);
    out.Floats(packet.velocity);
    out.Floats(packet.angularVelocity);
    for (const float value : packet.frontSuspension)
        out.Float(value);
    for (const float value : packet.rearSuspension)
        out.Float(value);
    for (const auto& rotation : packet.bed)
        out.Floats(rotation);
    return std::move(out.text);
}

std::optional<int> CarPacketView(std::span<const uint8_t> frame) {
    if (frame.size() < headerSize || frame[0] != CarPacket::kind)
        return std::nullopt;
    Reader in(frame.subspan(1, 4));
    const uint32_t view = in.Int();
    // A negative id would arrive as a number above INT32_MAX, and is refused here rather than
    // wrapped.
    if (view > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(view);
}

std::optional<CarPacket> DecodeCarPacket(std::span<const uint8_t> frame) {
    // Also ensures that the ten header bytes exist, which the indexing below relies on.
    if (!CarPacketView(frame))
        return std::nullopt;
    const int front = frame[5], rear = frame[6], bed = frame[7], flags = frame[8];
    const int gear = static_cast<int8_t>(frame[9]);
    if (front > CarPacket::mostWheelsPerAxle || rear > CarPacket::mostWheelsPerAxle || bed > CarPacket::mostBedParts ||
        (flags & ~3) != 0 || gear < lowestGear || gear > highestGear)
        return std::nullopt;
    // The size must match to the byte. Two front and two rear targets with one bed part make 10 +
    // 4 * (17 + 2 + 2 + 4) = 110.
    if (frame.size() != headerSize + 4 * (fixedFloats + front + rear + 4 * bed))
        return std::nullopt;

    CarPacket packet;
    packet.handbrakeEngaged = (flags & 1) != 0;
    packet.boost = (flags & 2) != 0;
    packet.gear = gear;
    // From here the order must mirror EncodeCarPacket: a swap would still pass the size check and
    // mix up the values.
    Reader in(frame.subspan(headerSize));
    for (float* value : {&packet.steer, &packet.throttle, &packet.brake, &packet.handbrake})
        *value = in.Float();
    in.Floats(packet.position);
    in.Floats(packet.rotation);
    in.Floats(packet.velocity);
    in.Floats(packet.angularVelocity);
    packet.frontSuspension.resize(front);
    for (float& value : packet.frontSuspension)
        value = in.Float();
    packet.rearSuspension.resize(rear);
    for (float& value : packet.rearSuspension)
        value = in.Float();
    packet.bed.resize(bed);
    for (auto& rotation : packet.bed)
        in.Floats(rotation);
    if (!in.finite)
        return std::nullopt;
    return packet;
}

} // namespace wire
