// Fireworks: the shots of a firework item of "Object.dat" at one place, the
// first at once, the others jittered at random intervals, the last with the
// closing effect; invalid items fire nothing and go at the next tick.
#include "../RoleFixture.h"

#include "Audio.h"
#include "Content.h"
#include "items/ItemDataType.h"
#include "roles/FZkChaseMgr.h"

#include <cmath>
#include <cstring>

namespace
{
using namespace RoleTest;

// The item type a record must have to fire; item 105 differs from a working one by having 53 here.
constexpr WORD FireworkKind = 54;

// Just the fields of a record that these tests set; WriteItems leaves the rest of each record at
// zero.
struct FItem
{
    WORD ID;
    WORD Kind;
    BYTE Shots, End, Shot; // the bytes at 51, 55 and 59
};

// The closing byte is not the effect number itself: 12 gives 8, while 6 stays 6. 8 and 19 are
// refused, and 0 means no closing effect.
const FItem Items[] = {
    {100, FireworkKind, 1, 12, 2}, // one shot of "L539b", closing 8 ("E009z")
    {101, FireworkKind, 2, 8, 1},  // closing byte 8: invalid
    {102, FireworkKind, 2, 1, 0},  // shot 0: invalid
    {103, FireworkKind, 2, 1, 9},  // shot 9: invalid
    {104, FireworkKind, 0, 1, 1},  // no shots
    {105, 53, 2, 1, 1},            // not a firework
    {106, FireworkKind, 4, 0, 8},  // four random shots, no closing
    {107, FireworkKind, 3, 6, 4},  // three of "L469b", closing 6 ("E007z")
    {108, FireworkKind, 1, 19, 1}, // closing byte 19: invalid
};

class FireworksTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        // The item file and the sounds are in place before the base set-up runs, so whatever is
        // loaded from there on finds them.
        WriteItems();
        GContent.Empty();
        for (INT n = 1; n <= 6; n++)
            GContent.AddLine(*FString::Printf(TEXT("Sound NewSound.51_%dz Duration=1"), n));
        RoleFixture::SetUp();
        // Item 106 draws its shots at random, so the classes it may draw have to be registered, or
        // its count of four effects would come out short.
        for (const TCHAR* Name : {TEXT("L470b"), TEXT("L539b"), TEXT("L472b"), TEXT("L469b"), TEXT("L471b"),
                                  TEXT("L547b"), TEXT("L540b"), TEXT("E009z"), TEXT("E007z")})
            RegisterEffect(Name);
        Audio = ConstructObject<UAudioSubsystem>();
        Audio->Init();
        Engine->Audio = Audio;
        // Switches the closing effect on; with 0 only the shots appear.
        Mgr->LightEffectMode = 1;
        Chases = Mgr->m_FZkChaseMgr;
        // A fixed seed makes the random sounds, intervals, offsets and shot kinds the same in each
        // run.
        appSRand(7);
    }
    void TearDown() override
    {
        // The engine lets go of the test's audio object before the base class takes the rest down.
        Engine->Audio = nullptr;
        RoleFixture::TearDown();
        ManagerTables::RemoveFile("Object.dat");
        GContent.Empty();
    }
    static void WriteItems()
    {
        // A header of four bytes, the item count as a WORD in its last two, then the raw records
        // one after the other.
        std::string Bytes(4, '\0');
        const WORD N = sizeof(Items) / sizeof(Items[0]);
        std::memcpy(&Bytes[2], &N, sizeof(N));
        for (const FItem& I : Items)
        {
            _ZK_ItemDataType Record{};
            Record.ItemID = I.ID;
            Record.ItemType = I.Kind;
            // Shots, closing effect and shot kind are written by byte offset into the record, so
            // they depend on the layout of _ZK_ItemDataType.
            BYTE* Raw = reinterpret_cast<BYTE*>(&Record);
            Raw[51] = I.Shots;
            Raw[55] = I.End;
            Raw[59] = I.Shot;
            Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(Record));
        }
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }
    // The constructor already fires the first shot, so effects and sounds can be checked right
    // after this call without a tick. The manager drops the firework on the tick that finds it
    // done, and the pointer must not be read after that.
    FZkFirework* Start(WORD ItemID)
    {
        Chases->Fireworks.AddItem(new FZkFirework(ItemID, Base.X, Base.Y, Base.Z));
        return Chases->Fireworks.Last();
    }
    // Every effect of the effect manager, in the order they were added.
    INT Effects() const { return static_cast<INT>(LiveEmitters().size()); }
    // There is no range check here, so the tests assert the number of effects before they index
    // them.
    AEmitter* Effect(INT i) const { return LiveEmitters()[i]; }

    const FVector Base{100, 200, 300};
    UAudioSubsystem* Audio = nullptr;
    FZkChaseMgr* Chases = nullptr;
};

TEST_F(FireworksTest, OneShotFiresAtOnceOnThePointWithItsClosingEffect)
{
    FZkFirework* Firework = Start(100);
    // The only shot is first and last at once: it fires in the constructor and brings the closing
    // effect with it.
    EXPECT_EQ(Firework->ShotsLeft, 0);
    EXPECT_EQ(Firework->EndEffect, 8) << "byte 12 less 4";
    ASSERT_EQ(Effects(), 2);
    EXPECT_EQ(FString(Effect(0)->GetClass()->GetName()), FString(TEXT("L539b")));
    EXPECT_EQ(FString(Effect(1)->GetClass()->GetName()), FString(TEXT("E009z")));
    EXPECT_EQ(Effect(0)->Location, Base) << "the last shot has no jitter";
    EXPECT_EQ(Effect(1)->Location, Base);
    ASSERT_EQ(Audio->Played.Num(), 1);
    // One of six sounds, 51_1z to 51_6z, is picked at random, so only the fixed ends of the name
    // are checked.
    const FString Bang = Audio->Played.Last().Sound->GetName();
    EXPECT_TRUE(Bang.Left(3) == FString(TEXT("51_")) && Bang.Right(1) == FString(TEXT("z")));
    EXPECT_EQ(Audio->Played.Last().Radius, GAudioDefaultRadius);

    Chases->Tick(0.01f);
    EXPECT_EQ(Chases->Fireworks.Num(), 0);
}

TEST_F(FireworksTest, InvalidItemsFireNothingAndGoAtTheNextTick)
{
    // 999 is not in the file at all. Items 101 to 103 ask for two shots and still end up with none
    // left, which is what lets the next tick remove them.
    for (WORD ID : {101, 102, 103, 104, 105, 108, 999})
    {
        SCOPED_TRACE(ID);
        EXPECT_EQ(Start(ID)->ShotsLeft, 0);
    }
    EXPECT_EQ(Effects(), 0);
    EXPECT_EQ(Audio->Played.Num(), 0);
    Chases->Tick(0.01f);
    EXPECT_EQ(Chases->Fireworks.Num(), 0);
}

TEST_F(FireworksTest, ShotsComeAtStepsOfAnEighthAfterAFifthJitteredButTheLast)
{
    FZkFirework* Firework = Start(106);
    // The first interval is set in the constructor along with the first shot.
    std::vector<FLOAT> Gaps{Firework->NextShotTime};
    // Tick in small steps; each shot sets the next interval.
    for (INT Step = 0; Step < 400 && Chases->Fireworks.Num() > 0; Step++)
    {
        const BYTE Before = Firework->ShotsLeft;
        Chases->Tick(0.005f);
        // The list is checked first because the firework is gone from it once it is done. The shot
        // that brings ShotsLeft to 0 has no next interval, so four shots give three gaps.
        if (Chases->Fireworks.Num() && Firework->ShotsLeft != Before && Firework->ShotsLeft > 0)
            Gaps.push_back(Firework->NextShotTime);
    }
    EXPECT_EQ(Chases->Fireworks.Num(), 0);
    ASSERT_EQ(Effects(), 4) << "four shots, no closing effect";
    ASSERT_EQ(Audio->Played.Num(), 4);
    for (FLOAT Gap : Gaps)
    {
        // Each gap is 0.2 plus a whole number of eighths, from 0 to 7: the longest is 0.2 + 7 *
        // 0.125 = 1.075.
        const FLOAT Steps = (Gap - 0.2f) / 0.125f;
        EXPECT_NEAR(Steps, std::round(Steps), 1e-4f) << Gap;
        EXPECT_GE(Gap, 0.2f - 1e-6f);
        EXPECT_LE(Gap, 1.075f + 1e-6f);
    }
    // The first three shots are shifted on each axis by a whole number from -15 to 14. They can
    // still be read here because effects outlive the firework that fired them.
    for (INT i = 0; i < 3; i++)
    {
        const FVector Off = Effect(i)->Location - Base;
        for (FLOAT D : {Off.X, Off.Y, Off.Z})
        {
            EXPECT_GE(D, -15.f);
            EXPECT_LE(D, 14.f);
            EXPECT_EQ(D, std::floor(D)) << "whole units";
        }
    }
    EXPECT_EQ(Effect(3)->Location, Base);
}

TEST_F(FireworksTest, TheClosingEffectFollowsTheEffectsSettingButTheShotsDoNot)
{
    Mgr->LightEffectMode = 0;
    Start(107);
    // Three shots need two intervals of at most 1.075, so the 5 seconds of this loop are enough
    // whatever the random numbers are.
    for (INT Step = 0; Step < 100 && Chases->Fireworks.Num() > 0; Step++)
        Chases->Tick(0.05f);
    EXPECT_EQ(Chases->Fireworks.Num(), 0);
    EXPECT_EQ(Effects(), 3);
    EXPECT_EQ(EmittersNamed(TEXT("L469b")).size(), 3u);
    EXPECT_TRUE(EmittersNamed(TEXT("E007z")).empty());

    Mgr->LightEffectMode = 1;
    Start(107);
    for (INT Step = 0; Step < 100 && Chases->Fireworks.Num() > 0; Step++)
        Chases->Tick(0.05f);
    // One and not two: the first firework, fired with the setting off, left none behind.
    EXPECT_EQ(EmittersNamed(TEXT("E007z")).size(), 1u);
}
} // namespace
