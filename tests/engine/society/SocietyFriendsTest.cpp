// The friend, blacklist, fate and sect side of the society manager: the
// blacklist file under the save folder, the fate look-ups and invitation,
// and the sect circle's look-ups and lines.
#include "../ui/ChatFixture.h"

#include "FileManager.h"
#include "society/FXqSocietyMgr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
// The tests work on a real blacklist file: they write its text, let the manager load or save it,
// and compare the list or the bytes. The sect tests below reuse this world.
class SocietyFriends : public ChatTest
{
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        // The process ID in the name keeps test processes that run side by side out of each
        // other's folder.
        Folder = "BlstTest" + std::to_string(getpid());
        // Setting the name also makes the folder. Without it WriteBlackFile() could not open its
        // file and would write nothing, without any error.
        Data().SetSaveFolder(FString(Folder.c_str()));
    }
    void TearDown() override
    {
        // The file goes first, because rmdir removes only an empty folder.
        std::remove(FilePath().c_str());
        ::rmdir(appMapPath(("..\\Save\\" + Folder).c_str()).c_str());
        ChatTest::TearDown();
    }
    FXqSocietyMgr& Soc() { return *Mgr->m_FXqSocietyMgr; }
    // The file is named after the own role ID. The path is built from Folder, not from the
    // manager's current setting, so it still points here when a test sets another save folder.
    std::string FilePath() const
    {
        return appMapPath(("..\\Save\\" + Folder + "\\" + std::to_string(OWN_ID) + ".Blst").c_str());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // manager reads it.
    void WriteBlackFile(const std::string& Text) { std::ofstream(FilePath(), std::ios::binary) << Text; }
    // A missing file reads as an empty string, so a save that wrote nothing fails the comparison.
    std::string ReadBlackFile() const
    {
        std::ifstream In(FilePath(), std::ios::binary);
        std::stringstream S;
        S << In.rdbuf();
        return S.str();
    }
    // FateNum stays as it is, so a test can place a record beyond the listed ones.
    void SetFate(INT Index, DWORD RoleID, const char* Name, WORD Points)
    {
        Soc().FateList[Index].RoleID = RoleID;
        Soc().FateList[Index].Name = appBig5ToString(Name);
        Soc().FateList[Index].FatePoints = Points;
    }
    std::string Folder;
};

TEST_F(SocietyFriends, TheFolderIsMadeWhereItsNameIsSet)
{
    // fopen makes no folders, so the file can be opened only if setting the name made the folder.
    FILE* File = std::fopen(FilePath().c_str(), "wb");
    ASSERT_NE(File, nullptr);
    std::fclose(File);
}

TEST_F(SocietyFriends, ABlacklistOfMoreThan200RecordsKeeps200)
{
    // The format is a count line, then an ID line and a name line for each record. The IDs run
    // from 1001 to 1250, so 1200 is the last one kept, in slot 199, and 1201 is the first one
    // dropped.
    std::string Text = "250\n";
    for (int i = 1; i <= 250; i++)
        Text += std::to_string(1000 + i) + "\nName" + std::to_string(i) + "\n";
    WriteBlackFile(Text);
    Soc().LoadBlackList();
    EXPECT_EQ(Soc().BlackNum, 200);
    EXPECT_TRUE(Soc().IsMyBlackMan(1200));
    EXPECT_FALSE(Soc().IsMyBlackMan(1201));
    EXPECT_EQ(Soc().BlackList[199].Name, FString(TEXT("Name200")));
}

TEST_F(SocietyFriends, ACountOfZeroOrAMissingFileLeavesTheListEmpty)
{
    for (const char* Text : std::vector<const char*>{"0\n", "-3\n", nullptr})
    {
        // An old entry is put in first, to show that loading empties the list even when there is
        // nothing to read.
        Soc().BlackNum = 1;
        Soc().BlackList[0].RoleID = 55;
        std::remove(FilePath().c_str());
        if (Text)
            WriteBlackFile(Text);
        Soc().LoadBlackList();
        EXPECT_EQ(Soc().BlackNum, 0) << (Text ? Text : "no file");
        EXPECT_EQ(Soc().BlackList[0].RoleID, 0u);
        EXPECT_FALSE(Soc().IsMyBlackMan(55));
    }
}

TEST_F(SocietyFriends, SavingRightAfterLoadingWritesTheSameFile)
{
    // The first name has fourteen Chinese characters and must not be cut. The third is empty but
    // still has its own line, hence the two line ends at the close.
    const std::string Text = "3\n1001\n一二三四五六七八九十一二三四\n1002\nAbc\n1003\n\n";
    WriteBlackFile(Text);
    Soc().LoadBlackList();
    ASSERT_EQ(Soc().BlackNum, 3);
    EXPECT_EQ(Big5(Soc().BlackList[0].Name), "一二三四五六七八九十一二三四");
    // The loaded file is removed, so the text compared afterwards can only come from
    // SaveBlackList().
    std::remove(FilePath().c_str());
    Soc().SaveBlackList();
    EXPECT_EQ(ReadBlackFile(), Text);
}

TEST_F(SocietyFriends, AFileThatEndsEarlyKeepsTheRecordsItHolds)
{
    // The count promises five records but the file holds two. The list must count what was read,
    // or it would end in three empty entries.
    WriteBlackFile("5\n1001\nA\n1002\nB\n");
    Soc().LoadBlackList();
    EXPECT_EQ(Soc().BlackNum, 2);
    EXPECT_TRUE(Soc().IsMyBlackMan(1002));
}

TEST_F(SocietyFriends, ASaveFolderNameOutsideOneFolderReadsAndWritesNothing)
{
    WriteBlackFile("1\n1001\nA\n");
    for (const char* Name : {"..", "a\\..\\b", "x/y", "x\\y", ""})
    {
        Data().SetSaveFolder(FString(Name));
        Soc().BlackNum = 1;
        Soc().BlackList[0].RoleID = 9;
        // The save comes first, with an entry for role 9 in the list. If a name were accepted, the
        // load would bring role 9 back and BlackNum would be 1.
        Soc().SaveBlackList();
        Soc().LoadBlackList();
        EXPECT_EQ(Soc().BlackNum, 0) << Name;
    }
    Data().SetSaveFolder(FString(Folder.c_str()));
    // The first file still has its old text, so none of the refused names led a save into it.
    EXPECT_EQ(ReadBlackFile(), "1\n1001\nA\n");
}

TEST_F(SocietyFriends, WithoutTheOwnRoleNothingIsRead)
{
    WriteBlackFile("1\n1001\nA\n");
    // The own role ID is part of the file name, so without the role record there is no file to
    // look for. The pointer is put back before the check, so the teardown finds the manager as it
    // was.
    _ZK_RoleDataType* Own = Mgr->MyRoleData;
    Mgr->MyRoleData = nullptr;
    Soc().LoadBlackList();
    Mgr->MyRoleData = Own;
    EXPECT_EQ(Soc().BlackNum, 0);
}

TEST_F(SocietyFriends, ClearingAListKeepsItsCountExceptTheBlacklists)
{
    Soc().FriendNum = 2;
    Soc().FriendList[1] = {9, FString(TEXT("x")), 1, 2, 0, 0, 3, 4};
    // A cleared record is not all zero: both relations go back to 1, as after construction.
    // FriendNum stays 2, so code that walks the list must expect records with role ID 0. The
    // blacklist alone drops its count as well.
    Soc().ClearList(FXqSocietyMgr::LIST_Friends);
    EXPECT_EQ(Soc().FriendNum, 2);
    EXPECT_EQ(Soc().FriendList[1].RoleID, 0u);
    EXPECT_EQ(Soc().FriendList[1].Level, 0);
    EXPECT_EQ(Soc().FriendList[1].Relation1, 1);
    EXPECT_EQ(Soc().FriendList[1].Relation2, 1);
    Soc().BlackNum = 3;
    Soc().ClearList(FXqSocietyMgr::LIST_Black);
    EXPECT_EQ(Soc().BlackNum, 0);
}

TEST_F(SocietyFriends, FatesAreFoundByNameInAllFiveRecordsAndTheBestCountsOnlyListedOnes)
{
    SetFate(0, 11, "Alpha", 30);
    // Slot 3 lies beyond FateNum, which is 1. The search by name still finds it and ignores case,
    // while GetMaxFate() stops at the count and answers 30 instead of 90.
    SetFate(3, 44, "Delta", 90); // left by an earlier, longer list
    Soc().FateNum = 1;
    EXPECT_EQ(Soc().GetFateIDByName(FString(TEXT("delta"))), 44u);
    EXPECT_EQ(Soc().GetFateIDByName(FString(TEXT("Nobody"))), 0u);
    EXPECT_EQ(Soc().GetMaxFate(), 30);
    Soc().FateNum = 0;
    EXPECT_EQ(Soc().GetMaxFate(), 0);
}

TEST_F(SocietyFriends, AFateInvitationForNoRoleOrAFatedOneSendsNothing)
{
    // Record 4 is the last of the five and lies beyond FateNum, but it still counts as fated, so
    // role 44 is refused.
    SetFate(4, 44, "Delta", 1);
    Soc().FateNum = 1;
    AddOnline(55, "阿朱");
    Soc().AddNewFate(0);
    Soc().AddNewFate(44);
    Soc().AddNewFate(55);
    ASSERT_EQ(GUI->ChatCalls.size(), 3u);
    EXPECT_EQ(GUI->ChatCalls[0].Text, "無此角色、角色不在線上或不在同分流");
    EXPECT_EQ(GUI->ChatCalls[1].Text, "此人已在有緣人名單中");
    EXPECT_EQ(GUI->ChatCalls[2].Text, "邀請阿朱結為有緣人，等待回應中...");
    // Three calls leave three chat lines but one send: only role 55, online and not yet fated, is
    // invited.
    EXPECT_EQ(Net->CallsTo("Send_InviteFate"), (std::vector<FNetCall>{{"Send_InviteFate", {55}}}));
}

class SocietySect : public SocietyFriends
{
protected:
    // Fills one place of the circle directly, without the lines the manager writes for changes.
    void SetMember(INT Place, DWORD RoleID, const TCHAR* Name)
    {
        FXQ_SectMemberInfo& M = Soc().RoleSectInfo.Circle[Place];
        M.RoleID = RoleID;
        // The end mark is copied too: a letter is taken as long as the one before it was not zero.
        // The loop stops after 12, so a test name may have at most 11 letters if it is to keep its
        // end mark.
        for (INT i = 0; i < 12 && (i == 0 || Name[i - 1]); i++)
            M.Name[i] = Name[i];
    }
};

TEST_F(SocietySect, TheSectTable)
{
    // Sects 1 to 4 exist. Both 0 and 5 fall back to the text for no sect and have no boss, and the
    // title lookup below gives null for them.
    const std::vector<std::tuple<BYTE, std::string, std::string>> Rows = {
        {1, "碧霄閣", "司馬鋒"}, {2, "黑龍會", "邵玉齊"}, {3, "地獄門", "九夫人"},
        {4, "玄武堂", "藍龍"},   {0, "無門無派", ""},     {5, "無門無派", ""},
    };
    for (const auto& [Sect, Name, Boss] : Rows)
    {
        EXPECT_EQ(Big5(Soc().GetSectName(Sect)), Name) << int(Sect);
        EXPECT_EQ(Big5(Soc().GetSectNPCBossName(Sect)), Boss) << int(Sect);
    }
    EXPECT_EQ(Soc().GetSectDub(0, 0), nullptr);
    EXPECT_EQ(Soc().GetSectDub(5, 1), nullptr);
}

TEST_F(SocietySect, TheCircleIsLookedUpMasterFirst)
{
    SetMember(FXQ_SectInfo::MASTER, 7, TEXT("Shifu"));
    // Role 7 now stands in two places. The rank lookup meets the master first, while IsMyPupil()
    // looks at the pupil places and says yes as well.
    SetMember(FXQ_SectInfo::PUPIL2, 7, TEXT("Twice")); // a corrupt record
    SetMember(FXQ_SectInfo::FELLOW, 8, TEXT("Fellow"));
    SetMember(FXQ_SectInfo::PUPIL1, 9, TEXT("Pupil"));
    EXPECT_EQ(Soc().GetSectionRankByRoleID(7), SECTION_Master);
    EXPECT_EQ(Soc().GetSectionRankByRoleID(8), SECTION_Fellow);
    EXPECT_EQ(Soc().GetSectionRankByRoleID(9), SECTION_Pupil);
    EXPECT_EQ(Soc().GetSectionRankByRoleID(0), SECTION_None);
    EXPECT_TRUE(Soc().IsMyPupil(7));
    EXPECT_FALSE(Soc().IsSectMember(0));
    EXPECT_FALSE(Soc().IsSectMember(10));
    // The result points into the circle itself, so a change made through it changes the record.
    EXPECT_EQ(Soc().GetSectMemberInfo(7), &Soc().RoleSectInfo.Circle[FXQ_SectInfo::MASTER]);
    EXPECT_EQ(Soc().GetSectMemberInfo(0), nullptr);
}

TEST_F(SocietySect, LinesTellWhoOfTheCircleComesOrGoes)
{
    SetMember(FXQ_SectInfo::MASTER, 7, TEXT("Shifu"));
    SetMember(FXQ_SectInfo::FELLOW, 8, TEXT("Fellow"));
    SetMember(FXQ_SectInfo::PUPIL2, 9, TEXT("Pupil"));
    // A server line above 0 reads as coming online and 0 as leaving. The word before the name
    // follows from the place in the circle.
    Soc().SetSectMemberServerID(7, 3);
    Soc().SetSectMemberServerID(8, 0);
    Soc().SetSectMemberServerID(9, 0);
    Soc().SetSectMemberServerID(10, 2); // outside the circle
    Soc().SetSectMemberRespect(9, 40);
    Soc().SetSectMemberRespect(10, 50);
    // Six calls leave three lines: role 10 is outside the circle, and a change of respect is
    // stored silently.
    ASSERT_EQ(GUI->ChatCalls.size(), 3u);
    EXPECT_EQ(GUI->ChatCalls[0].Text, "師父Shifu上線");
    EXPECT_EQ(GUI->ChatCalls[1].Text, "師兄弟(姊妹)Fellow下線");
    EXPECT_EQ(GUI->ChatCalls[2].Text, "徒弟Pupil下線");
    EXPECT_EQ(Soc().RoleSectInfo.Circle[FXQ_SectInfo::MASTER].ServerLine, 3);
    EXPECT_EQ(Soc().RoleSectInfo.Circle[FXQ_SectInfo::PUPIL2].Respect, 40);
}
} // namespace
