// The event family's texts (subs 10, 13 to 18 and 32): what each display
// byte shows, the activity texts' page command, the quest effect of the
// first quest word, the event bar, the template values that sub 17 keeps
// (a long name cut, a name that does not fit left alone) and its texts, the
// result texts by code, and short messages dropped before anything shows.
#include "EventNetFixture.h"

#include "../roles/RoleFixture.h"

#include "Audio.h"
#include "Pawn.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace NetRcvEventTextsTestLocal
{
using namespace Wire;

// Event payloads are sent through the fixture, and each test compares the lines shown, or the
// values kept in the GUI data, with what the payload should give. Texts are looked up by number,
// so a test registers its strings with SetText before it sends their numbers. Most tables call
// Clear before each case, because the shown lines pile up otherwise.
class EventTexts : public EventNetWorld
{
protected:
    enum : WORD
    {
        // Ten lies outside the quest words 21 to 23 and the activity numbers 5000 to 6000, so this
        // text shows the display rule with no side effect.
        PLAIN = 10,
    };
    void SetUp() override
    {
        EventNetWorld::SetUp();
        SetText(PLAIN, "天降甘霖");
    }
    // Sub 13 with a display byte and a string number.
    void Text(BYTE Display, DWORD Number) { Event(13, B(Display) + D(Number)); }
    std::string TransName() const { return std::string(Mgr->m_FZkGUIDataMgr->TransName); }
};

using FLines = std::vector<std::string>;
// Must stay equal to the string that SetUp registers under PLAIN, since the expected lines are
// built from it.
const std::string T = "天降甘霖";

TEST_F(EventTexts, TheDisplayByteChoosesWhereTheTextGoes)
{
    // Display 7 is 6 and 4 together: the HUD line first, then the chat line. 0 and 9 lie on either
    // side of the known values and show nothing.
    const std::pair<BYTE, FLines> Cases[] = {
        {1, {"chat 2 " + T}},
        {2, {"chat 6 " + T}},
        {3, {"chat 1 " + T}},
        {4, {"chat 0 " + T}},
        {5, {"open ZKGUI.ZK_MessageBox " + T + " "}},
        {6, {"hud " + T + " 5"}},
        {7, {"hud " + T + " 5", "chat 0 " + T}},
        {8, {}}, // the template text's only
        {0, {}},
        {9, {}},
    };
    for (const auto& [Display, Expected] : Cases)
    {
        SCOPED_TRACE(int(Display));
        Clear();
        Text(Display, PLAIN);
        EXPECT_EQ(Shown(), Expected);
        if (Display == 6)
        {
            EXPECT_EQ(GUI->HudColours, std::vector<FColor>{FColor(255, 0, 0, 255)});
        }
    }
    // The template text (form 3) shows display 8 as a page, then chat 2.
    Clear();
    // The two zero numbers are there because form 3 reads them; the text has no marker, so it
    // comes out unchanged.
    Event(17, B(3) + B(8) + W(PLAIN) + D(0) + D(0));
    EXPECT_EQ(Shown(), (FLines{"open ZKGUI.ZK_MessageBox " + T + " ", "chat 2 " + T}));
}

TEST_F(EventTexts, ActivityTextsNameTheirPageAndTheLowHalfNamesTheText)
{
    // Both ends of the range count as activity texts, 5000 and 6000, and their neighbours 4999 and
    // 6001 do not. The last number is 65546, whose low 16 bits are 10.
    const std::pair<DWORD, std::string> Cases[] = {
        {4999, " "}, {5000, " Activity"}, {6000, " Activity"}, {6001, " "}, {0x10000u + PLAIN, " "}};
    for (const auto& [Number, Command] : Cases)
    {
        SCOPED_TRACE(Number);
        // The cast cuts 65546 to 10, the same number the receiver looks up, so the text is found
        // although the sent number is larger than a word.
        SetText(static_cast<WORD>(Number), "天降甘霖");
        Clear();
        Text(5, Number);
        EXPECT_EQ(GUI->Log, FLines{"open ZKGUI.ZK_MessageBox " + T + Command});
    }
}

TEST_F(EventTexts, TheFirstQuestWordPlaysItsEffectAndSoundOnTheOwnPawn)
{
    // The effect classes and the two sounds have to exist before a text is sent, or there would be
    // nothing to spawn or play by name.
    RoleTest::RegisterEffect(TEXT("L327b"));
    RoleTest::RegisterEffect(TEXT("L328b"));
    Mgr->LightEffectMode = 1;
    UAudioSubsystem* Audio = ConstructObject<UAudioSubsystem>();
    Audio->Init();
    Engine->Audio = Audio;
    ConstructObject<USound>(USound::StaticClass(), CreatePackage(nullptr, TEXT("MenuSounds")),
                            FName(TEXT("talkover")));
    ConstructObject<USound>(USound::StaticClass(), CreatePackage(nullptr, TEXT("NewSound")),
                            FName(TEXT("51_6z")));
    SetText(21, "你已接任務");
    SetText(22, "恭喜完成任務");
    SetText(23, "完成任務後已接任務");

    // Sent while no pawn is set, so the effect has nothing to hang on and must not be spawned.
    Text(4, 21);
    EXPECT_TRUE(LiveActors<AEmitter>().empty()) << "no pawn, no effect";

    APawn* Pawn = Spawn<APawn>(FVector(10, 20, 30));
    Mgr->SetMyPawn(Pawn);
    const std::pair<WORD, std::string> Cases[] = {{21, "L327b"}, {22, "L328b"}, {23, "L327b"}, {PLAIN, ""}};
    for (const auto& [ID, Emitter] : Cases)
    {
        SCOPED_TRACE(ID);
        const INT Plays = Audio->Played.Num();
        // Emitters of earlier rounds are still alive, so the new one is found by taking this list
        // away from the one after the send. In the second round the first L327b is in both lists
        // and drops out, which leaves L328b alone.
        const std::vector<AEmitter*> Before = LiveActors<AEmitter>();
        Text(4, ID);
        std::vector<AEmitter*> Found = LiveActors<AEmitter>();
        std::erase_if(Found, [&](AEmitter* E)
                      { return std::find(Before.begin(), Before.end(), E) != Before.end(); });
        if (Emitter.empty())
        {
            EXPECT_TRUE(Found.empty());
            EXPECT_EQ(Audio->Played.Num(), Plays);
            // A plain text has no emitter, and the checks below would read Found[0] from an empty
            // list.
            continue;
        }
        ASSERT_EQ(Found.size(), 1u);
        EXPECT_EQ(ZkTest::Big5(Found[0]->GetClass()->GetName()), Emitter);
        EXPECT_EQ(Found[0]->Base, Pawn);
        EXPECT_EQ(Found[0]->Location, Pawn->Location) << "a pawn without the bone: its own place";
        ASSERT_EQ(Audio->Played.Num(), Plays + 1);
        // Effect and sound go in pairs: 21 and 23 give L327b with talkover, 22 gives L328b with
        // 51_6z.
        EXPECT_EQ(ZkTest::Big5(Audio->Played.Last().Sound->GetName()),
                  Emitter == "L327b" ? "talkover" : "51_6z");
        EXPECT_EQ(Audio->Played.Last().Actor, Pawn);
    }
    Engine->Audio = nullptr;
}

TEST_F(EventTexts, TheEventBarGoesOffOnlyWhenItIsOn)
{
    Event(15, B(0));
    EXPECT_TRUE(Shown().empty()) << "the bar is off";

    // The byte is kept as a flag, not as a value: 5 is stored as 1.
    Event(15, B(5));
    EXPECT_EQ(Data().bEventBar, 1);
    EXPECT_TRUE(Shown().empty());
    // The same message that showed nothing while the bar was off now clears the flag and shows its
    // line once.
    Event(15, B(0));
    EXPECT_EQ(Data().bEventBar, 0);
    EXPECT_EQ(Shown(), FLines{"hud 戰鬥狀態下，無法點選 3"});
}

TEST_F(EventTexts, TheTemplateKeepsTheValuesOfItsForm)
{
    AddOnline(OTHER_ID, "小青");
    auto* Long = new _ZK_RoleOnlineData{};
    Long->RoleID = THIRD_ID;
    std::memset(Long->Name, 'a', sizeof(Long->Name)); // 15 bytes, no room for the terminator
    Mgr->m_FZkRoleMgr->InsertOnline(Long);
    FZkGUIDataMgr& G = Data();

    // Form 2 with a 20-byte name keeps 14 bytes and reads on after all 20.
    Event(17, B(2) + B(0) + W(PLAIN) + W(0) + B(20) + std::string(20, 'n') + W(31) + W(32));
    // The cut applies to what is kept, not to what is read. Had the reader moved on by only 14
    // bytes, the guild ID would be made of two letters n, 28270, and not 31.
    EXPECT_EQ(TransName(), std::string(14, 'n'));
    EXPECT_EQ(G.TransGuildID, 31);
    EXPECT_EQ(G.TransAllyID, 32);

    // Form 1: a name that does not fit, or an unknown role, leaves the name;
    // IDs of 0 leave theirs.
    Event(17, B(1) + B(0) + W(PLAIN) + D(THIRD_ID) + W(0) + W(0));
    Event(17, B(1) + B(0) + W(PLAIN) + D(UNKNOWN_ID) + W(0) + W(0));
    EXPECT_EQ(TransName(), std::string(14, 'n'));
    EXPECT_EQ(G.TransGuildID, 31);
    // Each ID is judged by itself: the guild word 0 leaves 31 standing while the ally word 41
    // replaces 32.
    Event(17, B(1) + B(0) + W(PLAIN) + D(OTHER_ID) + W(0) + W(41));
    EXPECT_EQ(TransName(), "小青");
    EXPECT_EQ(G.TransGuildID, 31);
    EXPECT_EQ(G.TransAllyID, 41);

    // Form 5 clears the name first and keeps the item; form 4 the item and
    // the role's name.
    Event(17, B(5) + B(0) + W(PLAIN) + B(1) + "z" + W(30001) + W(0));
    // The new name is shorter than the last one, so any bytes left over from it would show here.
    EXPECT_EQ(TransName(), "z");
    EXPECT_EQ(G.TransItemID, 30001);
    // Form 4 names the role by ID where form 5 carries the name itself; the item and one more word
    // follow in both.
    Event(17, B(4) + B(0) + W(PLAIN) + D(OTHER_ID) + W(30002) + W(0));
    EXPECT_EQ(TransName(), "小青");
    EXPECT_EQ(G.TransItemID, 30002);
}

TEST_F(EventTexts, TheTemplateTextsFillTheirNumbers)
{
    SetText(30, "第%NA名");
    SetText(31, "強化%AH成功");
    Event(17, B(3) + B(4) + W(30) + D(3) + D(9));
    // In forms 4 and 5 the last word fills %AH, so 5 gives +5 here and 12 gives +12 in the next
    // send. In form 3 the first of the two numbers, 3, fills %NA.
    Event(17, B(4) + B(4) + W(31) + D(0) + W(0) + W(5));
    Event(17, B(5) + B(4) + W(31) + B(0) + W(0) + W(12));
    Event(17, B(9) + B(4) + W(31)); // no form: an empty text
    EXPECT_EQ(ChatTexts(), (FLines{"0 第3名", "0 強化+5成功", "0 強化+12成功", "0 "}));
}

TEST_F(EventTexts, ResultTextsByCode)
{
    const std::string Red = "hud ";
    // Sub 10 reads a kind and then a code, so code 1 shows a text under kind 1 and nothing under
    // kind 3. Sub 14 carries two more words only on success. Codes without a text are listed as
    // well, to prove that they stay silent and do not fall through to a neighbour's text.
    const struct
    {
        BYTE Sub;
        std::string Payload;
        FLines Shown;
    } Cases[] = {
        {10, B(1) + B(1), {Red + "身上物品已滿,加任務物品失敗 5"}},
        {10, B(1) + B(4), {Red + "負重不足,加任務物品失敗 5"}},
        {10, B(1) + B(7), {Red + "虛空戰場已經開打，想小試身手的高手們請在10分鐘內參加唷！ 5"}},
        {10, B(1) + B(10), {Red + "身上大洋不足! 5"}},
        {10, B(1) + B(5), {}},
        {10, B(1) + B(11), {}},
        {10, B(3) + B(1), {}},
        {14, B(0) + W(1) + W(120), {Red + "任務刪除成功 5"}},
        {14, B(1), {Red + "任務刪除失敗 5"}},
        {16, B(1), {Red + "身上金錢不足 5"}},
        {16, B(2), {Red + "此事件關閉中 5"}},
        {16, B(3), {}},
        {18, B(0), {"open ZKGUI.ZK_MessageBox 揭榜成功 ", "chat 0 揭榜成功"}},
        {18, B(1), {"open ZKGUI.ZK_MessageBox 已超過任務上限 ", "chat 0 已超過任務上限"}},
        {18, B(2), {}},
        {32,
         B(0),
         {"open ZKGUI.ZK_MessageBox 你已成功派人獵殺 ", "update ZKGUI.XQ_Mission_Seller 255",
          "chat 0 你已成功派人獵殺"}},
        {32, B(1), {"open ZKGUI.ZK_MessageBox 獵殺失敗 ", "chat 0 獵殺失敗"}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Sub));
        Clear();
        Event(C.Sub, C.Payload);
        EXPECT_EQ(Shown(), C.Shown);
    }
}

TEST_F(EventTexts, TheVoidBattlefieldNoticeWaitsForTheNextMap)
{
    // Codes 6 and 8 are stored as notice kinds 2 and 3, and the later one overwrites the earlier.
    // Neither shows anything when it arrives.
    Event(10, B(1) + B(6));
    EXPECT_EQ(Data().bVoidBattleNotice, 1);
    EXPECT_EQ(Data().VoidBattleNoticeKind, 2);
    Event(10, B(1) + B(8));
    EXPECT_EQ(Data().VoidBattleNoticeKind, 3);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EventTexts, AShortMessageIsDroppedBeforeAnythingIsKeptOrShown)
{
    // A value other than 0 tells a field left alone from one that was cleared.
    Data().TransGuildID = 5;
    // The length byte promises 20 name bytes but 10 follow, and the two ID words are missing: 1 +
    // 1 + 2 + 2 + 1 + 10 makes the 17 bytes in the log line.
    const std::string NameCut = B(2) + B(4) + W(PLAIN) + W(0) + B(20) + std::string(10, 'n');
    Event(17, NameCut);
    // Sub 13 needs a byte and a four-byte number; here the number is only two bytes long.
    Event(13, B(4) + W(PLAIN));
    Event(10, B(2) + D(1));
    // Form 2 must not keep the part of the name that did arrive, so the whole message is read
    // before anything is stored.
    EXPECT_EQ(TransName(), "");
    EXPECT_EQ(Data().TransGuildID, 5);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Log.Lines, (FLines{"FZKNetRcv::RCV_EventMisc: message 7/17 of 17 bytes dropped",
                                 "FZKNetRcv::RCV_EventMisc: message 7/13 of 3 bytes dropped",
                                 "FZKNetRcv::RCV_EventMisc: message 7/10 of 5 bytes dropped"}));
}
} // namespace NetRcvEventTextsTestLocal
