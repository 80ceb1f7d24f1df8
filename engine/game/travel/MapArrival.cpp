// The end of a level load: the login map plays the login cut-scene, the
// lobby map builds the role lobby, and a game map gets its marks, music, the
// own player, its event blocks and pages, and tells the server it is ready.
// The scene's NPC and device looks load during the level load.
#include "game/travel/SceneTravel.h"

#include "events/FZkEventMgr.h"
#include "events/FZkEventNPC.h"

#include "combat/CI_ZkEffectMgr.h"
#include "data/ZKNet.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/manager/FZkGameMgr.h"
#include "game/login/LoginConnection.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkUi.h"
#include "roles/devices/FZkDevice.h"
#include "roles/npc/FZkNpc.h"
#include "society/activity/FTzActivity.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"
#include "world/CI_ZkSceneMgr.h"

#include <cstring>

namespace
{
// Sorts a finished level load by map name, in a fixed order: Entry is ignored, the login map
// returns before ReSpawnZkGameObjs, the lobby returns after it, and whatever is left counts as a
// game map. On that last path the own player is synced first, then OpenArrivalPages reports to the
// server, and the challenge pages and RestoreVisibility end the sequence. Flags on FTzActivity
// gate several of the pages. The mark and emitter pointers filled here are the ones TravelToMap
// nulls before a map change. PreCacheResource stands apart: it walks an event block's layouts and
// loads their looks.
const char* const CommLockNotice =
    "您的帳號已啟用通訊鎖，請撥打開通電話：|台灣 (02)2799-1688|香港 (852)2799-1688|"
    "（可由伺服選單返回登入畫面）";

// Passed through the core's formatting as its own format: no percent sign.
const char* const AntiAddictionNotice =
    "防沉迷系統訊息||您已進入不健康遊戲時間，為了您的健康，|請您立即下線休息。如不下線，您的身體將 "
    "|受到損害，您的收益已降為零，直到您的累|計下線時間滿5小時後，才能恢復正常。";

const char* const ChallengeWarning =
    "注意！請確認身上空間負重至少留1，確保勝利時可得到獎賞寶箱，若無法發至身上，則不予補發";

// Writes into the caller's buffer up to the terminator, so a shared constant has to be copied
// first, as PostLoadMap does with the login map name.
void ToUpper(TCHAR* Text)
{
    for (; *Text; Text++)
        *Text = appToUpper(*Text);
}

// Both ends belong to the range: with 7004 and 7063, scene 7063 passes and 7064 does not.
bool InRange(WORD Value, WORD Low, WORD High)
{
    return Value >= Low && Value <= High;
}

void ChallengeHudWarning()
{
    ZkUi::HudMsg(FColor(255, 0, 255, 255), 8.f, ZkTravel::Text(ChallengeWarning));
}

// Without role data the level is 0, which fails the minimum level test in OpenArrivalPages instead
// of reading through null.
WORD OwnRoleLevel(const FZkGameMgr& Mgr)
{
    return Mgr.MyRoleData ? Mgr.MyRoleData->Lobby.Level : 0;
}

// The record of a 1-based event table, or null outside what was read.
template <class R> const R* RecordAt(const TArray<R>& Table, INT RecordNo)
{
    // The record number is used as the index itself, with no minus one: number 3 reads Table(3)
    // and needs Num() of at least 4.
    return RecordNo >= 0 && RecordNo < Table.Num() ? &Table(RecordNo) : nullptr;
}

// A crowd loads the looks of its first present member (the crowd's head
// word names them, with the member counted from 1).
void PrecacheFirstMember(const R_NPCCrowd& Crowd)
{
    // The return ends the search at the first member with a non-zero NpcMode. If the first two are
    // zero and the third is not, the call gets member number 3; a crowd with no such member loads
    // nothing.
    for (INT Member = 0; Member < INT(ARRAY_COUNT(Crowd.Members)); Member++)
        if (Crowd.Members[Member].NpcMode)
            return FZkNpc::PrecacheNpcResource(Crowd.Head, static_cast<WORD>(Member + 1));
}
} // namespace

// Compares against the stored server clock, not the player's computer, so the day-dependent pages
// follow server time. The seconds are passed as 0 since they cannot change the day.
bool FZkGameMgr::ServerDayIs(INT Day) const
{
    const FZkServerClock& C = ServerClock;
    return appSystemWeek(C.Year, C.Month, C.Day, C.Hour, C.Minute, 0) == Day;
}

void FZkGameMgr::PostLoadMap(TCHAR* MapName)
{
    guard(FZkGameMgr::PostLoadMap);
    // The search is case-sensitive and looks for mixed case, so it has to come before MapName is
    // put in upper case below.
    if (appStrstr(MapName, TEXT("Entry")))
        return;
    TCHAR LoginMap[16];
    appStrncpy(LoginMap, ZkLoginSceneMap(OpeningType), 16);
    ToUpper(LoginMap);
    // Changes the caller's string. The searches below, and the scene manager's PostLoadMap, get
    // the upper-case name.
    ToUpper(MapName);
    if (appStrstr(MapName, LoginMap) && ZkUi::Present())
    {
        if (m_CI_ZkSceneMgr)
            m_CI_ZkSceneMgr->ExecuteMatinee(TEXT("1001_mat"), nullptr);
        // After a relogin the stage is left as it is and a message page opens; otherwise the
        // player goes to server selection and the stage moves with it.
        if (m_eZkGameStage == STAGE_ReLogin)
            ZkTravel::OpenPage(TEXT("ZKGUI.ZK_MessageShow"));
        else
        {
            if (m_FZkRoleLobby)
                m_FZkRoleLobby->GoToServerSelectGUI();
            m_eZkGameStage = STAGE_ServerSelect;
        }
        return;
    }
    // Runs before the lobby test, so the lobby gets the marks and emitters too. A login map
    // handled above never reaches it.
    ReSpawnZkGameObjs();

    if (appStrstr(MapName, TEXT("LOBBY_MAP")))
    {
        if (FZkRoleLobby* Lobby = m_FZkRoleLobby)
        {
            Lobby->SetLoginLightBloom();
            Lobby->bChatResetPending = 1;
            // Role creation on load has two outcomes: with CommLockState 1 the ordinary lobby
            // loads and the lock notice opens over it, otherwise creation is requested. Without a
            // creation request the lobby loads and no notice is shown.
            if (Lobby->bCreateRoleOnLoad && Lobby->CommLockState == 1)
            {
                Lobby->LoadLoginLobby(false);
                ZkTravel::OpenPage(TEXT("ZKGUI.ZK_MessageBox_Line"), *ZkTravel::Text("通訊鎖"),
                                   *ZkTravel::Text(CommLockNotice));
            }
            else if (Lobby->bCreateRoleOnLoad)
                Lobby->AsktoCreateNewRole();
            else
                Lobby->LoadLoginLobby(false);
            Lobby->PostLoadMap();
        }
        if (m_CI_ZkSceneMgr)
            m_CI_ZkSceneMgr->PostLoadMap(MapName);
        PawnBrightness = 0.3f;
        if (m_FZkGUIDataMgr)
        {
            m_FZkGUIDataMgr->ResetSystemAsk();
            m_FZkGUIDataMgr->JailTime = -1.0;
        }
        return;
    }

    // A song set in the level's own info wins; a scene song is picked only when that field is
    // empty. The environment music starts in either case.
    if (UAudioSubsystem* Audio = ZkTravel::Audio())
    {
        ULevel* Level = GGameEngine ? GGameEngine->GLevel : nullptr;
        ALevelInfo* Info = Level ? Level->GetLevelInfo() : nullptr;
        if (Info && Info->Song.IsEmpty())
            if (const TCHAR* Music = GetNowMapMusic())
                Audio->PlayMusic(Music, 1.f, 1);
        Audio->PlayEnvironMusic(m_SceneNo, 3.f);
    }
    // PlaySpecialMusic only records its request until this is set, and TravelToMap clears it
    // again, so music changes made during a load do not start playing early.
    if (m_eZkGameStage == STAGE_InWorld)
        bMapMusicReady = 1;
    // The own player is brought into the new world before OpenArrivalPages sends the map-loaded
    // message, so the server is not told of readiness ahead of it.
    SyncMyPlayertoWorld();
    if (m_CI_ZkSceneMgr)
        m_CI_ZkSceneMgr->PostLoadMap(MapName);
    ClockCheckRealStart = 0.0;
    ClockCheckGameSum = 0.0;
    if (m_SceneNo)
        OpenArrivalPages();
    APlayerController* PC = ZkTravel::FirstController();
    GCameraActor = PC;
    // The offline stage ends the travel state here itself. In other stages this function leaves
    // bTravelling as it is.
    if (m_eZkGameStage == STAGE_Offline)
        bTravelling = 0;
    if (InRange(m_SceneNo, 9101, 9104))
    {
        // The notice is its own format, as the core's formatting gets it.
        const FString Notice = ZkTravel::Text(AntiAddictionNotice);
        ZkTravel::OpenPage(TEXT("ZKGUI.ZK_MessageBox_SysMsg"), TEXT("1"), *FString::Printf(*Notice));
    }
    if (m_XQ_RookieGuideMgr)
        m_XQ_RookieGuideMgr->TriggerLesson(XQ_RookieGuideMgr::ERGC_MapArrival);
    OpenGuildChallengeArrival();
    // Comes last, so the GUI is shown again after the arrival pages have been opened.
    RestoreVisibility();
    unguard;
}

// Step 6 of a game map's arrival, for a scene: lessons, event blocks, the
// map-loaded message, the controller's view values and the scene's pages.
void FZkGameMgr::OpenArrivalPages()
{
    if (m_XQ_RookieGuideMgr)
        m_XQ_RookieGuideMgr->TriggerLesson(XQ_RookieGuideMgr::ERGC_SceneArrival);
    // The event block is set before the map-loaded message goes out; keep this order, so that the
    // block is in place when the server hears of the arrival.
    SetEvtBlock(m_EvtBlockNo, true);
    if (UZKNet* Net = ZkTravel::Net())
        Net->Send_MapLoadDone();
    if (APlayerController* PC = ZkTravel::FirstController())
    {
        // Puts back to zero the value that TravelToMap may have raised to 0.0001 when the old map
        // was left.
        PC->ViewChange = 0.f;
        PC->ViewChangeStep = 0;
        PC->bOnBoat = IsOnBoatScene(m_SceneNo);
    }
    ReopenSmallMap(false);
    // The flag is cleared only when the page really opens. A level 9 role therefore keeps it, and
    // sees the page on the first scene arrival at level 10 or above.
    if (OwnRoleLevel(*this) >= 10 && m_FTzActivity && m_FTzActivity->bActionInfo)
    {
        ZkTravel::OpenPage(TEXT("ZKGUI.XQ_ActionInfoUI"));
        ZkUi::UpdatePage(TEXT("ZKGUI.XQ_ActionInfoUI"), ZkActionInfoPage::Opened);
        m_FTzActivity->bActionInfo = 0;
    }
}

// Steps 11 to 14 of a game map's arrival: the guild and alliance challenge
// pages and boxes.
void FZkGameMgr::OpenGuildChallengeArrival()
{
    static const TCHAR* Info = TEXT("ZKGUI.JQ_GuildChallenge_BattleInfo");
    static const TCHAR* Icon = TEXT("ZKGUI.XQ_GuildChallenge_BattleInfoIcon");
    static const TCHAR* Box = TEXT("ZKGUI.JQ_GuildChallenge_MsgBox");
    const bool bSaturday = ServerDayIs(6);
    // The two ranges do not overlap, and scenes between them, such as 7070, get neither set of
    // pages. OpenTravelChallengePages repeats these ranges for travel inside the same scene, so a
    // changed range has to be changed there too.
    if (InRange(m_SceneNo, 7004, 7063))
    {
        ZkTravel::OpenPage(Icon, TEXT("1"));
        ZkTravel::OpenPage(Info, TEXT("1"), bSaturday ? TEXT("2") : TEXT("1"));
        ChallengeHudWarning();
    }
    else if (InRange(m_SceneNo, 7075, 7104))
    {
        ZkTravel::OpenPage(Icon, TEXT("1"));
        ZkTravel::OpenPage(Info, TEXT("1"), TEXT("3"));
        ChallengeHudWarning();
    }

    FTzActivity* Act = m_FTzActivity;
    if (Act)
    {
        // Appointment state 3 takes this branch even if no box opens, and then the challenge state
        // is not consulted. A role that is already playing falls to the else branch, where the
        // bPlaying test stops it.
        if (Act->AppointmentState == 3 && !Act->bPlaying)
        {
            // Inside 7075 to 7104 the box is held back and the flag stays set, so it can still
            // open on a later arrival elsewhere.
            if (Act->bChallengePage && !InRange(m_SceneNo, 7075, 7104))
            {
                ZkTravel::OpenPage(Box, TEXT("0"), TEXT("5"));
                Act->bChallengePage = 0;
            }
        }
        else
        {
            const BYTE State = Act->GetChallengeState();
            // States other than 1, 3, 7 and 11 open nothing and leave bChallengePage set. State 1
            // picks its text by the day, the other three share text 4.
            if ((State == 1 || State == 3 || State == 7 || State == 11) && Act->bChallengePage &&
                !InRange(m_SceneNo, 7004, 7063) && !Act->bPlaying)
            {
                if (State == 1)
                    ZkTravel::OpenPage(Box, TEXT("0"), bSaturday ? TEXT("1") : TEXT("0"));
                else
                    ZkTravel::OpenPage(Box, TEXT("0"), TEXT("4"));
                Act->bChallengePage = 0;
            }
        }
    }
    if (InRange(m_SceneNo, 6038, 6041))
    {
        ZkTravel::OpenPage(Icon, TEXT("2"));
        ZkTravel::OpenPage(Info, TEXT("2"));
        ChallengeHudWarning();
    }
    // The flag is tested once, on entry. The day test at the end of this block is therefore
    // reached only if the flag was set when the arrival began.
    if (Act && Act->bAllyChallengePage && !InRange(m_SceneNo, 6038, 6041) && !Act->bPlaying)
    {
        // The original also tests a day of the week 7 here, which the
        // calendar never gives; that case is left out.
        const INT State = Act->GetChallengeState_Ally() % 10;
        if (State == 1)
        {
            ZkTravel::OpenPage(Box, TEXT("1"), TEXT("0"));
            Act->bAllyChallengePage = 0;
        }
        else if (State == 3 || State == 7)
        {
            ZkTravel::OpenPage(Box, TEXT("1"), TEXT("4"));
            Act->bAllyChallengePage = 0;
        }
        // On day 0 the flag is set again even if a box above has just cleared it, so the next
        // arrival that day can show the box once more, and fresh alliance data is requested.
        if (ServerDayIs(0))
        {
            Act->bAllyChallengePage = 1;
            if (UZKNet* Net = ZkTravel::Net())
                Net->Send_AskAllyChallengeData();
        }
    }
}

void FZkGameMgr::ReSpawnZkGameObjs()
{
    guard(FZkGameMgr::ReSpawnZkGameObjs);
    // Both emitters are made once per map and hidden straight away, ready to be shown later. The
    // null tests below cover a failed spawn.
    if (m_CI_ZkEffectMgr)
    {
        SpellEmitterLow = m_CI_ZkEffectMgr->SpawnEmitter(TEXT("L7360z"), 1.f);
        SpellEmitterHigh = m_CI_ZkEffectMgr->SpawnEmitter(TEXT("L7355b"), 1.f);
    }
    if (SpellEmitterLow)
        SpellEmitterLow->bHidden = 1;
    if (SpellEmitterHigh)
        SpellEmitterHigh->bHidden = 1;
    // No material is passed, so the projector keeps its class's own texture setting; the other
    // three marks load theirs by name.
    RangeMark = SpawnMarkProjector(nullptr, 0);
    SpellMark = SpawnMarkProjector(TEXT("Mark.MeleeMark"), 3);
    SelectMark = SpawnMarkProjector(TEXT("Mark.ClickMark"), 2);
    DestMark = SpawnMarkProjector(TEXT("Mark.DestMark"), 1);
    if (DestMark)
        DestMark->MarkKindValue = 0.5f;
    // The destination effect needs a scene number, so a lobby load with scene 0 gets the
    // projectors but not this effect.
    if (m_SceneNo && m_CI_ZkEffectMgr)
    {
        // The marker is moved about for the whole map: like the block
        // markers, it must not end with its life span.
        DestActor =
            m_CI_ZkEffectMgr->AddEffect(TEXT("L8002Z"), FVector(0, 0, 0), FRotator(0, 0, 0), 1.f, false);
        if (DestActor)
            DestActor->LifeSpan = 0.f;
    }
    unguard;
}

AZKDynamicProjector* FZkGameMgr::SpawnMarkProjector(const TCHAR* Material, INT Kind)
{
    ULevel* Level = GGameEngine ? GGameEngine->GLevel : nullptr;
    if (!Level)
        return nullptr;
    // Spawned far below the origin, out of view until it is moved. A full turn is 65536 units, so
    // a pitch of 49152 is 270 degrees, which points the projector straight down.
    auto* Mark = Cast<AZKDynamicProjector>(Level->SpawnActor(AZKDynamicProjector::StaticClass(), NAME_None,
                                                             FVector(0, 0, -10000), FRotator(49152, 0, 0)));
    if (!Mark)
        return nullptr;
    // A material that cannot be loaded raises no warning and leaves ProjTexture null; the mark is
    // still returned.
    if (Material)
        Mark->ProjTexture = Cast<UMaterial>(
            StaticLoadObject(UMaterial::StaticClass(), nullptr, Material, nullptr, LOAD_NoWarn | LOAD_Quiet));
    Mark->MarkKind = Kind;
    return Mark;
}

void FZkGameMgr::PreCacheResource()
{
    guard(FZkGameMgr::PreCacheNpcResource);
    if (!m_EvtBlockNo || !m_FZkEventMgr || !m_FZkEventMgr->EventNPC)
        return;
    const FZkEventNPC& Npcs = *m_FZkEventMgr->EventNPC;
    WORD First = 0, Count = 0;
    if (!Npcs.GetNPCIndexRangeBySceneID(m_EvtBlockNo, First, Count))
        return;
    // The record counts are inclusive upper bounds of the 1-based tables;
    // the walk stops at the first layout that points past them.
    for (INT Index = First; Index < First + Count && Index <= Npcs.LayoutCount; Index++)
    {
        const R_NPCLayoutClient* Layout = Npcs.GetLayoutNPCByIndex(Index);
        if (!Layout || Layout->RecordNo > Npcs.SingleCount)
            return;
        const WORD LayoutIndex = static_cast<WORD>(Index);
        switch (Layout->Kind)
        {
        case LAYOUT_Single:
            // Single NPCs with NpcMode 0, 1 or 2 are skipped. The second argument is a member
            // number: 0 for single and roaming NPCs, counted from 1 for a crowd.
            if (const R_NPCSingle* Single = RecordAt(Npcs.Singles, Layout->RecordNo);
                Single && Single->NpcMode > 2)
                FZkNpc::PrecacheNpcResource(LayoutIndex, 0);
            break;
        case LAYOUT_Roam:
            FZkNpc::PrecacheNpcResource(LayoutIndex, 0);
            break;
        case LAYOUT_Crowd:
            if (Layout->RecordNo > Npcs.CrowdCount)
                return;
            if (const R_NPCCrowd* Crowd = RecordAt(Npcs.Crowds, Layout->RecordNo))
                PrecacheFirstMember(*Crowd);
            break;
        case LAYOUT_Device:
            FZkDevice::PrecacheDeviceResource(LayoutIndex);
            break;
        default:
            break;
        }
    }
    unguard;
}
