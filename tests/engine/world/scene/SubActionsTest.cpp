// The game's matinee sub-actions run by a scene: the pawn fade over its span,
// the one-shot visibility switch and the mover command.
#include "../../WorldFixture.h"

#include "Mesh.h"
#include "world/scene/USubActionZkFadeBlackWhite.h"
#include "world/scene/USubActionZkMotionBlur.h"
#include "world/scene/USubActionZkMover.h"
#include "world/scene/USubActionZkPawnFade.h"
#include "world/scene/USubActionZkSetVisibility.h"

namespace
{
class SubActionsTest : public WorldFixture
{
protected:
    template <class T> T* SubAction(FLOAT PctStarting, FLOAT PctEnding)
    {
        T* Action = ConstructObject<T>(T::StaticClass());
        Action->PctStarting = PctStarting;
        Action->PctEnding = PctEnding;
        Action->PctDuration = PctEnding - PctStarting;
        return Action;
    }
};

TEST_F(SubActionsTest, PawnFadeInShowsPawnAndRestoresShadow)
{
    ASceneManager* Scene = Spawn<ASceneManager>();
    APawn* Pawn = Spawn<APawn>();
    auto* Fade = SubAction<USubActionZkPawnFade>(0.25f, 0.75f);
    Fade->Pawn = Pawn;
    Fade->FadeMode = 0;

    EXPECT_EQ(Fade->Update(0.f, Scene), 1); // waiting: the pawn is untouched
    EXPECT_FALSE(Pawn->bHidden);
    EXPECT_EQ(Fade->Update(0.25f, Scene), 1);
    EXPECT_TRUE(Pawn->bHidden); // alpha 0 at the start
    EXPECT_EQ(Fade->Update(0.8f, Scene), 1);
    EXPECT_FALSE(Pawn->bHidden);
    EXPECT_EQ(Pawn->DrawAlpha, 255);
    EXPECT_FALSE(Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    EXPECT_EQ(Fade->Update(0.9f, Scene), 0); // expired
}

TEST_F(SubActionsTest, PawnFadeOutHidesPawnAttachmentsAndDropsShadows)
{
    ASceneManager* Scene = Spawn<ASceneManager>();
    APawn* Pawn = Spawn<APawn>();
    AActor* Weapon = Spawn<AActor>();
    Weapon->Mesh = ConstructObject<USkeletalMesh>(USkeletalMesh::StaticClass());
    Pawn->Attached.AddItem(Weapon);
    AActor* Shadow = Spawn<AActor>();
    Pawn->ShadowActors[0] = Shadow;
    auto* Fade = SubAction<USubActionZkPawnFade>(0.25f, 0.75f);
    Fade->Pawn = Pawn;
    Fade->FadeMode = 1;

    Fade->Update(0.5f, Scene);
    EXPECT_FALSE(Pawn->bHidden);
    EXPECT_EQ(Pawn->ShadowActors[0], nullptr);
    EXPECT_FALSE(InLevel(Shadow));
    Fade->Update(0.75f, Scene);
    EXPECT_TRUE(Pawn->bHidden);
    EXPECT_TRUE(Weapon->bHidden);
}

TEST_F(SubActionsTest, PawnFadeEndsWithoutPawnOrWithUnknownMode)
{
    auto* NoPawn = SubAction<USubActionZkPawnFade>(0.f, 1.f);
    NoPawn->Update(0.5f, nullptr);
    EXPECT_EQ(NoPawn->Status, UMatSubAction::SASTATUS_Ending);

    APawn* Pawn = Spawn<APawn>();
    auto* Odd = SubAction<USubActionZkPawnFade>(0.f, 1.f);
    Odd->Pawn = Pawn;
    Odd->FadeMode = 5;
    Odd->Update(0.5f, nullptr);
    EXPECT_EQ(Odd->Status, UMatSubAction::SASTATUS_Ending);
    EXPECT_FALSE(Pawn->bHidden);
}

TEST_F(SubActionsTest, SetVisibilityActsOnceOnTagsInAnyCase)
{
    ASceneManager* Scene = Spawn<ASceneManager>();
    AActor* Rock = Spawn<AActor>();
    Rock->DrawType = DT_StaticMesh;
    Rock->StaticMesh = ConstructObject<UStaticMesh>(UStaticMesh::StaticClass());
    Rock->Tag = FName(TEXT("GateRock"));
    auto* Switch = SubAction<USubActionZkSetVisibility>(0.5f, 0.5f);
    Switch->Tag = TEXT("gaterock");
    Switch->bHide = 1;

    EXPECT_EQ(Switch->Update(0.4f, Scene), 1);
    EXPECT_FALSE(Rock->bHidden);
    EXPECT_EQ(Switch->Update(0.5f, Scene), 1);
    EXPECT_TRUE(Rock->bHidden);
    Rock->bHidden = 0;
    EXPECT_EQ(Switch->Update(0.6f, Scene), 0);
    EXPECT_FALSE(Rock->bHidden);
}

TEST_F(SubActionsTest, MoverTakesBounceSettingsOnlyWhenAsked)
{
    AMover* Mover = Spawn<AMover>();
    Mover->bBounce = 1;
    auto* Plain = SubAction<USubActionZkMover>(0.f, 1.f);
    Plain->Mover = Mover;
    Plain->Update(0.1f, nullptr);
    EXPECT_FALSE(Mover->bBounce);
    EXPECT_EQ(Plain->Status, UMatSubAction::SASTATUS_Ending);

    auto* Bouncing = SubAction<USubActionZkMover>(0.f, 1.f);
    Bouncing->Mover = Mover;
    Bouncing->bUseExtraSettings = 1;
    Bouncing->ExtraVector1 = FVector(0, 0, 40);
    Bouncing->ExtraVector2 = FVector(0, 0, 10);
    Bouncing->ExtraValue = 0.5f;
    Bouncing->Update(0.1f, nullptr);
    EXPECT_TRUE(Mover->bBounce);
    EXPECT_EQ(Mover->BounceOffset, FVector(0, 0, 40));
    EXPECT_EQ(Mover->BounceStep, FVector(0, 0, 10));
    EXPECT_FLOAT_EQ(Mover->BounceTime, 0.5f);
}
} // namespace

namespace
{
// The viewer's camera-effect events as the script side would receive them.
struct FEffectLog
{
    static inline std::vector<std::pair<bool, UCameraEffect*>> Calls; // (added, effect)
    static void Add(UObject*, void* Parms)
    {
        Calls.push_back({true, static_cast<FAddCameraEffectParms*>(Parms)->NewEffect});
    }
    static void Remove(UObject*, void* Parms)
    {
        Calls.push_back({false, static_cast<FRemoveCameraEffectParms*>(Parms)->ExEffect});
    }
};

TEST_F(SubActionsTest, MotionBlurIsRemovedWhenItReachesZero)
{
    APlayerController::StaticClass()->AddEvent(FName(TEXT("AddCameraEffect")), &FEffectLog::Add);
    APlayerController::StaticClass()->AddEvent(FName(TEXT("RemoveCameraEffect")), &FEffectLog::Remove);
    FEffectLog::Calls.clear();
    ASceneManager* Scene = Spawn<ASceneManager>();
    Scene->Viewer = Spawn<APlayerController>();
    auto* Blur = SubAction<USubActionZkMotionBlur>(0.25f, 0.75f);
    Blur->CameraEffect = ConstructObject<UMotionBlur>(UMotionBlur::StaticClass());
    Blur->BlurStart = 200.f;
    Blur->BlurEnd = 0.f;

    Blur->Update(0.5f, Scene);
    EXPECT_EQ(Blur->CameraEffect->BlurAlpha, 100);
    Blur->Update(0.7f, Scene);
    // 0.75: the blur is 0 (and the sub-action ends).
    Blur->Update(0.75f, Scene);
    EXPECT_EQ(Blur->CameraEffect->BlurAlpha, 0);
    ASSERT_EQ(FEffectLog::Calls.size(), 3u);
    EXPECT_TRUE(FEffectLog::Calls[0].first);
    EXPECT_TRUE(FEffectLog::Calls[1].first);
    EXPECT_FALSE(FEffectLog::Calls[2].first);
    EXPECT_EQ(FEffectLog::Calls[2].second, Blur->CameraEffect);

    // Without a viewer nothing is touched.
    Scene->Viewer = nullptr;
    auto* Blind = SubAction<USubActionZkMotionBlur>(0.f, 1.f);
    Blind->CameraEffect = Blur->CameraEffect;
    Blind->BlurStart = 50.f;
    Blind->BlurEnd = 50.f;
    EXPECT_EQ(Blind->Update(0.5f, Scene), 1);
    EXPECT_EQ(FEffectLog::Calls.size(), 3u);
}

TEST_F(SubActionsTest, FadeBlackWhiteMovesByLevelTimeAndLeavesAtItsEnd)
{
    APlayerController::StaticClass()->AddEvent(FName(TEXT("AddCameraEffect")), &FEffectLog::Add);
    APlayerController::StaticClass()->AddEvent(FName(TEXT("RemoveCameraEffect")), &FEffectLog::Remove);
    FEffectLog::Calls.clear();
    ASceneManager* Scene = Spawn<ASceneManager>();
    Scene->Viewer = Spawn<APlayerController>();
    ASSERT_NE(Scene->Level, nullptr);
    auto* Fade = SubAction<USubActionZkFadeBlackWhite>(0.f, 0.9f);
    UFadeBlackWhite* Effect = ConstructObject<UFadeBlackWhite>(UFadeBlackWhite::StaticClass());
    Fade->CameraEffect = Effect;
    Fade->bAddOnNextUpdate = 1;
    Fade->FadeSeconds = 2.f;
    Fade->FadeStart = 0.f;
    Fade->FadeEnd = 1.f;

    Scene->Level->TimeSeconds = 10.f;
    Fade->Update(0.1f, Scene);
    EXPECT_FLOAT_EQ(Effect->FadeAmount, 0.f);
    Scene->Level->TimeSeconds = 11.f;
    Fade->Update(0.2f, Scene);
    EXPECT_FLOAT_EQ(Effect->FadeAmount, 0.5f);
    Scene->Level->TimeSeconds = 14.f;
    Fade->Update(0.95f, Scene); // the ending update
    EXPECT_FLOAT_EQ(Effect->FadeAmount, 1.f);
    EXPECT_EQ(Fade->CameraEffect, nullptr);
    // Added once (on the first update), removed at the end.
    ASSERT_EQ(FEffectLog::Calls.size(), 2u);
    EXPECT_TRUE(FEffectLog::Calls[0].first);
    EXPECT_FALSE(FEffectLog::Calls[1].first);
    EXPECT_EQ(FEffectLog::Calls[1].second, Effect);
}
} // namespace
