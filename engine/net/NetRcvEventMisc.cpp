// The event family: the server ends the event it ran (closing its talk and
// skill shop pages when it asks) and marks one as running, opens the pages
// an event asks for, starts NPC talks, cut-scenes, event sounds and music and
// scene-path travel. Its texts, gains and questions between players are the
// other NetRcvEvent*.cpp files; the one table of sub ids is here.
#include "Engine.h"
#include "GameEngine.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "events/EventResultCodes.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvEventParts.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/VORN_ScenePathMgr.h"

namespace
{
using namespace ZkEventRcv;

// An ending that asks for the event's pages to be closed first.
const BYTE EndingClosesPages = 2;

using ZkGame::Net;

// Ending 2 is a request to this client, not a result for the event manager: both pages are closed
// and the manager is told 0. Any other value reaches it unchanged, so 1 arrives as 1.
bool EventEnded(FZkGameMgr&, FPacketReader& In)
{
    BYTE Ending = In.Byte();
    if (!In.Ok())
        return false;
    if (Ending == EndingClosesPages)
    {
        ZkClosePageIfOpen(TEXT("ZKGUI.XQ_SkillShop"));
        ZkClosePageIfOpen(TEXT("ZKGUI.XQ_QuestTalk"));
        Ending = 0;
    }
    if (ZkGame::Events())
        ZkGame::Events()->RCV_Event_EvtEnding(Ending);
    // The target is dropped even when there is no event manager to tell.
    ZkGame::SetNearlookTarget(nullptr);
    return true;
}

bool EventStarted(FZkGameMgr&, FPacketReader&)
{
    if (ZkGame::Events())
        ZkGame::Events()->RCV_Event_EvtSetting();
    return true;
}

// The kinds of the page an event opens; the others open nothing.
enum EOpenUIKind : BYTE
{
    // The values are those of the message. 25, 28 and 29 have no name of their own because
    // OpenUIOf tests the guild and ally kinds as ranges from first to last.
    UI_Bank = 1,
    UI_SkillShop = 2,
    UI_SendMap = 3,
    UI_AskServer = 4,
    UI_GuildWarAsk = 7,
    UI_SceneChoice = 8,
    UI_Top = 9,
    UI_TopRank = 10,
    UI_Prize = 12,
    UI_RenameA = 14,
    UI_RenameB = 15,
    UI_Unused = 19,
    UI_GuildFirst = 24,
    UI_GuildLast = 26,
    UI_AllyFirst = 27,
    UI_AllyLast = 30,
    UI_MissionHunter = 31,
    UI_AllyMore = 34,
    UI_MissionSeller = 36,
    UI_RenameC = 37,
};

// Which kinds carry a word (or a byte) after the kind.
bool CarriesWord(BYTE Kind)
{
    // The list must agree with the message layout. Kind 19 opens nothing, yet its word is still
    // read. Kind 8 is absent because it carries a byte, which OpenUI reads itself.
    return Kind == UI_SkillShop || Kind == UI_SendMap || Kind == UI_GuildWarAsk || Kind == UI_TopRank ||
           Kind == UI_Unused;
}

void OpenRename(BYTE Kind)
{
    // Kind 14 opens the page with "2", 15 with "1" and 37 with "3". The last is the fallback, so
    // another kind routed here would also get "3".
    const TCHAR* Form = Kind == UI_RenameA ? TEXT("2") : Kind == UI_RenameB ? TEXT("1") : TEXT("3");
    ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_ChangeName"), Form);
}

void OpenPrize()
{
    const TCHAR* const Page = TEXT("ZKGUI.XQ_RCVPrize");
    const FString Prompts =
        FString::Printf(TEXT("%s:%s"), *appBig5ToString("請輸入封測帳號"), *appBig5ToString("syslnyc"));
    ZkRcvShow::OpenPage(Page, appBig5ToString("封測活動領獎"), Prompts);
    ZkRcvShow::UpdatePage(Page, 0);
}

// Kind 9: back to the top page, and the server's event is over.
void OpenTop()
{
    ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_Top"));
    if (UZKNet* N = Net())
        N->Send_EventClose();
    // The flag is cleared at once, without waiting for a reply, and also when there was no
    // connection to send the close on.
    if (ZkGame::Events())
        ZkGame::Events()->bEventRunning = 0;
}

void OpenUIOf(BYTE Kind, WORD Value)
{
    // Kinds for the guild and ally receivers leave before the switch: 24 to 26, 27 to 30, and 34,
    // which stands apart from its range. Kind 31 is a mission page, so widening the ally range by
    // one would take that page away.
    FZkEventMgr* Events = ZkGame::Events();
    if (Kind >= UI_GuildFirst && Kind <= UI_GuildLast)
        return FZKNetRcv().Rcv_Guild_OpenUI(Kind);
    if ((Kind >= UI_AllyFirst && Kind <= UI_AllyLast) || Kind == UI_AllyMore)
        return FZKNetRcv().Rcv_Ally_OpenUI(Kind);
    switch (Kind)
    {
    case UI_Bank:
    case UI_SkillShop:
    case UI_SendMap:
        if (Events)
            Events->RCV_Event_OpenUI(Kind, Kind == UI_Bank ? 0 : Value);
        break;
    case UI_AskServer:
        if (UZKNet* N = Net())
            N->Send_EventOpenUI4();
        break;
    case UI_GuildWarAsk:
        ZkRcvShow::OpenPage(TEXT("ZKGUI.ZK_GuildWar_AskAtk"), FString::Printf(TEXT("%d"), Value));
        break;
    case UI_SceneChoice:
        ZkRcvShow::OpenPage(TEXT("ZKGUI.ZK_ListBoxForm"), appBig5ToString("場景選擇"),
                            appBig5ToString("請選擇要進入的場景"));
        ZkRcvShow::UpdatePage(TEXT("ZKGUI.ZK_ListBoxForm"), Value);
        break;
    case UI_Top:
        OpenTop();
        break;
    case UI_TopRank:
        ZkRcvShow::ClosePage(TEXT("ZKGUI.VORN_TopRank"));
        ZkRcvShow::OpenPage(TEXT("ZKGUI.VORN_TopRank"), TEXT("1"), FString::Printf(TEXT("%u"), Value));
        break;
    case UI_Prize:
        OpenPrize();
        break;
    case UI_RenameA:
    case UI_RenameB:
    case UI_RenameC:
        OpenRename(Kind);
        break;
    case UI_MissionHunter:
        ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_Mission_Hunter"));
        break;
    case UI_MissionSeller:
        ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_Mission_Seller"));
        break;
    default:
        break;
    }
}

bool OpenUI(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    // The width follows the kind: 2, 3, 7, 10 and 19 read two bytes, 8 reads one, the others none.
    // Bytes 8 and 5 thus give kind 8 with value 5. An unknown kind reads nothing more, passes the
    // check and opens nothing.
    const WORD Value = CarriesWord(Kind) ? In.Word() : Kind == UI_SceneChoice ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    OpenUIOf(Kind, Value);
    return true;
}

bool NpcTalk(FZkGameMgr&, FPacketReader& In)
{
    const DWORD NpcID = In.Dword();
    const DWORD Dialogue = In.Dword();
    if (!In.Ok())
        return false;
    if (ZkGame::Events())
        ZkGame::Events()->RCV_Event_StartTalking(NpcID, Dialogue, true);
    return true;
}

bool Matinee(FZkGameMgr&, FPacketReader& In)
{
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    // Number 12 runs "12_MAT". The callback goes along with it so that the server hears of the end
    // through Send_MatineeFinished.
    if (ZkGame::Scene())
        ZkGame::Scene()->ExecuteMatinee(*FString::Printf(TEXT("%u_MAT"), Number),
                                        &RCV_EventMisc_OnMatineeEnd);
    return true;
}

// The event's music: started once, while none of the event's plays.
void PlayEventMusic(UAudioSubsystem& Audio, BYTE Flag)
{
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    // Without GUI data there is no flag to test, so each music message stops and restarts the
    // track.
    if (GUIData && GUIData->bEventMusic)
        return;
    // The stop comes before the start because it covers all music and would otherwise take the new
    // track too.
    Audio.ZkStopAllMusic(2.f);
    Audio.PlayMusic(TEXT("_1"), 2.f, 1);
    if (GUIData)
        GUIData->SetPlayEventMusic(Flag);
}

bool SoundOrMusic(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Number = In.Byte();
    const BYTE Flag = In.Byte();
    if (!In.Ok())
        return false;
    UAudioSubsystem* Audio = GEngine ? GEngine->Audio : nullptr;
    // A zero flag plays nothing; it does not stop music or a sound that is already running.
    if (!Audio || !Flag)
        return true;
    if (Number == ZkEventCode::SoundMusic)
    {
        PlayEventMusic(*Audio, Flag);
        return true;
    }
    // One number is kept for the music; the rest name a sound, so 7 loads "NewSound.7z". A number
    // without such a sound stays silent, and the message still counts as handled.
    const FString Name = FString::Printf(TEXT("NewSound.%dz"), Number);
    if (USound* Sound = LoadObject<USound>(nullptr, *Name, nullptr, LOAD_NoWarn))
        Audio->PlaySound(nullptr, 7, Sound, FVector(0, 0, 0), 1.f, 4096.f, 1.f, 16, 0.f);
    return true;
}

bool ScenePath(FZkGameMgr&, FPacketReader& In)
{
    const WORD TargetScene = In.Word();
    const WORD X = In.Word();
    const WORD Y = In.Word();
    if (!In.Ok())
        return false;
    // Scene 0 stands for no travel: the message is accepted and nothing moves.
    if (TargetScene && ZkGame::ScenePaths())
        ZkGame::ScenePaths()->PerformScenePathMove(TargetScene, X, Y, FVector(0, 0, 0), 0, false, true,
                                                   FString());
    return true;
}

using S = EEventMiscSub;
// The gains share one handler, which looks at the sub id again to find its own row. A new gain
// therefore needs a row here and one in the Gains table; with the first alone it would be accepted
// without a chat line.
const FZkRcvCase EventMiscCases[] = {
    {S::EventEnded, &EventEnded},
    {S::EventStarted, &EventStarted},
    {S::OpenUI, &OpenUI},
    {S::NpcTalk, &NpcTalk},
    {S::Matinee, &Matinee},
    {S::Notices, &Notices},
    {S::EventText, &EventText},
    {S::QuestDeleted, &QuestDeleted},
    {S::EventBar, &EventBar},
    {S::EventRefused, &EventRefused},
    {S::TemplateText, &TemplateText},
    {S::BoardResult, &BoardResult},
    {S::SoundOrMusic, &SoundOrMusic},
    {S::TeleportAsk, &TeleportAsk},
    {S::TraceAnswer, &TraceAnswer},
    {S::GainExp, &Gain},
    {S::GainPoints, &Gain},
    {S::GainMoney, &Gain},
    {S::SpendMoney, &Gain},
    {S::GainSectReputation, &Gain},
    {S::ShareQuest, &ShareQuest},
    {S::GainMasterPoints, &Gain},
    {S::GainGuildReputation, &Gain},
    {S::GainContribution, &Gain},
    {S::ScenePath, &ScenePath},
    {S::HuntingResult, &HuntingResult},
    {S::RewardRate, &RewardRate},
    {S::CallToSide, &CallToSide},
    {S::CallToSideAnswer, &CallToSideAnswer},
    {S::GainBonusMoney, &Gain},
};
const FZkRcvFamily EventMiscFamily{TEXT("FZKNetRcv::RCV_EventMisc"), EventMiscCases};
} // namespace

// The handlers return false when the reader reports a failed read; a missing manager or an unknown
// value still returns true.
void FZKNetRcv::RCV_EventMisc(FSMessagePacket& Packet)
{
    ZkRcvDispatch(EventMiscFamily, Packet);
}

void RCV_EventMisc_OnMatineeEnd()
{
    if (UZKNet* N = Net())
        N->Send_MatineeFinished();
}
