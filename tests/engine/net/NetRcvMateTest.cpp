// The marriage family (main id 24) and the mate data of the own attribute
// messages: the record's fields at their wire offsets and its name cut to
// the field, the marriage event codes, the wedding seen, the mate leaving,
// invitations, dove mails, and messages too short for their fields.
#include "ItemNetFixture.h"
#include "RcvLogLines.h"

#include "../roles/RoleFixture.h"

#include "Pawn.h"

#include <gtest/gtest.h>

namespace NetRcvMateTestLocal
{
using Wire::B;
using Wire::D;
using Wire::W;

using FLines = std::vector<std::string>;

class MateMessages : public ItemNetWorld
{
protected:
    enum : DWORD
    {
        MATE_ID = 55,
    };
    void SetUp() override
    {
        ItemNetWorld::SetUp();
        RoleTest::RegisterEffect(TEXT("L545B"));
        GUI->Log.clear();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        ItemNetWorld::TearDown();
    }
    void Mate(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_Mate, Sub, Payload);
        FZKNetRcv().RCV_Mate(P);
    }
    void PlayerInfo(BYTE Kind, const std::string& Value)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_PlayerInfo, 1, B(Kind) + Value);
        FZKNetRcv().RCV_PlayerInfo(P);
    }
    FI_MateData Record() const
    {
        FI_MateData M;
        Mgr->GetMateData(M);
        return M;
    }
    // A partner named 阿紫 with every other byte of the record set.
    void Married()
    {
        FI_MateData M;
        std::memset(&M, 0x5A, sizeof(M));
        M.MateRoleID = MATE_ID;
        TCHAR Name[FI_MateData::NAME_UNITS] = {};
        appStrncpy(Name, *appBig5ToString("阿紫"), FI_MateData::NAME_UNITS);
        std::memcpy(M.MateName, Name, sizeof(Name));
        Mgr->SetMateData(M);
    }
    static std::string NameOf(const FI_MateData& M)
    {
        TCHAR Name[FI_MateData::NAME_UNITS];
        std::memcpy(Name, M.MateName, sizeof(Name));
        return ZkTest::Big5(FString(Name));
    }
    static bool Cleared(const FI_MateData& M)
    {
        const FI_MateData Empty{};
        return std::memcmp(&M, &Empty, sizeof(M)) == 0;
    }
    // A player in sight, with a pawn standing at Where.
    FZkPlayer* InSight(DWORD ID, const char* Name, FVector Where)
    {
        AddOnline(ID, Name);
        auto* P = new FZkPlayer();
        P->RoleID = ID;
        P->Pawn = Spawn<APawn>(Where);
        Mgr->m_FZkRoleMgr->AddPlayer(P);
        return P;
    }
    std::vector<AEmitter*> Emitters() const { return LiveActors<AEmitter>(); }
    size_t Sent(const char* Slot) const { return Net->CallsTo(Slot).size(); }
    std::vector<BYTE> Bytes(const FI_MateData& M) const
    {
        const BYTE* P = reinterpret_cast<const BYTE*>(&M);
        return std::vector<BYTE>(P, P + sizeof(M));
    }

    FRcvLogLines Log;
};

struct FCodeCase
{
    BYTE Code;
    FLines Gui;  // what the pages show, in order
    FLines Chat; // the chat lines
    bool bRed;
    bool bCleared;
    bool bChangedSent;
};

// The HUD line's colour and the page calls of each code, the chat lines,
// whether the record is emptied and whether the server is told.
TEST_F(MateMessages, EachEventCodeShowsItsTextAndKeepsTheRecordRight)
{
    const std::string Box = "open ZKGUI.ZK_MessageBox ";
    const std::string Close = "close ZKGUI.JQ_RoleAttr";
    const FCodeCase Cases[] = {
        {1, {"hud 成功結為伴侶 3", Box + "成功結為伴侶 "}, {}, false, false, true},
        {2, {"hud 成功取消伴侶 3", Box + "成功取消伴侶 "}, {}, false, true, false},
        {3, {"hud 對方取消伴侶 3", Box + "對方取消伴侶 "}, {}, false, true, false},
        {4, {"hud 無此玩家或對方不在線上 3", Box + "無此玩家或對方不在線上 "}, {}, false, false, false},
        {5, {"hud 對方已有伴侶 3", Box + "對方已有伴侶 "}, {}, false, false, false},
        {6, {"hud 親密度上升 3"}, {"0 親密度上升"}, false, false, false},
        {7, {"hud 阿紫 來問候你了! 3"}, {"0 親密度上升"}, false, false, false},
        {8, {"hud 伴侶不在線上 3", Box + "伴侶不在線上 "}, {}, false, false, false},
        {9, {"hud 對象條件不符 3"}, {}, true, false, false},
        {10, {"hud 伴侶不在同場景 3"}, {}, true, false, false},
        {11, {"hud 伴侶狀態異常 3"}, {}, true, false, false},
        {12, {Close, "hud 成功離婚 3"}, {}, true, true, false},
        {13, {Close, Box + "【你的伴侶已經申請離婚，離婚成功】 MailMsg"}, {}, false, true, false},
        {14, {"hud 對方答應分手 3"}, {"0 對方答應分手"}, false, true, false},
        {15, {"hud 對方拒絕分手 3"}, {"0 對方拒絕分手"}, false, false, false},
        {16, {"hud 對方非常強硬的與你分手 3"}, {"0 對方非常強硬的與你分手"}, false, true, false},
        {17, {"hud 今天已問候過! 3"}, {"0 今天已問候過!"}, false, false, false},
        {18, {"hud 對方反悔不想結婚 3"}, {"0 對方反悔不想結婚"}, false, false, false},
        {19, {"hud 對方考慮太久似乎不想結婚 3"}, {"0 對方考慮太久似乎不想結婚"}, false, false, false},
        {20,
         {"hud 對方物品或負重已滿或超過堆疊上限無法送物品! 3"},
         {"0 對方物品或負重已滿或超過堆疊上限無法送物品!"},
         false,
         false,
         false},
        {21,
         {"hud 妳物品貨負重已滿無法接受飛鴿寄送物品! 3"},
         {"0 妳物品貨負重已滿無法接受飛鴿寄送物品!"},
         false,
         false,
         false},
        {22, {"hud 今天已使用過飛鴿 3"}, {"0 今天已使用過飛鴿"}, false, false, false},
        {0, {}, {}, false, false, false},
        {23, {}, {}, false, false, false},
    };
    const FColor Red(255, 0, 0, 255);
    const FColor Yellow(255, 255, 0, 255);
    for (const FCodeCase& C : Cases)
    {
        SCOPED_TRACE(static_cast<int>(C.Code));
        Married();
        GUI->Log.clear();
        GUI->Chat.clear();
        GUI->HudColours.clear();
        Net->Calls.clear();
        Mate(3, B(C.Code));
        EXPECT_EQ(GUI->Log, C.Gui);
        EXPECT_EQ(GUI->Chat, C.Chat);
        if (!GUI->HudColours.empty())
        {
            EXPECT_EQ(GUI->HudColours[0], C.bRed ? Red : Yellow);
        }
        EXPECT_EQ(Cleared(Record()), C.bCleared);
        EXPECT_EQ(Sent("Send_MateChanged"), C.bChangedSent ? 1u : 0u);
    }
    Mate(3, "");
    EXPECT_EQ(Log.Lines.size(), 1u) << "a code-less message is dropped and logged";
}

// Sub 4: name length L, the name, values 1, 2, 5, 6, 7, 3 and 4 from 1 + L,
// 22 unused bytes, the flag at 57 + L.
std::string RecordPayload(const std::string& Name, BYTE Flag)
{
    return B(static_cast<unsigned>(Name.size())) + Name + W(0x1111) + D(0x22222222) + W(0x5555) + W(0x6666) +
           B(0x77) + std::string("\x31\x32\x33\x34\x35") + std::string(18, '\x44') + std::string(22, '\xEE') +
           B(Flag);
}

TEST_F(MateMessages, TheRecordTakesItsFieldsAndLeavesTheRest)
{
    Married();
    const std::string Payload = RecordPayload("Xiao-Q", 9); // a name of 6 bytes
    ASSERT_EQ(static_cast<BYTE>(Payload[63]), 9);
    Mate(4, Payload);
    const FI_MateData M = Record();
    EXPECT_EQ(NameOf(M), "Xiao-Q");
    EXPECT_EQ(M.MateFlag, 9);
    EXPECT_EQ(M.MateValue1, 0x1111);
    EXPECT_EQ(M.MateValue2, 0x22222222u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(M.MateValue3), 5), "12345");
    EXPECT_EQ(M.MateValue4[0], 0x44);
    EXPECT_EQ(M.MateValue4[17], 0x44);
    EXPECT_EQ(M.MateValue5, 0x5555);
    EXPECT_EQ(M.MateValue6, 0x6666);
    EXPECT_EQ(M.MateValue7, 0x77);
    EXPECT_EQ(M.MateRoleID, MATE_ID) << "the ID is not the record message's";
    EXPECT_EQ(M.IntimacyLevel, 0x5A);
    EXPECT_EQ(M.Reserved[0], 0x5A);
    EXPECT_EQ(M.Reserved[49], 0x5A);

    // Without its flag the message changes nothing and is logged.
    const std::vector<BYTE> Before = Bytes(Record());
    Mate(4, RecordPayload("Other", 3).substr(0, 62));
    EXPECT_EQ(Bytes(Record()), Before);
    EXPECT_EQ(Log.Lines.size(), 1u);
    // A name longer than the payload is no name.
    Mate(4, B(200) + "abc");
    EXPECT_EQ(Bytes(Record()), Before);
}

// Names of more than 14 characters keep 14 and the terminator; the fields
// after a long wire name keep their offsets.
TEST_F(MateMessages, ALongNameIsCutToTheField)
{
    const std::string Twenty = "一二三四五六七八九十甲乙丙丁戊己庚辛壬癸"; // 20 Big5 characters
    ASSERT_EQ(Twenty.size(), 40u);
    Mate(4, RecordPayload(Twenty, 4));
    FI_MateData M = Record();
    EXPECT_EQ(NameOf(M), "一二三四五六七八九十甲乙丙丁");
    EXPECT_EQ(M.MateName[FI_MateData::NAME_UNITS - 1], 0);
    EXPECT_EQ(M.MateFlag, 4);
    EXPECT_EQ(M.MateValue1, 0x1111);

    PlayerInfo(51, D(MATE_ID) + B(2) + "abcdefghijklmnopqrstuvwxyz" + std::string(1, '\0'));
    M = Record();
    EXPECT_EQ(NameOf(M), "abcdefghijklmn");
    EXPECT_EQ(M.MateValue2, 0x22222222u) << "the ID message writes only its fields";
}

// Kinds 51 and 52 of the own attribute messages carry the mate's ID, flag
// and name, and the intimacy level; a name ends at its zero or the payload.
TEST_F(MateMessages, TheOwnAttributeMessagesCarryTheIDTheNameAndTheLevel)
{
    Married();
    PlayerInfo(51, D(77) + B(1) + "阿朱" + std::string(1, '\0') + "junk");
    FI_MateData M = Record();
    EXPECT_EQ(M.MateRoleID, 77u);
    EXPECT_EQ(M.MateFlag, 1);
    EXPECT_EQ(NameOf(M), "阿朱");
    EXPECT_EQ(M.MateValue1, 0x5A5A);
    EXPECT_TRUE(Mgr->HaveMate());

    PlayerInfo(51, D(78) + B(0) + "小青"); // no terminator: the payload ends it
    EXPECT_EQ(NameOf(Record()), "小青");

    PlayerInfo(52, B(33));
    M = Record();
    EXPECT_EQ(M.IntimacyLevel, 33);
    EXPECT_EQ(M.MateRoleID, 78u);

    // Cut before the flag or without the level: nothing changes, one line each.
    const std::vector<BYTE> Before = Bytes(Record());
    PlayerInfo(51, D(90));
    PlayerInfo(52, "");
    EXPECT_EQ(Bytes(Record()), Before);
    EXPECT_EQ(Log.Lines.size(), 1u) << "one line for the pair of ids";
}

struct FWeddingCase
{
    const char* Name;
    bool bASeen;
    bool bBSeen;
    size_t Effects;
    bool bSent;
};

// Sub 6: both names known tell the wedding; each role in sight, A first,
// gets the effect at its feet until one is not; both seen ask for the record.
TEST_F(MateMessages, AWeddingShowsTheEffectAtEachPlayerInSight)
{
    const FWeddingCase Cases[] = {
        {"only A in sight", true, false, 1, false},
        {"only B in sight", false, true, 0, false},
        {"both in sight", true, true, 2, true},
    };
    for (const FWeddingCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const DWORD RoleA = 301 + 10 * static_cast<DWORD>(&C - Cases), RoleB = RoleA + 1;
        if (C.bASeen)
            InSight(RoleA, "阿朱", FVector(100, 0, 50));
        else
            AddOnline(RoleA, "阿朱");
        if (C.bBSeen)
            InSight(RoleB, "喬峰", FVector(0, 100, 50));
        else
            AddOnline(RoleB, "喬峰");
        for (AEmitter* E : Emitters())
            Level->DestroyActor(E);
        GUI->Log.clear();
        GUI->Chat.clear();
        Net->Calls.clear();
        Mate(6, D(RoleA) + D(RoleB));
        EXPECT_EQ(GUI->Of("hud"), FLines{"hud 恭喜 阿朱 玩家與 喬峰 玩家 結為連理 5"});
        EXPECT_EQ(GUI->Chat, FLines{"0 恭喜 阿朱 玩家與 喬峰 玩家 結為連理"});
        const std::vector<AEmitter*> Found = Emitters();
        ASSERT_EQ(Found.size(), C.Effects);
        if (C.Effects)
        {
            EXPECT_EQ(appStricmp(Found[0]->GetClass()->GetName(), TEXT("L545B")), 0);
            const APawn* Pawn = Mgr->m_FZkRoleMgr->GetPlayerbyID(RoleA)->Pawn;
            EXPECT_EQ(Found[0]->Location, Pawn->Location - FVector(0, 0, Pawn->CollisionHeight));
        }
        EXPECT_EQ(Sent("Send_MateChanged"), C.bSent ? 1u : 0u);
    }

    // A role without a name tells nothing.
    GUI->Log.clear();
    Mate(6, D(301) + D(999));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(MateMessages, TheLeavingMateIsAnsweredAsThePlayerChooses)
{
    const std::pair<bool, unsigned> Cases[] = {{false, 0}, {true, 1}};
    for (const auto& [bYes, Answer] : Cases)
    {
        SCOPED_TRACE(bYes);
        Married();
        GUI->Log.clear();
        GUI->OpenPages.clear();
        Net->Calls.clear();
        Mate(5, "");
        EXPECT_EQ(GUI->Of("open"), FLines{"open ZKGUI.ZK_YNBox 阿紫 已經決定離開你 "});
        FZkGUIDataMgr& Data = *Mgr->m_FZkGUIDataMgr;
        ASSERT_TRUE(Data.MsgBoxYes && Data.MsgBoxNo);
        (bYes ? Data.MsgBoxYes : Data.MsgBoxNo)();
        EXPECT_EQ(Net->CallsTo("Send_MateLeaveReply"),
                  (std::vector<FNetCall>{{"Send_MateLeaveReply", {Answer}}}));
    }
}

TEST_F(MateMessages, AnInvitationOpensTheQuestionWithTheMessageInsideThePayload)
{
    AddOnline(3001, "阿朱");
    Mate(1, D(3001) + "一起吧" + std::string(1, '\0') + "junk");
    Mate(1, D(3001) + "到老"); // no terminator: the payload ends it
    EXPECT_EQ(GUI->Of("open"), (FLines{"open ZKGUI.XQ_MateAsk 2 阿朱希望和您成為伴侶|一起吧",
                                       "open ZKGUI.XQ_MateAsk 2 阿朱希望和您成為伴侶|到老"}));
    Mate(1, D(3001).substr(0, 3));
    EXPECT_EQ(GUI->Of("open").size(), 2u);
    EXPECT_EQ(Log.Lines.size(), 1u);
}

TEST_F(MateMessages, TheAnswerToTheOwnInvitation)
{
    Mate(2, B(1));
    EXPECT_EQ(GUI->Log, (FLines{"hud 伴侶設定成功 3", "open ZKGUI.ZK_MessageBox 伴侶設定成功 "}));
    EXPECT_EQ(Sent("Send_MateChanged"), 1u);
    GUI->Log.clear();
    Mate(2, B(2));
    EXPECT_EQ(GUI->Log, (FLines{"hud 對方拒絕你的邀請 3", "open ZKGUI.ZK_MessageBox 對方拒絕你的邀請 "}));
    EXPECT_EQ(Sent("Send_MateChanged"), 1u);
}

TEST_F(MateMessages, DoveMailsNameTheItemAndTheQuestionKeepsItsRoles)
{
    Mate(7, W(SWORD) + W(3));
    Mate(9, W(MEDICINE) + W(12));
    Mate(9, W(12345) + W(1)); // no such item: an empty line
    EXPECT_EQ(GUI->Of("hud"),
              (FLines{"hud 另一半飛鴿送來物品 長劍*3 6", "hud 飛鴿寄送物品 金創藥*12 成功 6", "hud  6"}));
    EXPECT_EQ(GUI->Chat, (FLines{"0 另一半飛鴿送來物品 長劍*3", "0 飛鴿寄送物品 金創藥*12 成功", "0 "}));

    Mate(8, D(11) + D(12));
    EXPECT_EQ(Mgr->GetMateNameID(1), 11u);
    EXPECT_EQ(Mgr->GetMateNameID(2), 12u);
    Mate(8, D(21) + W(0));
    EXPECT_EQ(Mgr->GetMateNameID(1), 11u) << "a short question is dropped";

    // Sub ids outside the family do nothing.
    GUI->Log.clear();
    Mate(0, B(1));
    Mate(10, B(1));
    EXPECT_TRUE(GUI->Log.empty());
}
} // namespace NetRcvMateTestLocal
