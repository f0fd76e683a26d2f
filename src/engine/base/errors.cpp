#include "engine/base/errors.h"

#include "engine/base/log.h"

namespace engine {

void ReportError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Interruption&) {
        return;
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
    } catch (...) {
        LogError("An error of an unknown type was thrown");
    }
}

void ThrowBrokenRef(bool wasSet, std::string_view signature) {
    if (wasSet)
        throw ObjectDestroyed();
    // The signature ends in "[T = Type]", which names the type even where it is only declared.
    signature.remove_suffix(1);
    throw NullReference("Followed a Ref<{}> that was never set", signature.substr(signature.rfind("T = ") + 4));
}

} // namespace engine
