// The login family's sub ids with packets built from their layouts,
// including packets that are too short or carry counts beyond their buffers.
#include "../LoginFixture.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "data/ZKNetRcv.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "events/FZkEventMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "society/games/FXqConGameMgr.h"
#include "ui/FZkChatMgr.h"
#include "world/VORN_ScenePathMgr.h"
#include "society/activity/FTzActivity.h"
#include "net/NetRcvLoginRecords.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace NetRcvLoginTestLocal
{
// A 207-byte lobby record in its wire form.
std::string WireRole(BYTE Slot, const std::string& Name, WORD Level)
{
    // Every byte starts as zero, so the fields a test does not name are empty and the name is
    // followed by zeros. The bytes set below are the slot at 0, the name length at 5, the name
    // from 6 and the level at 41.
    std::string R(207, '\0');
    R[0] = static_cast<char>(Slot);
    R[5] = static_cast<char>(Name.size());
    // Replacing as many bytes as the name has keeps the record at 207 bytes, which the receiver's
    // length checks depend on; an insert would shift the level and lengthen the record.
    R.replace(6, Name.size(), Name);
    R[41] = static_cast<char>(Level & 0xFF);
    R[42] = static_cast<char>(Level >> 8);
    return R;
}

// Puts the low byte first, as the two level bytes of a role record are: 1126 is 0x0466 and becomes
// 66 04.
std::string Word(WORD V)
{
    // The braces build the string from the two characters themselves, so a zero byte stays in it:
    // Word(200) is C8 00 and two bytes long.
    return std::string{static_cast<char>(V & 0xFF), static_cast<char>(V >> 8)};
}

class NetRcvLoginTest : public LoginTest
{
protected:
    // Hands one message to the login handler directly, with no socket or dispatch in between.
    // Effects are then read from the fixture's managers and from the calls recorded by GUI and
    // Net.
    void Rcv(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(1, Sub, Payload);
        Rcv_.RCV_Login(P);
    }
    FZKNetRcv Rcv_;
};

// Shared by the whole program and not rebuilt with the fixture, so a test that reads it has to
// clear it first.
std::vector<std::string> LastURL;
// A plain function, because its address is stored in GZkLaunchURL; it records the address and
// opens no browser.
void KeepURL(const FString& URL)
{
    LastURL.push_back(appToAnsi(*URL));
}

TEST_F(NetRcvLoginTest, LoginResultsShowTheirTextsAndReturnToTheServerList)
{
    // Results 0 and 9 share one text, which covers a zero and a value above the other listed
    // codes.
    const std::pair<BYTE, const char*> Cases[] = {{1, "帳號或密碼錯誤!"},
                                                  {4, "目前服務器人數已滿!"},
                                                  {6, "帳號或密碼錯誤!"},
                                                  {0, "目前無法登入!"},
                                                  {9, "目前無法登入!"}};
    for (const auto& [Result, Text] : Cases)
    {
        GUI->Log.clear();
        // The previous case ended in STAGE_ServerSelect, so without setting the stage again the
        // last check would pass even if the result had changed nothing.
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Connecting;
        // Built by count and character so that result 0 arrives as a one-byte payload; a plain
        // literal holding a zero would become an empty one.
        Rcv(1, std::string(1, static_cast<char>(Result)));
        EXPECT_EQ(GUI->Of("open"),
                  std::vector<std::string>{std::string("open ZKGUI.ZK_MessageBox ") + Text + " OpenLoginUI"})
            << int(Result);
        EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect);
    }
}

// In the relogin a refusal opens no server list: it shows a short notice, sets the countdown to 5
// and leaves the stage alone.
TEST_F(NetRcvLoginTest, ALoginResultDuringTheReloginKeepsItsStage)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ReLogin;
    Rcv(1, "\x03");
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 登入中，請稍待! 3"});
    EXPECT_EQ(Lobby->ReLoginCountdown, 5);
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ReLogin);
}

TEST_F(NetRcvLoginTest, AnAcceptedLoginInTheLobbyChangesNothing)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
    // A mark in the first slot; it would be lost if the accepted login cleared the role list here.
    Lobby->ListRoles[0][0] = 1;
    Rcv(3, "");
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Lobby->ListRoles[0][0], 1);
}

TEST_F(NetRcvLoginTest, TheRoleListPlacesRecordsByTheirSlotWithTerminatedTexts)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Connecting;
    // One count byte and two records, 415 bytes in all, sent with slot 3 before slot 1. Each
    // record goes to index slot minus 1, so indexes 2 and 0 are filled and index 1 stays empty.
    Rcv(7, std::string("\x02", 1) + WireRole(3, "Third", 40) + WireRole(1, "First", 7));
    EXPECT_EQ(Lobby->ListRoles[0][0], 1);
    // On the wire the name starts at 6 behind its length byte. In the stored record it starts at 5
    // and ends with a zero, while the level keeps its place at 41.
    EXPECT_STREQ(reinterpret_cast<const char*>(Lobby->ListRoles[0] + 5), "First");
    EXPECT_EQ(Lobby->ListRoles[1][0], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(Lobby->ListRoles[2] + 5), "Third");
    EXPECT_EQ(Lobby->ListRoles[2][41], 40);
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_RoleLobby);
}

TEST_F(NetRcvLoginTest, TheRoleListDuringTheReloginOnlyMarksItsArrival)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ReLogin;
    Rcv(7, std::string("\x01", 1) + WireRole(2, "Back", 3));
    EXPECT_EQ(Lobby->bRoleListArrived, 1);
    // The record of slot 2 is also taken into SelectedRoles at index 1, although the stage does
    // not move to the lobby.
    EXPECT_EQ(Lobby->SelectedRoles[1][0], 2);
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ReLogin);
    EXPECT_TRUE(GUI->Of("close ZKGUI.ZKLoginPage").empty());
}

TEST_F(NetRcvLoginTest, MessagesWhoseFieldsDoNotFitAreDropped)
{
    Lobby->ListRoles[0][0] = 1;
    Lobby->ListRoles[0][5] = 'X';
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Connecting;
    // The cases cover counts without their records, an empty result, a role record of 206 bytes
    // instead of 207 and three bytes where sub 44 takes four.
    const std::pair<BYTE, std::string> Cases[] = {
        {7, std::string("\x02", 1) + WireRole(1, "Only", 1)}, // a count beyond the records sent
        {7, std::string("\xFF", 1)},
        {1, ""},
        {16, std::string(206, '\x01')},
        {31, "\x01\x00"},
        {33, std::string(23, 'a')},
        {44, "\x01\x02\x03"},
    };
    for (const auto& [Sub, Payload] : Cases)
    {
        Rcv(Sub, Payload);
        EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_Connecting) << int(Sub);
        EXPECT_TRUE(GUI->Log.empty()) << int(Sub);
    }
    // The marks set at the start are still there, so a refused role list does not clear the old
    // one before its length is known to fit.
    EXPECT_EQ(Lobby->ListRoles[0][0], 1);
    EXPECT_EQ(Lobby->ListRoles[0][5], 'X');
    EXPECT_EQ(Lobby->ServerLine, 255);
    EXPECT_TRUE(Net->Calls.empty());
}

TEST_F(NetRcvLoginTest, TheShiftAddressIsTakenOnlyAsAnIPv4Address)
{
    // Zeros after the text are accepted, as in the 11-byte case. A missing or empty part, a part
    // above 255, trailing characters, a host name and an overlong text all give an empty address.
    const std::pair<std::string, const char*> Cases[] = {
        {"10.20.30.40", "10.20.30.40"},
        {std::string("127.0.0.1\0\0", 11), "127.0.0.1"},
        {"10.20.30", ""},
        {"10.20.30.256", ""},
        {"10.20.30.40;rm", ""},
        {"host.example.com", ""},
        {"1..2.3", ""},
        {std::string(40, '1'), ""},
        {"", ""},
    };
    for (const auto& [Payload, Expected] : Cases)
    {
        // A valid old address goes in before each case, so an empty result shows that a refused
        // address also removes the earlier one.
        std::strcpy(Lobby->ShiftIPAddr, "9.9.9.9");
        Rcv(15, Payload);
        EXPECT_STREQ(Lobby->ShiftIPAddr, Expected) << Payload;
    }
}

// Sub 15 raises bInEvent and sub 16 lowers it, so the order of the two messages matters. The
// record's slot 2 becomes SelectedSlot, and its data goes to index 1.
TEST_F(NetRcvLoginTest, TheShiftHoldsTransfersBackUntilTheShiftedRoleRecordBecomesTheSelectedRole)
{
    Rcv(15, "10.20.30.40");
    EXPECT_EQ(Mgr->m_FZkEventMgr->bInEvent, 1);
    Rcv(16, WireRole(2, "Moved", 9));
    EXPECT_EQ(Mgr->m_FZkEventMgr->bInEvent, 0);
    EXPECT_EQ(Lobby->SelectedSlot, 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(Lobby->SelectedRoles[1] + 5), "Moved");
}

TEST_F(NetRcvLoginTest, TheWebCheckPageEscapesItsValuesAndRefusesOddCheckTexts)
{
    LastURL.clear();
    GZkLaunchURL = &KeepURL;
    std::strcpy(GZK_GlobalData.AccountID, "a&b=c");
    // The first byte is the length of the check text. Of the four messages only this one opens a
    // page: the next has characters that would add a parameter to the address, the third is 64
    // characters long, and the last announces five characters but carries two.
    Rcv(42, std::string("\x05", 1) + "Ab12Z");
    Rcv(42, std::string("\x05", 1) + "a&x=1");
    Rcv(42, std::string("\x40", 1) + std::string(64, 'a'));
    Rcv(42, std::string("\x05", 1) + "ab");
    // The hook is global, so it is taken out before the checks; a failing ASSERT returns at once
    // and would otherwise leave it set for later tests.
    GZkLaunchURL = nullptr;
    ASSERT_EQ(LastURL.size(), 1u);
    // The account's own & and = arrive as %26 and %3D, so they cannot end the gamename value or
    // start another.
    EXPECT_EQ(LastURL[0], "http://localhost/Check_Factory.aspx?gamename=a%26b%3Dc&idtype=3&mac=&check=Ab12Z");
}

TEST_F(NetRcvLoginTest, LobbyValuesAndEchoes)
{
    Rcv(31, Word(200) + "\x07");
    EXPECT_EQ(Lobby->ServerLine, 0);
    EXPECT_EQ(Lobby->bNoReLogin, 1);
    // Lowered by hand so that the next message shows whether it raises the flag itself.
    Lobby->bNoReLogin = 0;
    Rcv(31, Word(105) + "\x07");
    EXPECT_EQ(Lobby->ServerLine, 5);
    EXPECT_EQ(Lobby->ServerLineValue, 7);
    EXPECT_EQ(Lobby->bNoReLogin, 0);

    Rcv(24, "\x01"); // in an arena: no automatic relogin
    EXPECT_EQ(Mgr->m_FTzActivity->GetArenaState(), 1);
    EXPECT_EQ(Lobby->bNoReLogin, 1);

    Rcv(17, "");
    // The explicit length keeps the three zero bytes; 2A 00 00 00 with the low byte first is 42.
    Rcv(44, std::string("\x2A\x00\x00\x00", 4));
    // Compares the complete list of calls, so it also shows that subs 31 and 24 above sent
    // nothing.
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_LoginEcho", {}}, {"Send_RGPS", {42}}}));
    INT Stored = 0;
    EXPECT_TRUE(GConfig->GetInt(TEXT("ZKGameSetting"), TEXT("RGPS"), Stored));
    EXPECT_EQ(Stored, 42);
}

TEST_F(NetRcvLoginTest, CreateRoleResults)
{
    Rcv(6, "\x01");
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MessageBox 名字重覆! "});
    // The box is made modal over the role creation page, unlike the full-server result below,
    // which only shows a notice.
    EXPECT_EQ(GUI->Of("modal"), std::vector<std::string>{"modal ZKGUI.VORN_NewRoleSub ZKGUI.ZK_MessageBox"});
    GUI->Log.clear();
    Rcv(6, "\x03");
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 服務器遊戲人數已達上限! 3"});
    EXPECT_TRUE(GUI->Of("open ZKGUI.ZK_MessageBox").empty());
}

// The world-entry payload: attribute part, equipment, bag, event flags,
// marks, the tail and the time value.
struct FWorldEntry
{
    std::string Equip;
    // The counts are set apart from the bytes they describe, so a test can announce more records
    // than it supplies.
    BYTE EquipCount = 0;
    std::string Flags;
    WORD FlagCount = 0;
    std::string Build() const
    {
        // The attribute part is filled with 0x11 and the tail with 0x22, so a byte found in the
        // role record tells which part it came from.
        std::string P(103, '\x11');
        P += static_cast<char>(EquipCount);
        P += Equip;
        P += '\0'; // bag count
        P += Word(FlagCount) + Flags;
        P += std::string(2, '\0'); // mark counts
        P += std::string(7, '\x22');
        P += '\0';
        P += Word(0);
        return P;
    }
};

TEST_F(NetRcvLoginTest, WorldEntryCutsTheEquipmentAndSkipsFlagsOutsideTheTable)
{
    Lobby->SelectedSlot = 1;
    // The entry copies the selected role's 207 bytes to the front of the player's record, so the
    // slot needs a role first. The temporary string lives until the copy is done.
    std::memcpy(Lobby->ListRoles[0], WireRole(1, "Me", 3).data(), 207);
    FWorldEntry E;
    // The message announces 40 pieces but carries 32, each a slot byte and 20 data bytes. The bag
    // count follows the 32nd, so reading all 40 would take 168 bytes from the later parts.
    E.EquipCount = 40;
    for (INT i = 1; i <= 32; ++i)
        E.Equip += static_cast<char>(i) + std::string(20, static_cast<char>(i));
    E.FlagCount = 2;
    // Each flag is a word for its index and a byte for its value. Index 1126 is skipped with its
    // value byte consumed, so index 3 still reads its 9.
    E.Flags = Word(1126) + "\x05" + Word(3) + "\x09";
    Rcv(4, E.Build());
    const BYTE* R = Mgr->GetMyRoleData()->Bytes;
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
    EXPECT_EQ(Mgr->bPostLoginPending, 1) << "the own player's arrival tells the server";
    EXPECT_EQ(R[0], 1);
    EXPECT_EQ(R[207], 0x11);
    // Equipment starts at 310, behind the 207 role bytes and the 103 attribute bytes. Slot 32 is
    // at 310 + 31 * 20 = 930 and holds its fill value 32.
    EXPECT_EQ(R[310 + 31 * 20], 32);
    EXPECT_EQ(R[4956 + 3], 9);
    EXPECT_EQ(R[955], 36);
    EXPECT_EQ(R[7162], 0x22);
}

// The pets were the last role's: the world entry forgets the slots, the
// summoned one and the pets' attributes before the server's pet messages.
TEST_F(NetRcvLoginTest, WorldEntryForgetsTheLastRolesPets)
{
    Lobby->SelectedSlot = 1;
    std::memcpy(Lobby->ListRoles[0], WireRole(1, "Me", 3).data(), 207);
    FTzPetMgr& Pets = *Mgr->m_FTzPetMgr;
    Pets.PetSlots[1].PetKind = 7;
    Pets.SummonSlot = 2;
    Mgr->m_FVornPetAttrMgr->MeleeDamagePct = 30.0;
    Rcv(4, FWorldEntry().Build());
    // Stops here if the entry was refused, since the checks below are about a completed one.
    ASSERT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
    EXPECT_EQ(Pets.PetSlots[1].PetKind, 0);
    EXPECT_EQ(Pets.SummonSlot, 0);
    EXPECT_EQ(Mgr->m_FVornPetAttrMgr->MeleeDamagePct, 0.0);
}

// A continuous use of the last role does not go on in the next one.
TEST_F(NetRcvLoginTest, WorldEntryEndsTheContinuousUses)
{
    Lobby->SelectedSlot = 1;
    std::memcpy(Lobby->ListRoles[0], WireRole(1, "Me", 3).data(), 207);
    FZkGUIDataMgr& GUIData = *Mgr->m_FZkGUIDataMgr;
    GUIData.ContinuousUseCount = GUIData.ContinuousCardCount = 5;
    GUIData.bContinuousUseReady = GUIData.bExchangeCardGo = 1;
    GUIData.LuckyBagItemID = 1042;
    Rcv(4, FWorldEntry().Build());
    ASSERT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
    EXPECT_EQ(GUIData.ContinuousUseCount + GUIData.ContinuousCardCount, 0);
    EXPECT_EQ(GUIData.bContinuousUseReady + GUIData.bExchangeCardGo, 0);
    EXPECT_EQ(GUIData.LuckyBagItemID, 0);
}

// A session leaves its state in the managers; the connection drops and the
// automatic relogin's role list and second entry come: the reset of the
// entry leaves nothing of the first session, in the game's order.
TEST_F(NetRcvLoginTest, TheReloginsSecondEntryKeepsNothingOfTheFirst)
{
    Lobby->SelectedSlot = 1;
    std::memcpy(Lobby->ListRoles[0], WireRole(1, "Me", 3).data(), 207);
    Rcv(4, FWorldEntry().Build());
    ASSERT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);

    FZkFightMgr& Fight = *Mgr->m_FZkFightMgr;
    FZkGUIDataMgr& Model = *Mgr->m_FZkGUIDataMgr;
    // From here each manager gets a value that differs from its reset state, so a reset that is
    // left out shows up as a failing check below.
    Fight.SetFlagrantCrimeSurplusSec(30.f);
    Fight.PartyMemberCount = 2;
    Fight.TeamMembers[1].RoleID = 77;
    Fight.KungfuID = 201;
    Mgr->m_FZkSimulator->bIsOn = 1;
    Mgr->m_FXqConGameMgr->SetHintNum(3);
    Mgr->m_VORN_ScenePathMgr->bRunning = 1;
    Mgr->m_FZkChatMgr->LineCount = 5;
    Lobby->bChatResetPending = 1; // the lobby's map was loaded
    Mgr->MateData.MateRoleID = 99;
    Mgr->TreasureBag[0].ItemID = 1042;
    Model.ExpSaveValue = 40;
    Model.bAllyExpOn = 1;
    Model.AllyExpInterval = 600;
    Model.PkCDMinutes = 5;
    Lobby->bReLoginAsked = 1;
    // The first entry raised this flag; lowering it lets the check after the second entry prove
    // that it is raised again.
    Mgr->bPostLoginPending = 0;

    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ReLogin; // the drop's relogin
    Rcv(7, std::string(1, '\x01') + WireRole(1, "Me", 3));
    ASSERT_EQ(Lobby->bRoleListArrived, 1);
    // Drops the resets recorded by the first entry, so the list compared at the end belongs to the
    // second one alone.
    GUI->Resets.clear();
    Rcv(4, FWorldEntry().Build());

    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
    EXPECT_EQ(Mgr->bPostLoginPending, 1);
    EXPECT_EQ(Fight.GetFlagrantCrimeSurplusSec(), 0.f);
    EXPECT_EQ(Fight.PartyMemberCount, 0);
    // The member's own data must go too, not just the count, because code that reads the table by
    // index would still find role 77.
    EXPECT_EQ(Fight.TeamMembers[1].RoleID, 0u);
    EXPECT_EQ(Fight.KungfuID, 0);
    EXPECT_FALSE(Mgr->m_FZkSimulator->IsOn());
    EXPECT_EQ(Mgr->m_FXqConGameMgr->GetHintNum(), 0);
    EXPECT_FALSE(Mgr->m_VORN_ScenePathMgr->IsScenePathMoving());
    EXPECT_EQ(Mgr->m_FZkChatMgr->LineCount, 0);
    EXPECT_EQ(Lobby->bChatResetPending, 0);
    EXPECT_EQ(Mgr->MateData.MateRoleID, 0u);
    EXPECT_EQ(Mgr->TreasureBag[0].ItemID, 0);
    EXPECT_EQ(Model.ExpSaveValue, 0u);
    EXPECT_EQ(Model.bAllyExpOn + Model.AllyExpInterval, 0);
    EXPECT_EQ(Model.PkCDMinutes, 0);
    EXPECT_EQ(Lobby->bReLoginAsked, 0);
    // The whole list is compared, so a missing, repeated or reordered reset fails. A reset added
    // to the entry has to be added here at its place.
    EXPECT_EQ(GUI->Resets,
              (std::vector<std::string>{"ClearPersistentStack", "LoadDelayTex", "LoadRoleDate",
                                        "ClearAllIndex", "ClearTrack", "ClearLockItem", "ReflashMailList"}));
}

TEST_F(NetRcvLoginTest, AShortWorldEntryLeavesTheRoleRecordAlone)
{
    // This is the first attribute byte; a message applied before its end was checked would have
    // overwritten the mark with 0x11.
    Mgr->GetMyRoleData()->Bytes[207] = 0x77;
    FWorldEntry E;
    // Five flags need 15 bytes, but only 12 follow the flag count in this message, so the reading
    // runs out after the attributes, equipment and bag have already been passed.
    E.FlagCount = 5; // more flag records than the message carries
    Rcv(4, E.Build());
    EXPECT_EQ(Mgr->GetMyRoleData()->Bytes[207], 0x77);
    EXPECT_NE(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
}

TEST_F(NetRcvLoginTest, AConfirmedPasswordChangeTakesTheKeptPassword)
{
    std::strcpy(GZK_GlobalData.Password, "old");
    std::strcpy(Lobby->PendingPassword, "abcdefghijklmnop");
    // A refusal keeps both the current and the pending password, which is why the confirmation
    // that follows can still take the pending one.
    Rcv(5, "\x02");
    EXPECT_STREQ(GZK_GlobalData.Password, "old");
    Rcv(5, "\x01");
    // The pending text has 16 characters and only the first 12 are taken over; the pending copy is
    // then emptied.
    EXPECT_STREQ(GZK_GlobalData.Password, "abcdefghijkl");
    EXPECT_STREQ(Lobby->PendingPassword, "");
    EXPECT_EQ(GUI->Of("open"), (std::vector<std::string>{"open ZKGUI.ZK_MessageBox 密碼錯誤 ",
                                                         "open ZKGUI.ZK_MessageBox 修改密碼成功 "}));
}
} // namespace NetRcvLoginTestLocal
