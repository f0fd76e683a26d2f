#include "game/core/profiles/profiles.h"

#include "game/core/profiles/avatar_provider.h"
#include "game/core/records/vehicles/vehicle_data.h"

namespace game {

std::shared_ptr<Texture> BaseProfile::GetSpriteAvatar() const {
    return AvatarProvider::Get(avatar);
}

int MySocialProfile::Level() const {
    if (!levelCalculator || !currency)
        throw Error("The profile has no level yet");
    return levelCalculator->CalculateLevel(currency->Xp());
}

void MySocialProfile::SetCurrency(std::shared_ptr<Currency> value) {
    currency = std::move(value);
    OnChange(*this);
}

void OwnerProfile::Init(const OwnerMeta& ownerMeta) {
    boughtTime = ownerMeta.boughtTime;
    transactionID = ownerMeta.transactionID;
}

BotProfile::BotProfile(std::string name, std::string avatarId) {
    nick = std::move(name);
    avatar = std::move(avatarId);
}

std::shared_ptr<Texture> BotProfile::GetSpriteAvatar() const {
    return Assets::Load<Texture>("BotsAvatars/" + avatar);
}

} // namespace game
