// The cut-scene pawns' eyes, on the test clock: an NPC double whose mesh
// holds a body and the eye "eye_npc01_cl", a player double with the eye
// "eye_01aB", each eye state a material of the catalogue.
#include "../../GameRig.h"

#include "Content.h"
#include "Mesh.h"
#include "roles/pawns/AZkMatineePawns.h"

#include <gtest/gtest.h>

namespace
{
// Time moves only when a test sets the clock, and the eyes change only when a frame is rendered.
// EyeAt does both in that order and reads back the skin that the frame left.
class MatineeBlink : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GContent.Empty();
        // Each eye comes in two states, told apart by the end of the name: "op" and "cl" for the
        // NPC, "A" and "B" for the player.
        for (const TCHAR* Line : {TEXT("Texture CutTex.body01"), TEXT("Texture CutTex.eye_npc01_op"),
                                  TEXT("Texture CutTex.eye_npc01_cl"), TEXT("Texture CutTex.eye_03aA"),
                                  TEXT("Texture CutTex.eye_03aB"), TEXT("Texture CutTex.eye_01aB")})
            GContent.AddLine(Line);
        appUseTestClock(1);
        // Starting from 0 lets the seconds given to EyeAt be compared directly with the blink
        // times.
        appSetTestClock(0.0);
    }
    void TearDown() override
    {
        appUseTestClock(1); // the program's own test clock again, from 0
        GameRig::TearDown();
        GContent.Empty();
    }
    static UMaterial* Load(const TCHAR* Name)
    {
        // A name missing from the catalogue gives null instead of a warning.
        return Cast<UMaterial>(
            StaticLoadObject(UMaterial::StaticClass(), nullptr, Name, nullptr, LOAD_NoWarn));
    }
    USkeletalMesh* MeshOf(std::initializer_list<const TCHAR*> Names)
    {
        USkeletalMesh* Mesh = ConstructObject<USkeletalMesh>();
        for (const TCHAR* Name : Names)
            Mesh->Materials.AddItem(Load(Name));
        return Mesh;
    }
    template <class T> T* Double(UMesh* Mesh)
    {
        T* Pawn = Spawn<T>();
        Pawn->Mesh = Mesh;
        // The eyes change after 3 seconds and change back 0.2 seconds later.
        Pawn->BlinkSetTime = 0.2f;
        Pawn->BlinkClearTime = 3.0f;
        return Pawn;
    }
    // The eye of the skins list after a frame at Seconds.
    static FString EyeAt(APawn* Pawn, DOUBLE Seconds, INT Eye)
    {
        appSetTestClock(Seconds);
        // Both arguments are null, so the blink must work without a canvas.
        Pawn->PostRender(nullptr, nullptr);
        return Pawn->Skins.Num() > Eye && Pawn->Skins(Eye) ? FString(Pawn->Skins(Eye)->GetName()) : FString();
    }
};

TEST_F(MatineeBlink, AnNpcOpensItsEyesForTheSetTimeOfEveryCycle)
{
    AZkMatineeNPCPawn* Npc =
        Double<AZkMatineeNPCPawn>(MeshOf({TEXT("CutTex.body01"), TEXT("CutTex.eye_npc01_cl")}));
    // The 3 seconds are not over, so the skins list has not been touched yet.
    EXPECT_EQ(EyeAt(Npc, 2.9, 1), FString());
    EXPECT_EQ(EyeAt(Npc, 3.01, 1), FString(TEXT("eye_npc01_op")));
    EXPECT_EQ(Npc->Skins(0), Load(TEXT("CutTex.body01"))); // the skins mirror the mesh up to the eye
    EXPECT_EQ(EyeAt(Npc, 3.15, 1), FString(TEXT("eye_npc01_op")));
    // 0.24 seconds after the change at 3.01, so the 0.2 seconds are over.
    EXPECT_EQ(EyeAt(Npc, 3.25, 1), FString(TEXT("eye_npc01_cl")));
    // Only 2.75 seconds after the eyes closed at 3.25; the next sample, 3.05 seconds after it,
    // finds them open.
    EXPECT_EQ(EyeAt(Npc, 6.0, 1), FString(TEXT("eye_npc01_cl")));
    EXPECT_EQ(EyeAt(Npc, 6.3, 1), FString(TEXT("eye_npc01_op")));
}

TEST_F(MatineeBlink, AHiddenOrEyelessPawnKeepsItsState)
{
    AZkMatineeNPCPawn* Eyeless = Double<AZkMatineeNPCPawn>(MeshOf({TEXT("CutTex.body01")}));
    // The call is made for its frame; the returned name is not needed. The body is still copied
    // into the skins although there is no eye to swap.
    EyeAt(Eyeless, 3.5, 0);
    ASSERT_EQ(Eyeless->Skins.Num(), 1);
    EXPECT_EQ(Eyeless->Skins(0), Load(TEXT("CutTex.body01")));

    AZkMatineeNPCPawn* Hidden = Double<AZkMatineeNPCPawn>(MeshOf({TEXT("CutTex.eye_npc01_cl")}));
    Hidden->bHidden = 1;
    // 4.0 is well past the first change, so only the hidden flag can hold the state back.
    EyeAt(Hidden, 4.0, 0);
    EXPECT_FALSE(Hidden->bBlinkState);
    EXPECT_EQ(Hidden->Skins.Num(), 0);
}

TEST_F(MatineeBlink, ThePlayersDoubleTakesItsEyeStyle)
{
    AZkMatineePlayerPawn* Player = Double<AZkMatineePlayerPawn>(MeshOf({TEXT("CutTex.eye_01aB")}));
    // Style 2 selects the materials named "eye_03", although the mesh itself wears "eye_01aB".
    Player->EyeStyle = 2;
    // Without a skin in the eye's place nothing is swapped.
    EXPECT_EQ(EyeAt(Player, 3.1, 0), FString());
    // An empty slot is enough. Unlike the NPC, the player's double does not add the slot itself.
    Player->Skins.AddItem(nullptr);
    // 3.35 is past the 0.2 seconds that began at 3.1, so the eye is back in its "B" state; 6.4
    // falls into the next "A".
    EXPECT_EQ(EyeAt(Player, 3.35, 0), FString(TEXT("eye_03aB")));
    EXPECT_EQ(EyeAt(Player, 6.4, 0), FString(TEXT("eye_03aA")));
}

TEST_F(MatineeBlink, ShortEyeNamesStayUnchanged)
{
    GContent.AddLine(TEXT("Texture CutTex.eye"));
    AZkMatineePlayerPawn* Player = Double<AZkMatineePlayerPawn>(MeshOf({TEXT("CutTex.eye")}));
    // The slot must exist, or the swap would be skipped before the name is looked at.
    Player->Skins.AddItem(nullptr);
    EXPECT_EQ(EyeAt(Player, 3.1, 0), FString(TEXT("eye")));
}

// Kept outside the test because the event's handler captures nothing and can only reach a global.
INT ScriptStarts = 0;

TEST_F(MatineeBlink, OnlyTheSecondStartOfAScenePlaysTheScriptEvent)
{
    AZkMatineePlayerPawn::StaticClass()->AddEvent(FName(TEXT("PostBeginPlayMatinee")),
                                                  [](UObject*, void*) { ScriptStarts++; });
    // The counter outlives a single run of the test, so it is reset here.
    ScriptStarts = 0;
    AZkMatineePlayerPawn* Player = Double<AZkMatineePlayerPawn>(nullptr);
    Player->Location = FVector(10, 20, 30);
    // The first call only marks the scene as started and stores the location.
    Player->SceneStarted(nullptr);
    EXPECT_TRUE(Player->bSceneStarted);
    EXPECT_EQ(Player->SceneStartLocation, FVector(10, 20, 30));
    EXPECT_EQ(ScriptStarts, 0);
    Player->Location = FVector(1, 2, 3);
    Player->SceneStarted(nullptr);
    Player->SceneStarted(nullptr);
    // Both calls after the first played the event, so the count is 2.
    EXPECT_EQ(ScriptStarts, 2);
    // The start location is taken again on a later call, not kept from the first.
    EXPECT_EQ(Player->SceneStartLocation, FVector(1, 2, 3));
}
} // namespace
