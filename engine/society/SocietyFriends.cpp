// The player's friends, enemies and fated ones as the server lists them:
// clearing a list, the look-ups others make in them and the invitation to
// become fated ones.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/GuildNotices.h"

#include <algorithm>
#include <cstring>

namespace
{
template <class T> void BlankAll(T* List, INT Count)
{
    // Assigns a fresh value instead of clearing bytes, since records such as FXQ_FriendDatum hold
    // an FString name, which has to release its text properly.
    for (INT i = 0; i < Count; i++)
        List[i] = T{};
}
} // namespace

void FXqSocietyMgr::ClearList(BYTE Kind)
{
    switch (Kind)
    {
    case LIST_Friends:
        BlankAll(FriendList, MAX_FRIENDS);
        // The cleared state of both relations is 1, not 0, so this has to come after BlankAll,
        // which would reset them.
        for (FXQ_FriendDatum& Friend : FriendList)
            Friend.Relation1 = Friend.Relation2 = 1;
        break;
    case LIST_Enemies:
        BlankAll(EnemyList, MAX_ENEMIES);
        break;
    case LIST_Black:
        BlankAll(BlackList, MAX_BLACKS);
        // LoadBlackList returns early when it has no file and relies on this count being 0 by
        // then.
        BlackNum = 0;
        break;
    case LIST_Fates:
        BlankAll(FateList, MAX_FATES);
        break;
    default:
        break;
    }
}

const FXQ_FriendDatum* FXqSocietyMgr::FindFriend(DWORD RoleID) const
{
    const INT Count = std::min<INT>(FriendNum, MAX_FRIENDS);
    // Blank records have role ID 0, so a search for 0 could match one; the test on RoleID keeps
    // that out.
    for (INT i = 0; RoleID && i < Count; i++)
        if (FriendList[i].RoleID == RoleID)
            return &FriendList[i];
    return nullptr;
}

bool FXqSocietyMgr::IsMyFriend(DWORD RoleID) const
{
    return FindFriend(RoleID) != nullptr;
}

FString FXqSocietyMgr::GetMyFriendName(DWORD RoleID) const
{
    const FXQ_FriendDatum* Friend = FindFriend(RoleID);
    return Friend ? Friend->Name : FString();
}

const char* FXqSocietyMgr::GetFriendName(DWORD RoleID) const
{
    // The chat lines take Big5 names; one scratch serves every call.
    static char Scratch[32];
    const FXQ_FriendDatum* Friend = FindFriend(RoleID);
    if (!Friend)
        return nullptr;
    const std::string Big5 = appStringToBig5(*Friend->Name);
    // Longer names are cut to 31 bytes and a closing zero. The next call overwrites the text, so a
    // caller that needs two names has to copy the first.
    std::snprintf(Scratch, sizeof(Scratch), "%s", Big5.c_str());
    return Scratch;
}

WORD FXqSocietyMgr::GetMaxFate() const
{
    // Also the answer when the list is empty.
    WORD Best = 0;
    const INT Count = std::min<INT>(FateNum, MAX_FATES);
    for (INT i = 0; i < Count; i++)
        Best = std::max(Best, FateList[i].FatePoints);
    return Best;
}

DWORD FXqSocietyMgr::GetFateIDByName(const FString& Name) const
{
    // All five records: a name an earlier list left is still found.
    for (const FXQ_FateDatum& Fate : FateList)
        if (Fate.Name == Name)
            return Fate.RoleID;
    return 0;
}

void FXqSocietyMgr::AddNewFate(DWORD RoleID)
{
    guard(FXqSocietyMgr::AddNewFate);
    // Tested before the search, because an unused record holds role ID 0 and would pass for
    // someone already listed.
    if (!RoleID)
        return GuildUi::Line(GuildUi::PlainLine, "無此角色、角色不在線上或不在同分流");
    for (const FXQ_FateDatum& Fate : FateList)
        if (Fate.RoleID == RoleID)
            return GuildUi::Line(GuildUi::PlainLine, "此人已在有緣人名單中");
    FZkRoleMgr* Roles = ZkGame::Roles();
    const FString Name = appBig5ToString(Roles ? Roles->GetNamebyRoleID(RoleID) : "");
    GuildUi::Line(GuildUi::PlainLine, "邀請%s結為有緣人，等待回應中...", *Name);
    // FateList is not changed here; only the invitation goes out.
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_InviteFate(RoleID);
    unguard;
}
