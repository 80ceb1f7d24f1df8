// The player's own blacklist: the roles whose lines, whispers and mail are
// dropped. Only the client keeps it, in a text file per role under the save
// folder: the count, then the role ID and the name of each, one per line.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "FileManager.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkGame.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// A name line holds at most this many bytes, its line feed included.
const INT NameLineBytes = 31;

// The file of the own role, or an empty text (logged) without the role, the
// GUI data or a save folder name that names one folder.
std::string BlackListPath()
{
    if (!ZkGame::MyRoleData())
    {
        GNull->Logf(TEXT("Can't find Player Role Data"));
        return {};
    }
    if (!ZkGame::Ui())
        return {};
    const FString& Folder = ZkGame::Ui()->ServerName;
    if (!FZkGUIDataMgr::IsSaveFolderName(Folder))
    {
        GLog->Logf(TEXT("Blacklist: the save folder name \"%s\" names no single folder"), *Folder);
        return {};
    }
    return appStringToBig5(
        *FString::Printf(TEXT("..\\Save\\%s\\%u.Blst"), *Folder, ZkGame::MyRoleLobbyData()->RoleID));
}

// One record: the role ID, its line feed and the name line (cut at its
// last line feed); false at the file's end.
bool ReadRecord(FILE* File, FXQ_BlackDatum& Out)
{
    unsigned int RoleID = 0;
    if (std::fscanf(File, "%u", &RoleID) != 1)
        return false;
    std::fgetc(File);
    char Name[NameLineBytes + 1] = {};
    if (!std::fgets(Name, sizeof(Name), File))
        Name[0] = 0;
    if (char* LineFeed = std::strrchr(Name, '\n'))
        *LineFeed = 0;
    Out.RoleID = RoleID;
    Out.Name = appBig5ToString(Name);
    return true;
}
} // namespace

bool FXqSocietyMgr::IsMyBlackMan(DWORD RoleID) const
{
    const INT Count = std::min<INT>(BlackNum, MAX_BLACKS);
    for (INT i = 0; RoleID && i < Count; i++)
        if (BlackList[i].RoleID == RoleID)
            return true;
    return false;
}

void FXqSocietyMgr::LoadBlackList()
{
    guard(FXqSocietyMgr::LoadBlackList);
    ClearList(LIST_Black);
    const std::string Path = BlackListPath();
    if (Path.empty())
        return;
    FILE* File = appFopen(Path.c_str(), "rb");
    if (!File)
    {
        GNull->Logf(TEXT("Can't Open %s"), *appBig5ToString(Path.c_str()));
        return;
    }
    int Count = 0;
    if (std::fscanf(File, "%d", &Count) != 1)
        Count = 0;
    std::fgetc(File);
    Count = std::clamp(Count, 0, static_cast<int>(MAX_BLACKS));
    if (!Count)
        GNull->Logf(TEXT("BlackList Num = 0"));
    // A file that ends early keeps the records it holds.
    INT Read = 0;
    while (Read < Count && ReadRecord(File, BlackList[Read]))
        Read++;
    BlackNum = static_cast<BYTE>(Read);
    std::fclose(File);
    unguard;
}

void FXqSocietyMgr::SaveBlackList()
{
    guard(FXqSocietyMgr::SaveBlackList);
    const std::string Path = BlackListPath();
    if (Path.empty())
        return;
    FILE* File = appFopen(Path.c_str(), "wb");
    if (!File)
    {
        GNull->Logf(TEXT("Can't Open %s"), *appBig5ToString(Path.c_str()));
        return;
    }
    const INT Count = std::min<INT>(BlackNum, MAX_BLACKS);
    std::fprintf(File, "%d\n", Count);
    for (INT i = 0; i < Count; i++)
        std::fprintf(File, "%u\n%s\n", static_cast<unsigned>(BlackList[i].RoleID),
                     appStringToBig5(*BlackList[i].Name).c_str());
    std::fclose(File);
    unguard;
}
