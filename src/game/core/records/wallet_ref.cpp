/*
 * Makes account references from text or JSON, logging each one made from text.
 */
#include "game/core/records/wallet_ref.h"

#include "engine/base/log.h"

namespace game {

WalletRef::WalletRef(const std::string& id) : TextId(id) {
    LogInfo("Parse Constructor WalletRef: {}", id);
}

WalletRef WalletRef::FromJson(const Json& json) {
    if (!json.IsText())
        throw JsonError("Unexpected token type parsing WalletRef.");
    // Converts through the text constructor, so a parsed reference is logged too.
    return json.AsText();
}

} // namespace game
