#pragma once

#include <string>

/// The desktop's clipboard.
namespace engine {

std::string ClipboardText();
void SetClipboardText(const std::string& text);

} // namespace engine
