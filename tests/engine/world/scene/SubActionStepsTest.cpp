// The matinee sub-actions' steps: the camera fades' values, the pawn fade's
// alpha at the ends of its span, and static meshes switched by tag.
#include "../../WorldFixture.h"

#include "Mesh.h"
#include "world/scene/SubActionSteps.h"

namespace
{
TEST(SubActionFadeBlackWhiteTest, MovesByTimeAndStaysInRange)
{
    // 0 to 1 over 2 seconds: half the range after one second, then held at 1.
    FLOAT Last = 0.f;
    FLOAT Value = ZkFadeBlackWhiteValue(Last, 10.f, 0.f, 2.f, 0.f, 1.f);
    EXPECT_FLOAT_EQ(Value, 0.f);
    EXPECT_FLOAT_EQ(Last, 10.f);
    Value = ZkFadeBlackWhiteValue(Last, 11.f, Value, 2.f, 0.f, 1.f);
    EXPECT_FLOAT_EQ(Value, 0.5f);
    Value = ZkFadeBlackWhiteValue(Last, 12.f, Value, 2.f, 0.f, 1.f);
    EXPECT_FLOAT_EQ(Value, 1.f);
    Value = ZkFadeBlackWhiteValue(Last, 15.f, Value, 2.f, 0.f, 1.f);
    EXPECT_FLOAT_EQ(Value, 1.f);

    // 1 to 0: going down, never below 0 nor above 1.
    Last = 0.f;
    Value = ZkFadeBlackWhiteValue(Last, 1.f, 0.f, 2.f, 1.f, 0.f);
    EXPECT_FLOAT_EQ(Value, 1.f);
    for (FLOAT Now : {2.f, 3.f, 4.f, 9.f})
    {
        Value = ZkFadeBlackWhiteValue(Last, Now, Value, 2.f, 1.f, 0.f);
        EXPECT_GE(Value, 0.f);
        EXPECT_LE(Value, 1.f);
    }
    EXPECT_FLOAT_EQ(Value, 0.f);

    // Without a duration a running fade is at its end.
    Last = 5.f;
    EXPECT_FLOAT_EQ(ZkFadeBlackWhiteValue(Last, 6.f, 0.2f, 0.f, 0.f, 0.7f), 0.7f);
}

TEST(SubActionMotionBlurTest, BlurFollowsSceneAndGoesAtZero)
{
    EXPECT_FLOAT_EQ(ZkMotionBlurAmount(0.5f, 0.25f, 0.5f, 1.f, 0.f), 0.5f);
    EXPECT_FLOAT_EQ(ZkMotionBlurAmount(0.3f, 0.25f, 0.f, 1.f, 0.4f), 0.4f);
    const FLOAT AtEnd = ZkMotionBlurAmount(0.75f, 0.25f, 0.5f, 1.f, 0.f);
    EXPECT_FLOAT_EQ(AtEnd, 0.f);
    EXPECT_FALSE(ZkMotionBlurStays(AtEnd, 1));
    EXPECT_TRUE(ZkMotionBlurStays(0.5f, 1));
    EXPECT_FALSE(ZkMotionBlurStays(0.5f, ZK_SUBACTION_ENDING));
}

struct FPawnFadeCase
{
    const char* Name;
    BYTE Mode;
    FLOAT ScenePct;
    FLOAT PctLength;
    BYTE Status;
    BYTE Alpha;
    bool bFading;
    bool bRestoreShadow;
};

TEST(SubActionPawnFadeTest, AlphaAcrossTheSpan)
{
    // The sub-action spans 0.25 .. 0.75 of the scene.
    const FPawnFadeCase Cases[] = {
        {"fade in at its start: t 0.0001 truncates to 0", ZKPF_FadeIn, 0.25f, 0.5f, 1, 0, true, false},
        {"fade in half way", ZKPF_FadeIn, 0.5f, 0.5f, 1, 127, true, false},
        {"fade in at its end", ZKPF_FadeIn, 0.75f, 0.5f, 1, 255, false, false},
        {"fade in ending restores the shadow", ZKPF_FadeIn, 0.3f, 0.5f, 2, 255, false, true},
        {"fade in before its start", ZKPF_FadeIn, 0.f, 0.5f, 1, 0, true, false},
        {"fade in without length", ZKPF_FadeIn, 0.25f, 0.f, 1, 255, false, false},
        {"fade out at its start", ZKPF_FadeOut, 0.25f, 0.5f, 1, 254, true, false},
        {"fade out half way", ZKPF_FadeOut, 0.5f, 0.5f, 1, 127, true, false},
        {"fade out at its end", ZKPF_FadeOut, 0.75f, 0.5f, 1, 0, true, false},
        {"fade out ending", ZKPF_FadeOut, 0.3f, 0.5f, 2, 0, true, false},
    };
    for (const FPawnFadeCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const FZkPawnFadeStep Step =
            ZkPawnFadeStep(Case.Mode, Case.ScenePct, 0.25f, Case.PctLength, Case.Status);
        EXPECT_TRUE(Step.bApply);
        EXPECT_FALSE(Step.bEnd);
        EXPECT_EQ(Step.Alpha, Case.Alpha);
        EXPECT_EQ(Step.bFading, Case.bFading);
        EXPECT_EQ(Step.bRestoreShadow, Case.bRestoreShadow);
        EXPECT_EQ(Step.bDropShadows, Case.Mode == ZKPF_FadeOut);
    }
    const FZkPawnFadeStep Unknown = ZkPawnFadeStep(7, 0.4f, 0.2f, 0.4f, 1);
    EXPECT_TRUE(Unknown.bEnd);
    EXPECT_FALSE(Unknown.bApply);
}

class SubActionActorsTest : public WorldFixture
{
protected:
    UStaticMesh* Rock() { return ConstructObject<UStaticMesh>(UStaticMesh::StaticClass()); }
    AActor* StaticMeshActor(const TCHAR* Tag, UStaticMesh* Mesh)
    {
        AActor* Actor = Spawn<AActor>();
        Actor->DrawType = DT_StaticMesh;
        Actor->StaticMesh = Mesh;
        Actor->Tag = FName(Tag);
        return Actor;
    }
};

TEST_F(SubActionActorsTest, PawnFadeHidesAndShowsPawnAndAttachedMeshes)
{
    APawn* Pawn = Spawn<APawn>();
    AActor* Weapon = Spawn<AActor>();
    Weapon->Mesh = ConstructObject<USkeletalMesh>(USkeletalMesh::StaticClass());
    AActor* Marker = Spawn<AActor>(); // no mesh: left as it is
    Pawn->Attached.AddItem(Weapon);
    Pawn->Attached.AddItem(Marker);

    const DWORD Revision = Pawn->RenderRevision;
    ZkApplyPawnFade(*Pawn, false, 0);
    EXPECT_TRUE(Pawn->bHidden);
    EXPECT_TRUE(Weapon->bHidden);
    EXPECT_FALSE(Marker->bHidden);
    EXPECT_GT(Pawn->RenderRevision, Revision);

    ZkApplyPawnFade(*Pawn, true, 100);
    for (AActor* Actor : {static_cast<AActor*>(Pawn), Weapon})
    {
        EXPECT_FALSE(Actor->bHidden);
        EXPECT_EQ(Actor->FadeAlpha, 100);
        EXPECT_EQ(Actor->DrawAlpha, 100);
        EXPECT_TRUE(Actor->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    }
    ZkApplyPawnFade(*Pawn, false, 255);
    EXPECT_FALSE(Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    EXPECT_EQ(Pawn->DrawAlpha, 255);
}

TEST_F(SubActionActorsTest, VisibilityMatchesTagsInAnyCase)
{
    UStaticMesh* Mesh = Rock();
    AActor* Bridge = StaticMeshActor(TEXT("Bridge01"), Mesh);
    AActor* Shouting = StaticMeshActor(TEXT("BRIDGE01"), Mesh);
    AActor* Other = StaticMeshActor(TEXT("Bridge02"), Mesh);
    AActor* NoMesh = StaticMeshActor(TEXT("bridge01"), nullptr);
    AActor* Sprite = Spawn<AActor>();
    Sprite->Tag = FName(TEXT("bridge01"));

    EXPECT_EQ(ZkSetTaggedStaticMeshes(*Level, FString(TEXT("bridge01")), 1), 2);
    EXPECT_TRUE(Bridge->bHidden);
    EXPECT_TRUE(Shouting->bHidden);
    EXPECT_FALSE(Other->bHidden);
    EXPECT_FALSE(NoMesh->bHidden);
    EXPECT_FALSE(Sprite->bHidden);

    EXPECT_EQ(ZkSetTaggedStaticMeshes(*Level, FString(TEXT("Bridge01")), 0), 2);
    EXPECT_FALSE(Bridge->bHidden);
}
} // namespace
