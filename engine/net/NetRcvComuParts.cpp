// The notices and names the friend, enemy, blacklist and fate handlers share.
#include "net/NetRcvComuParts.h"

#include "CodePage.h"
#include "GameEngine.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkGUIDataMgr.h"

namespace ZkComuRcv
{
void ReadName(FPacketReader& In, char (&Name)[NAME_BYTES])
{
    In.ClippedText(Name, NAME_BYTES);
}

FString ListedName(const char (&Name)[NAME_BYTES])
{
    // Only the first byte is tested, so an empty name must have a zero there.
    return appBig5ToString(Name[0] ? Name : "角色不存在");
}

void Chat(const FString& Text)
{
    ZkUi::ChatLine(Text);
}

void Chat(const char* Big5)
{
    // The converted text picks the FString overload, so this does not call itself.
    Chat(appBig5ToString(Big5));
}

void ChatF(const char* Big5Template, const FString& First, const FString& Second)
{
    // The template may hold at most two %s, filled by First, then Second; with one, Second is
    // passed but not printed.
    const FString Template = appBig5ToString(Big5Template);
    Chat(FString::Printf(*Template, *First, *Second));
}

void Refresh(const TCHAR* Page, INT Value)
{
    ZkUi::UpdatePage(FString(Page), Value);
}

FString RoleName(DWORD RoleID)
{
    // A missing role manager and an unknown name both end as an empty text.
    const char* Name = ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(RoleID) : nullptr;
    return appBig5ToString(Name ? Name : "");
}

using ZkGame::Net;

void AskYesNo(const FString& Text, void (*Yes)(), void (*No)())
{
    // Without the UI no box opens and neither procedure is called from here.
    if (ZkGame::Ui())
        ZkGame::Ui()->OpenMessageBox(Text, Yes, No, 15, 0, false);
}
} // namespace ZkComuRcv
