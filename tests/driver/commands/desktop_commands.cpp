#include "driver/driver.h"
#include "engine/platform/device.h"

namespace driver {
namespace {

/// What the game has handed to the desktop's browser or mail program, which the driver never starts.
std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

const bool keptFromTheDesktop = [] {
    engine::SetAddressOpener([](const std::string& address) {
        Opened().push_back(address);
        return true;
    });
    return true;
}();

/// `expect-opened "mailto:"`: an address that begins so has been opened.
const Command expectOpened("expect-opened", [](Driver& driver, const Line& line) {
    driver.WaitOut([&]() -> std::optional<std::string> {
        for (const std::string& address : Opened())
            if (address.starts_with(line[0].text))
                return std::nullopt;
        return Opened().empty() ? "nothing was opened" : "the last address opened was " + Opened().back();
    });
});

} // namespace
} // namespace driver
