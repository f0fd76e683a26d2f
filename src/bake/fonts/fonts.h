#pragma once

#include "bake/prelude.h"
#include "engine/base/system/files.h"

namespace bake {

/// The installed font file that stands behind an address such as "Fonts/TextBold".
Path FontFile(std::string_view address);

} // namespace bake
