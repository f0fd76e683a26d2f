/*
 * Lists the search text and the page's start under capitalised wire keys.
 */
#include "wire/profiles/nickname_search.h"

namespace wire {

void NicknameSearch::Describe(Fields& fields) {
    fields("Query", query);
    fields("IndexFrom", indexFrom);
}

} // namespace wire
