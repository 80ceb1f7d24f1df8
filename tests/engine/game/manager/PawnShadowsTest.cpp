// Lowering the quality on a machine with a viewport and an own pawn: the
// level's detail drops to low, the pawn's two shadow switches go off and
// are saved; and the shadow advice by the switches.
#include "../../GameRig.h"
#include "Level.h"
#include "RecordingGUI.h"

#include <gtest/gtest.h>

namespace
{
// The script side's answer to "RePawnShadow" (the pawn's shadows made
// again), counted.
INT ShadowRemakes = 0;
void OnRePawnShadow(UObject*, void*)
{
    ShadowRemakes++;
}

class PawnShadowsTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        APlayerController::StaticClass()->AddEvent(FName(TEXT("RePawnShadow")), &OnRePawnShadow);
        ShadowRemakes = 0;
        AddViewport();
        Controller->Player = Viewport;
        AddMgr();
        Pawn = Spawn<APawn>();
        Mgr->MyPawn = Pawn;
    }
    void TearDown() override
    {
        GZK_GlobalData.bSiSChip = 0;
        GameRig::TearDown();
    }
    URecordingGUI* GUI = nullptr;
    APawn* Pawn = nullptr;
};

TEST_F(PawnShadowsTest, LoweringTheQualityTurnsDetailAndShadowsOff)
{
    const FString Section =
        FString(APawn::StaticClass()->GetPackageName()) + TEXT(".") + APawn::StaticClass()->GetName();
    GConfig->SetBool(*Section, TEXT("bActorShadows"), 1);
    GConfig->SetBool(*Section, TEXT("bPlayerShadows"), 1);
    for (const BYTE SiS : {1, 0})
    {
        GZK_GlobalData.bSiSChip = SiS;
        Engine->GLevel->DetailMode = 2;
        Pawn->bActorShadows = Pawn->bPlayerShadows = 1;
        Mgr->AdjustToLowSystemQuality();
        // A SiS chip keeps both: they were chosen for it.
        EXPECT_EQ(Engine->GLevel->DetailMode, SiS ? 2 : 0) << int(SiS);
        EXPECT_EQ(Pawn->bActorShadows, SiS) << int(SiS);
        EXPECT_EQ(Pawn->bPlayerShadows, SiS) << int(SiS);
        EXPECT_EQ(ShadowRemakes, SiS ? 0 : 1);
    }
    UBOOL Actor = 1, Player = 1;
    GConfig->GetBool(*Section, TEXT("bActorShadows"), Actor);
    GConfig->GetBool(*Section, TEXT("bPlayerShadows"), Player);
    EXPECT_EQ(Actor, 0u);
    EXPECT_EQ(Player, 0u);
}

TEST_F(PawnShadowsTest, TheShadowAdviceFollowsTheSwitches)
{
    struct Case
    {
        BYTE Kind;
        UBOOL bActor, bPlayer;
        bool bAdvised;
    };
    const Case Cases[] = {
        {1, 1, 0, true}, {1, 1, 1, false}, {1, 0, 1, false}, {2, 0, 1, true},
        {2, 1, 0, true}, {2, 0, 0, false}, {3, 1, 1, false},
    };
    for (const Case& C : Cases)
    {
        GUI->Log.clear();
        Pawn->bActorShadows = C.bActor;
        Pawn->bPlayerShadows = C.bPlayer;
        Mgr->TurnOffShadow(C.Kind);
        EXPECT_EQ(GUI->Log.size(), C.bAdvised ? 1u : 0u) << int(C.Kind) << C.bActor << C.bPlayer;
    }
}
} // namespace
