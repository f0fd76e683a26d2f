#pragma once

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A failure with a formatted message.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// Ends work that has become pointless. It is never logged, and it is no `std::exception`, so that
/// `catch (const std::exception&)` around a request does not mistake it for a failure.
class Interruption {};

/// Thrown by following a `Ref` whose object has been destroyed.
class ObjectDestroyed : public Interruption {};

/// Thrown by a wait that was canceled.
class OperationCanceled : public Interruption {};

/// Thrown by following a `Ref` that was never set: always a programming fault.
class NullReference : public Error {
public:
    using Error::Error;
};

/// Logs an error that nobody is left to handle, unless it is an `Interruption`.
void ReportError(const std::exception_ptr& error);

/// Runs `work`; an error in it is reported and the caller goes on.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (...) {
        ReportError(std::current_exception());
    }
}

[[noreturn]] void ThrowBrokenRef(bool wasSet, std::string_view signature);

} // namespace engine
