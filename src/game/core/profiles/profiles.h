#pragma once

#include "game/core/profiles/level_calculator.h"
#include "game/core/records/currency.h"
#include "game/core/records/rich_presence.h"
#include "wire/profiles/profile.h"
#include "wire/vehicles/owner_meta.h"

namespace engine {
class Texture;
}

namespace game {

struct CarData;
using wire::OwnerMeta;

/// How a player or a bot is shown.
struct BaseProfile : wire::BaseProfileRecord {
    virtual ~BaseProfile() = default;

    bool HasClub() const { return !club.empty(); }
    /// Null when there is no such picture.
    virtual std::shared_ptr<Texture> GetSpriteAvatar() const;
};

struct SocialProfile : BaseProfile, wire::SocialProfileRecord {
    std::shared_ptr<const ILevelCalculator> levelCalculator; ///< attached after loading

    void ApplyLevelCalculator(std::shared_ptr<const ILevelCalculator> calculator) {
        levelCalculator = std::move(calculator);
    }

    void Describe(Fields& fields) {
        BaseProfile::Describe(fields);
        SocialProfileRecord::Describe(fields);
    }
};

/// The signed-in player's own, which screens can track in the game's context.
struct MySocialProfile : SocialProfile, IDataContext {
    std::shared_ptr<Currency> currency;

    /// An error for a profile that the social service has not completed.
    int Level() const;
    void SetCurrency(std::shared_ptr<Currency> value);
};

/// Someone who once owned a car.
struct OwnerProfile : SocialProfile {
    DateTime boughtTime;
    std::string transactionID;

    void Init(const OwnerMeta& ownerMeta);
};

struct BotProfile : BaseProfile {
    BotProfile(std::string name, std::string avatarId);

    std::shared_ptr<Texture> GetSpriteAvatar() const override;
};

struct OpponentHoppingData {
    std::shared_ptr<Texture> avatar;
    std::shared_ptr<CarData> garageCarData;
    std::string nickname;
};

/// Who is signed in; empty until the own profile has been loaded.
struct CurrentPlayerProvider {
    static inline UID uid;

    static void SetUID(UID id) { uid = std::move(id); }
};

} // namespace game
