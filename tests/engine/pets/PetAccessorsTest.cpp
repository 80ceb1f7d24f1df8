// The pet's own small members: its speech shows up to and including its
// duration, and it turns to a point by the yaw of the direction (a full turn
// being 65535 units, truncated).
#include "PetSceneFixture.h"

#include "roles/pawns/AZkPetPawn.h"

#include <gtest/gtest.h>

namespace PetAccessorsTestLocal
{
class PetAccessorsTest : public PetSceneTest
{
protected:
    void SetUp() override
    {
        PetSceneTest::SetUp();
        Pet = new FTzPet();
        Pet->Pawn = Spawn<AZkPetPawn>(FVector(100, 100, 40));
        Pet->Pawn->Pet = Pet;
    }
    void TearDown() override
    {
        delete Pet;
        PetSceneTest::TearDown();
    }
    FTzPet* Pet = nullptr;
};

TEST_F(PetAccessorsTest, SpeechShowsUntilItsDurationIsPassed)
{
    Pet->SetSpeechString(TEXT("Hi"), 2.f);
    Pet->UpdateSpeech(0.5f); // the new text starts its clock
    EXPECT_TRUE(Pet->InSpeechShowTime());
    Pet->UpdateSpeech(2.f);
    EXPECT_TRUE(Pet->InSpeechShowTime()) << "shown exactly as long as its duration";
    Pet->UpdateSpeech(0.25f);
    EXPECT_FALSE(Pet->InSpeechShowTime());
}

TEST_F(PetAccessorsTest, FacingAPointSetsBothYawsAndKeepsPitchAndRoll)
{
    struct
    {
        FVector Point;
        INT Yaw;
    } const Cases[] = {
        {FVector(200, 100, 0), 0},     {FVector(100, 200, 0), 16383}, // a quarter of 65535, truncated
        {FVector(0, 100, 500), 32767},                                // height plays no part
        {FVector(100, 0, 0), -16383},                                 // towards zero, not down
        {FVector(200, 200, 0), 8191},
    };
    for (const auto& C : Cases)
    {
        Pet->Pawn->SetRotation(FRotator(100, 5, 200));
        Pet->FaceLoc(C.Point);
        EXPECT_EQ(Pet->Pawn->Rotation.Yaw, C.Yaw) << C.Point.X << "," << C.Point.Y;
        EXPECT_EQ(Pet->Pawn->DesiredRotation.Yaw, C.Yaw);
        EXPECT_EQ(Pet->Pawn->Rotation.Pitch, 100);
        EXPECT_EQ(Pet->Pawn->Rotation.Roll, 200);
    }
}
} // namespace PetAccessorsTestLocal
