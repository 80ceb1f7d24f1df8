// The game's immediate blend alpha of a skeletal mesh channel: the mount and
// the passengers prepare their extra channels with it.
#include "MeshInstance.h"

void USkeletalMeshInstance::SetBlendAlphaEx(INT Channel, FLOAT Alpha)
{
    if (!Channels.IsValidIndex(Channel))
        return;
    Channels(Channel).BlendAlpha = Clamp(Alpha, 0.f, 1.f);
    Channels(Channel).BlendTimeLeft = 0.f;
}
