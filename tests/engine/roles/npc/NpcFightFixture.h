// A world for the NPC's fight: a training dummy type whose mesh has two
// normal attacks (no third), the second strong attack, both deaths, the hit
// reaction, the knock-down and drama animations and the spine and weapon
// bones; a ranged type; a recording audio subsystem; the effects the tests
// name; martial arts for the casts; and players the role manager knows.
#pragma once

#include "../../FightDataFiles.h"
#include "../NpcFixture.h"
#include "../RoleFixture.h"

#include "Audio.h"
#include "MeshInstance.h"
#include "Sound.h"
#include "combat/CI_ZkEffectMgr.h"
#include "roles/FZkChaseMgr.h"
#include "roles/managers/FZkRoleMgr.h"

#include <cstring>
#include <string>
#include <vector>

namespace NpcFight
{
enum : WORD
{
    DUMMY = 1,        // the training dummy
    RANGED = 2,       // shoots its missile; its classes say 0
    AREA_ART = 601,   // a cast with hit effect 123 and area effect 125
    FLYING_ART = 602, // a flying kungfu with projectile 124
    GATHER_ART = 603, // an activation of the fight stance with emitter 126
    SELF_ART = 604,   // a cast with self effect 127
    FX = 123,
};

inline void SetArtWord(WogonDataType& Art, size_t Offset, WORD Value)
{
    std::memcpy(reinterpret_cast<BYTE*>(&Art) + Offset, &Value, sizeof(Value));
}

inline std::vector<WogonDataType> Arts()
{
    WogonDataType Area = FightDataFiles::Art(AREA_ART);
    SetArtWord(Area, 352, FX);
    SetArtWord(Area, 354, 125);
    Area.AreaFlag = 2;
    WogonDataType Flying = FightDataFiles::Art(FLYING_ART);
    SetArtWord(Flying, 356, 124);
    WogonDataType Gather = FightDataFiles::Art(GATHER_ART);
    reinterpret_cast<BYTE*>(&Gather)[25] = 2;
    SetArtWord(Gather, 327, 126);
    WogonDataType Self = FightDataFiles::Art(SELF_ART);
    SetArtWord(Self, 348, 127);
    return {Area, Flying, Gather, Self};
}

class NpcFightWorld : public NpcWorld
{
protected:
    void WriteFiles() override
    {
        _ZK_NpcClientDataType Dummy = NpcTest::Type("dummy01");
        Dummy.DamageClass[0] = 0;
        Dummy.DamageClass[1] = 1;
        Dummy.CastAnims[1] = 2; // slot 1 casts the second strong attack
        Dummy.TransformAnim = 7;
        Dummy.TransformScale = 150;
        Dummy.TransformType = RANGED;
        _ZK_NpcClientDataType Ranged = NpcTest::Type("dummy01");
        Ranged.RangedAttacker = 1;
        NpcTest::WriteTypes({NpcTest::Type("none00"), Dummy, Ranged});
        NpcTest::WriteNames({});
        FightDataFiles::WriteArts(Arts());
        GContent.AddLine(
            TEXT("SkeletalMesh NpcMesh.dummy01 Materials=NpcSkin.monstea \"Bones=Bip01 "
                 "Spine1:0:0:40,wr01:10:0:30\" ")
                TEXT("Anims=idle01:30:30,ready01:30:30,Hit01:10:30,die01:30:30,die02:30:30,atk01:30:30,")
                    TEXT("atk02:30:30,atks02:30:30,down01:10:30,lie01:10:30,liehit01:10:30,up01:10:"
                         "30,dizzy01:10:30,") TEXT("07attack01:10:30,gather01:10:30 ")
                        TEXT("\"Notifies=atk01:0.5:Engine.ZkAnimNotify_HitEffectSound:HitCount=1:bHitFlag:")
                            TEXT("bLastHit,atk02:0.5:Engine.ZkAnimNotify_HitEffectSound:HitCount=1:")
                                TEXT("bHitFlag:bLastHit\""));
        for (const char* Line : {"Sound effect_s.L123", "Sound effect_s.L125", "Sound effect_s.L7698z",
                                 "Sound other.Critical_1", "Sound other.Swing", "Sound other.Swing3"})
            GContent.AddLine(appFromUtf8(Line).c_str());
        for (const TCHAR* Name :
             {TEXT("L7024b"), TEXT("L3001b"), TEXT("L399b"), TEXT("L123b"), TEXT("L123z"), TEXT("L125b"),
              TEXT("L125z"), TEXT("L126b"), TEXT("L127b"), TEXT("L127z"), TEXT("L7698z"), TEXT("L1251z"),
              TEXT("L7039b"), TEXT("L124b"), TEXT("IceAura")})
            RoleTest::RegisterEffect(Name);
    }
    void SetUp() override
    {
        NpcWorld::SetUp();
        Audio = ConstructObject<UAudioSubsystem>();
        Audio->Init();
        Engine->Audio = Audio;
        Mgr->LightEffectMode = 1;
        Own->Pawn->SetCollisionSize(20.f, 40.f);
    }
    void TearDown() override
    {
        Engine->Audio = nullptr;
        NpcWorld::TearDown();
    }

    // A dummy (or another type) standing at a grid point, with hit points.
    FZkNpc* Dummy(DWORD ID, WORD Type = DUMMY, WORD X = 10, INT HP = 1000)
    {
        FZkNpc* Npc = Built(ID, Type, X, 10);
        EXPECT_NE(Npc, nullptr);
        if (Npc)
        {
            Npc->CurHP = HP;
            Npc->MaxHP = HP;
        }
        return Npc;
    }
    // Another player the role manager knows (and deletes).
    FZkPlayer* Player(DWORD RoleID)
    {
        FZkPlayer* P = new FZkPlayer();
        P->RoleID = RoleID;
        P->Pawn = Spawn<APawn>(FVector(OriginX + 300, OriginY + 300, 40));
        Mgr->m_FZkRoleMgr->AddPlayer(P);
        return P;
    }
    static FZkNpc::TargetList* List(std::vector<DWORD> IDs, DWORD Damage = 90, BYTE Result = 0)
    {
        auto* L = new FZkNpc::TargetList();
        for (DWORD ID : IDs)
            L->AddItem(new ZkInnerKungfuTargetData{ID, Damage, 0, Result});
        return L;
    }
    static FString Playing(FZkNpc* Npc, INT Channel = 0)
    {
        return FString(*Npc->Pawn->GetMeshInstance()->GetActiveAnimSequence(Channel));
    }
    static FLOAT PlayingRate(FZkNpc* Npc) { return Npc->Pawn->GetMeshInstance()->GetActiveAnimRate(0); }
    // The end of the animation playing on channel 0, as the engine tells it.
    static void EndAnim(FZkNpc* Npc) { Npc->AnimEndNotify(0); }
    std::vector<std::pair<INT, QWORD>> Shown() const
    {
        std::vector<std::pair<INT, QWORD>> Out;
        for (const DamageValueEffect& N : Mgr->m_CI_ZkEffectMgr->DamageValues)
            Out.push_back({INT(N.Type), N.Value});
        return Out;
    }
    std::vector<std::string> Heard() const
    {
        std::vector<std::string> Out;
        for (const UAudioSubsystem::FPlayRecord& R : Audio->Played)
            Out.push_back(appToUtf8(R.Sound ? R.Sound->GetName() : TEXT("")));
        return Out;
    }
    INT Effects(const TCHAR* Name) const
    {
        INT N = 0;
        for (AActor* A : Level->Actors)
            if (A && !A->bDeleteMe && appStricmp(A->GetClass()->GetName(), Name) == 0)
                N++;
        return N;
    }
    INT Chases() const { return Mgr->m_FZkChaseMgr->Chases.Num(); }

    UAudioSubsystem* Audio = nullptr;
};
} // namespace NpcFight
