#pragma once

#include "engine/assets/assets.h"
#include "engine/base/json/json.h"

namespace engine {

/// A baked file that content names by its address, such as "Sounds/Vehicle/Landing". It is loaded as soon as it is
/// read, so that a record of content holds the asset itself; an address that was never baked logs one error and
/// leaves it empty, which the user treats as "none".
template <class T>
struct AssetRef {
    std::string address;
    std::shared_ptr<const T> asset;

    AssetRef() = default;
    explicit AssetRef(std::string address) : address(std::move(address)) {
        if (!this->address.empty())
            asset = Assets::Require<T>(this->address);
    }

    explicit operator bool() const { return asset != nullptr; }
    operator const std::shared_ptr<const T>&() const { return asset; }
    const T* operator->() const { return asset.get(); }
    const T* get() const { return asset.get(); }

    Json ToJson() const { return address.empty() ? Json() : Json(address); }
    static AssetRef FromJson(const Json& json) { return json.IsNull() ? AssetRef() : AssetRef(json.AsText()); }
};

} // namespace engine
