// The martial-art book and equipment display messages: the upgrade results
// (miscellaneous sub 1), the book uses (item-use form 6), the fatigue cast
// bar (sub 12) and one equipment piece shown or hidden (sub 11), with the
// hidden-equipment mask and the looks taken off and put on; and messages
// too short for their fields.
#include "LifeSkillNetFixture.h"

#include "roles/player/FightQueueData.h"

namespace NetRcvWugonBookTestLocal
{
using namespace Wire;

enum : BYTE
{
    SUB_Upgrade = 1,
    SUB_DisplayEquip = 11,
    SUB_CalTired = 12,
    ITEM_Use = 1,
    USE_Books = 6,
};

class NetRcvWugonBookTest : public LifeSkillNetWorld
{
protected:
    void Books(const std::string& Payload) { Send(ITEM_Use, B(USE_Books) + Payload); }
    void Display(BYTE Piece, BYTE Hide) { Misc(SUB_DisplayEquip, D(OTHER_ID) + B(Piece) + B(Hide)); }
    void SetUpOther()
    {
        Other = new FZkPlayer();
        Other->RoleID = OTHER_ID;
        // Busy with an animation, it keeps the changes queued, where they
        // are read.
        Other->bPlayingAnim = 1;
        Mgr->m_FZkRoleMgr->AddPlayer(Other);
    }
    // The equipment changes the player queued, as "on <item> <part>" and
    // "off <part>", and forgets them.
    std::vector<std::string> Changes()
    {
        std::vector<std::string> Out;
        for (ZkFightQueueData* E : Other->FightQueue)
        {
            if (E->Kind == FQ_PutOnEquipment)
                Out.push_back("on " + std::to_string(E->SkillID) + " " + std::to_string(E->ByteB));
            else if (E->Kind == FQ_TakeOffEquipment)
                Out.push_back("off " + std::to_string(E->ByteB));
            ZkFreeFightQueueData(E);
        }
        Other->FightQueue.Empty();
        return Out;
    }
    FZkPlayer* Other = nullptr;
};

using FLines = std::vector<std::string>;

TEST_F(NetRcvWugonBookTest, UpgradeResultsShowTheirTextWhereTheTableSays)
{
    const struct
    {
        BYTE Result;
        FLines Log;
    } Cases[] = {
        {0, {}},
        {2, {"hud 武點不足 3"}},
        {5, {}}, // a failure is not shown
        {9, {"hud 自己或伴侶的武功上限已滿 3"}},
        {10, {"hud Quorvel: Error in 102-1  3"}},
        {11, {"update ZKGUI.VORN_WugonBook 2", "update ZKGUI.VORN_PetWugonBook 2"}},
        {12, {"hud Quorvel: Error in 102-1  3"}},
    };
    for (const auto& C : Cases)
    {
        Clear();
        Misc(SUB_Upgrade, B(C.Result));
        EXPECT_EQ(GUI->Log, C.Log) << int(C.Result);
        for (const FColor& Colour : GUI->HudColours)
            EXPECT_EQ(Colour, FColor(255, 255, 255, 255));
    }
}

TEST_F(NetRcvWugonBookTest, BookUsesRefuseChangeAndCount)
{
    const struct
    {
        std::string Payload;
        FLines Log;
        bool bHidesBar;
    } Cases[] = {
        {B(1) + B(5), {"hud 武功點數不足,無法使用 3"}, true},
        {B(1) + B(10), {"hud 已學習過此招 3"}, true},
        {B(1) + B(0), {}, true},
        {B(1) + B(11), {}, true},
        {B(2), {"update ZKGUI.VORN_WugonBook 1", "update ZKGUI.VORN_PetWugonBook 1"}, false},
        {B(3) + W(BOOK) + B(2), {"hud 使用了太極拳譜共2本 3"}, false},
        {B(3) + W(12345) + B(2), {}, false},
        {B(4), {}, false},
    };
    for (const auto& C : Cases)
    {
        Clear();
        Fight->SetCastBarVisible(true, 0, 7.f, false, ECBT_Kungfu);
        Books(C.Payload);
        EXPECT_EQ(GUI->Log, C.Log) << int(BYTE(C.Payload[0])) << " " << C.Payload.size();
        EXPECT_EQ(CastBar(), C.bHidesBar ? -1.f : 7.f);
    }
    Clear();
    Books(B(3) + W(BOOK) + B(2));
    EXPECT_EQ(GUI->HudColours, std::vector<FColor>{FColor(255, 0, 0, 255)});
}

TEST_F(NetRcvWugonBookTest, FatigueCastBarLastsByTheOwnFatigueLevel)
{
    const struct
    {
        BYTE Level;
        FLOAT Seconds;
    } Cases[] = {{0, 1.f}, {2, 3.f}, {3, 3.f}, {9, 15.f}, {16, 400.f}, {17, 400.f}, {255, 400.f}};
    for (const auto& C : Cases)
    {
        Mgr->GetMyRoleData()->Attrib.CastLevel = C.Level;
        Misc(SUB_CalTired, "");
        EXPECT_FLOAT_EQ(CastBar(), C.Seconds) << int(C.Level);
    }
}

TEST_F(NetRcvWugonBookTest, HidingAPieceSetsItsBitAndTakesOffAllButTheKeptKind)
{
    SetUpOther();
    Other->ServerEquipIDs[2] = CHARM_19; // the head wear's look (piece 1, part 2)
    Display(1, 1);
    EXPECT_EQ(Other->DisplayFlags, 0x0001);
    EXPECT_EQ(Changes(), FLines{}) << "a kind-19 look stays on";

    Other->ServerEquipIDs[2] = HAT;
    Display(1, 1); // the second time: the bit stays set once
    EXPECT_EQ(Other->DisplayFlags, 0x0001);
    EXPECT_EQ(Changes(), FLines{"off 2"});

    Other->ServerEquipIDs[7] = HAT; // shoes, piece 9 (part 10), kept kind 24
    Display(9, 1);
    EXPECT_EQ(Other->DisplayFlags, 0x0101);
    EXPECT_EQ(Changes(), FLines{"off 10"});

    Other->ServerEquipIDs[3] = 12345; // a look without a record stays on
    Display(2, 1);
    EXPECT_EQ(Other->DisplayFlags, 0x0103);
    EXPECT_EQ(Changes(), FLines{});
}

TEST_F(NetRcvWugonBookTest, ShowingAPieceClearsItsBitAndPutsItsLookOn)
{
    SetUpOther();
    Other->DisplayFlags = 0x0001 | 0x0100;
    Other->ServerEquipIDs[2] = HAT;
    Other->ServerEquipIDs[7] = HAT;
    Display(1, 0); // no main weapon: the bit goes, nothing is put on
    EXPECT_EQ(Other->DisplayFlags, 0x0100);
    EXPECT_EQ(Changes(), FLines{});

    Other->ServerEquipIDs[0] = SWORD;
    Display(1, 0); // not hidden: the mask stays, the look goes on
    EXPECT_EQ(Other->DisplayFlags, 0x0100);
    EXPECT_EQ(Changes(), FLines{"on " + std::to_string(HAT) + " 2"});

    Display(9, 2); // any value but 1 shows
    EXPECT_EQ(Other->DisplayFlags, 0);
    EXPECT_EQ(Changes(), FLines{"on " + std::to_string(HAT) + " 10"});

    for (BYTE Piece : {0, 11})
    {
        Display(Piece, 1);
        EXPECT_EQ(Other->DisplayFlags, 0) << int(Piece);
    }
}

TEST_F(NetRcvWugonBookTest, WeaponsStayOnWhileHiddenAndComeBackInTheirWardrobeLooks)
{
    SetUpOther();
    Display(4, 1);
    EXPECT_EQ(Other->DisplayFlags, 0x0008);
    EXPECT_EQ(Changes(), FLines{});

    Other->ServerEquipIDs[0] = SWORD;
    Other->ServerEquipIDs[1] = 31002;
    Other->ServerEquipIDs[15] = 31005; // the second weapon's wardrobe look
    Display(4, 0);
    EXPECT_EQ(Other->DisplayFlags, 0);
    EXPECT_EQ(Changes(), (FLines{"on " + std::to_string(SWORD) + " 1", "on 31005 6"}));

    Other->ServerEquipIDs[0] = 0;
    Other->ServerEquipIDs[1] = 0;
    Other->ServerEquipIDs[15] = 0;
    Display(4, 0);
    EXPECT_EQ(Changes(), FLines{}) << "no weapon, nothing put on";
}

TEST_F(NetRcvWugonBookTest, ShortMessagesAreDroppedWithALogLine)
{
    SetUpOther();
    const struct
    {
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {SUB_Upgrade, ""},
        {SUB_DisplayEquip, D(OTHER_ID) + B(1)},
    };
    for (const auto& C : Cases)
    {
        Clear();
        Misc(C.Sub, C.Payload);
        EXPECT_TRUE(Dropped()) << int(C.Sub);
        EXPECT_TRUE(GUI->Log.empty());
        EXPECT_EQ(Other->DisplayFlags, 0);
    }
    for (const std::string& Payload : {B(1), B(3) + W(BOOK)})
    {
        Clear();
        Books(Payload);
        EXPECT_TRUE(Dropped()) << Payload.size();
        EXPECT_TRUE(GUI->Log.empty());
    }
}
} // namespace NetRcvWugonBookTestLocal
