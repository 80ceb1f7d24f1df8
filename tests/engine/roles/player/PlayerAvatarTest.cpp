// A player's body: the skeleton and default parts of its look, the
// materials the look rewrites, the attached weapons, tattoos, eyes, look
// changes and the battle suit.
#include "PlayerLooksFixture.h"

#include "Controller.h"
#include "MeshInstance.h"

using namespace PlayerLooks;

class PlayerAvatarTest : public PlayerLooksFixture
{
};

// Both genders use the same mesh names, so it is the package of the skeleton and of the skins that
// shows whether the right body was built.
TEST_F(PlayerAvatarTest, APlayerStandsOnItsGendersSkeletonWithTheDefaultBody)
{
    for (BYTE Gender : {0, 1})
    {
        FZkPlayer* P = MakePlayer(Gender, 1, 9);
        ASSERT_TRUE(P->bPawnReady) << int(Gender);
        APawn* Pawn = P->Pawn;
        EXPECT_EQ(ActorMesh(Pawn), "BodyBone");
        EXPECT_EQ(Ansi(Pawn->Mesh->GetOuter()), Gender ? "motiong" : "motionm");
        EXPECT_TRUE(Pawn->Controller && Pawn->Controller->IsA(AAIController::StaticClass()));
        ASSERT_EQ(Pawn->AvatarMeshes.Num(), SAT_Count);
        EXPECT_EQ(SlotMesh(Pawn, SAT_UpperGarment), "cu000_k");
        EXPECT_EQ(SlotMesh(Pawn, SAT_LowerGarment), "cd000_k");
        EXPECT_EQ(SlotMesh(Pawn, SAT_Gloves), "gl000_k");
        EXPECT_EQ(SlotMesh(Pawn, SAT_Shoes), "ss000_k");
        EXPECT_EQ(SlotMesh(Pawn, SAT_Face), "fa001_k");
        EXPECT_EQ(SlotMesh(Pawn, SAT_Hair), "ha001_k");
        // These slots have no default part and must stay empty; the trait slot is among them
        // because the look has trait 0.
        for (INT Slot : {SAT_Slot2, SAT_Slot4, SAT_Slot6, SAT_Trait, SAT_Slot10})
            EXPECT_EQ(SlotMesh(Pawn, Slot), "") << Slot;
        // Skin colour 1 and hair colour 9 ('a'), eyes open.
        EXPECT_EQ(SlotSkins(Pawn, SAT_UpperGarment), (std::vector<std::string>{"cu000x1_k", "sk00us2a_k"}));
        EXPECT_EQ(SlotSkins(Pawn, SAT_Face), (std::vector<std::string>{"sk00fs2a_k", "ey00fe2o_k"}));
        EXPECT_EQ(SlotSkins(Pawn, SAT_Hair), (std::vector<std::string>{"ha001ha_k"}));
        // Skin 1 of the garment is the bare skin beside the cloth, and it has to come from the
        // package of the player's own gender.
        const UObject* Skin = Pawn->AvatarMeshes(SAT_UpperGarment).Skins(1);
        EXPECT_EQ(Ansi(Skin->GetOuter()), Gender ? "boupg_k" : "boupm_k");
    }
}

TEST_F(PlayerAvatarTest, APartWhoseMaterialDoesNotLoadLeavesThePlayerUnbuilt)
{
    // Skin colour 5 has no materials in the catalogue: the face fails.
    FZkPlayer* P = MakePlayer(0, 5, 0);
    EXPECT_FALSE(P->bPawnReady);
    // Hair names carry no skin colour, so this part still loads. A failed part leaves neither a
    // mesh nor materials in its slot, and the player is not reported as ready.
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Hair), "ha001_k");
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Face), "");
    EXPECT_TRUE(SlotSkins(P->Pawn, SAT_Face).empty());
}

TEST_F(PlayerAvatarTest, AFemalesTraitsShareAMeshAndDifferByLetter)
{
    FZkPlayer* P = MakePlayer(1);
    for (BYTE Trait : {3, 4})
    {
        // Both traits give the same mesh name, so a change from 3 to 4 can only be seen in the
        // material.
        EXPECT_TRUE(P->ChangeTrait(Trait));
        EXPECT_EQ(SlotMesh(P->Pawn, SAT_Trait), "tr002_k");
        EXPECT_EQ(SlotSkins(P->Pawn, SAT_Trait),
                  std::vector<std::string>{Trait == 3 ? "tr002x1_k" : "tr002x2_k"});
    }
    // Trait 0 takes the part off again and counts as a success.
    EXPECT_TRUE(P->ChangeTrait(0));
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Trait), "");
}

TEST_F(PlayerAvatarTest, AnUnchangedLookRebuildsNothing)
{
    FZkPlayer* P = MakePlayer(0, 1, 0);
    FAvatarMeshSlot& Face = P->Pawn->AvatarMeshes(SAT_Face);
    // Emptied by hand as a marker: a rebuild of the face would fill the list again.
    Face.Skins.Empty();
    // The player has skin colour 1 already. The call still returns true, as the wanted look is in
    // place.
    EXPECT_TRUE(P->ChangeSkinColor(1));
    EXPECT_TRUE(Face.Skins.Num() == 0);
    EXPECT_TRUE(P->ChangeSkinColor(2));
    // A real change reaches every part that shows skin, here the face and the shoes, and fills the
    // list emptied above.
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_Face), (std::vector<std::string>{"sk00fs3a_k", "ey00fe3o_k"}));
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_Shoes), (std::vector<std::string>{"ss000x1_k", "sk00ds3a_k"}));
    EXPECT_TRUE(P->ChangeHair(2, 10));
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Hair), "ha003_k");
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_Hair), std::vector<std::string>{"ha003hb_k"});
}

TEST_F(PlayerAvatarTest, TheEyesCloseAndOpen)
{
    // The eyes are the face's second material; only its last letter before the suffix changes, 'c'
    // for closed and 'o' for open.
    FZkPlayer* P = MakePlayer();
    EXPECT_TRUE(P->SetEyeState(false));
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_Face)[1], "ey00fe1c_k");
    EXPECT_TRUE(P->SetEyeState(true));
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_Face)[1], "ey00fe1o_k");
}

TEST_F(PlayerAvatarTest, ATattooLettersOnlyTheSkinOfItsPlace)
{
    FZkPlayer* P = MakePlayer();
    // The second tattoo place belongs to index 1 of the variants. Gloves show upper-body skin as
    // well and so take the letter, while the lower garment keeps 'a'.
    EXPECT_TRUE(P->SpawnTattooPart(ITEM_TATTOO, APT_Tattoo2, true)); // the upper body's
    EXPECT_EQ(P->SkinVariant[1], 'c');
    EXPECT_EQ(P->TattooIDs[1], ITEM_TATTOO);
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_UpperGarment), (std::vector<std::string>{"cu000x1_k", "sk00us1c_k"}));
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_Gloves)[1], "sk00us1c_k");
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_LowerGarment)[1], "sk00ds1a_k");
    // Item 0 removes the tattoo, and the skin goes back to the plain letter 'a'.
    EXPECT_TRUE(P->SpawnTattooPart(0, APT_Tattoo2, true));
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_UpperGarment)[1], "sk00us1a_k");
    EXPECT_FALSE(P->SpawnTattooPart(ITEM_SWORD + 7, APT_Tattoo1, true)); // no such item
    // A valid tattoo item is still refused when the place is not one for tattoos.
    EXPECT_FALSE(P->SpawnTattooPart(ITEM_TATTOO, APT_Shoes, true));
}

TEST_F(PlayerAvatarTest, AMeditatingPlayerSitsInItsSchoolsRest)
{
    for (BYTE School : {2, 0, 6})
    {
        FZkPlayer* P = MakePlayer();
        // Status and school are set before the pawn is spawned again, because the spawn is what
        // picks the resting animation.
        P->SitStatus = ZST_Zazen;
        P->School = School;
        ASSERT_TRUE(P->SpawnSkeletalAvatarPawn(FVector(), FRotator()));
        const FName Playing = P->Pawn->GetMeshInstance()->GetActiveAnimSequence(0);
        // A school outside 1 to 5 plays no school animation: the idle stays.
        EXPECT_EQ(Playing, School == 2 ? FName(TEXT("Dragon_Rest_2")) : FZkPlayer::IdleNames[0])
            << int(School);
        // The eyes are closed for the schools without an animation too: that depends on sitting,
        // not on the school.
        EXPECT_FALSE(P->bEyesOpen);
    }
}

TEST_F(PlayerAvatarTest, AWeaponHangsOnTheHandBone)
{
    FZkPlayer* P = MakePlayer(1);
    // The weapon type is set before the part is spawned, like the equipped state it stands for.
    P->CurEWT = EWT_Sword;
    EXPECT_TRUE(P->SpawnAttachedAvatarPart(ITEM_SWORD, APT_WeaponRight, true));
    AActor* Right = P->WeaponActor[0];
    ASSERT_TRUE(Right);
    EXPECT_EQ(ActorMesh(Right), "sw001_k");
    ASSERT_EQ(Right->Skins.Num(), 1);
    EXPECT_EQ(Ansi(Right->Skins(0)), "sw001xa_k");
    EXPECT_EQ(Right->Base, P->Pawn);
    EXPECT_EQ(Right->AttachmentBone, FName(TEXT("wr01")));
    EXPECT_FLOAT_EQ(Right->DrawScale3D.X, 0.8f); // a female's weapons
    // The left hand of this sword is "0": nothing to hold.
    EXPECT_FALSE(P->SpawnAttachedAvatarPart(ITEM_SWORD, APT_WeaponLeft, true));
    EXPECT_EQ(P->WeaponActor[1], nullptr);
    // An item without a mesh fails, but the actor in the right hand is kept and only emptied. That
    // is why the pointer taken above may still be read here, and why no old sword stays visible.
    EXPECT_FALSE(P->SpawnAttachedAvatarPart(ITEM_NO_MESH_WEAPON, APT_WeaponRight, true));
    EXPECT_EQ(Right->Mesh, nullptr);
    EXPECT_EQ(Right->Skins.Num(), 0);
    // A garment is no attached part, so the call refuses the place even though the item itself is
    // valid.
    EXPECT_FALSE(P->SpawnAttachedAvatarPart(ITEM_SWORD, APT_UpperGarment, true));
}

TEST_F(PlayerAvatarTest, ABattleSuitWithoutItsMeshLeavesTheOrdinaryBody)
{
    FZkPlayer* Male = MakePlayer(0);
    // The suit is one mesh for the whole body and replaces the skeleton as the pawn's own mesh.
    EXPECT_TRUE(Male->SpawnBattleSuit(0, FVector(), FRotator()));
    EXPECT_EQ(ActorMesh(Male->Pawn), "cu060_k");
    EXPECT_TRUE(Male->bWearingBattleSuit);
    FZkPlayer* Female = MakePlayer(1); // "DG010_k.cu060_k" is not there
    // When the suit's mesh does not load, the call reports false and the player must still have a
    // complete body: the skeleton with its default garments, not an empty pawn.
    EXPECT_FALSE(Female->SpawnBattleSuit(0, FVector(), FRotator()));
    EXPECT_EQ(ActorMesh(Female->Pawn), "BodyBone");
    EXPECT_EQ(SlotMesh(Female->Pawn, SAT_UpperGarment), "cu000_k");
}
