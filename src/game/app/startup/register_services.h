#pragma once

#include <string>

namespace game {

/// Fills `Services` with those that take arguments, stand behind an interface or have to run from the start.
/// Any other service is made when it is first asked for.
void RegisterServices(const std::string& serverName);

} // namespace game
