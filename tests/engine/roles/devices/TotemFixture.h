// A world for the totem tests: "Totem.dat" and the martial art its staff is
// named after written from their documented layouts, the staff's and the
// bomb's meshes in the content catalogue, the count-down and impact effects
// as effect classes, a recording GUI, the game manager, and other players
// made on demand. Without map data a grid point is its plain offset.
#pragma once

#include "../../GameRig.h"
#include "../../FightDataFiles.h"
#include "../RoleFixture.h"

#include "Content.h"
#include "Emitter.h"
#include "RecordingGUI.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/TotemRecord.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>
#include <string>
#include <vector>

namespace TotemTest
{
enum : WORD
{
    Staff = 1,    // kind 1: "totem_k.to001_k", the barrier art's name
    Bomb = 2,     // kind 7: the bomb with its extra skin
    NoMesh = 3,   // kind 25: no mesh name at all
    Nameless = 4, // kind 1, an art that is not in the table
    Caster = 5,   // kind 1 with cast, chase and hit effects
    Missing = 9,  // no record
    BarrierArt = 204,
    HitEffect = 77, // L077b
    CastEffect = 78,
    ChaseEffect = 79,
};

inline TotemRecord Record(WORD ID, BYTE Kind, WORD Art)
{
    TotemRecord R{};
    R.ID = ID;
    R.Look = Kind;
    R.Value12 = Art;
    return R;
}

inline void WriteTables()
{
    TotemRecord Casting = Record(Caster, 1, BarrierArt);
    Casting.Emitters[1] = CastEffect;
    Casting.Desc15 = ChaseEffect;
    Casting.HitValue = HitEffect;
    FightDataFiles::Write<TotemRecord>("Totem.dat",
                                       {Record(Staff, 1, BarrierArt), Record(Bomb, 7, BarrierArt),
                                        Record(NoMesh, 25, BarrierArt), Record(Nameless, 1, 999), Casting});
    WogonDataType Art = FightDataFiles::Art(BarrierArt);
    std::memset(Art.Name, 0, sizeof(Art.Name));
    std::memcpy(Art.Name, "結界法杖", std::strlen("結界法杖"));
    FightDataFiles::WriteArts({Art});
}

inline void AddContent()
{
    GContent.Empty();
    GContent.AddLine(TEXT("SkeletalMesh totem_k.to001_k Bones=point01:0:0:60 Anims=idle01:30:30"));
    GContent.AddLine(TEXT("SkeletalMesh Bomb_k.bo001_k Anims=idle01:30:30"));
    GContent.AddLine(TEXT("Texture Bomb_t.bo001_2a"));
}
} // namespace TotemTest

class TotemFixture : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        TotemTest::WriteTables();
        TotemTest::AddContent();
        for (const TCHAR* Effect : {TEXT("L7403b"), TEXT("L7402b"), TEXT("L077b"), TEXT("L077z"),
                                    TEXT("L078b"), TEXT("L078z"), TEXT("L079b")})
            RoleTest::RegisterEffect(Effect);
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->LightEffectMode = 1;
        Totems = Mgr->m_FTotemMgr;
    }
    void TearDown() override
    {
        GameRig::TearDown();
        GContent.Empty();
    }
    // Another player in sight, with its pawn and plate name.
    FZkPlayer* AddPlayer(DWORD ID, const TCHAR* Name = TEXT("Master"))
    {
        auto* Player = new FZkPlayer();
        Player->RoleID = ID;
        AZkBasePawn* Pawn = Spawn<AZkBasePawn>(FVector(0, 0, 100));
        Player->Pawn = Pawn;
        Pawn->OwnerRole = Player;
        Pawn->ShowName = Name;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    // The totem of that ID, inserted at grid point (100, 200).
    FTotem* Insert(WORD TotemID, WORD Type = TotemTest::Staff, DWORD MasterID = 2001)
    {
        Totems->InsertTotem(MasterID, TotemID, Type, 100, 200, 0);
        return Totems->GetTotemByID(TotemID);
    }
    // Ticks the manager past a two-second fade.
    void TickPastFade()
    {
        for (int i = 0; i < 25; i++)
            Totems->Tick(0.1f);
    }
    // The live emitters of the level whose class has that name.
    INT LiveEffects(const TCHAR* Name) const
    {
        INT N = 0;
        for (AActor* Actor : Level->Actors)
            N += Actor && !Actor->bDeleteMe && Actor->IsA(AEmitter::StaticClass()) &&
                 FString(Actor->GetClass()->GetName()) == Name;
        return N;
    }

    URecordingGUI* GUI = nullptr;
    FTotemMgr* Totems = nullptr;
};
