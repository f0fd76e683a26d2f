/*
 * Gives the counter records their wire keys, some shorter than the members: "stats", "value" and
 * "mod".
 */
#include "wire/progress/stat_sheet.h"

namespace wire {

void StatSheet::Describe(Fields& fields) {
    fields("id", id);
    fields("stats", statistics);
}

void StatParams::Describe(Fields& fields) {
    fields("value", statValue);
    fields("mod", modificationType);
}

void CurrentVehicleStats::Describe(Fields& fields) {
    fields("vin", vin);
    fields("stats", stats);
}

} // namespace wire
