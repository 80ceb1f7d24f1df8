// Objects that outlive a garbage collection are still found by the names
// they hold (a mesh's bones and sequences, an actor's tag and attachment
// bone): the collection keeps those names, so that the names made next do
// not take their slots.
#include "EngineFixture.h"

#include "Actor.h"

#include <string>

namespace
{
// A collection, then new names that would reuse the slots it freed.
void CollectAndMakeNames()
{
    UObject::CollectGarbage(RF_Native);
    for (int i = 0; i < 64; i++)
        FName(appFromAnsi(("FreshName" + std::to_string(i)).c_str()).c_str());
}
} // namespace

TEST(KeptNamesTest, ALiveMeshKeepsItsBoneAndSequenceNames)
{
    EngineTest::UseCatalogue({
        "SkeletalMesh Skel.Kept \"Bones=KeptRoot:0:0:0,KeptHand:0:-16:8\" Anims=KeptWave:10:30",
    });
    USkeletalMesh* Mesh = LoadObject<USkeletalMesh>(nullptr, TEXT("Skel.Kept"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(Mesh);
    Mesh->AddToRoot();
    CollectAndMakeNames();
    EXPECT_EQ(Mesh->MatchRefBone(FName(TEXT("KeptHand"))), 1);
    EXPECT_EQ(FString(*Mesh->RefBones(0).Name), FString(TEXT("KeptRoot")));
    EXPECT_NE(Mesh->GetAnimSeq(FName(TEXT("KeptWave"))), nullptr);
    Mesh->RemoveFromRoot();
}

TEST(KeptNamesTest, ALiveActorKeepsItsTagAndAttachmentBone)
{
    AActor* Actor = ConstructObject<AActor>();
    Actor->AddToRoot();
    Actor->Tag = FName(appFromAnsi("KeptTag").c_str());
    Actor->AttachmentBone = FName(appFromAnsi("KeptBone").c_str());
    CollectAndMakeNames();
    EXPECT_EQ(FString(*Actor->Tag), FString(TEXT("KeptTag")));
    EXPECT_EQ(FString(*Actor->AttachmentBone), FString(TEXT("KeptBone")));
    Actor->RemoveFromRoot();
}
