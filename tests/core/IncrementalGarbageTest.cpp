// The incremental garbage collection: a marking call, then purges of at most
// 30 objects each.
#include "Core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace IncrementalGarbageTestLocal
{
// A class of its own, so that counting its instances is not disturbed by the engine's other
// objects.
class UGcTestThing : public UObject
{
    DECLARE_CLASS(UGcTestThing, UObject, ZkGcTest)
};
IMPLEMENT_CLASS(UGcTestThing)

INT CountThings()
{
    INT Count = 0;
    for (TObjectIterator<UGcTestThing> It; It; ++It)
        Count++;
    return Count;
}

bool NameExists(const std::u16string& Name)
{
    // FNAME_Find looks a name up without adding it; otherwise the question itself would create the
    // name and the answer would always be true.
    return FName(Name.c_str(), FNAME_Find) != NAME_None;
}

std::u16string VictimName(INT i)
{
    return u"GcVictim_" + appFromAnsi(std::to_string(i).c_str());
}

class IncrementalGarbageTest : public ::testing::Test
{
protected:
    // Leftovers of other tests would change the counts: start from a clean table.
    void SetUp() override { UObject::CollectGarbage(0); }

    // The objects get neither a root reference nor a keep flag, so a marking call with 0 finds
    // them all unreachable.
    void MakeUnrootedThings(INT Count)
    {
        for (INT i = 0; i < Count; i++)
            StaticConstructObject(UGcTestThing::StaticClass(), nullptr, FName(VictimName(i).c_str()));
    }
};

TEST_F(IncrementalGarbageTest, SixtyFiveObjectsTakeThreePurges)
{
    MakeUnrootedThings(65);
    UObject::CollectGarbage_ZkA(0);

    // 65 - 30 leaves 35 and 35 - 30 leaves 5, each with result 1 for more to do; the third call
    // takes the last 5 and returns 0.
    const INT Expected[][2] = {{1, 35}, {1, 5}, {0, 0}}; // result, things left
    for (INT Call = 0; Call < 3; Call++)
    {
        SCOPED_TRACE(Call);
        EXPECT_EQ(UObject::CollectGarbage_ZkB(), Expected[Call][0]);
        EXPECT_EQ(CountThings(), Expected[Call][1]);
        // Names go only when the pass ends.
        EXPECT_EQ(NameExists(VictimName(0)), Call < 2);
        // The flag must be down between calls even though the pass is still open after the first
        // two.
        EXPECT_FALSE(GIsGarbageCollecting);
    }
}

TEST_F(IncrementalGarbageTest, NothingUnreachableEndsInOneCall)
{
    UObject* Kept = StaticConstructObject(UGcTestThing::StaticClass());
    Kept->AddToRoot();
    UObject::CollectGarbage_ZkA(0);
    EXPECT_EQ(UObject::CollectGarbage_ZkB(), 0);
    EXPECT_EQ(CountThings(), 1);
    // Without this the object would survive the next SetUp and add one to the counts of later
    // tests.
    Kept->RemoveFromRoot();
}

TEST_F(IncrementalGarbageTest, KeepFlagsAndRootSetSurvive)
{
    UObject* Rooted = StaticConstructObject(UGcTestThing::StaticClass());
    Rooted->AddToRoot();
    StaticConstructObject(UGcTestThing::StaticClass(), nullptr, NAME_None, RF_Standalone);
    StaticConstructObject(UGcTestThing::StaticClass());
    // Of the three objects, one is rooted and one carries the flag passed here, so only the third
    // goes and 2 remain. The next SetUp collects with 0, which no longer keeps the flagged one.
    UObject::CollectGarbage_ZkA(RF_Standalone);
    EXPECT_EQ(UObject::CollectGarbage_ZkB(), 0);
    EXPECT_EQ(CountThings(), 2);
    Rooted->RemoveFromRoot();
}

TEST_F(IncrementalGarbageTest, NativeObjectsStayOutsideTheExitPurge)
{
    UObject* Native = StaticConstructObject(UGcTestThing::StaticClass(), nullptr, NAME_None, RF_Native);
    UObject::CollectGarbage_ZkA(0);
    // Set by hand after the marking, so that the purge meets an object that is both unreachable
    // and native.
    Native->SetFlags(RF_Unreachable);
    EXPECT_EQ(UObject::CollectGarbage_ZkB(), 0);
    // An assertion that stops the test, because the lines below use Native and must not run if it
    // has been destroyed.
    ASSERT_EQ(CountThings(), 1);
    Native->ClearFlags(RF_Native);
    UObject::CollectGarbage(0);
    EXPECT_EQ(CountThings(), 0);
}

TEST_F(IncrementalGarbageTest, ANewPassStartsAfterTheLastOneEnded)
{
    MakeUnrootedThings(40);
    UObject::CollectGarbage_ZkA(0);
    EXPECT_EQ(UObject::CollectGarbage_ZkB(), 1);
    EXPECT_EQ(UObject::CollectGarbage_ZkB(), 0);

    // The second batch reuses the names from GcVictim_0 on. 31 is one more than a purge takes, so
    // it needs a second call, as the 40 did (30, then 10).
    MakeUnrootedThings(31);
    UObject::CollectGarbage_ZkA(0);
    EXPECT_EQ(UObject::CollectGarbage_ZkB(), 1);
    EXPECT_EQ(UObject::CollectGarbage_ZkB(), 0);
    EXPECT_EQ(CountThings(), 0);
}
} // namespace IncrementalGarbageTestLocal
