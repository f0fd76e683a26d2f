/*
 * Makes sure that a finished car model holds what the game looks up in it, and prunes a model to
 * what the stock car shows. CheckCar gathers the gaps in one list and throws once for all of them.
 * Only a complete model goes on to the triangle count, for which ShowStock prunes a copy.
 */
#include "bake/cars/car_contract.h"

#include "bake/cars/car_file.h"

#include <fmt/ranges.h>

namespace bake {
namespace {

constexpr int mostTriangles = 29'000; ///< leaves 11,000 of a car's 40,000 to wheels and suspension
constexpr std::string_view variantLists[] = {"archAll",  "roofAll",       "windows", "grills",
                                             "moldings", "specialTuning", "visors",  "coolers"};

int CountRole(const ModelNode& node, std::string_view role) {
    int count = node.extras.At("role") == role;
    for (const ModelNode& child : node.children)
        count += CountRole(child, role);
    return count;
}

} // namespace

void CheckCar(const ModelNode& root, const Json& build) {
    std::vector<std::string> missing;
    const auto need = [&](bool present, std::string_view what) {
        if (!present)
            missing.emplace_back(what);
    };
    for (const char* role : {"body", "glass", "interior", "COM", "camHoodView", "decalsContent", "accessoriesContent",
                             "additionalLightsContent", "projectorsContent"})
        need(CountRole(root, role) == 1, role);
    need(CountRole(root, "plate") == 2, "two plates");
    need(root.extras.Find("colliders"), "colliders");
    need(root.extras.Find("neonPositions"), "neonPositions");
    for (const char* name :
         {"FRONT_TAIL_LIGHT", "REAR_TAIL_LIGHT", "BRAKE_LIGHT", "REAR_WHITE_LIGHT", "EMERGENCY_LIGHT_ALL"}) {
        // Lamps and flares count only below their own group's node, so a lamp in another group
        // cannot stand in for a missing one.
        const ModelNode* group = root.Find(name);
        need(group && CountRole(*group, "lamp") > 0 && CountRole(*group, "flare") > 0,
             fmt::format("a lamp for {}", name));
    }
    for (const std::string_view list : variantLists) {
        const int chosen = ChosenVariant(build, list);
        // A list with three choices has the indices 0 to 2, so a build that asks for 3 fails. A
        // choice of -1 passes, and the floor of 1 lets 0 pass for a list that has no nodes.
        need(chosen < std::max(CountRole(root, list), 1), fmt::format("the stock build's {} {}", list, chosen));
    }
    if (!missing.empty())
        throw Error("The car lacks {}", fmt::join(missing, ", "));

    ModelNode stock = root;
    ShowStock(stock, build);
    if (stock.TriangleCount() > mostTriangles)
        throw Error("The car has {} triangles, and may have {}", stock.TriangleCount(), mostTriangles);
}

void ShowStock(ModelNode& node, const Json& build) {
    // A choice of -1 matches no index, so the whole list goes. The node passed in stays, whatever
    // its role.
    node.children.remove_if([&](const ModelNode& child) {
        const std::string role = FromJson<std::optional<std::string>>(child.extras.At("role")).value_or("");
        if (std::ranges::count(variantLists, role) > 0)
            return child.extras.At("index") != ChosenVariant(build, role);
        return role == "lamp" || role == "popUpLit";
    });
    for (ModelNode& child : node.children)
        ShowStock(child, build);
}

} // namespace bake
