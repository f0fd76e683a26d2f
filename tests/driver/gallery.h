#pragma once

namespace driver {

/// Shows every control of the layout kit, over a line that reports what was last done with them.
void OpenGallery();

} // namespace driver
