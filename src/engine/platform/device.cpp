/*
 * Gathers facts about the machine from SDL, uname and the text files of Linux, and passes web and
 * mail addresses to the desktop. A fact that cannot be read becomes a placeholder instead of an
 * error, so callers need no failure path. Addresses go through one filter before either the
 * replaceable opener or SDL sees them.
 */
#include "engine/platform/device.h"

#include "engine/base/log.h"
#include "engine/base/text/text.h"

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>

namespace engine {
namespace {

/// The rest of the first line that starts with `key`, without separators and quotes around it.
std::string ReadFact(const char* file, std::string_view key = "") {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // The search starts past the key, so "VmRSS:   20480 kB" gives "20480 kB". A line with
        // nothing after its key is passed over.
        const size_t first = line.find_first_not_of(" \t:=\"", key.size());
        if (line.starts_with(key) && first != line.npos)
            return line.substr(first, line.find_last_not_of(" \"") + 1 - first);
    }
    return "Unknown";
}

std::string PreferredLanguage() {
    std::string language = "Unknown";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales->language)
            language = locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
        // The strings belong to this one allocation, so they are copied into `language` before it
        // is freed.
        SDL_free(locales);
    }
    return language;
}

} // namespace

DeviceFacts ReadDeviceFacts() {
    // Zeroed, so that the names read as empty text if uname fails.
    utsname system{};
    uname(&system);
    return {
        .platform = SDL_GetPlatform(),
        .language = PreferredLanguage(),
        .operatingSystem =
            fmt::format("{} ({} {})", ReadFact("/etc/os-release", "PRETTY_NAME"), system.sysname, system.release),
        .model = ReadFact("/sys/devices/virtual/dmi/id/product_name"),
        .name = system.nodename,
        .processor = ReadFact("/proc/cpuinfo", "model name"),
        .processorCount = SDL_GetCPUCount(),
        .memoryMb = SDL_GetSystemRAM(),
    };
}

double ResidentMemoryMb() {
    // "20480 kB" is cut to "20480", which makes 20 MB. The "Unknown" of a failed read does not
    // parse and ends as 0.
    const std::string kilobytes = Split(ReadFact("/proc/self/status", "VmRSS"), ' ').front();
    return ParseNumber<double>(kilobytes).value_or(0) / 1024;
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true; // cannot tell, so let a request find out
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        reachable |= (each->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return reachable;
}

void KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool IsOpenableAddress(std::string_view address) {
    const auto hasScheme = [&](std::string_view scheme) {
        return address.size() > scheme.size() && EqualsIgnoringCase(address.substr(0, scheme.size()), scheme);
    };
    return (hasScheme("http://") || hasScheme("https://") || hasScheme("mailto:")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

namespace {

std::function<bool(const std::string&)>& AddressOpener() {
    // Built on first use, so it can be set at any point of start-up.
    static std::function<bool(const std::string&)> opener;
    return opener;
}

} // namespace

void SetAddressOpener(std::function<bool(const std::string&)> opener) {
    AddressOpener() = std::move(opener);
}

bool OpenAddress(const std::string& address) {
    // SDL passes the address to the desktop's opener as one argument.
    const auto& opener = AddressOpener();
    // The filter comes first, so a replacement opener never receives an address that it refuses.
    if (IsOpenableAddress(address) && (opener ? opener(address) : SDL_OpenURL(address.c_str()) == 0))
        return true;
    LogWarning("Could not open the address {}", address);
    return false;
}

} // namespace engine
