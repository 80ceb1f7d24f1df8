// Players that fight: the sample body with its fight sequences, a
// "wogon1.DAT" with a cast art and an art of type 17, an "UltraAttack.dat"
// with one record, the cast emitter's effect classes, and target lists.
#pragma once

#include "PlayerLooksFixture.h"

#include "../../FightDataFiles.h"
#include "MeshInstance.h"
#include "Pawn.h"

#include <vector>

namespace FightQueue
{
enum : WORD
{
    ART_Cast = 501,        // casts "Fi_Sk01" with the cast emitter 123 on both hands
    ART_NeverQueued = 502, // type 17
    ART_Unknown = 999,
};
constexpr BYTE ULTRA_Record = 1; // stage 1 plays "Fi_Ak01" in a 1000 ms budget
constexpr WORD CAST_EMITTER = 123;

class FightQueueFixture : public PlayerLooks::PlayerLooksFixture
{
protected:
    void SetUp() override
    {
        WogonDataType Cast = FightDataFiles::Art(ART_Cast);
        std::strcpy(Cast.CastAnim, "Fi_Sk01");
        Cast.Column70 = CAST_EMITTER;
        Cast.Column71 = 3;
        WogonDataType Never = FightDataFiles::Art(ART_NeverQueued);
        Never.Type = WT_Rage;
        FightDataFiles::WriteArts({Cast, Never});
        UltraAttackRecord Ultra{};
        Ultra.ID = ULTRA_Record;
        Ultra.LastStep = 20;
        Ultra.StepMillis = 1000;
        for (UltraAttackStep& Step : Ultra.Steps)
            std::strcpy(Step.Anim, "0");
        std::strcpy(Ultra.Steps[0].Anim, "Fi_Ak01");
        FightDataFiles::Write("UltraAttack.dat", std::vector<UltraAttackRecord>{Ultra});
        PlayerLooksFixture::SetUp();
        Mgr->LightEffectMode = 1;
        for (const TCHAR* Effect : {TEXT("L123b"), TEXT("L480b"), TEXT("L481b")})
            RoleTest::RegisterEffect(Effect);
    }

    // An armed fighter (the weapon type only; no weapon mesh).
    FZkPlayer* MakeFighter(EquipedWeaponType Weapon = EWT_Blade)
    {
        FZkPlayer* P = MakePlayer();
        P->CurEWT = Weapon;
        return P;
    }

    static TArray<ZkInnerKungfuTargetData*>* List(const std::vector<DWORD>& IDs)
    {
        auto* Out = new TArray<ZkInnerKungfuTargetData*>();
        for (DWORD ID : IDs)
            Out->AddItem(new ZkInnerKungfuTargetData{ID, 10, 0, 0});
        return Out;
    }
    static std::vector<DWORD> Kinds(FZkPlayer* P)
    {
        std::vector<DWORD> K;
        for (ZkFightQueueData* E : P->FightQueue)
            K.push_back(E->Kind);
        return K;
    }
    static FString Playing(FZkPlayer* P, INT Channel = 0)
    {
        return FString(*P->Pawn->GetMeshInstance()->GetActiveAnimSequence(Channel));
    }
    static FLOAT Rate(FZkPlayer* P, INT Channel = 0)
    {
        return P->Pawn->GetMeshInstance()->GetActiveAnimRate(Channel);
    }
    // A knock-down plays (and holds the queue) until its end.
    static void HoldQueue(FZkPlayer* P)
    {
        P->StatusKnockDown(true, true);
        ASSERT_TRUE(P->IsPlayingAnim());
        P->bKnockDown = 0;
    }
};
} // namespace FightQueue
