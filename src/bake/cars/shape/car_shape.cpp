/*
 * Ties the members of each shape to keys in a car's file, one Describe per struct, with CarShape
 * at the top and the others nested below it. Keys passed through Required are those a car has to
 * state for itself. The strings are the file's format, so changing one means changing the car
 * files too, while a member can be renamed freely.
 */
#include "bake/cars/shape/car_shape.h"

namespace bake {

void Strip::Describe(Fields& fields) {
    fields("view", view);
    fields.Required("points", points);
    fields("width", width);
}

void LampShape::Describe(Fields& fields) {
    fields("kind", kind);
    fields.Required("at", at);
    fields("size", size);
    fields("corner", corner);
    fields("bezel", bezel);
    fields("out", out);
    fields("dome", dome);
    fields("pod", pod);
}

void GrilleShape::Describe(Fields& fields) {
    fields.Required("at", at);
    fields.Required("size", size);
    fields("corner", corner);
    fields("bars", bars);
    fields("barWidth", barWidth);
    fields("frame", frame);
    fields("out", out);
    fields("bright", bright);
}

void BumperShape::Describe(Fields& fields) {
    fields("y", y);
    fields("height", height);
    fields("out", out);
    fields("wrap", wrap);
    fields("swell", swell);
    fields("guards", guards);
    fields("bullets", bullets);
    fields("rubberStrip", rubberStrip);
}

void EndShape::Describe(Fields& fields) {
    // The sign matters as well as the size: Direction takes it to tell nose from tail, and AxleZ
    // places the axle on that side of the middle.
    fields.Required("z", z);
    fields("rounding", rounding);
    fields("plan", plan);
    fields("profile", profile);
    fields("relief", relief);
    fields("lidWidth", lidWidth);
    fields("bumper", bumper);
    fields("grilles", grilles);
    fields("lamps", lamps);
    fields("plate", plate);
}

void ArchShape::Describe(Fields& fields) {
    fields("top", top);
    fields("halfLength", halfLength);
    fields("squareness", squareness);
    fields("sweep", sweep);
    fields("flare", flare);
}

void BodyShape::Describe(Fields& fields) {
    fields.Required("halfWidth", halfWidth);
    fields.Required("sill", sill);
    fields.Required("shoulder", shoulder);
    fields("crown", crown);
    fields("fin", fin);
    fields.Required("flank", flank);
    fields("shoulderRounding", shoulderRounding);
    fields("frontArch", frontArch);
    fields("rearArch", rearArch);
    fields("brightArches", brightArches);
    fields.Required("doors", doors);
    fields("accentTop", accentTop);
    fields("accentBottom", accentBottom);
}

void CabinPlan::Describe(Fields& fields) {
    fields.Required("front", front);
    fields("frontBow", frontBow);
    fields.Required("rear", rear);
    fields("rearBow", rearBow);
    fields("halfWidth", halfWidth);
}

void CabinShape::Describe(Fields& fields) {
    fields.Required("base", base);
    fields.Required("top", top);
    fields("height", height);
    fields("roll", roll);
    fields("crown", crown);
    fields("frontPillar", frontPillar);
    // These are z values; Cabin looks them up on its two rings, to the nearest centimetre or so.
    fields.Required("sideGlassEnd", sideGlassEnd);
    fields("rearPillar", rearPillar);
    fields("posts", posts);
    // One entry becomes part of the body, several become variants, and a Folded one among them
    // also gives the windscreen its inner faces.
    fields("roofs", roofs);
    fields("cloth", cloth);
}

void InteriorShape::Describe(Fields& fields) {
    fields("dash", dash);
    // Order counts: the cover of a lowered roof is measured from the last entry, so there must be
    // one, and the rearmost belongs at the end.
    fields.Required("benches", benches);
    fields.Required("color", color);
    fields.Required("pleats", pleats);
}

void CarShape::Describe(Fields& fields) {
    fields("wheelbase", wheelbase);
    fields("halfTrack", halfTrack);
    fields.Required("body", body);
    fields.Required("nose", nose);
    fields.Required("tail", tail);
    fields.Required("cabin", cabin);
    fields.Required("interior", interior);
    fields("trim", trim);
    fields("seams", seams);
    fields("moldings", moldings);
    // Apart from the nose's own `grilles`: each entry is a whole set, offered as one variant.
    fields("grills", grills);
    fields("extras", extras);
    fields.Required("badge", badge);
    // While empty, this and `bedFront` skip their cuts, and the body stays in one piece.
    fields("popUpLamps", popUpLamps);
    fields("bedFront", bedFront);
}

} // namespace bake
