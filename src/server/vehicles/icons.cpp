#include "server/vehicles/icons.h"

#include "server/vehicles/garage.h"

namespace server {
namespace {

constexpr uint32_t largestSide = 512;   // pixels
constexpr size_t largestFile = 3 << 19; // bytes; room for an icon that is not compressed at all

/// Other players' games will decode it, so it must not claim to be huge.
bool IsSmallPng(engine::ByteView file) {
    using namespace std::string_view_literals;
    constexpr std::string_view start = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    if (file.size() < start.size() + 8 || file.size() > largestFile || !engine::AsText(file).starts_with(start))
        return false;

    const auto sideFits = [&](size_t offset) {
        uint32_t side = 0;
        for (const uint8_t byte : file.subspan(offset, 4))
            side = side << 8 | byte;
        return side > 0 && side <= largestSide;
    };
    return sideFits(start.size()) && sideFits(start.size() + 4);
}

} // namespace

std::optional<engine::Bytes> GetIcon(Call& call, const std::string& vin) {
    return call.db.Find<engine::Bytes>("SELECT png FROM icons WHERE vin = ?", vin);
}

void SaveIcon(Call& call, const IconUpload& upload) {
    Require(IsSmallPng(upload.png));
    Require(OwnerOf(call, upload.vin.ToString()) == call.player ||
            !call.db.Has("SELECT 1 FROM icons WHERE vin = ?", upload.vin));
    call.db.Run("REPLACE INTO icons VALUES (?, ?)", upload.vin, upload.png);
}

} // namespace server
