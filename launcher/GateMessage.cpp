#include "GateMessage.h"

#include "game/startup/ClientVersionGate.h"
#include "WinMessageBox.h"

namespace
{
struct FEdition
{
    const TCHAR* Code;
    const ANSICHAR* DisplayName;
};

// The editions' display names are the game's choice: each edition by its
// number.
const FEdition Editions[] = {
    {TEXT("VER_1.0"), "1.0版"},
    {TEXT("VER_1.1"), "1.1版"},
    {TEXT("VER_1.2"), "1.2版"},
    {TEXT("VER_1.3"), "1.3版"},
};

// The version as shown: "unknown" when there is none, an edition's name for
// its code.
FString DisplayVersion(bool bKnown, const FString& Version)
{
    if (!bKnown)
        return appBig5ToString("無法識別");
    for (const FEdition& Edition : Editions)
        if (Version == Edition.Code)
            return appBig5ToString(Edition.DisplayName);
    return Version;
}
} // namespace

FString BuildGateMessage()
{
    FString Local = DisplayVersion(!Local_Version.IsEmpty(), Local_DisplayPackedVersion);
    FString Lowest = DisplayVersion(!Official_DisplayLimitVersion.IsEmpty(), Official_DisplayLimitVersion);
    return appBig5ToString("遊戲檔案版本與目前最新版本不同，此版本無法進入遊戲，請玩家下載最新的遊戲檔案，或"
                           "到便利超商購買最新資料片。") +
           TEXT("\n") + appBig5ToString("您目前的版本：") + Local + TEXT("\n") +
           appBig5ToString("最低需求版本：") + Lowest + TEXT("\n") + appBig5ToString("下載網址: ") +
           Official_WebSite;
}

void ShowGateMessage()
{
    MessageBoxW(nullptr, *BuildGateMessage(), TEXT(""), MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
}
