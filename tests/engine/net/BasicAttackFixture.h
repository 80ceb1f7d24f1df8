// A world for the basic-attack messages: the fight messages' world with a
// scene device (30), the fight and selection rings and one art (77,
// "Revive") in the art data.
#pragma once

#include "../FightDataFiles.h"
#include "FightNetFixture.h"

#include "data/ZKNetRcv.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "net/NetCodes.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkDevicePawn.h"

#include <cstring>
#include <string>

namespace BasicAttackTest
{
using FightNetTest::Le;
} // namespace BasicAttackTest

class BasicAttackWorld : public FightNetWorld
{
protected:
    enum : DWORD
    {
        DEVICE = 30,
        REVIVE_ART = 77,
    };
    void SetUp() override
    {
        FightNetWorld::SetUp();
        Dummy->Pawn->CollisionRadius = 40.f;
        Device = new FZkDevice(DEVICE, 0);
        Device->Pawn = Spawn<AZkDevicePawn>(FVector(OriginX + 300, OriginY + 300, 0));
        Mgr->m_FZkDeviceMgr->AddDevice(Device);
        Mgr->SpellMark = Spawn<AZKDynamicProjector>();
        Mgr->SelectMark = Spawn<AZKDynamicProjector>();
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
    // Whether the role's queue holds an entry of that kind.
    template <class TRole> static bool Holds(const TRole* Role, DWORD Kind)
    {
        for (const ZkFightQueueData* Entry : Role->FightQueue)
            if (Entry->Kind == Kind)
                return true;
        return false;
    }

    FZkDevice* Device = nullptr;
};
