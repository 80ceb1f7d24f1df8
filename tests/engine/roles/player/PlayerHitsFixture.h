// A world for hits on players: the sample bodies, a recording audio
// subsystem, the impact effects and sounds the tests name, the own player as
// the attacker and other players known to the role manager as its victims.
#pragma once

#include "PlayerLooksFixture.h"

#include "../../FightDataFiles.h"

#include "Audio.h"
#include "Sound.h"
#include "combat/CI_ZkEffectMgr.h"
#include "roles/managers/FZkRoleMgr.h"

#include <string>
#include <utility>
#include <vector>

namespace PlayerHits
{
// Effect numbers of the tests: 123 has "L123b", "L123z" and the sound
// "L123"; the art ART flies with projectile 124, AREA_ART casts with hit
// effect 123 and area effect 125 over more than one area.
enum : INT
{
    FX = 123,
    PROJECTILE = 124,
    AREA = 125,
    ART = 501,
    AREA_ART = 502,
};

// A shown number: its type and value.
using FShown = std::pair<INT, QWORD>;

class PlayerHitsFixture : public PlayerLooks::PlayerLooksFixture
{
protected:
    void SetUp() override
    {
        WogonDataType Flying = FightDataFiles::Art(ART);
        SetWord(Flying, 356, PROJECTILE);
        WogonDataType Area = FightDataFiles::Art(AREA_ART);
        SetWord(Area, 352, FX);
        SetWord(Area, 354, AREA);
        Area.AreaFlag = 2;
        FightDataFiles::WriteArts({Flying, Area});
        PlayerLooksFixture::SetUp();
        for (const char* Line : {"Sound effect_s.L123", "Sound effect_s.L7410z", "Sound other.Critical_1"})
            GContent.AddLine(appFromUtf8(Line).c_str());
        for (const TCHAR* Name : {TEXT("L7024b"), TEXT("L123b"), TEXT("L123z"), TEXT("L125b"), TEXT("L125z"),
                                  TEXT("L7410z"), TEXT("L124b")})
            RoleTest::RegisterEffect(Name);
        Audio = ConstructObject<UAudioSubsystem>();
        Audio->Init();
        Engine->Audio = Audio;
        Mgr->LightEffectMode = 1;
        Own = MakePlayer();
        Own->RoleID = 7;
        Mgr->SetMyPlayer(Own);
    }
    void TearDown() override
    {
        Mgr->SetMyPlayer(nullptr);
        Engine->Audio = nullptr;
        PlayerLooksFixture::TearDown();
    }

    static void SetWord(WogonDataType& Art, size_t Offset, WORD Value)
    {
        std::memcpy(reinterpret_cast<BYTE*>(&Art) + Offset, &Value, sizeof(Value));
    }
    // A player the role manager knows (and deletes), with hit points.
    FZkPlayer* Victim(DWORD RoleID, INT HP = 1000, INT MaxHP = 1000)
    {
        _ZK_RoleBaseLook Look{};
        FZkPlayer* P = new FZkPlayer(Look, FVector(100, 0, 100), FRotator(0, 0, 0), false, nullptr);
        P->RoleID = RoleID;
        P->CurHP = HP;
        P->MaxHP = MaxHP;
        Mgr->m_FZkRoleMgr->AddPlayer(P);
        return P;
    }
    // The numbers shown so far, oldest first.
    std::vector<FShown> Shown() const
    {
        std::vector<FShown> Out;
        for (const DamageValueEffect& N : Mgr->m_CI_ZkEffectMgr->DamageValues)
            Out.push_back({INT(N.Type), N.Value});
        return Out;
    }
    // The names of the sounds played so far.
    std::vector<std::string> Heard() const
    {
        std::vector<std::string> Out;
        for (const UAudioSubsystem::FPlayRecord& R : Audio->Played)
            Out.push_back(Ansi(R.Sound));
        return Out;
    }
    INT Effects(const TCHAR* Name) const { return INT(EmittersNamed(Name).size()); }
    static FString Playing(FZkPlayer* P, INT Channel = 0)
    {
        return FString(*P->Pawn->GetMeshInstance()->GetActiveAnimSequence(Channel));
    }

    UAudioSubsystem* Audio = nullptr;
    FZkPlayer* Own = nullptr;
};
} // namespace PlayerHits
