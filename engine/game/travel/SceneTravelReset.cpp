// The per-travel reset: the click, fight and GUI state of the old scene goes,
// the run-time map data of the new scene is loaded, and when the new scene
// shares the loaded map its actors are cleared here (no level load will).
#include "game/travel/SceneTravel.h"

#include "CursorTable.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GUIStateFlags.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameRequests.h"
#include "items/FZkItemMgr.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/FZkChaseMgr.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/effects/RibbonEffectMgr.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/Marquee.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZkSceneMgr.h"

// Works in a fixed order: click and move state first, then dialogs and trades, then the map data.
// Only after that is the scene number resolved, because the map loading further down works from
// the m_LoadSceneNo and m_SceneAttr that SetSceneNoType sets. SceneNo itself stays the number
// asked for, even where the looked-up number differs.
void FZkGameMgr::ResetAllZkGameActors(WORD SceneNo)
{
    guard(FZkGameMgr::ResetAllZkGameActors);
    QueuedTurnCount = 0;
    PendingDestY = PendingDestX = 0;
    MoveRoundTrip = 0.f;
    RightClickPass = MoveReplyPending1 = MoveReplyPending2 = 0;
    UIMoveNpcLocation = FVector(0, 0, 0);
    UIMoveNpcType = 0;
    UIMoveNpcPending = 0;

    if (m_FZkFightMgr)
        m_FZkFightMgr->SetClickGroundStatus(0, 0, 0, 0);
    if (CI_ZKGameMapDataManager* Map = GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr)
        Map->ClearDisplayPath();
    appSetCursor(1);
    EscapeCount = 0;
    CancelDestFlag(0);
    CancelDestFlag(1);
    if (m_FZkFightMgr)
        m_FZkFightMgr->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
    UZKNet* Net = ZkTravel::Net();
    // A summoning still under way is ended by a dismount message when there is a connection; the
    // GUI's mount slot is released either way.
    if (MyPlayer && MyPlayer->RoleState == FZkPlayer::STATE_MountSummon)
    {
        if (Net)
            Net->Send_Mount(ZkGameRequest::MountDismount, 0, 0);
        if (GGUIController)
            GGUIController->MountSlot = 0; // the summoning's mount is in use no more
    }
    if (GGUIController)
        GGUIController->ClearDnDItem();
    GGUIStateFlags &= ~GUISTATE_ChaseCamera;
    if (ZkUi::PageOpen(TEXT("ZKGUI.ZK_YNBox")))
    {
        // The open question is answered through its No callback before the page closes, so
        // whatever waits on it gets an answer. The callback may be unset, hence the test.
        if (m_FZkGUIDataMgr && m_FZkGUIDataMgr->MsgBoxNo)
            m_FZkGUIDataMgr->MsgBoxNo();
        ZkTravel::ClosePage(TEXT("ZKGUI.ZK_YNBox"));
    }
    if (GGUIController)
        GGUIController->ZKGUI_UpDateBank(nullptr, 1);
    if (m_FZkGUIDataMgr && Net)
    {
        // Clearing the flag after the refusal keeps a second reset from refusing again. Without a
        // connection this block is skipped and the flag stays set.
        if (m_FZkGUIDataMgr->bTradeRequestPending)
        {
            Net->Send_TradeCommand(ZkGameRequest::TradeSafe, ZkGameRequest::TradeAnswer,
                                   ZkGameRequest::TradeRefused, 0, 0, 0, 0, nullptr, 0);
            m_FZkGUIDataMgr->bTradeRequestPending = 0;
        }
        if (m_FZkGUIDataMgr->bSafeTrade)
            Net->Send_TradeCommand(ZkGameRequest::TradeSafe, ZkGameRequest::TradeCancel, 0, 0, 0, 0, 0,
                                   nullptr, 0);
    }
    if (m_FZkGUIDataMgr)
        m_FZkGUIDataMgr->ClearXItemFlag();
    if (GGUIController)
        GGUIController->eventLoadMapCloseUI();
    if (m_Marquee)
        m_Marquee->ClearMarquee();
    if (m_FZkEventMgr)
        m_FZkEventMgr->bClientRunning = 0;
    if (m_FTzActivity)
        m_FTzActivity->Clear();

    CI_ZKGameMapDataManager* Map = nullptr;
    // The manager is created on the first travel and emptied on later ones, so nothing of the old
    // scene mixes with what is loaded below. Map stays null without an engine, and each later use
    // tests it.
    if (GGameEngine)
    {
        if (!GGameEngine->MapDataManager)
            GGameEngine->MapDataManager = new CI_ZKGameMapDataManager();
        else
            GGameEngine->MapDataManager->Clear();
        Map = GGameEngine->MapDataManager;
    }
    SetSceneNoType(SceneNo);
    // Without a scene record or a real scene number there is no map to load. The call then does
    // only its closing steps, since its in-place clearing tests the same two members.
    if (!m_LoadSceneNo || !m_SceneAttr)
        return ClearSceneActorsInPlace(SceneNo);

    if (Map)
        Map->Load(m_LoadSceneNo);
    TCHAR MapFile[CI_ZkSceneMgr::MAP_NAME_LEN] = {};
    // On failure GTravelMapName keeps its earlier value, because the copy comes after this check.
    if (!m_CI_ZkSceneMgr || !m_CI_ZkSceneMgr->GetMapFilename(m_LoadSceneNo, MapFile))
    {
        GLog->Logf(TEXT("Can not load map from sceneNo:%d"), static_cast<INT>(m_LoadSceneNo));
        appDebugMessagef(TEXT("Can not load map!"));
        return;
    }
    appStrncpy(GTravelMapName, MapFile, 32);
    if (Map)
    {
        // The data of the real scene goes in first, then that of the number asked for. With
        // SceneNo 305 standing on real scene 12, the order is 12, then 305.
        Map->LoadStaticObsData(m_LoadSceneNo);
        Map->LoadDynamicObsData(m_LoadSceneNo);
        Map->LoadStaticObsData(SceneNo);
        Map->LoadDynamicObsData(SceneNo);
    }
    // Has to follow the copy into GTravelMapName, which is compared with the loaded map's name
    // there.
    ClearSceneActorsInPlace(SceneNo);
    unguard;
}

// Steps 14 to 16 of the reset: the in-place clearing when the new scene uses
// the loaded map, then the near look, the effects and the duel flag.
void FZkGameMgr::ClearSceneActorsInPlace(WORD SceneNo)
{
    APlayerController* PC = ZkTravel::FirstController();
    // appStrcmp gives 0 for equal names, so this branch runs when the target map is the one
    // already loaded. With another map, only the steps after the branch run.
    if (appStrcmp(GTravelMapName, m_MapName) == 0 && m_LoadSceneNo && m_SceneAttr)
    {
        ClearShowedPawn();
        if (m_FZkChaseMgr)
            m_FZkChaseMgr->Reset();
        if (m_FZkPhantomMgr)
            m_FZkPhantomMgr->Reset();
        if (m_FTotemMgr)
            m_FTotemMgr->ClearTotems();
        if (m_FTzPetMgr)
            m_FTzPetMgr->ClearPets();
        if (m_RibbonEffectMgr)
            m_RibbonEffectMgr->Reset();
        if (m_FZkRoleMgr)
            m_FZkRoleMgr->RemoveOtherPlayer();
        if (m_FZkNpcMgr)
            m_FZkNpcMgr->RemoveAllNpc();
        if (m_FZkDeviceMgr)
            m_FZkDeviceMgr->RemoveAllDevice();
        if (m_FZkItemMgr)
            m_FZkItemMgr->RemoveAllGrndObj();
        if (PC)
        {
            PC->ViewChange = -1.f;
            PC->bOnBoat = IsOnBoatScene(SceneNo);
        }
    }
    // These last steps run for either kind of travel. A near-look pawn left set would keep the
    // picking and the clicks from touching the cursor in the new scene.
    if (PC)
        PC->NearLookPawn = nullptr;
    if (m_CI_ZkEffectMgr)
        m_CI_ZkEffectMgr->Reset();
    if (m_FZkFightMgr)
        m_FZkFightMgr->DestroyDuelFlag();
}

// Resolves a scene number to its attribute record, its real scene and its event block. Callers
// read the outcome from the members: a null m_SceneAttr or a zero m_LoadSceneNo means there is
// nothing to load.
void FZkGameMgr::SetSceneNoType(WORD SceneNo)
{
    guard(FZkGameMgr::SetSceneNoType);
    WORD LookedUp = SceneNo;
    // A copy's number is replaced by the real scene left by the previous call, so m_LoadSceneNo
    // must be read before it is rewritten below. With m_CopySceneNo 900 and m_LoadSceneNo 120,
    // asking for 900 looks up 120. Any other number ends the copy, and 0 never counts as one.
    if (SceneNo && SceneNo == m_CopySceneNo)
        LookedUp = m_LoadSceneNo;
    else
        m_CopySceneNo = 0;
    m_SceneNo = LookedUp;
    const SceneAttrRecord* Record = nullptr;
    if (m_CI_ZkSceneMgr && m_CI_ZkSceneMgr->m_SceneAttrTable)
        Record = m_CI_ZkSceneMgr->m_SceneAttrTable->GetRecordByID(m_SceneNo);
    m_SceneAttr = const_cast<SceneAttrRecord*>(Record);
    if (!Record)
    {
        // Zeroed so that the real scene of the previous travel is not loaded by mistake. Scene 0
        // gets here without a message.
        m_LoadSceneNo = 0;
        if (m_SceneNo)
            appDebugMessagef(TEXT("Can not find SceneNo:%d data in SceneAttr.dat"),
                             static_cast<INT>(m_SceneNo));
        return;
    }
    m_LoadSceneNo = Record->RealSceneNo;
    if (!m_LoadSceneNo)
        appDebugMessagef(TEXT("SceneNo:%d do not have RealSceneNo"), static_cast<INT>(m_SceneNo));
    // Kind 4 scenes take the event block of their real scene, the others their own: scene 305 with
    // RealSceneNo 12 gives 12 for kind 4 and 305 otherwise.
    m_EvtBlockNo = Record->SceneKind == 4 ? m_LoadSceneNo : m_SceneNo;
    unguard;
}
