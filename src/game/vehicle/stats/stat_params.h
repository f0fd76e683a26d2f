#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

namespace game {

/// One change of one counter, as the server is told of it.
struct StatParams {
    int statValue = 0;
    std::string modificationType;

    void IncreaseModification() { modificationType = "inc"; }
    void DecreaseModification() {
        IncreaseModification();
        statValue = -statValue;
    }
    void SetModification() { modificationType = "set"; }
    void MaxModification() { modificationType = "max"; }
    void MinModification() { modificationType = "min"; }

    void Describe(Fields& fields) {
        fields("value", statValue);
        fields("mod", modificationType);
    }
};

} // namespace game
