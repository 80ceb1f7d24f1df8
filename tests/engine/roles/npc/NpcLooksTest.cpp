// The NPC's looks from its type record: the pawn, the mesh and its variant
// skins, the size, the named effects, the mission hint, the eyes and the
// outline.
#include "../NpcFixture.h"
#include "../RoleFixture.h"

#include "combat/CI_ZkEffectMgr.h"
#include "roles/npc/NpcMaterials.h"
#include "roles/pawns/ZkActors.h"

namespace
{
// Types 1 the villager, 2 a mesh with a missing skin, 3 a small one of its
// own emitter, 4 a mesh with a short eye material.
class NpcLooksTest : public NpcWorld
{
protected:
    void WriteFiles() override
    {
        // The position in the list written below is the type number, so "none00" fills number 0
        // and this one becomes type 3.
        _ZK_NpcClientDataType Small = NpcTest::Type("mon099");
        // Code 10016 stands for the size factor 0.2, which the scale test checks on the built NPC.
        Small.ModelScale = 10016;
        Small.SpEmitter = 12;
        _ZK_NpcClientDataType ShortEyes = NpcTest::Type("eye001");
        ShortEyes.SkinLetter = 0;
        NpcTest::WriteTypes(
            {NpcTest::Type("none00"), NpcTest::Type("vlg012"), NpcTest::Type("bad000"), Small, ShortEyes});
        // The only material is named "eyes", four characters, too short to hold the eye characters
        // that SetEyeState works with.
        GContent.AddLine(TEXT("SkeletalMesh NpcMesh.eye001 Materials=NpcSkin.eyes"));
        GContent.AddLine(TEXT("Texture NpcSkin.eyes"));
        // The "b" form of emitter 12 is left unregistered, so the lookup has to go on to the "z"
        // form.
        RoleTest::RegisterEffect(TEXT("L012z"));
        RoleTest::RegisterEffect(TEXT("L8134Z"));
        RoleTest::RegisterEffect(TEXT("L7325b"));
    }
    // The effects the effect manager played, by class name.
    bool Played(const TCHAR* Name, FLOAT Z) const
    {
        // The height is compared exactly, so callers must work it out with the same arithmetic
        // that placed the effect. Emitters already marked for deletion do not count.
        for (AActor* A : Level->Actors)
            if (A && !A->bDeleteMe && A->IsA(AEmitter::StaticClass()) &&
                FString(A->GetClass()->GetName()) == Name && A->Location.Z == Z)
                return true;
        return false;
    }
};

FString SkinName(const APawn* Pawn, INT i)
{
    // An index past the end and an empty slot both give an empty string, so a failed comparison
    // prints a name instead of crashing.
    return Pawn->Skins.IsValidIndex(i) && Pawn->Skins(i) ? FString(Pawn->Skins(i)->GetName()) : FString();
}

TEST_F(NpcLooksTest, TheTypesMeshWearsItsVariantSkins)
{
    FZkNpc* Npc = Built(10, 1);
    ASSERT_NE(Npc, nullptr);
    ASSERT_NE(Npc->NpcPawn, nullptr);
    EXPECT_EQ(Npc->NpcPawn->OwnerRole, Npc);
    EXPECT_EQ(Npc->Pawn->Mesh->GetName(), FString(TEXT("vlg012")));
    EXPECT_EQ(SkinName(Npc->Pawn, 0), FString(TEXT("bodyvlb")));
    EXPECT_EQ(SkinName(Npc->Pawn, 1), FString(TEXT("eye_00b___op")));
    // 25 and 40 are the unscaled collision sizes; the scale test starts from the same 40.
    EXPECT_EQ(Npc->Pawn->CollisionRadius, 25.f);
    EXPECT_EQ(Npc->Pawn->CollisionHeight, 40.f);
    EXPECT_EQ(Npc->NpcPawn->StandAnim, FName(TEXT("idle01")));
}

TEST_F(NpcLooksTest, AMissingSkinBuildsNoNpc)
{
    EXPECT_EQ(Built(10, 2), nullptr);
    // A failed build must leave no trace, neither a half-built entry in the map nor a record
    // waiting in the queue.
    EXPECT_EQ(Npcs->NpcMap.Num(), 0);
    EXPECT_EQ(Npcs->LoadQueue.Num(), 0);
}

TEST_F(NpcLooksTest, AScaleCodeSizesTheNpcAndItsOwnEmitterFallsToItsFeet)
{
    EXPECT_FLOAT_EQ(ZkNpcSizeFactor(10001), 1.2f);
    EXPECT_FLOAT_EQ(ZkNpcSizeFactor(10027), 5.f);
    // Code 10027 still has a size of its own; the next code falls back to the normal size 1.
    EXPECT_FLOAT_EQ(ZkNpcSizeFactor(10028), 1.f);
    FZkNpc* Npc = Built(10, 3);
    ASSERT_NE(Npc, nullptr);
    EXPECT_FLOAT_EQ(Npc->ScaleFactor, 0.2f);
    // For the factor 0.2 this is 40 * 0.2 + 2 * 0.2 = 8.4.
    EXPECT_FLOAT_EQ(Npc->Pawn->CollisionHeight, 40.f * 0.2f + 0.4f)
        << "the scaled height grows by twice the factor";
    ASSERT_EQ(Npc->SpEmitters.Num(), 1) << "no \"L012b\": the \"z\" emitter";
    EXPECT_NEAR(Npc->SpEmitters(0)->Location.Z, Npc->Pawn->Location.Z - Npc->Pawn->CollisionHeight, 0.01f);
    EXPECT_EQ(Npc->SpEmitters(0)->Base, Npc->Pawn);
}

TEST_F(NpcLooksTest, NamedEffectsPlayOnTheNpcTheCapitalZAtItsFeet)
{
    FZkNpc* Npc = Built(10, 1);
    const FLOAT Z = Npc->Pawn->Location.Z;
    // None of these numbers may start an effect: zero, 44 and the largest WORD.
    for (WORD No : {0, 44, 0xFFFF})
        Npc->ShowEmitter(No);
    EXPECT_FALSE(Played(TEXT("L7325b"), Z) || Played(TEXT("L8134Z"), Z - Npc->Pawn->CollisionHeight));
    Npc->ShowEmitter(1);
    Npc->ShowEmitter(32);
    EXPECT_TRUE(Played(TEXT("L7325b"), Z));
    EXPECT_TRUE(Played(TEXT("L8134Z"), Z - Npc->Pawn->CollisionHeight));
}

TEST_F(NpcLooksTest, TheMissionHintKeepsItsActor)
{
    // Attack mode 3: the building asks the event data for no hint.
    _ZK_NpcAttribData R = NpcTest::Record(10, 1, 10, 10, 3);
    Npcs->PutNpctoQue(&R);
    FZkNpc* Npc = Npcs->GetNpcbyID(10);
    ASSERT_NE(Npc, nullptr);
    // A new NPC already has hint 0, so this call must return before an actor is made.
    Npc->SetMissionHint(0);
    EXPECT_EQ(Npc->GetHintActor(), nullptr) << "the same value does nothing";
    Npc->SetMissionHint(1);
    AActor* Hint = Npc->GetHintActor();
    ASSERT_NE(Hint, nullptr);
    ASSERT_NE(Hint->Texture, nullptr);
    EXPECT_EQ(FString(Hint->Texture->GetName()), FString(TEXT("task_icon_001b")));
    // The icon floats 35 units above the top of the collision cylinder, not above the pawn's
    // centre.
    EXPECT_FLOAT_EQ(Hint->Location.Z, Npc->Pawn->Location.Z + Npc->Pawn->CollisionHeight + 35.f);
    EXPECT_EQ(Hint->Base, Npc->Pawn);
    Npc->SetMissionHint(0);
    // Clearing the hint only takes the texture away. The actor stays attached, so a later hint can
    // use it again.
    EXPECT_EQ(Npc->GetHintActor(), Hint);
    EXPECT_EQ(Hint->Texture, nullptr);
}

TEST_F(NpcLooksTest, EyesTakeTheMeshsCharactersAndShortNamesStay)
{
    FZkNpc* Npc = Built(10, 1);
    EXPECT_TRUE(Npc->SetEyeState(false));
    // The variant skin was "eye_00b___op"; the new name has "12a" in place of "00b", and only the
    // ending tells closed from open.
    EXPECT_EQ(SkinName(Npc->Pawn, 1), FString(TEXT("eye_12a___cl")));
    EXPECT_EQ(SkinName(Npc->Pawn, 0), FString(TEXT("bodyvlb"))) << "other skins stay";
    EXPECT_TRUE(Npc->SetEyeState(true));
    EXPECT_EQ(SkinName(Npc->Pawn, 1), FString(TEXT("eye_12a___op")));
    EXPECT_EQ(Npc->bEyesOpen, 1);

    FZkNpc* Short = Built(11, 4);
    ASSERT_NE(Short, nullptr);
    // The call still reports success although the name is too short to change.
    EXPECT_TRUE(Short->SetEyeState(false));
    EXPECT_EQ(SkinName(Short->Pawn, 0), FString(TEXT("eyes")));
}

TEST_F(NpcLooksTest, TheOutlineSwitchesOnWithin700AndOffBeyond800)
{
    FZkNpc* Npc = Built(10, 1);
    Npc->bFading = 0; // its fade-in is over
    // The steps build on each other. 750 is tried twice: coming from 900 the outline stays off,
    // coming from 650 it stays on, since between 700 and 800 the last state holds.
    const struct
    {
        FLOAT Distance;
        UBOOL bExpected;
    } Steps[] = {{900, 0}, {750, 0}, {650, 1}, {750, 1}, {801, 0}};
    for (const auto& S : Steps)
    {
        Npc->Pawn->ViewDistance = S.Distance;
        Npc->CheckDrawSilhouette();
        EXPECT_EQ(Npc->Pawn->bSilhouette, S.bExpected) << S.Distance;
    }
    // Distance 100 would switch the outline on, so only the fading can keep it off here.
    Npc->bFading = 1;
    Npc->Pawn->ViewDistance = 100;
    Npc->CheckDrawSilhouette();
    EXPECT_FALSE(Npc->Pawn->bSilhouette) << "none while fading";
}
} // namespace
