#pragma once

#include "wire/prelude.h"

namespace wire {

/// The type of the storage object that holds a player's decorated garage. Moving and removing its elements is free;
/// new ones are bought through "player/storage/buy/and/save".
inline constexpr char decoratedGarageType[] = "GarageCustomizeStorage";
/// The most elements one garage holds; the editor offers no more, and the server takes no more.
inline constexpr size_t mostGarageElements = 200;

/// The value of that object. The game reads each element whole, with its place; the server only needs the id, which
/// is the key of its price in `price_lists::buildingElements`.
template <class Element>
struct DecoratedGarage {
    std::vector<Element> elements;

    void Describe(Fields& fields) { fields("elements", elements); }
};

} // namespace wire
