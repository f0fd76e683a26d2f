/*
 * Shows or hides the memory warning at opening: 1699 MB shows it, 1700 does not.
 */
#include "game/world/city/screens/select_location_dialog.h"

#include "engine/platform/device.h"

namespace game {

void SelectLocationDialog::OnOpen() {
    warningMemoryPanel->SetActive(ReadDeviceFacts().memoryMb < leastMemoryMb);
}

} // namespace game
