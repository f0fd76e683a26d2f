#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The machine that the game runs on, and the services of its desktop.
namespace engine {

struct DeviceFacts {
    std::string platform;
    std::string language; ///< the user's first choice, such as "en_GB"
    std::string operatingSystem;
    std::string model;
    std::string name;
    std::string processor;
    int processorCount = 0;
    int memoryMb = 0;
};

DeviceFacts ReadDeviceFacts();
/// The memory that this process occupies now.
double ResidentMemoryMb();
/// Whether any network interface is up. Loopback counts: the server may be in this very process.
bool IsNetworkReachable();
void KeepScreenAwake(bool awake);

/// Whether it is an http, https or mailto address with no blank or control character in it.
bool IsOpenableAddress(std::string_view address);
/// Hands such an address to the user's browser or mail program, through no shell. Says whether that worked.
bool OpenAddress(const std::string& address);
/// Takes the place of the desktop's opener for the addresses that `OpenAddress` lets through, as a program that
/// drives the game does; an empty one gives the desktop back.
void SetAddressOpener(std::function<bool(const std::string&)> opener);

} // namespace engine
