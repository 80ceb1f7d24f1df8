// The trace teleport: each kind's mode, question and send; the refusals
// that ask nothing; the cards of both states; paying with gold leaf; a
// party-member request after one left pending; and the answers.
#include "SocietyFixture.h"

#include "../items/ItemDataFiles.h"
#include "combat/FZkFightMgr.h"
#include "data/OnlineRecord.h"
#include "game/login/FZkRoleLobby.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <functional>
#include <tuple>

namespace SocietyTraceTestLocal
{
// The cards differ by state as well as by ID. 500 is 0x01F4, which is why the destination blocks
// below show a card as the bytes 0xF4 and 1.
constexpr WORD CARD = 500;     // teleport card of state 0
constexpr WORD CARD_ONE = 501; // teleport card of state 1
constexpr WORD PAGER = 502;
// Follows the party question when each member can be brought. Otherwise the names stand in its
// place, each after a | mark.
const char* const AllReach = "(目前所有隊友皆可接受傳送)";
const char* const PartyCards =
    "Card需使用2張傳送卡，|是否傳送？(隊友可能拒絕傳送，或因所|在場景而無法被傳送。"
    "目前在無法傳|送場景的隊友為：|";
const char* const NotHere = "0 目標玩家未上線或不在本分流";

// Builds a stackable item. The effect tells a card (1) from a pager (5), and the bind type gives
// the state: SetUp() uses 6 for state 0 and 2 for state 1.
_ZK_ItemDataType Transfer(WORD ID, WORD Effect, BYTE Bind)
{
    _ZK_ItemDataType R = ItemFiles::Stacking(ID, 1, 99);
    R.ItemType = 204;
    R.Effect1 = Effect;
    R.BindType = Bind;
    return R;
}

// A world with a reachable target for each kind of trace. Ask() leaves a request in TraceData and,
// if nothing speaks against it, a box with two answer procedures. Answer() runs one of them, which
// sends or drops the request and leaves TraceData empty.
class SocietyTrace : public SocietyWorld
{
protected:
    enum : DWORD
    {
        ELK = 7,
        BEAR = 8, // the other team member
        OWL = 9,  // online, traced by name
    };
    void SetUp() override
    {
        // The item file must be there before the base SetUp() makes the managers that read it.
        ItemFiles::RemoveAll();
        ItemFiles::Write("Object.dat",
                         std::vector<_ZK_ItemDataType>{Transfer(CARD, 1, 6), Transfer(CARD_ONE, 1, 2),
                                                       Transfer(PAGER, 5, 6)});
        SocietyWorld::SetUp();
        Mgr->GetMyObjData()->Capacity = 36;
        Me = new FZkPlayer();
        Me->RoleID = OWN;
        Mgr->m_FZkRoleMgr->AddPlayer(Me);
        Mgr->SetMyPlayer(Me);
        GUI->ServerLineNo = 3;
        Friend(0, FOX, TEXT("Fox"), 1, 3);
        Friend(1, 11, TEXT("Far"), 1, 4);
        Friend(2, 12, TEXT("Gone"), 0, 3);
        Society->FriendNum = 3;
        // An enemy is online by its status value alone: its status says nothing.
        Society->EnemyList[0] = {ELK, FString(TEXT("Elk")), 0, 3};
        Society->EnemyNum = 1;
        auto* Owl = new _ZK_RoleOnlineData{};
        Owl->RoleID = OWL;
        std::strcpy(Owl->Name, "Owl");
        Mgr->m_FZkRoleMgr->InsertOnline(Owl);
        FZkFightMgr& Fight = *Mgr->m_FZkFightMgr;
        // The player takes member place 0, so a count of 2 means one companion and a count of 1
        // means no party.
        Fight.PartyMemberCount = 2;
        Fight.TeamMembers[0].RoleID = OWN;
        std::strcpy(Fight.TeamMembers[0].Name, "Own");
        Fight.TeamMembers[1].RoleID = BEAR;
        std::strcpy(Fight.TeamMembers[1].Name, "Bear");
        FZkGUIDataMgr& Model = *Mgr->m_FZkGUIDataMgr;
        // Nine price rows of 10 gold leaf each. CostGleafCount serves as the write position and
        // ends at 9, and setting it to 0 later hides all the rows. The row's text, "Card", opens
        // most of the questions.
        for (WORD Function : {1, 2, 3, 4, 5, 6, 11, 34, 35})
        {
            sCostGleafData& Row = Model.CostGleafData[Model.CostGleafCount++];
            Row = {Function, 10, {}};
            std::strcpy(reinterpret_cast<char*>(Row.GuiData + 1), "Card");
        }
    }
    void TearDown() override
    {
        // The scene record belongs to the fixture, so the manager must let go of it before the
        // base tears the manager down.
        if (Mgr)
            Mgr->m_SceneAttr = nullptr;
        SocietyWorld::TearDown();
        ItemFiles::RemoveAll();
    }
    void Friend(int i, DWORD RoleID, const TCHAR* Name, BYTE Status, WORD Line)
    {
        FXQ_FriendDatum& F = Society->FriendList[i];
        F.RoleID = RoleID, F.Name = FString(Name), F.Status = Status, F.StatusValue = Line;
    }
    // The entry is blanked first, so an item ID and amount of 0 empty a place. Places count from 0
    // here, but the requests carry the place plus one, with 0 for none: a card in place 3 is sent
    // as 4.
    void Put(INT Place, WORD ItemID, DWORD Amount = 1)
    {
        _ZK_ObjType& Entry = Mgr->GetMyObjData()->Items[Place];
        Entry = {};
        Entry.ItemID = ItemID;
        Entry.Quantity = Amount;
    }
    void Ask(BYTE Party, BYTE Kind, const TCHAR* Name = TEXT(""))
    {
        Society->TraceTeleport(Party, Kind, FString(Name));
    }
    // Answers the box that is waiting and closes it.
    void Answer(bool bYes)
    {
        FZkGUIDataMgr::FAnswerProc Proc =
            bYes ? Mgr->m_FZkGUIDataMgr->MsgBoxYes : Mgr->m_FZkGUIDataMgr->MsgBoxNo;
        // A failed assertion leaves only this helper and the test goes on, so the checks after it
        // may fail as well.
        ASSERT_NE(Proc, nullptr);
        // The box is closed before its procedure runs, so a page that the answer opens stays in
        // the record.
        GUI->OpenPages.clear();
        Proc();
    }
    // TraceData is not touched, so a request that is still pending outlives this call.
    void Clear()
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        GUI->OpenPages.clear();
        Net->Calls.clear();
        // Answer() leaves both procedures set. They are dropped here, or a request that opened no
        // box could be answered with the procedure of an earlier one.
        Mgr->m_FZkGUIDataMgr->MsgBoxYes = Mgr->m_FZkGUIDataMgr->MsgBoxNo = nullptr;
    }
    std::vector<std::string> Boxes() const { return GUI->Of("open ZKGUI.ZK_YNBox "); }
    // The recorded line ends with a space, which the expected text must have too.
    static std::string Box(const std::string& Text) { return "open ZKGUI.ZK_YNBox " + Text + " "; }
    // No request is pending when all six fields are zero, payment included.
    bool Idle() const
    {
        const FXQ_TraceDatum& T = Society->TraceData;
        return !T.Target && !T.Mode && !T.BagIndex && !T.PayKind && !T.ItemID1 && !T.ItemID2;
    }
    // Adds byte by byte, because a plain literal would end at its first zero.
    static std::string Bytes(std::initializer_list<int> Values)
    {
        std::string S;
        for (int V : Values)
            S += static_cast<char>(V);
        return S;
    }

    FZkPlayer* Me = nullptr;
    SceneAttrRecord Scene{};
};

TEST_F(SocietyTrace, EachKindAsksItsQuestionAndSendsItsRequest)
{
    Put(3, CARD, 5);
    Put(5, PAGER, 2);
    // A block of 15 bytes, of which the first 11 are filled, so the expected blocks show which
    // bytes the payment overwrites.
    const std::string Destination = Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0, 0});
    struct FCase
    {
        const char* Name;
        BYTE Party, Kind;
        const TCHAR* Target;
        DWORD Stored; // the target the caller stores first
        // Going with the party changes the mode: 3 becomes 5 for a friend, 4 becomes 6 for an
        // enemy and 8 becomes 9 for a role by name.
        BYTE Mode;
        DWORD TargetID;
        std::string Box;
        FNetCall Send;
    };
    const std::string Alone = "Card需花費1張傳送卡，是否傳送？";
    // Send_TraceTeleport carries the kind, the target, the party flag, the payment (0 items, 1
    // gold leaf), the place plus one and the item ID. The blocks hold the same payment after a
    // part of the destination: 11 bytes for kind 1 and 9 for kind 3. Kind 4 begins with the low 16
    // bits of the target, so 0x12345 goes out as 0x45, 0x23.
    const FCase Cases[] = {
        {"friend",
         0,
         1,
         TEXT("Fox"),
         0,
         3,
         FOX,
         Alone,
         {"Send_TraceTeleport", {1, DWORD(FOX), 0, 0, 4, CARD}}},
        {"friend with the party",
         1,
         1,
         TEXT("Fox"),
         0,
         5,
         FOX,
         std::string(PartyCards) + AllReach,
         {"Send_TraceTeleport", {1, DWORD(FOX), 1, 0, 4, CARD}}},
        {"enemy",
         0,
         2,
         TEXT("Elk"),
         0,
         4,
         ELK,
         Alone,
         {"Send_TraceTeleport", {2, DWORD(ELK), 0, 0, 4, CARD}}},
        {"enemy with the party",
         1,
         2,
         TEXT("Elk"),
         0,
         6,
         ELK,
         std::string(PartyCards) + AllReach,
         {"Send_TraceTeleport", {2, DWORD(ELK), 1, 0, 4, CARD}}},
        {"destination of kind 1",
         0,
         3,
         TEXT(""),
         0,
         7,
         1,
         Alone,
         {"Send_TraceTeleportBlock", {1, Destination.substr(0, 11) + Bytes({0, 4, 0xF4, 1})}}},
        {"role by name", 0, 4, TEXT("Owl"), 0, 8, OWL, Alone, {"Send_TeleportToRole", {11, DWORD(OWL), 0}}},
        {"role by name with the party",
         1,
         4,
         TEXT("Owl"),
         0,
         9,
         OWL,
         std::string(PartyCards) + AllReach,
         {"Send_TeleportToRole", {11, DWORD(OWL), 0}}},
        {"destination of kind 3",
         0,
         10,
         TEXT(""),
         0,
         12,
         1,
         Alone,
         {"Send_TraceTeleportBlock", {3, Destination.substr(0, 9) + Bytes({0, 4, 0xF4, 1, 0, 0})}}},
        {"destination of kind 4",
         0,
         11,
         TEXT(""),
         0x12345,
         13,
         0x12345,
         Alone,
         {"Send_TraceTeleportBlock", {4, Bytes({0x45, 0x23, 0, 4, 0, 0xF4, 1, 0, 0, 0, 0, 0, 0, 0, 0})}}},
        {"team member",
         0,
         12,
         TEXT(""),
         BEAR,
         14,
         BEAR,
         "傳送至隊友身邊需花費1張傳送卡，是否傳送？",
         {"Send_TeleportToTeamMember", {DWORD(BEAR), 4, CARD}}},
        {"call to one's side",
         0,
         13,
         TEXT("Owl"),
         0,
         15,
         OWL,
         "傳呼Owl到身邊|需消耗呼叫器×1",
         {"Send_CallToSide", {DWORD(OWL), 0, 6, PAGER}}},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        Clear();
        // The area is filled anew for each case, so no payment or name from the case before can
        // slip into the next block.
        std::memcpy(GUI->TraceArea.Destination, Destination.data(), Destination.size());
        GUI->TraceArea.Name = {};
        // Kinds 11 and 12 take their target from here and not from the name, so it must be set
        // before Ask().
        Society->TraceData.Target = C.Stored;
        Ask(C.Party, C.Kind, C.Target);
        EXPECT_EQ(Society->TraceData.Mode, C.Mode);
        EXPECT_EQ(Society->TraceData.Target, C.TargetID);
        EXPECT_EQ(Boxes(), std::vector<std::string>{Box(C.Box)});
        Answer(true);
        // The whole list is compared, so a second send would fail as well.
        EXPECT_EQ(Net->Calls, std::vector<FNetCall>{C.Send});
        EXPECT_TRUE(Idle());
    }
    // The name trace leaves its target, party flag and payment in the name block.
    Clear();
    // The request itself looks the same with and without the party, so the party flag can be
    // checked only in the name block.
    Ask(1, 4, TEXT("Owl"));
    Answer(true);
    const FTraceNameBlock& Name = GUI->TraceArea.Name;
    EXPECT_EQ(Name.Target, OWL);
    EXPECT_EQ(Name.PartyFlag, 1);
    EXPECT_EQ(Name.BagIndex, 4);
    EXPECT_EQ(Name.ItemID, CARD);
}

TEST_F(SocietyTrace, RefusalsAskNothing)
{
    struct FCase
    {
        const char* Name;
        std::function<void()> Setup;
        BYTE Party, Kind;
        const TCHAR* Target;
        std::vector<std::string> Chat, Huds;
    };
    // No case here may open a box or send anything; they differ in what the player is told.
    // Numbered targets and a missing price row are refused without a word.
    const FCase Cases[] = {
        {"friend offline", nullptr, 0, 1, TEXT("Gone"), {NotHere}, {}},
        {"friend on another line", nullptr, 0, 1, TEXT("Far"), {NotHere}, {}},
        {"no such friend", nullptr, 0, 1, TEXT("Nobody"), {NotHere}, {}},
        {"enemy offline",
         [this] { Society->EnemyList[0].Status = 1, Society->EnemyList[0].StatusValue = 0; },
         0,
         2,
         TEXT("Elk"),
         {NotHere},
         {}},
        {"no such role to call", nullptr, 0, 13, TEXT("Nobody"), {NotHere}, {}},
        {"team member without a target",
         [this] { Society->TraceData.Target = 0; },
         0,
         12,
         TEXT(""),
         {NotHere},
         {}},
        {"numbered target alone", nullptr, 0, 5, TEXT(""), {}, {}},
        {"numbered target with the party", nullptr, 1, 9, TEXT(""), {}, {}},
        {"unknown kind", nullptr, 0, 14, TEXT(""), {NotHere}, {}},
        {"party alone",
         [this] { Mgr->m_FZkFightMgr->PartyMemberCount = 1; },
         1,
         1,
         TEXT("Fox"),
         {"0 您尚未組隊，請使用個人追蹤傳送功能!"},
         {}},
        {"scene forbids it",
         [this] { Scene.NoTeleport = 1; },
         0,
         1,
         TEXT("Fox"),
         {},
         {"hud 目前場景無法使用傳送功能! 5"}},
        {"gathering",
         [this] { Me->RobotID = 3; },
         0,
         1,
         TEXT("Fox"),
         {},
         {"hud 資源採集中，不可使用傳送功能 5"}},
        {"no price row", [this] { Mgr->m_FZkGUIDataMgr->CostGleafCount = 0; }, 0, 1, TEXT("Fox"), {}, {}},
        {"team member without cards",
         [this] { Put(3, 0, 0); },
         0,
         12,
         TEXT(""),
         {"0 您的傳送卡不足。"},
         {"hud 您的傳送卡不足。 3"}},
        {"cards and gold leaf short",
         [this] { Put(3, 0, 0); },
         0,
         1,
         TEXT("Fox"),
         {"0 您的傳送卡或大洋不足。"},
         {}},
        {"destination 4 short",
         [this] { Put(3, 0, 0); },
         0,
         11,
         TEXT(""),
         {"0 傳送卡或大洋不足，無法移動至不同場景"},
         {"hud 傳送卡或大洋不足，無法移動至不同場景 5"}},
        {"pagers and gold leaf short",
         [this] { Mgr->GetMyRoleData()->Attrib.Money = 9; },
         0,
         13,
         TEXT("Owl"),
         {"0 您的呼叫器或大洋不足。"},
         {}},
        {"one card for a party", nullptr, 1, 1, TEXT("Fox"), {"0 您的傳送卡或大洋不足。"}, {}},
    };
    // The manager points at the fixture's own record, so a case forbids teleports by changing
    // Scene.
    Mgr->m_SceneAttr = &Scene;
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        Scene = {};
        Me->RobotID = 0;
        Mgr->m_FZkFightMgr->PartyMemberCount = 2;
        Mgr->m_FZkGUIDataMgr->CostGleafCount = 9;
        // Without gold leaf a case fails as soon as its items run out. The pager case gets 9, one
        // short of the price of 10, and the last party case has one card where two are needed.
        Mgr->GetMyRoleData()->Attrib.Money = 0;
        // The enemy case turns these two round, to status 1 and value 0, and must be refused: only
        // the value counts for an enemy.
        Society->EnemyList[0].Status = 0, Society->EnemyList[0].StatusValue = 3;
        Put(3, CARD, 1);
        // The stored 77 lets kinds 11 and 12 pass the target check, so that their cases reach the
        // shortage of cards. The case without a target sets it back to 0 in its Setup.
        Society->TraceData.Target = C.Kind == 11 || C.Kind == 12 ? 77 : 0;
        if (C.Setup)
            C.Setup();
        // Emptied after the setup and just before the request, so all that is recorded comes from
        // the request.
        Clear();
        Ask(C.Party, C.Kind, C.Target);
        EXPECT_EQ(GUI->Chat, C.Chat);
        EXPECT_EQ(GUI->Of("hud "), C.Huds);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_TRUE(Net->Calls.empty());
    }
}

// A party request needs two cards: one of each state makes two, and the
// state-1 card's slot is the one sent.
TEST_F(SocietyTrace, CardsOfBothStatesMakeAPartyRequest)
{
    Put(2, CARD);
    Put(7, CARD_ONE);
    Ask(1, 1, TEXT("Fox"));
    const FXQ_TraceDatum& T = Society->TraceData;
    // TraceData keeps the place counted from 0, while the request below sends it as 8.
    EXPECT_EQ(T.BagIndex, 7u);
    EXPECT_EQ(T.ItemID1, CARD);
    EXPECT_EQ(T.ItemID2, CARD_ONE);
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box(std::string(PartyCards) + AllReach)});
    Answer(true);
    EXPECT_EQ(Net->CallsTo("Send_TraceTeleport"),
              (std::vector<FNetCall>{{"Send_TraceTeleport", {1, DWORD(FOX), 1, 0, 8, CARD_ONE}}}));

    // The chosen slot no longer holds a counted card when the player answers:
    // no slot and the state-1 card's ID go.
    Clear();
    Ask(0, 1, TEXT("Fox"));
    // The place is looked at again when the answer comes. The state-0 card in place 2 would be
    // enough for this single request, but it is not taken instead.
    Put(7, 0, 0);
    Answer(true);
    EXPECT_EQ(Net->CallsTo("Send_TraceTeleport"),
              (std::vector<FNetCall>{{"Send_TraceTeleport", {1, DWORD(FOX), 0, 0, 0, CARD_ONE}}}));
}

TEST_F(SocietyTrace, GoldLeafPaysWhenCardsRunShort)
{
    // Exactly the price is enough here, unlike for a call to one's side further down.
    Mgr->GetMyRoleData()->Attrib.Money = 10;
    Ask(0, 1, TEXT("Fox"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("Card需花費10大洋，|是否傳送？")});
    EXPECT_EQ(Society->TraceData.PayKind, 1);
    Answer(true);
    // With gold leaf the payment is 1 and the place 0, and the last value is the number of the
    // price row instead of an item ID: 2 for a friend alone, 6 for an enemy with the party, 5 for
    // a call.
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_TraceTeleport", {1, DWORD(FOX), 0, 1, 0, 2}}}));

    // The party question lists the members a teleport cannot bring.
    Clear();
    // Index 1 is the member place of Bear, so the name comes at the end of the question.
    Mgr->m_FZkFightMgr->TeleportAccept[1] = 0;
    Ask(1, 2, TEXT("Elk"));
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{Box("Card需使用10大洋，|是否傳送？(隊友可能拒絕傳送，或因所|在場景"
                                           "而無法被傳送。目前在無法傳|送場景的隊友為：||Bear")});
    Answer(true);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_TraceTeleport", {2, DWORD(ELK), 1, 1, 0, 6}}}));

    // A call to one's side: exactly the price is refused, above it asks.
    Clear();
    // The mark is set to show that a call refused for its price uses it up too. Otherwise the next
    // call would confirm without asking.
    Society->bTraceAnswered = 1;
    Ask(0, 13, TEXT("Owl"));
    EXPECT_EQ(GUI->Of("hud "), std::vector<std::string>{"hud 使用此功能需消耗2個大洋，目前大洋不足 3"});
    EXPECT_EQ(Society->bTraceAnswered, 0);
    EXPECT_TRUE(Boxes().empty());
    Clear();
    // One above the price of 10 is the smallest amount that gets the question.
    Mgr->GetMyRoleData()->Attrib.Money = 11;
    Ask(0, 13, TEXT("Owl"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("傳呼Owl到身邊|需消耗10大洋")});
    Answer(true);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_CallToSide", {DWORD(OWL), 1, 0, 5}}}));
}

// The called player accepted: the second request confirms without asking.
TEST_F(SocietyTrace, AnAcceptedCallConfirmsAtOnce)
{
    Put(5, PAGER);
    Society->bTraceAnswered = 1;
    // With the mark set, the request goes out from Ask() itself, with no answer needed. The pager
    // in place 5 is sent as place 6.
    Ask(0, 13, TEXT("Owl"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_CallToSideConfirm", {DWORD(OWL), 2, 0, 6, PAGER}}}));
    // The mark holds for one call, so the next call asks again.
    EXPECT_EQ(Society->bTraceAnswered, 0);

    Clear();
    Put(5, 0, 0);
    // With no pager left the confirmation is paid in gold leaf, and again the amount has to be
    // above the price.
    Mgr->GetMyRoleData()->Attrib.Money = 11;
    Society->bTraceAnswered = 1;
    Ask(0, 13, TEXT("Owl"));
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_CallToSideConfirm", {DWORD(OWL), 2, 1, 0, 5}}}));
}

// A request left pending (its box never answered) no longer takes the
// target the party panel or the caller stores for the next one.
TEST_F(SocietyTrace, APendingRequestKeepsTheNextOnesStoredTarget)
{
    Put(3, CARD, 5);
    Ask(0, 1, TEXT("Fox"));
    ASSERT_EQ(Society->TraceData.Mode, 3);
    // Taking the page away without an answer leaves the request in TraceData, which is the state
    // this test is about.
    GUI->OpenPages.clear();
    // Member place 1 is Bear. The panel stores the target before it asks, and the friend trace
    // that still waits must not wipe it.
    Mgr->m_FZkFightMgr->TraceTpTeamMember(1);
    EXPECT_EQ(Society->TraceData.Mode, 14);
    EXPECT_EQ(Society->TraceData.Target, BEAR);
    EXPECT_TRUE(GUI->Chat.empty());
    // Asked again for the same member while that one waits.
    GUI->OpenPages.clear();
    Mgr->m_FZkFightMgr->TraceTpTeamMember(1);
    EXPECT_EQ(Society->TraceData.Target, BEAR);
    Answer(true);
    // The request names Bear and not Fox, so the pending friend trace was replaced and not added
    // to.
    EXPECT_EQ(Net->Calls.back(), (FNetCall{"Send_TeleportToTeamMember", {DWORD(BEAR), 4, CARD}}));

    Clear();
    Ask(0, 1, TEXT("Fox"));
    GUI->OpenPages.clear();
    // This overwrites the target of the waiting friend trace. Kind 11 must take it as its own.
    Society->TraceData.Target = 0x777;
    Ask(0, 11);
    EXPECT_EQ(Society->TraceData.Mode, 13);
    EXPECT_EQ(Society->TraceData.Target, 0x777u);
    // Other kinds still drop what was stored: a name trace without a name
    // has no target.
    GUI->OpenPages.clear();
    Society->TraceData.Target = 0x777;
    Ask(0, 4);
    // The refusal clears the stored 0x777 together with the older request, so nothing is left for
    // a late answer.
    EXPECT_TRUE(Idle());
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{NotHere});
}

// The player's line is the chosen server's once the login connects to it:
// from server 204 the friend on line 3 is out of reach and the one on line
// 4 is reached; from server 203 the other way round.
TEST_F(SocietyTrace, TheChosenServersLineDecidesWhichFriendIsOnIt)
{
    // Both servers are entered with the lobby first, so that the login below chooses between known
    // lines.
    for (const auto& [SrvNo, Address] : {std::pair{203, "10.0.0.3"}, std::pair{204, "10.0.0.4"}})
    {
        auto* Item = new _ZK_ServerItem();
        Item->SrvNo = static_cast<WORD>(SrvNo);
        snprintf(Item->Address, sizeof(Item->Address), "%s", Address);
        Mgr->m_FZkRoleLobby->AddServerLine(Item, FString());
    }
    Put(3, CARD, 5);
    Mgr->m_SceneAttr = &Scene;
    for (const auto& [SrvNo, Reached, Missed] :
         {std::tuple{204, TEXT("Far"), TEXT("Fox")}, std::tuple{203, TEXT("Fox"), TEXT("Far")}})
    {
        GUI->SelectServerNo = SrvNo;
        // This address belongs to neither of the two servers, yet the line still has to come from
        // the chosen number.
        char Address[] = "10.0.0.9";
        Engine->Send_Login_IDPW(FString(TEXT("tester")), FString(TEXT("secret1")), Address);
        EXPECT_EQ(GUI->ServerLineNo, DWORD(SrvNo % 100));
        Clear();
        // The friend out of reach comes first and leaves only the refusal. The record is then
        // emptied before the other friend is asked for.
        Ask(0, 1, Missed);
        EXPECT_EQ(GUI->Chat, std::vector<std::string>{NotHere}) << SrvNo;
        Clear();
        Ask(0, 1, Reached);
        EXPECT_EQ(Society->TraceData.Mode, 3) << SrvNo << ": the card's question";
        // The box is answered with no, so the next server starts without a pending request.
        Answer(false);
    }
}

TEST_F(SocietyTrace, AnswersWhileFightingOrNoSendNothing)
{
    Put(3, CARD);
    Ask(0, 1, TEXT("Fox"));
    // The fight starts after the question was asked, so the check has to be made when the answer
    // comes.
    Me->bFighting = 1;
    Answer(true);
    EXPECT_EQ(GUI->Of("hud "), std::vector<std::string>{"hud 戰鬥中無法使用。 5"});
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_TRUE(Idle());

    Me->bFighting = 0;
    Clear();
    // The second card makes the two that a party request needs. Without it there would be no box
    // to answer with no.
    Put(4, CARD);
    Ask(1, 1, TEXT("Fox"));
    Answer(false);
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_TRUE(Idle());
}

// The party question names the members a teleport cannot bring: those in a
// scene closed both ways and those accepting no teleport; never the player.
TEST_F(SocietyTrace, ThePartyQuestionListsTheMembersItCannotBring)
{
    // A scene shuts a member out only when both marks are set. HalfClosed has just one of them, so
    // its member must not be listed.
    SceneAttrRecord Closed{};
    Closed.ID = 7;
    Closed.NoTeleportIn = Closed.NoTeleport = 1;
    SceneAttrRecord HalfClosed = Closed;
    HalfClosed.ID = 8;
    HalfClosed.NoTeleport = 0;
    // The length is given because the header holds zero bytes. Its third byte is 2, for the two
    // records that follow.
    std::string Table("\0\0\2\0", 4);
    Table.append(reinterpret_cast<const char*>(&Closed), sizeof(Closed));
    Table.append(reinterpret_cast<const char*>(&HalfClosed), sizeof(HalfClosed));
    ZkTest::WriteFile(ManagerTables::DataPath("SceneAttr.dat"), Table);
    // The manager read its scene table before this file was written, so the old table is deleted
    // and a new one takes its place.
    delete Mgr->m_CI_ZkSceneMgr->m_SceneAttrTable;
    Mgr->m_CI_ZkSceneMgr->m_SceneAttrTable = new SceneAttrTable("SceneAttr.dat", DataFolder);
    FZkFightMgr& Fight = *Mgr->m_FZkFightMgr;
    Fight.PartyMemberCount = 4;
    Fight.TeamMembers[2].RoleID = 21;
    std::strcpy(Fight.TeamMembers[2].Name, "Cub");
    Fight.TeamMembers[3].RoleID = 22;
    std::strcpy(Fight.TeamMembers[3].Name, "Doe");
    // Only the scene number changes. The record in m_SceneAttr, which the refusal test uses to
    // forbid a trace, is left alone, so the question is still asked.
    Mgr->m_SceneNo = 7; // the player's own scene is closed too
    // Bear is listed for the closed scene 7. Cub in the half-closed scene 8 is not. Doe's scene 9
    // has no record, but Doe accepts no teleport and is listed for that.
    Fight.TeamMembers[1].SceneID = 7;
    Fight.TeamMembers[2].SceneID = 8;
    Fight.TeamMembers[3].SceneID = 9;
    Fight.TeleportAccept[3] = 0;
    // Two cards are enough for a party of four: the price goes by the kind of request, not by the
    // number of members.
    Put(3, CARD, 2);
    Ask(1, 1, TEXT("Fox"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box(std::string(PartyCards) + "|Bear|Doe")});
    // The file is removed again, so that managers made by later tests do not read these scenes.
    ManagerTables::RemoveFile("SceneAttr.dat");
}
} // namespace SocietyTraceTestLocal
