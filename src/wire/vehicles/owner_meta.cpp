#include "wire/vehicles/owner_meta.h"

namespace wire {

void OwnerMeta::Describe(Fields& fields) {
    fields("uid", uid);
    fields("tid", transactionID);
    fields("time", boughtTime);
}

} // namespace wire
