#include "roles/devices/FZkDevice.h"

void FZkDevice::PrecacheDeviceResource(WORD)
{
    // The layout records and the NPC client records come with the event and
    // NPC data; there is nothing to load before them.
}

void FZkDevice::AnimEndNotify(INT)
{
    // A device's reactions to its animations come with the device code.
}
