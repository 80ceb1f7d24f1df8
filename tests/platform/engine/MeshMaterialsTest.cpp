// A skeletal mesh's material list from the catalogue.
#include "EngineFixture.h"

TEST(MeshMaterialsTest, AMeshListsItsMaterialsEachInItsPackage)
{
    EngineTest::UseCatalogue({
        "SkeletalMesh Body.Coat Materials=Body.coat01a,Skin.sk00us1a,Body.Missing Bones=Bip01:0:0:0",
        "Material Body.coat01a",
        "Texture Skin.sk00us1a USize=8 VSize=8",
    });
    USkeletalMesh* Coat = LoadObject<USkeletalMesh>(nullptr, TEXT("Body.Coat"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(Coat);
    ASSERT_EQ(Coat->Materials.Num(), 3);
    ASSERT_TRUE(Coat->Materials(0));
    ASSERT_TRUE(Coat->Materials(1));
    EXPECT_EQ(FString(Coat->Materials(0)->GetName()), FString(TEXT("coat01a")));
    EXPECT_EQ(FString(Coat->Materials(0)->GetOuter()->GetName()), FString(TEXT("Body")));
    EXPECT_EQ(FString(Coat->Materials(1)->GetOuter()->GetName()), FString(TEXT("Skin")));
    EXPECT_TRUE(Coat->Materials(1)->IsA(UTexture::StaticClass()));
    // A listed material the catalogue does not have stays an empty entry.
    EXPECT_EQ(Coat->Materials(2), nullptr);
    // The same material is the same object, however it is reached.
    EXPECT_EQ(LoadObject<UMaterial>(nullptr, TEXT("Body.coat01a"), nullptr, LOAD_NoWarn), Coat->Materials(0));
}
