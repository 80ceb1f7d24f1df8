#include "RoleSaveFolder.h"

#include "FileManager.h"
#include "ZK_GUIController.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
// A native of the controller's class, called as its static natives are:
// they serve every controller alike, so none need be at hand.
template <class P> bool CallControllerNative(const TCHAR* Name, P& Parms)
{
    const FNativeEvent Native = UZK_GUIController::StaticClass()->FindEvent(FName(Name));
    if (!Native)
        return false;
    Native(GGUIController, &Parms);
    return true;
}
} // namespace

FString ZkGuiRoleSavePath()
{
    FGUINativeRoleSaveFolder Parts;
    if (!CallControllerNative(TEXT("GetRoleSaveFolder"), Parts) || !Parts.ReturnValue)
        return FString();
    const FString Folder = FString::Printf(TEXT("..\\Save\\%s\\%u"), *Parts.ServerFolder, Parts.RoleID);
    if (GFileManager)
        GFileManager->MakeDirectory(*Folder, 1);
    return Folder + TEXT("\\");
}

void ZkGuiSaveBeforeExit()
{
    FGUINativeRetBool Unused;
    CallControllerNative(TEXT("SaveClientAllyFlagData"), Unused);
}

FString UZK_GUIController::GetRoleSavePath()
{
    return ZkGuiRoleSavePath();
}
