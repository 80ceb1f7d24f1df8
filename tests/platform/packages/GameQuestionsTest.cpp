// What the package asks the game through the controller's natives: the
// role's save folder, the team's members for the party panel's teleport,
// and the alliances' flags the plates draw.
#include "GUIWorldFixture.h"

#include "Canvas.h"
#include "Material.h"
#include "combat/FZkFightMgr.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cstring>

using ZkTest::PlayLogLines;

namespace
{
using GameQuestionsTest = GUIGameFixture;

// The path alone: the folder is made through the file manager, left out here
// so that no folder is left beside the tests.
FString SavePathWithoutFolders(UZK_GUIController& GUI)
{
    // GetRoleSavePath runs while the global is null, so the old pointer is kept here and put back
    // straight after; the code that runs later finds its file manager again.
    FFileManager* const Files = GFileManager;
    GFileManager = nullptr;
    const FString Path = GUI.GetRoleSavePath();
    GFileManager = Files;
    return Path;
}
} // namespace

TEST_F(GameQuestionsTest, RoleSavePathIsTheServerFolderAndTheRoleID)
{
    Mgr->GetMyRoleLobbyData()->RoleID = 77;
    // Only a plain folder name gives a path: "S1" with role 77 becomes ..\Save\S1\77\. An empty
    // name, one holding a backslash or a colon, and ".." each give an empty path, so a server name
    // can't lead out of the save folder.
    const struct
    {
        const TCHAR* Server;
        const TCHAR* Path;
    } Cases[] = {
        {TEXT("S1"), TEXT("..\\Save\\S1\\77\\")},
        {TEXT(""), TEXT("")},
        {TEXT("a\\b"), TEXT("")},
        {TEXT(".."), TEXT("")},
        {TEXT("c:"), TEXT("")},
    };
    // Bound by reference because the message takes C's address minus Cases to get the row's index;
    // a copy would lie outside the array.
    for (const auto& C : Cases)
    {
        Mgr->m_FZkGUIDataMgr->ServerName = C.Server;
        EXPECT_EQ(SavePathWithoutFolders(*GUI), FString(C.Path)) << "server folder " << &C - Cases;
    }
    // The fixture's TearDown deletes Mgr again, so it is set to null here, which makes that second
    // delete do nothing.
    delete Mgr;
    Mgr = nullptr;
    GZkGameMgr = nullptr;
    EXPECT_EQ(SavePathWithoutFolders(*GUI), FString()) << "without a game";
}

TEST_F(GameQuestionsTest, TeamMembersAreListedWithThePlayersOwnPlace)
{
    FZkPlayer Me;
    Me.RoleID = 5;
    // The manager now points at a local of this test and outlives it, hence the reset to null at
    // the end.
    Mgr->SetMyPlayer(&Me);
    FZkFightMgr& Fight = *Mgr->m_FZkFightMgr;
    Fight.PartyMemberCount = 2;
    Fight.TeamMembers[0].RoleID = 5;
    std::strcpy(Fight.TeamMembers[0].Name, "Own");
    Fight.TeamMembers[1].RoleID = 9;
    std::strcpy(Fight.TeamMembers[1].Name, "Bear");

    const struct
    {
        const TCHAR* Name;
        DWORD RoleID;
        UBOOL bMe;
    } Listed[] = {{TEXT("Own"), 5, 1}, {TEXT("Bear"), 9, 0}};
    FGUINativeTeamMember Member;
    // The index lives in the parameter struct itself, so it stands at 2 after the loop, equal to
    // PartyMemberCount, and the next call asks for that place.
    for (Member.Index = 0; Member.Index < 2; Member.Index++)
    {
        ASSERT_TRUE(GUI->CallNative(TEXT("GetTeamMember"), Member));
        EXPECT_TRUE(Member.ReturnValue);
        EXPECT_EQ(Member.Name, FString(Listed[Member.Index].Name));
        EXPECT_EQ(Member.RoleID, Listed[Member.Index].RoleID);
        EXPECT_EQ(Member.bMe, Listed[Member.Index].bMe) << Member.Index;
    }
    GUI->CallNative(TEXT("GetTeamMember"), Member);
    EXPECT_FALSE(Member.ReturnValue) << "past the team's members";
    Member.Index = -1;
    // CallNative still returns true for a refused place; the refusal is told by ReturnValue alone.
    EXPECT_TRUE(GUI->CallNative(TEXT("GetTeamMember"), Member));
    EXPECT_FALSE(Member.ReturnValue) << "a place before the first";
    Mgr->SetMyPlayer(nullptr);
}

TEST_F(GameQuestionsTest, AnAlliancesFlagOnAPlateIsToldByItsName)
{
    FXqSocietyMgr& Society = *Mgr->m_FXqSocietyMgr;
    UTexture* Flag = ConstructObject<UTexture>();
    // IDs count from 0 here: with three alliances, 1 is answered and 3 is already out of range,
    // though entry 2 is the last one filled.
    Society.AllyBriefNum = 3;
    appStrcpy(Society.AllyBrief[2].Name, TEXT("Sky"));
    Society.AllyBrief[2].bValid = 1;
    Society.AllyBrief[2].FlagTex = Flag;

    FGUINativeAllyFlag Asked;
    Asked.AllyID = 1;
    ASSERT_TRUE(GUI->CallNative(TEXT("GetAllyFlag"), Asked));
    EXPECT_TRUE(Asked.ReturnValue && !Asked.FlagTex) << "an alliance without a flag";
    Asked.AllyID = 3;
    GUI->CallNative(TEXT("GetAllyFlag"), Asked);
    EXPECT_FALSE(Asked.ReturnValue) << "past the alliances the game knows";

    UCanvas* Canvas = ConstructObject<UCanvas>();
    Canvas->Update();
    FCanvasItem Tile;
    // The tile carries the same texture pointer as Sky's entry, the only link between what is
    // drawn and the alliance's name.
    Tile.Material = Flag;
    Canvas->Drawn.AddItem(Tile);
    const size_t Before = PlayLogLines().size();
    UCanvas* Drawn = Canvas;
    GUI->ProcessEvent(FName(TEXT("PostRender")), &Drawn);
    const std::vector<std::string> Lines = PlayLogLines();
    // The search starts at the line count taken before the pass, so an older line can't satisfy
    // it.
    EXPECT_NE(std::find(Lines.begin() + static_cast<long>(Before), Lines.end(), "shows: \"flag: Sky\""),
              Lines.end());
}
