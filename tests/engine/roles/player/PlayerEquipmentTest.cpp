// Equipment on and off a player: weapons and leg weapons, the battle suit's
// substitutes, the shadow suits by gender, the robot, and the emitters.
#include "PlayerLooksFixture.h"

#include "Emitter.h"
#include "roles/FZkPhantomMgr.h"

using namespace PlayerLooks;

class PlayerEquipmentTest : public PlayerLooksFixture
{
};

TEST_F(PlayerEquipmentTest, ALegWeaponTakesTheLegsUntilAnotherWeaponComes)
{
    FZkPlayer* P = MakePlayer();
    // The leg weapon is drawn in the shoes' slot, not as a weapon actor, and the lower garment
    // gives way to it.
    EXPECT_TRUE(P->PerformPutOnEquipment(ITEM_LEG_WEAPON, APT_Weapon, true));
    EXPECT_EQ(P->CurEWT, EWT_Leg);
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_LowerGarment), "");
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Shoes), "lg001_k");
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_Shoes), std::vector<std::string>{"lg001xa_k"});
    // Shoes put on now are recorded; the leg weapon stays in their slot.
    EXPECT_TRUE(P->PerformPutOnEquipment(ITEM_SHOES, APT_Shoes, true));
    EXPECT_EQ(P->EquipIDs[SAT_Shoes], ITEM_SHOES);
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Shoes), "lg001_k");
    // Changing to the blade frees both slots. The shoes recorded meanwhile appear now, and the
    // lower garment, for which nothing was put on, gets its default cd000_k.
    EXPECT_TRUE(P->PerformPutOnEquipment(ITEM_BLADE, APT_Weapon, true));
    EXPECT_EQ(P->CurEWT, EWT_Blade);
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Shoes), "ss001_k");
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_LowerGarment), "cd000_k");
    EXPECT_EQ(ActorMesh(P->WeaponActor[0]), "bl001_k");
    // Taking the weapon off clears the mesh but keeps the actor, so WeaponActor[0] may still be
    // read afterwards.
    EXPECT_TRUE(P->PerformTakeOffEquipment(APT_Weapon));
    EXPECT_EQ(P->WeaponID, 0);
    EXPECT_EQ(P->WeaponActor[0]->Mesh, nullptr);
}

TEST_F(PlayerEquipmentTest, AnUnknownWeaponIsTakenOff)
{
    FZkPlayer* P = MakePlayer();
    ASSERT_TRUE(P->PerformPutOnEquipment(ITEM_SWORD, APT_Weapon, true));
    // The call returns false and yet changes the player: the sword worn before is gone too, with
    // its ID, its data and its weapon type. A caller must not take false to mean that nothing
    // happened.
    EXPECT_FALSE(P->PerformPutOnEquipment(ITEM_SWORD + 500, APT_Weapon, true));
    EXPECT_EQ(P->WeaponID, 0);
    EXPECT_EQ(P->WeaponData, nullptr);
    EXPECT_EQ(P->CurEWT, EWT_Unarmed);
    EXPECT_EQ(P->WeaponActor[0]->Mesh, nullptr);
}

TEST_F(PlayerEquipmentTest, TheBattleSuitShowsItsOwnSwordAndKeepsTheRealOne)
{
    FZkPlayer* P = MakePlayer();
    P->PerformPutOnEquipment(ITEM_GARMENT, APT_UpperGarment, true);
    ASSERT_TRUE(P->PerformPutOnEquipment(ITEM_SWORD, APT_Weapon, true));
    EXPECT_EQ(ActorMesh(P->WeaponActor[0]), "sw001_k");
    // The suit replaces the mesh of the pawn itself, so the slots are emptied as long as it is
    // worn.
    EXPECT_TRUE(P->PerformPutOnEquipment(0, APT_BattleSuit, true));
    EXPECT_FALSE(P->PerformPutOnEquipment(0, APT_BattleSuit, true)); // worn already
    EXPECT_EQ(ActorMesh(P->Pawn), "cu060_k");
    // Only the mesh is swapped for the suit's sword. WeaponID keeps the real one, from which
    // sw001_k comes back when the suit goes.
    EXPECT_EQ(ActorMesh(P->WeaponActor[0]), "sw200_k");
    EXPECT_EQ(P->WeaponID, ITEM_SWORD);
    for (INT Slot = 0; Slot < SAT_Count; Slot++)
        EXPECT_EQ(SlotMesh(P->Pawn, Slot), "") << Slot;
    // Under the suit a garment is only recorded.
    EXPECT_TRUE(P->PerformPutOnEquipment(ITEM_SHOES, APT_Shoes, true));
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Shoes), "");
    // Taking the suit off dresses the player again from the recorded IDs: the garment worn before
    // it and also the shoes that were put on under it.
    EXPECT_TRUE(P->PerformTakeOffEquipment(APT_BattleSuit));
    EXPECT_EQ(ActorMesh(P->Pawn), "BodyBone");
    EXPECT_EQ(ActorMesh(P->WeaponActor[0]), "sw001_k");
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_UpperGarment), "cu001_k");
    EXPECT_EQ(SlotSkins(P->Pawn, SAT_UpperGarment)[0], "cu001xb_k");
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Shoes), "ss001_k");
    // The suit is off by now, so there is nothing to take off and the call fails.
    EXPECT_FALSE(P->PerformTakeOffEquipment(APT_BattleSuit));
}

TEST_F(PlayerEquipmentTest, AWeaponPutOnUnderTheShadowSuitShowsWhenItGoes)
{
    FZkPlayer* P = MakePlayer();
    EXPECT_TRUE(P->PerformPutOnEquipment(8, APT_ShadowSuit, false));
    EXPECT_TRUE(P->PerformPutOnEquipment(ITEM_SWORD, APT_Weapon, true));
    EXPECT_EQ(P->WeaponID, ITEM_SWORD);
    // Either state will do: no weapon actor was made yet, or there is one without a mesh. The
    // order of the test keeps a null actor from being read.
    EXPECT_TRUE(!P->WeaponActor[0] || !P->WeaponActor[0]->Mesh);
    // With the suit gone the recorded sword gets its mesh, and the upper garment, never put on,
    // falls back to its default.
    EXPECT_TRUE(P->PerformTakeOffEquipment(APT_ShadowSuit));
    EXPECT_EQ(ActorMesh(P->WeaponActor[0]), "sw001_k");
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_UpperGarment), "cu000_k");
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Slot10), "");
}

TEST_F(PlayerEquipmentTest, ShadowSuitEightDressesEachGenderItsOwnWay)
{
    // One row for each slot, with the mesh expected for either gender. The face is listed to show
    // that the suit leaves it as it is.
    struct FSlot
    {
        INT Slot;
        const char* Male;
        const char* Female;
    };
    const FSlot Slots[] = {
        {SAT_UpperGarment, "s62026_k", "s62026_k"},
        {SAT_LowerGarment, "s62536_k", "s62535_k"},
        {SAT_Gloves, "s63525_k", "s63525_k"},
        {SAT_Shoes, "s64015_k", "s64037_k"},
        {SAT_Slot10, "s61620_k", ""},
        {SAT_Hair, "s61170_k", "s61001_k"},
        {SAT_Slot2, "s60621_k", ""},
        {SAT_Slot4, "", "s63092_k"},
        {SAT_Slot6, "", ""},
        {SAT_Face, "fa001_k", "fa001_k"},
    };
    // 0 is male and 1 is female, as the choice between the two columns below shows.
    for (BYTE Gender : {0, 1})
    {
        FZkPlayer* P = MakePlayer(Gender);
        ASSERT_TRUE(P->PerformPutOnEquipment(8, APT_ShadowSuit, false));
        for (const FSlot& S : Slots)
            EXPECT_EQ(SlotMesh(P->Pawn, S.Slot), Gender ? S.Female : S.Male) << int(Gender) << " " << S.Slot;
        // Its material's name is too short to rewrite: it is used as it is.
        EXPECT_EQ(SlotSkins(P->Pawn, SAT_UpperGarment), std::vector<std::string>{"shm"});
        // The suit's parts are not recorded as equipment. That keeps the IDs free for what is
        // really worn, which must come back later.
        EXPECT_EQ(P->EquipIDs[SAT_UpperGarment], 0);
    }
}

// Off again, the suit leaves none of its parts, even in the slots where
// nothing is worn: the hair gets its default, the item-only slots nothing.
TEST_F(PlayerEquipmentTest, TakingTheShadowSuitOffLeavesNoneOfItsParts)
{
    for (BYTE Gender : {0, 1})
    {
        FZkPlayer* P = MakePlayer(Gender);
        ASSERT_TRUE(P->PerformPutOnEquipment(8, APT_ShadowSuit, false));
        ASSERT_TRUE(P->PerformTakeOffEquipment(APT_ShadowSuit));
        // rfind with position 0 tests the start of the name alone: "s62026_k" gives 0 and fails,
        // while "cu000_k" gives npos and passes. The suit's own parts all begin with s6 in the
        // table above.
        for (INT Slot = 0; Slot < SAT_Count; Slot++)
            EXPECT_NE(SlotMesh(P->Pawn, Slot).rfind("s6", 0), 0u) << int(Gender) << " " << Slot;
        for (INT Slot : {SAT_Slot2, SAT_Slot4, SAT_Slot6})
            EXPECT_EQ(SlotMesh(P->Pawn, Slot), "") << int(Gender) << " " << Slot;
        EXPECT_NE(SlotMesh(P->Pawn, SAT_Hair), "") << "the default hair";
    }
}

TEST_F(PlayerEquipmentTest, TheRobotGivesBackTheBattleSuitItWasPutOver)
{
    FZkPlayer* P = MakePlayer();
    ASSERT_TRUE(P->PerformPutOnEquipment(0, APT_BattleSuit, true));
    // The robot goes over the suit without taking it off, and a second one of the same number is
    // refused.
    EXPECT_TRUE(P->PerformPutOnEquipment(3, APT_Robot, false));
    EXPECT_FALSE(P->PerformPutOnEquipment(3, APT_Robot, false));
    EXPECT_EQ(ActorMesh(P->Pawn), "ro001_k");
    ASSERT_EQ(P->Pawn->Skins.Num(), 1);
    EXPECT_EQ(Ansi(P->Pawn->Skins(0)), "ro001x3_k");
    // Wearing the robot is what counts as collecting here; nothing else in the test starts it.
    EXPECT_TRUE(P->IsCollecting());
    // The first way back: the suit is still worn beneath, so the pawn returns to the suit's mesh
    // and not to the plain body.
    EXPECT_TRUE(P->PerformTakeOffEquipment(APT_Robot));
    EXPECT_EQ(ActorMesh(P->Pawn), "cu060_k");
    EXPECT_EQ(P->RobotID, 0);
    EXPECT_TRUE(P->PerformTakeOffEquipment(APT_BattleSuit));
    // The second way: with the suit off, the same robot gives back the plain body and its face.
    EXPECT_TRUE(P->PerformPutOnEquipment(3, APT_Robot, false));
    EXPECT_TRUE(P->PerformTakeOffEquipment(APT_Robot));
    EXPECT_EQ(ActorMesh(P->Pawn), "BodyBone");
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Face), "fa001_k");
    EXPECT_FALSE(P->PerformTakeOffEquipment(APT_Robot));
}

TEST_F(PlayerEquipmentTest, PartsWithoutADefaultAreEmptiedAndThoseWithOneComeBack)
{
    FZkPlayer* P = MakePlayer();
    P->PerformPutOnEquipment(ITEM_GARMENT, APT_UpperGarment, true);
    // The same item goes into both slots, so what differs after taking it off depends on the slot
    // and not on the item: Slot4 ends up empty, the upper garment gets cu000_k.
    P->PerformPutOnEquipment(ITEM_GARMENT, APT_Slot4, true);
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Slot4), "cu001_k");
    EXPECT_TRUE(P->PerformTakeOffEquipment(APT_Slot4));
    EXPECT_EQ(P->EquipIDs[SAT_Slot4], 0);
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_Slot4), "");
    EXPECT_TRUE(P->PerformTakeOffEquipment(APT_UpperGarment));
    EXPECT_EQ(SlotMesh(P->Pawn, SAT_UpperGarment), "cu000_k");
    EXPECT_FALSE(P->PerformTakeOffEquipment(APT_BackArmor)); // none worn
    // A part of APT_None names no slot, so even a known item is refused.
    EXPECT_FALSE(P->PerformPutOnEquipment(ITEM_GARMENT, APT_None, true));
}

TEST_F(PlayerEquipmentTest, TheAuraHangsOnTheBodyAndHidesUnderTheShadowSuit)
{
    RoleTest::RegisterEffect(TEXT("T1612b"));
    FZkPlayer* P = MakePlayer();
    // The field is set directly, and CheckEquipEmitter then brings the emitter into line with it.
    // The test repeats this pair of steps to show, hide and remove the aura.
    P->EquipAuraClass = 9;
    P->CheckEquipEmitter();
    ASSERT_TRUE(P->EquipEmitter);
    EXPECT_EQ(Ansi(P->EquipEmitter->GetClass()), "T1612b");
    EXPECT_EQ(P->EquipEmitter->Owner, P->Pawn);
    EXPECT_EQ(P->EquipEmitter->AttachmentBone, FName(TEXT("Bip01")));
    EXPECT_FLOAT_EQ(P->EquipEmitter->RelativeLocation.Z, 8.f);
    EXPECT_TRUE(P->EquipEmitter->ZkActorFlags & AActor::ZKF_PlayerEmitter);
    EXPECT_FALSE(P->EquipEmitter->bHidden);
    // Only the flag is set, without dressing the player, since the flag is what the check goes by.
    P->bWearingShadowSuit = 1;
    P->CheckEquipEmitter();
    ASSERT_TRUE(P->EquipEmitter);
    EXPECT_TRUE(P->EquipEmitter->bHidden);
    // Still one after the second check: checking again must not pile up emitters.
    EXPECT_EQ(EmittersNamed(TEXT("T1612b")).size(), 1u);
    // Class 0 means no aura: the emitter leaves the level and the player's pointer to it is
    // cleared.
    P->EquipAuraClass = 0;
    P->CheckEquipEmitter();
    EXPECT_EQ(P->EquipEmitter, nullptr);
    EXPECT_EQ(EmittersNamed(TEXT("T1612b")).size(), 0u);
}

TEST_F(PlayerEquipmentTest, OnlyTheLanternHasAnActivationEffect)
{
    RoleTest::RegisterEffect(TEXT("S007b"));
    Mgr->LightEffectMode = 1;
    FZkPlayer* P = MakePlayer();
    // The neighbouring number comes first, so the one emitter counted at the end can only belong
    // to 30812.
    P->ActivateSpItem(30811);
    EXPECT_EQ(EmittersNamed(TEXT("S007b")).size(), 0u);
    P->ActivateSpItem(30812);
    EXPECT_EQ(EmittersNamed(TEXT("S007b")).size(), 1u);
}
