// The save folder of the selected server: one folder under "..\Save\".
#include "ui/FZkGUIDataMgr.h"

#include "FileManager.h"

bool FZkGUIDataMgr::IsSaveFolderName(const FString& Name)
{
    if (Name.Len() == 0 || Name.InStr(TEXT("..")) != -1)
        return false;
    return Name.InStr(TEXT("\\")) == -1 && Name.InStr(TEXT("/")) == -1 && Name.InStr(TEXT(":")) == -1;
}

void FZkGUIDataMgr::SetSaveFolder(const FString& Name)
{
    ServerName = Name;
    if (!IsSaveFolderName(Name) || !GFileManager)
        return;
    GFileManager->MakeDirectory(*(FString(TEXT("..\\Save\\")) + Name), 1);
}
