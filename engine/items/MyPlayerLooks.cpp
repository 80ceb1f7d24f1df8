// The own player's look slots as the GUI shows them: a wardrobe costume over
// the piece worn in its slot, the pieces the player hides left out, and the
// slots that only the role's items fill.
#include "items/FJqRoleAttrMgr.h"

#include "game/manager/ZkGame.h"
#include "game/manager/RoleDataRecord.h"
#include "roles/player/FZkPlayer.h"

namespace
{
// The costume of equipment slot i sits in slot i + 16.
const INT CostumeSlots = 16;
// Slots 0-10 may take a costume; 11-13 show the role's items as they are.
const INT CostumedLooks = 11;
const INT FilledLooks = 14;
// The hide bit of look slots 2-10 (0: the slot is never hidden).
const WORD HideBits[CostumedLooks] = {0, 0, 0x1, 0x2, 0x20, 0x4, 0x200, 0x100, 0x40, 0x80, 0x10};
} // namespace

void FJqRoleAttrMgr::LoadMyPlayerEquip(WORD (&Out)[LOOK_SLOTS])
{
    guard(FJqRoleAttrMgr::LoadMyPlayerEquip);
    for (WORD& Item : Out)
        Item = 0;
    const FZkPlayer* Me = ZkGame::MyPlayer();
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Me || !Role)
        return;
    for (INT i = 0; i < FilledLooks; i++)
    {
        const WORD Worn = Role->Equipment[i].ItemID;
        if (i >= CostumedLooks)
        {
            Out[i] = Worn;
            continue;
        }
        if (const WORD Costume = Role->Equipment[i + CostumeSlots].ItemID)
            Out[i] = Costume;
        else if (!(Me->DisplayFlags & HideBits[i]))
            Out[i] = Worn;
    }
    unguard;
}
