// A world for the basic-attack messages: the NPC tests' flat scene with a
// built NPC (10), the own player (role 1, its role record saying so) whose
// action queue holds what it is given (an animation plays), another player
// (2), a scene device (30), the fight and selection rings, a recording GUI
// and network, and one art (77, "Revive") in the art data.
#pragma once

#include "../FightDataFiles.h"
#include "../roles/NpcFixture.h"

#include "RecordingGUI.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "roles/FZkDevice.h"
#include "roles/FZkDeviceMgr.h"

#include <cstring>
#include <string>

namespace BasicAttackTest
{
inline std::string Le(unsigned long long V, int Width)
{
    std::string S;
    for (int i = 0; i < Width; i++)
        S += static_cast<char>((V >> (8 * i)) & 0xFF);
    return S;
}
} // namespace BasicAttackTest

class BasicAttackWorld : public NpcWorld
{
protected:
    enum : DWORD
    {
        OWN = 1,
        OTHER = 2,
        NPC = 10,
        DEVICE = 30,
        REVIVE_ART = 77,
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
        Dummy->Pawn->CollisionRadius = 40.f;
        Device = new FZkDevice();
        Device->DeviceID = DEVICE;
        Device->Pawn = Spawn<APawn>(FVector(OriginX + 300, OriginY + 300, 0));
        Mgr->m_FZkDeviceMgr->AddDevice(Device);
        Mgr->SpellMark = Spawn<AZKDynamicProjector>();
        Mgr->SelectMark = Spawn<AZKDynamicProjector>();
        Fight = Mgr->m_FZkFightMgr;
    }
    void WriteFiles() override
    {
        NpcWorld::WriteFiles();
        WogonDataType Art = FightDataFiles::Art(REVIVE_ART);
        std::strcpy(Art.Name, "Revive");
        FightDataFiles::WriteArts({Art});
    }
    void Send(EBasicAttackSub Sub, const std::string& Payload)
    {
        FSMessagePacket P;
        P.MainID = ZKMSG_BasicAttack;
        P.SubID = static_cast<BYTE>(Sub);
        P.Length = static_cast<WORD>(Payload.size());
        std::memcpy(P.Payload, Payload.data(), Payload.size());
        FZKNetRcv().RCV_BasicAttack(P);
    }
    // The last entry of a role's action queue, or null.
    template <class TRole> static const ZkFightQueueData* Last(const TRole* Role)
    {
        return Role->FightQueue.Num() ? Role->FightQueue.Last() : nullptr;
    }
    // Whether the role's queue holds an entry of that kind.
    template <class TRole> static bool Holds(const TRole* Role, DWORD Kind)
    {
        for (const ZkFightQueueData* Entry : Role->FightQueue)
            if (Entry->Kind == Kind)
                return true;
        return false;
    }

    URecordingGUI* GUI = nullptr;
    FZkPlayer* Other = nullptr;
    FZkNpc* Dummy = nullptr;
    FZkDevice* Device = nullptr;
    FZkFightMgr* Fight = nullptr;
};
