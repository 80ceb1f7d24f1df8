// The lessons offered and not yet closed survive a restart in
// "..\Save\<server folder>\<name>.NCLF": a 16-bit count, then the lesson
// IDs from the oldest offered to the newest.
#include "society/guide/XQ_RookieGuideMgr.h"

#include "CodePage.h"
#include "FileManager.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkGame.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// The own role's file, or an empty text without a role or with a folder
// name that names no single folder.
std::string LessonFilePath()
{
    if (!ZkGame::MyRoleLobbyData() || !ZkGame::Ui())
        return {};
    const FString& Folder = ZkGame::Ui()->ServerName;
    if (!FZkGUIDataMgr::IsSaveFolderName(Folder))
    {
        GLog->Logf(TEXT("Lessons: the save folder name \"%s\" names no single folder"), *Folder);
        return {};
    }
    const FString Name =
        XQ_RookieGuideMgr::GetACCountSaveName(XQ_RookieGuideMgr::SaveTag, ZkGame::MyRoleLobbyData()->RoleID);
    return appStringToBig5(*FString::Printf(TEXT("..\\Save\\%s\\%s.NCLF"), *Folder, *Name));
}

void WriteLessonIDs(const std::vector<WORD>& IDs)
{
    const std::string Path = LessonFilePath();
    if (Path.empty())
        return;
    FILE* File = appFopen(Path.c_str(), "wb");
    if (!File)
        return;
    const WORD Count = static_cast<WORD>(IDs.size());
    std::fwrite(&Count, sizeof(Count), 1, File);
    if (Count)
        std::fwrite(IDs.data(), sizeof(WORD), Count, File);
    std::fclose(File);
}
} // namespace

// The role ID mixed with the tag (the mixing is the guide's own), printed
// as a signed number.
FString XQ_RookieGuideMgr::GetACCountSaveName(DWORD Tag, DWORD RoleID)
{
    const DWORD Mixed = (RoleID ^ Tag) * 2654435761u;
    return FString::Printf(TEXT("%d"), static_cast<INT>(Mixed));
}

void XQ_RookieGuideMgr::SaveNotClosedLessons()
{
    std::vector<WORD> IDs;
    for (INT i = Processing.Num() - 1; i >= 0 && IDs.size() < 65535; i--)
        IDs.push_back(Processing(i).LessonID);
    WriteLessonIDs(IDs);
}

// Each ID is offered first in turn, so the list ends as it was saved. A
// count is read only as far as the file holds IDs.
void XQ_RookieGuideMgr::TriggerNotClosedLessons()
{
    const std::string Path = LessonFilePath();
    if (Path.empty())
        return;
    FILE* File = appFopen(Path.c_str(), "rb");
    if (!File)
        return;
    WORD Count = 0;
    std::vector<WORD> IDs;
    if (std::fread(&Count, sizeof(Count), 1, File) == 1)
    {
        IDs.resize(Count);
        IDs.resize(Count ? std::fread(IDs.data(), sizeof(WORD), Count, File) : 0);
    }
    std::fclose(File);
    for (const WORD ID : IDs)
        ForceTriggerLessonByID(ID);
}

void XQ_RookieGuideMgr::ClearNotClosedLessons()
{
    WriteLessonIDs({});
    Processing.Empty();
}
