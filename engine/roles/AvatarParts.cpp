// First version of the avatar parts: the worn item of each part is recorded
// per player; the mesh change and the action queue come with the role code.
#include "roles/AvatarParts.h"

#include "roles/player/FZkPlayer.h"

#include <map>
#include <utility>

namespace
{
std::map<std::pair<const FZkPlayer*, BYTE>, WORD>& WornParts()
{
    static std::map<std::pair<const FZkPlayer*, BYTE>, WORD> Parts;
    return Parts;
}
} // namespace

void PutOnEquipment(FZkPlayer& Player, WORD ItemID, BYTE Part, bool)
{
    WornParts()[{&Player, Part}] = ItemID;
}

void TakeOffEquipment(FZkPlayer& Player, BYTE Part)
{
    WornParts().erase({&Player, Part});
}

WORD WornEquipment(const FZkPlayer& Player, BYTE Part)
{
    auto Found = WornParts().find({&Player, Part});
    return Found == WornParts().end() ? 0 : Found->second;
}
