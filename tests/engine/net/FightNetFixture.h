// What the fight messages' worlds share: the NPC tests' flat scene with a
// built NPC (10), the own player (role 1, its role record saying so) and
// another player (2), all with a held animation so that their action queues
// keep what they are given, a recording GUI and network.
#pragma once

#include "../roles/NpcFixture.h"

#include "RecordingGUI.h"
#include "combat/FZkFightMgr.h"
#include "net/NetRcvFamily.h"

#include <cstring>
#include <string>

namespace FightNetTest
{
// V as Width little-endian bytes (zeros past the eighth).
inline std::string Le(unsigned long long V, int Width)
{
    std::string S;
    for (int i = 0; i < Width; i++)
        S += static_cast<char>(i < 8 ? (V >> (8 * i)) & 0xFF : 0);
    return S;
}
} // namespace FightNetTest

class FightNetWorld : public NpcWorld
{
protected:
    enum : DWORD
    {
        OWN = 1,
        OTHER = 2,
        NPC = 10,
    };
    void SetUp() override
    {
        NpcWorld::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        ZkRcvForgetLoggedMessages();
        const DWORD ID = OWN;
        std::memcpy(Mgr->GetMyRoleData()->Bytes + 1, &ID, sizeof(ID));
        Own->bPlayingAnim = 1;
        Other = new FZkPlayer();
        Other->RoleID = OTHER;
        Other->Pawn = Spawn<APawn>(FVector(OriginX + 200, OriginY + 100, 0));
        Other->bPlayingAnim = 1;
        Mgr->m_FZkRoleMgr->AddPlayer(Other);
        Dummy = Built(NPC);
        Dummy->bPlayingAnim = 1;
        Fight = Mgr->m_FZkFightMgr;
    }
    // The last entry of a role's action queue, or null.
    template <class TRole> static const ZkFightQueueData* Last(const TRole* Role)
    {
        return Role->FightQueue.Num() ? Role->FightQueue.Last() : nullptr;
    }

    URecordingGUI* GUI = nullptr;
    FZkPlayer* Other = nullptr;
    FZkNpc* Dummy = nullptr;
    FZkFightMgr* Fight = nullptr;
};
