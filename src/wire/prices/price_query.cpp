/*
 * Names the keys of a price request; the list's name travels as "id".
 */
#include "wire/prices/price_query.h"

namespace wire {

void PriceQuery::Describe(Fields& fields) {
    fields("id", list);
    fields("productId", key);
}

} // namespace wire
