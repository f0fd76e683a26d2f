#pragma once

#include "server/api/call.h"

/// The pictures of cars in lists, which the game renders.
namespace server {

struct IconUpload {
    std::string vin;
    engine::Bytes png;

    void Describe(Fields& fields) {
        fields("id", vin);
        fields("data", png);
    }
};

std::optional<engine::Bytes> GetIcon(Call& call, const std::string& vin);
/// Anybody who looks at a car may give it its first icon; only the owner may replace it.
void SaveIcon(Call& call, const IconUpload& upload);

} // namespace server
