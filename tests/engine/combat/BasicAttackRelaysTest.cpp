// The fight manager's basic-attack relays on the roles of a flat scene:
// counts of hits on the way by target kind, the NPC that fell under the
// ground, the fight ring that only the own player's stance moves, the
// towers' hits within their list, and the revival offer with a box open.
#include "../net/BasicAttackFixture.h"

#include "combat/TargetLists.h"
#include "data/OnlineRecord.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// Adds nothing to BasicAttackWorld; the name of its own gives these tests their own suite.
class BasicAttackRelaysTest : public BasicAttackWorld
{
};

TEST_F(BasicAttackRelaysTest, HitsOnTheWayCountOnlyForNpcTargets)
{
    // Kind 0 is the one that counts a hit on the way, for player and NPC attackers alike. In the
    // last row the attacker 99 is not a known role, so even kind 0 counts nothing.
    const struct
    {
        const char* Relay;
        BYTE TargetKind;
        WORD Expected;
    } Cases[] = {
        {"player", 0, 1}, {"player", 1, 0}, {"player", 2, 0}, {"npc", 0, 1}, {"npc", 1, 0}, {"unknown", 0, 0},
    };
    for (const auto& C : Cases)
    {
        // The count adds up over calls, so each case starts again from 0.
        Dummy->BeHitCount = 0;
        const std::string Relay = C.Relay;
        if (Relay == "player")
            Fight->PlayerAttackTarget(OWN, NPC, C.TargetKind, 5, 0, 500, 0xFFFFFFFF);
        else if (Relay == "npc")
            Fight->NpcAttackTarget(NPC, NPC, C.TargetKind, 5, 0, 500);
        else
            Fight->PlayerAttackTarget(99, NPC, C.TargetKind, 5, 0, 500, 0xFFFFFFFF);
        EXPECT_EQ(Dummy->BeHitCount, C.Expected) << C.Relay << " kind " << int(C.TargetKind);
    }
    // The last case above left the count at 0, so a hit counted for the missing pet would show
    // here.
    Fight->PetAttackTarget(OWN, NPC, 0, 5, 0, 500, 0xFFFFFFFF);
    EXPECT_EQ(Dummy->BeHitCount, 0) << "no pet is out";
}

TEST_F(BasicAttackRelaysTest, AnNpcFarBelowThePlayerItAttacksIsPutBackOnTheGround)
{
    // Taken before the loop moves the pawn, as the height it must come back to.
    const FLOAT Ground = ZkRoles::WorldPos(50, 60, Dummy->Pawn, 0).Z;
    // The limit itself is still allowed: at exactly 1000 below the player the NPC stays, at 1000.5
    // it is lifted. The larger value has to come last, because the checks after the loop look at
    // where the lifted pawn ended.
    for (const FLOAT Below : {1000.f, 1000.5f})
    {
        Dummy->Pawn->SetLocation(FVector(OriginX + 50, OriginY + 60, Own->Pawn->Location.Z - Below));
        Fight->NpcAttackTarget(NPC, OWN, 1, 10, 0, 500);
        // The pawn counts as moved when it stands more than 1 unit above the height it was just
        // put at, which leaves room for rounding.
        const bool bMoved = Dummy->Pawn->Location.Z > Own->Pawn->Location.Z - Below + 1.f;
        EXPECT_EQ(bMoved, Below > 1000.f) << Below << " units below";
    }
    EXPECT_NEAR(Dummy->Pawn->Location.Z, Ground, 1.f);
    EXPECT_NEAR(Dummy->Pawn->Location.X, OriginX + 50, 1.f);
}

TEST_F(BasicAttackRelaysTest, TheFightRingFollowsOnlyTheOwnPlayersStance)
{
    Fight->SetPlayerFightingStatus(OTHER, true, 2, NPC);
    EXPECT_EQ(Mgr->SpellMark->AttachActor, nullptr) << "another player's stance";

    // A selection is set up by hand, both the clicked actor and the ring under it, so that the
    // stance has a ring to take away and, when it ends, one to give back.
    Mgr->LClickActor = Dummy->Pawn;
    Mgr->SelectMark->eventUpdateAttachActor(Dummy->Pawn);
    Fight->SetPlayerFightingStatus(OWN, true, 2, NPC);
    EXPECT_EQ(Mgr->SpellMark->AttachActor, Dummy->Pawn);
    EXPECT_FLOAT_EQ(Mgr->SpellMark->MarkScale, 0.4f);
    EXPECT_EQ(Mgr->SelectMark->AttachActor, nullptr) << "one ring under one actor";

    Fight->SetPlayerFightingStatus(OWN, false, 0, 0);
    EXPECT_EQ(Mgr->SpellMark->AttachActor, nullptr);
    EXPECT_EQ(Mgr->SelectMark->AttachActor, Dummy->Pawn) << "the selection comes back";

    // With kind 5 the last argument is a ground point and not a role ID, so no actor is looked up
    // for the ring.
    Fight->SetPlayerFightingStatus(OWN, true, 5, 0x00100010);
    EXPECT_EQ(Mgr->SpellMark->AttachActor, nullptr) << "a ground point has no actor";
    Fight->SetPlayerFightingStatus(99, true, 2, NPC);
    EXPECT_EQ(Mgr->SpellMark->AttachActor, nullptr) << "an unknown player";
}

TEST_F(BasicAttackRelaysTest, TowerHitsReachNoFurtherThanTheirList)
{
    Dummy->CurHP = Dummy->MaxHP = 100;
    // The main target loses the 30 points, 100 - 30 = 70, though the list is empty. release()
    // gives the list away, so the test must not use it after the call.
    Fight->GuardTowerAttack(DEVICE, 30, 2, NPC, 0, 0, ZkNewTargetList().release());
    EXPECT_EQ(Dummy->CurHP, 70) << "the main target is hit with both counts 0";

    FZkOwnedTargetList List = ZkNewTargetList();
    // This entry carries its own 20 points. The next call names no main target, so the HP goes
    // from 70 to 50 by the entry alone, and the claimed 200 must not lead past the one entry there
    // is.
    List->AddItem(new ZkInnerKungfuTargetData{NPC, 20, 0, 0});
    // The counts claim far more entries than the list holds.
    Fight->GuardTowerAttack(DEVICE, 30, 0, 0, 0, 200, List.release());
    EXPECT_EQ(Dummy->CurHP, 50);
    // An unknown main target, and counts of 3 without a list: nothing is read and the HP stays at
    // 50.
    Fight->GuardTowerAttack(DEVICE, 30, 1, 99, 3, 3, nullptr);
    EXPECT_EQ(Dummy->CurHP, 50);
}

TEST_F(BasicAttackRelaysTest, TheRevivalOfferIsRefusedAtOnceWhileABoxIsOpen)
{
    // The caster must be among the online roles, since the offer's text takes the name from this
    // record.
    auto* Caster = new _ZK_RoleOnlineData{};
    Caster->RoleID = OTHER;
    std::strcpy(Caster->Name, "Bert");
    ASSERT_TRUE(Mgr->m_FZkRoleMgr->InsertOnline(Caster));

    // No box is open yet, so the silence here comes from the unknown caster 99 and the unknown art
    // 78, not from a refusal.
    Fight->PlayerResurrect(99, REVIVE_ART);
    Fight->PlayerResurrect(OTHER, 78);
    EXPECT_TRUE(GUI->Of("open").empty()) << "an unknown caster or art offers nothing";
    EXPECT_TRUE(Net->Calls.empty());

    GUI->OpenPages.push_back("ZKGUI.ZK_YNBox");
    Fight->PlayerResurrect(OTHER, REVIVE_ART);
    EXPECT_EQ(Net->CallsTo("Send_FightCommand"), (std::vector<FNetCall>{{"Send_FightCommand", {5, 0, 0}}}));

    GUI->OpenPages.clear();
    Net->Calls.clear();
    Fight->PlayerResurrect(OTHER, REVIVE_ART);
    ASSERT_EQ(GUI->Of("open ZKGUI.ZK_YNBox").size(), 1u);
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_YNBox")[0], "open ZKGUI.ZK_YNBox Bert 施展 Revive 復活你，接受？|30 ");
    ASSERT_NE(Mgr->m_FZkGUIDataMgr->MsgBoxYes, nullptr);
    // The recording GUI shows no box, so the stored answer is run by hand. The single call found
    // afterwards also shows that making the offer sent nothing by itself.
    Mgr->m_FZkGUIDataMgr->MsgBoxYes();
    EXPECT_EQ(Net->CallsTo("Send_FightCommand"), (std::vector<FNetCall>{{"Send_FightCommand", {5, 1, 0}}}));
}

TEST_F(BasicAttackRelaysTest, TheDuelFlagIsReusedAndRisesOnlyWhenThere)
{
    // Two conditions are tried apart: first neither duel nor flag, then a duel without its flag.
    // Only with both, further down, does the call end the duel.
    Fight->MoveUpDuelFlag();
    EXPECT_FALSE(Fight->bInDuel);
    Fight->bInDuel = 1;
    Fight->MoveUpDuelFlag();
    EXPECT_TRUE(Fight->bInDuel) << "no flag: the duel flag stays";

    Fight->CreateDuelFlag(FVector(100, 100, 0));
    AActor* Flag = Fight->DuelFlag;
    ASSERT_NE(Flag, nullptr);
    // Lets the drop run for 0.1 s, so that the time of 0 after the second CreateDuelFlag can only
    // come from a restart.
    Fight->Tick(0.1f);
    Fight->CreateDuelFlag(FVector(200, 200, 10));
    EXPECT_EQ(Fight->DuelFlag, Flag);
    // The flag starts 300 above the given point: 10 + 300.
    EXPECT_FLOAT_EQ(Flag->Location.Z, 310.f);
    EXPECT_FLOAT_EQ(Fight->DuelFlagTime, 0.f) << "the drop starts again";
    Fight->MoveUpDuelFlag();
    EXPECT_FALSE(Fight->bInDuel);

    Fight->ReadyToDuel();
    Fight->ReadyToDuel();
    EXPECT_EQ(GUI->Of("hud 「切磋即將開始，還有5秒」").size(), 2u);
}
} // namespace
