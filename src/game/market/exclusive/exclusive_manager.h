#pragma once

#include "engine/base/date_time.h"
#include "engine/base/json/record.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class Texture;
}

namespace game {

/// One car on a daily exclusive offer. Its pictures are named after its model.
struct ExclusiveData {
    bool isEnabledExclusive = false;
    std::string carID;
    int goldCost = 0;
    int moneyCost = 0;
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0; ///< with the date, when the offer ends on the device's clock
    bool christmas = false;

    void Describe(engine::Fields& fields);
};

/// The daily exclusive car: one entry of its list at a time, which moves on to the next, around to the first, each
/// time a day has run out. Where it stands and when the day ends are stored settings, so they outlast the run. There
/// is one; a second that is made destroys itself.
class ExclusiveManager final : public Component {
public:
    static inline Ref<ExclusiveManager> ins;

    /// The time left of the day's offer, as "1 day(s) 02:00:00" or "01:30:00". A day that has run out gives way to
    /// the next offer, with a new day from now.
    std::string GetDiff();
    void ChangeExclusive();
    std::shared_ptr<Texture> GetExclusiveBigSprite() const;
    std::shared_ptr<Texture> GetExclusiveSmallSprite() const;
    bool IsActiveExclusive() const { return data.isEnabledExclusive; }
    /// The end that the offer itself names.
    void InitTimer();

    std::vector<ExclusiveData> exclusivesList;
    ExclusiveData data;
    bool NeedUpdateUI = false;
    DateTime exclusiveEndDate;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The stored number, which may lie beyond a list that has become shorter.
    const ExclusiveData& Entry(int number) const;
};

} // namespace game
