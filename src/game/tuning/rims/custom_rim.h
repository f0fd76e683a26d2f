#pragma once

#include "game/core/records/build/rim_data.h"
#include "game/decals/accessories/accessories_factory.h"
#include "game/vehicle/wheels/rim_settings.h"

namespace game {

/// One part of a custom rim. A part that spins rides on the rim's spinner rather than on the rim itself.
class RimsPartTransform : public BasePartTransform {
public:
    RimsPartTransform(std::shared_ptr<RimsPartData> record, Node& model, Ref<Node> rimSpinnerTransform,
                      std::vector<Ref<MeshRenderer>> renderers)
        : BasePartTransform(record, model, std::move(renderers)),
          record(std::move(record)),
          rimSpinnerTransform(rimSpinnerTransform) {}

    bool HasSpin() const { return record->spin; }
    /// The part moves to or from the spinner the next time the rim is built.
    void SetSpin(bool spin) { record->spin = spin; }
    /// Moves a part that spins onto the spinner, keeping its pose there, and tells the rim it has one to turn.
    void InstantiateSpinners(RimSettings& rim);

    RimsPartData& Record() const { return *record; }

private:
    std::shared_ptr<RimsPartData> record;
    Ref<Node> rimSpinnerTransform;
};

/// A player's own rim, standing in the scene until `DestroySelf`; `CustomRimFactory` builds it. Its parts edit the
/// record in place.
class CustomRim {
public:
    CustomRim(std::shared_ptr<RimData> record, RimSettings& rim, Node& partsParent, Node& partsSpinerParent)
        : data(std::move(record)), rimSettings(rim), partsParent(partsParent), partsSpinerParent(partsSpinerParent) {}

    RimSettings& Rim() const { return *rimSettings; }
    Ref<Node> RimRotatorParent() const { return rimSettings->rimModelRotator; }
    Ref<Node> SpinnerPartsParent() const { return rimSettings->spinnerRotator; }
    /// Where the parts that do not spin stand, on the rim's model.
    Ref<Node> PartsParent() const { return partsParent; }
    Ref<Node> PartsSpinerParent() const { return partsSpinerParent; }

    void AddPart(std::shared_ptr<RimsPartTransform> part) { parts.push_back(std::move(part)); }
    void AddPartData(std::shared_ptr<RimsPartData> record) { data->parts.push_back(std::move(record)); }
    void DestroySelf();

    const std::shared_ptr<RimData> data;
    Ref<RimSettings> rimSettings;
    std::vector<std::shared_ptr<RimsPartTransform>> parts; ///< in the order they were built

private:
    Ref<Node> partsParent;
    Ref<Node> partsSpinerParent;
};

/// Builds custom rims from their records: the base from the rim catalogue, then each part from the accessory
/// catalogue, painted by the car's painter.
class CustomRimFactory {
public:
    static constexpr char rimsPath[] = "Rims/";
    static constexpr char defaultRimBase[] = "Rim_Custom";

    /// A base that the game does not have gives way to the plain one; an empty one is written back as the plain one.
    CustomRim Build(std::shared_ptr<RimData> record, const IVehiclePainter& painter) const;
    /// Null for an unknown model: the rest of the rim is built all the same.
    std::shared_ptr<RimsPartTransform> InstantiateCustomRimPart(std::shared_ptr<RimsPartData> record, CustomRim& rim,
                                                                const IVehiclePainter& painter) const;
    static RimSettings& InstantiateBaseRim(const std::string& rimBaseID);
    /// The address of a base the game ships; the plain one for any other id, so that a record from another player
    /// never names an address of its own choosing.
    static std::string GetRimBaseTemplateByID(const std::string& rimBaseID);

    AccessoriesFactory accessoriesFactory;
};

} // namespace game
