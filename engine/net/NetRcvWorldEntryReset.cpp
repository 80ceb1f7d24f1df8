// The world entry's reset (login sub 4, after the own role record was
// read): every manager forgets the last session, in the order the game
// does it, so that a second entry after a drop starts as clean as the
// first. The values the reset leaves to the GUI package (its own flags and
// counters) are not kept here.
#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "game/hooks/BaseGUIController.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FJqClosetMgr.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FVornDeliveryMgr.h"
#include "items/FXqExtractMgr.h"
#include "items/FZkItemMgr.h"
#include "items/VORN_AuctionMgr.h"
#include "items/VORN_HenshinMgr.h"
#include "net/NetRcvLoginParts.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "roles/effects/RibbonEffectMgr.h"
#include "society/FXqSocietyMgr.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "society/activity/FTzActivity.h"
#include "society/games/FXqConGameMgr.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/FZkChatMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"
#include "ui/UiSwitchCodes.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/VORN_ScenePathMgr.h"

namespace
{
// The role level the UI settings keep until the level attribute comes.
const WORD SettingsRoleLevel = 151;
// A role below this level with points to spend is told so.
const WORD PointNoticeLevel = 20;

UBaseGUIController* GUI()
{
    return GGUIController;
}

// The planned path, the cooldowns, the crime time, the learned arts, the
// borrowed pack and the bank page of the last session.
void ResetPathsAndCooldowns()
{
    if (GGameEngine && GGameEngine->MapDataManager)
        GGameEngine->MapDataManager->ClearPlannedPath();
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (Model)
    {
        Model->SkillInitial();
        Model->ClearCDTime();
        Model->ClearAllCommonCD();
    }
    if (ZkGame::Fight())
        ZkGame::Fight()->SetFlagrantCrimeSurplusSec(0.f);
    if (Model)
        Model->RefreshItemNum();
    if (ZkGame::Fight())
        ZkGame::Fight()->ClearLearnedWogonNdx();
    if (ZkGame::Items())
        ZkGame::Items()->ResetBorrowPack();
    if (GUI())
    {
        GUI()->ZKGUI_UpDateBank(nullptr, 1);
        GUI()->eventClearPersistentStack();
    }
}

// The chat: emptied when the lobby asks for it (a role of its own came
// through the lobby), and its rooms set up again.
void ResetChat()
{
    FZkChatMgr* Chat = ZkGame::Chat();
    FZkRoleLobby* Lobby = ZkGame::Lobby();
    if (!Chat)
        return;
    if (Lobby && Lobby->bChatResetPending)
    {
        Chat->ClearAllContent();
        Lobby->bChatResetPending = 0;
    }
    Chat->InitChatRoom();
}

// The model's role values from the new record, the GUI's textures and role
// data, the experience logs and the money, bag and numbered displays.
void ResetRoleDisplays()
{
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (Model)
    {
        Model->SetRoleLV();
        Model->ClearRoleBlood();
        Model->SetRoleBlood();
        Model->ClearRoleMartialPt();
        Model->SetRoleMartialPt();
    }
    if (GUI())
    {
        GUI()->LoadDelayTex();
        GUI()->LoadRoleDate();
    }
    if (Model)
    {
        Model->ClearExPGet();
        Model->ClearExPGet_Ally();
        Model->ClearExpSave();
    }
    if (!GUI())
        return;
    if (ZkGame::MyRoleData())
        GUI()->ZKGUI_UpDateMoney(static_cast<DWORD>(ZkGame::MyRoleData()->Attrib.Money));
    GUI()->UpDateUI(FString(TEXT("ZKGUI.XQ_Item")), ZkBagPage::Money);
    GUI()->UpDateUI(FString(TEXT("ZKGUI.XQ_Item")), ZkBagPage::Items);
    GUI()->ZKGUI_UpDate(ZkGuiUpdate::WorldEntryA);
    GUI()->ZKGUI_UpDate(ZkGuiUpdate::WorldEntryB);
    GUI()->eventClearAllIndex();
}

// The game managers that keep a session's state of their own.
void ResetManagers(FZkGameMgr& Mgr)
{
    ZkGame::ClearMateData();
    if (ZkGame::Fight())
        ZkGame::Fight()->Reset();
    if (ZkGame::Activity())
        ZkGame::Activity()->Reset();
    if (GUI())
        GUI()->eventClearTrack();
    if (FZkGUIDataMgr* Model = ZkGame::Ui())
    {
        Model->ClearPkCD();
        WORD RoleLevel = SettingsRoleLevel;
        Model->SetUISetting(RoleLevel, ZkUiSwitch::SettingRoleLevel);
    }
    if (ZkGame::Pets())
        ZkGame::Pets()->Reset();
    if (ZkGame::Society())
        ZkGame::Society()->Reset();
    if (ZkGame::Extract())
        ZkGame::Extract()->Reset(0);
    if (ZkGame::ConGame())
        ZkGame::ConGame()->Reset(0);
    if (ZkGame::Closet())
        ZkGame::Closet()->ClearAllMyClothIDData();
    Mgr.InitUpdateRipple();
    Mgr.ClearTreasureBag();
    if (ZkGame::Guide())
        ZkGame::Guide()->Reset();
    if (ZkGame::Ribbons())
        ZkGame::Ribbons()->Reset();
    if (ZkGame::ScenePaths())
        ZkGame::ScenePaths()->Reset();
}

// The ranks, the auction, the item locks, the transformation, the team,
// automatic gold and automatic play.
void ResetTradeAndTeam()
{
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (Model)
        Model->ResetTopRank();
    if (ZkGame::Auction())
        ZkGame::Auction()->ResetData();
    if (Model)
        Model->ResetItemLock();
    if (ZkGame::Henshin())
        ZkGame::Henshin()->Reset();
    if (ZkGame::Fight())
        ZkGame::Fight()->ClearTeamMember(1);
    if (GUI())
        GUI()->eventClearLockItem();
    if (Model)
    {
        Model->ClearAuto_Gold();
        // The event bar's flag goes with the session (its sound plays on).
        Model->bEventBar = 0;
    }
    if (ZkGame::Simulator())
        ZkGame::Simulator()->SetOn(false);
    if (FZkRoleLobby* Lobby = ZkGame::Lobby())
    {
        Lobby->bReLoginAsked = 0;
        Lobby->bInSpecialScene = 0;
    }
}

// The deliveries, the achievements believed afresh from the new role's
// marks, the pet and role attributes computed again.
void ResetAttributes(FZkGameMgr& Mgr)
{
    if (ZkGame::Delivery())
        ZkGame::Delivery()->Reset();
    if (FVORN_AchievementMgr* Achievements = ZkGame::Achievements())
    {
        Achievements->Reset();
        Achievements->SetCompleteAchieveWhileLogin();
        Achievements->ReCaculateAllAchieve();
    }
    if (ZkGame::PetAttr())
        ZkGame::PetAttr()->Reset();
    if (FJqRoleAttrMgr* Attr = ZkGame::RoleAttr())
    {
        Attr->Reset();
        Attr->f_UpdateAttr(AU_All, false);
        if (ZkGame::MyRoleData() && ZkGame::MyRoleData()->Lobby.Level < PointNoticeLevel)
            Attr->PlayerAddPointNotice(ZkGame::MyRoleAttr());
    }
    Mgr.ForgetTradeLock();
    if (FZkGUIDataMgr* Model = ZkGame::Ui())
    {
        Model->ExchangeCardClear();
        Model->LuckyBagClear();
        Model->InitialSuitTheme(1);
    }
    if (GUI())
        GUI()->ReflashMailList();
}
} // namespace

void ZkWorldEntryReset(FZkGameMgr& Mgr)
{
    ResetPathsAndCooldowns();
    ResetChat();
    ResetRoleDisplays();
    Mgr.m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    // The own player's first arrival tells the server (MyPlayerPostLogin).
    Mgr.bPostLoginPending = 1;
    ResetManagers(Mgr);
    ResetTradeAndTeam();
    ResetAttributes(Mgr);
}
