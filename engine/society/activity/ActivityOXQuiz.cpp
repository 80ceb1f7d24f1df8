// The OX quiz (activities 61 and 191): the floor is split into an O half and
// an X half; the server asks a question by number, the players walk to the
// half they believe right, and once the answer time is over the players on
// the wrong half fall. The client shows the question, counts the answer
// time, plays the cheering and the deaths and counts the own misses.
#include "society/activity/FTzActivity.h"

#include "CodePage.h"
#include "combat/CI_ZkEffectMgr.h"
#include "Engine.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "Material.h"
#include "Pawn.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/ActivityGames.h"
#include "society/activity/ActivityNotices.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cstring>

namespace
{
const TCHAR* const OXBoxPage = TEXT("ZKGUI.XQ_OXBox");
const TCHAR* const RankPage = TEXT("ZKGUI.XQ_ActRank");

// The answer time: the box closes at 15 s, the losers fall at 18 s and
// the next question may come after 20 s.
constexpr FLOAT AnswerSeconds = 15.f;
constexpr FLOAT BoxClosedBy = 16.f;
constexpr FLOAT DeathAt = 18.f;
constexpr FLOAT ResetAfter = 20.f;
// Half 1 lies beyond this distance from the map's start X.
constexpr FLOAT HalfLine = 4000.f;

enum : BYTE
{
    EmotionDeath = 10,
    EmotionCheer = 11,
    NoEmotion = 255,
};

enum : WORD
{
    ActionRight = 1,
    ActionWrong = 2,
};

// The texts handed to the quiz's page.
TCHAR GOXText[1024];

const TCHAR* Hand(const FString& Text)
{
    appStrncpy(GOXText, *Text, static_cast<INT>(std::size(GOXText)));
    return GOXText;
}

FVector MapStart()
{
    FVector Start, End;
    if (CI_ZKGameMapDataManager* Map = ZkGame::Map())
        Map->GetStartEnd(Start, End);
    return Start;
}

using ZkGame::Roles;

// A player free to act: it has a pawn that stands still, sits not, plays
// no emotion, and is neither dead, flying, mounted, riding with another,
// dazed nor knocked down.
bool FreeToAct(const FZkPlayer& Player)
{
    const APawn* Pawn = Player.GetPawn();
    if (!Pawn || Pawn->bZkMoving || Player.GetSitStatus() != ZST_Stand)
        return false;
    if (Player.IsPlayingAnim() && Player.GetPlayingEmotionKind() != NoEmotion)
        return false;
    return !Player.IsDead() && !Player.IsFlying() && !Player.IsMounting() && !Player.IsCoMounting() &&
           !Player.IsDazing() && !Player.IsKnockDown();
}

// Plays Emotion on every player free to act whose half is (or, without
// bOnSide, is not) Side.
void PlayOnHalf(INT Side, bool bOnSide, BYTE Emotion)
{
    const FVector Start = MapStart();
    for (TMap<DWORD, FZkPlayer*>::TIterator It(*Roles()->GetZkPlayerHash()); It; ++It)
    {
        FZkPlayer* Player = It.Value();
        if (!Player || !FreeToAct(*Player))
            continue;
        const bool bSame = FTzActivity::OXHalfOf(Player->GetPawn()->Location, Start) == Side;
        if (bSame == bOnSide)
            Player->PlayEmotion(Emotion);
    }
}

// The level event of the cheering, by side and death kind.
const TCHAR* CheerEvent(INT Side, BYTE Kind)
{
    if (Side == 1)
        return Kind == 1 ? TEXT("attack01c") : Kind == 2 ? TEXT("attack01d") : nullptr;
    if (Side == 2)
        return Kind == 1 ? TEXT("attack01a") : Kind == 2 ? TEXT("attack01b") : nullptr;
    return nullptr;
}

void TriggerLevelEvent(const TCHAR* Event)
{
    ULevel* Level = ZkGame::Level();
    if (ALevelInfo* Info = Level ? Level->GetLevelInfo() : nullptr)
        Info->eventTriggerEvent(FName(Event), Info, nullptr);
}

FString Decimal(INT Value)
{
    return FString::Printf(TEXT("%d"), Value);
}

INT OXActionBytes(WORD Action)
{
    // The result's two values are read and not used.
    return ActivityGames::NeedOf(Action, {{ActionRight, 3}, {ActionWrong, 2}});
}

void OXStartOf(FTzActivity& Act)
{
    Act.OXStart();
}

void OXStageOf(FTzActivity& Act, const ActivityGames::FPayload& In, BYTE StageNo)
{
    Act.OXStage(In.Word(ActivityGames::StageData), StageNo);
}

void OXActionOf(FTzActivity& Act, const ActivityGames::FPayload&, WORD Action)
{
    Act.OXResult(Action);
}
} // namespace

namespace ActivityGames
{
const FGame OXQuiz = {
    FTzActivity::ACT_OXQuiz, RankPage, 2, OXActionBytes, OXStartOf, OXStageOf, OXActionOf, nullptr};
const FGame OXQuiz191 = {
    FTzActivity::ACT_OXQuiz191, RankPage, 2, OXActionBytes, OXStartOf, OXStageOf, OXActionOf, nullptr};
} // namespace ActivityGames

void FTzActivity::OXWordsInit()
{
    guard(FTzActivity::OXWordsInit);
    OXQuestions = nullptr;
    OXCount = 0;
    OXAns = 0;
    ClearOXKind();
    ClearOXTitle();
    LoadOXWordsData();
    bOXStartCountDown = 0;
    bOXPlayDeath = 0;
    OXCDSec = 0.f;
    bOXBoxClosed = 0;
    OXMissCount = 0;
    OXShowSec = AnswerSeconds;
    OXDeathKind = 1;
    unguard;
}

void FTzActivity::ClearOXKind()
{
    std::memset(OXKindStart, 0, sizeof(OXKindStart));
}

void FTzActivity::ClearOXTitle()
{
    std::memset(OXKindTitle, 0, sizeof(OXKindTitle));
}

INT FTzActivity::GetOXKindIdx(INT Question) const
{
    if (Question < 0 || Question >= OXCount)
        return -1;
    const INT Number = Question + 1;
    for (INT Kind = 0; Kind < OXKinds; ++Kind)
    {
        const bool bLast = Kind == OXKinds - 1;
        if (OXKindStart[Kind] <= Number && (bLast || Number < OXKindStart[Kind + 1]))
            return Kind;
    }
    return -1;
}

const TCHAR* FTzActivity::GetOXTitleByKindIdx(INT Kind)
{
    if (Kind < 0 || Kind >= OXKinds)
        return Hand(FString());
    return Hand(FString(OXKindTitle[Kind]) + TEXT("|"));
}

const TCHAR* FTzActivity::GetOXQuestion(INT Question)
{
    const INT Kind = GetOXKindIdx(Question);
    if (Kind < 0 || !OXQuestions)
        return Hand(FString());
    return Hand(FString(OXKindTitle[Kind]) + TEXT("|") + OXQuestions[Question].Question);
}

const TCHAR* FTzActivity::GetOXAuthor(INT Question)
{
    if (Question < 0 || Question >= OXCount || !OXQuestions)
        return Hand(FString());
    const FOXQuestion& Q = OXQuestions[Question];
    if (!Q.AuthorServer[0] || !Q.Author[0])
        return Hand(FString());
    return Hand(ActivityUi::Format("由 %s伺服器 - %s 提供", Q.AuthorServer, Q.Author));
}

INT FTzActivity::GetOXShowSec() const
{
    const INT Whole = static_cast<INT>(OXShowSec);
    return Whole < -1 ? -1 : Whole;
}

void FTzActivity::SetOXDeathKind()
{
    OXDeathKind = static_cast<BYTE>((appRand() & 1) + 1);
}

void FTzActivity::ResetAllOXState()
{
    FZkEventMgr* Events = ZkGame::Events();
    if (!Events)
        return;
    Events->bPlayerLock = 0;
    bOXBoxClosed = 0;
    bOXStartCountDown = 0;
    OXCDSec = 0.f;
    OXShowSec = AnswerSeconds;
}

BYTE FTzActivity::OXHalfOf(const FVector& Location, const FVector& MapStart)
{
    return Location.X - MapStart.X > HalfLine ? 1 : 2;
}

void FTzActivity::OXStart()
{
    guard(FTzActivity::OXStart);
    // The life icon is loaded again for the quiz's misses.
    UMaterial* Life = Cast<UMaterial>(StaticLoadObject(
        UMaterial::StaticClass(), nullptr, TEXT("UI01_RQ.act_004g"), nullptr, LOAD_NoWarn | LOAD_Quiet));
    if (Life != LifeMaterial)
    {
        if (LifeMaterial)
            LifeMaterial->RemoveFromRoot();
        if (Life)
            Life->AddToRoot();
        LifeMaterial = Life;
    }
    OXMissCount = 0;
    unguard;
}

void FTzActivity::OXStage(WORD Question, BYTE StageNo)
{
    guard(FTzActivity::OXStage);
    if (StageNo == 4 && ZkGame::Effects())
        ZkGame::Effects()->ShowActivityStart();
    if (ZkUi::PageOpen(OXBoxPage))
        ZkUi::CloseMenu(OXBoxPage);
    ResetAllOXState();
    ActivityUi::Open(OXBoxPage, Decimal(Question), Decimal(StageNo - 3));
    unguard;
}

void FTzActivity::OXResult(WORD Action)
{
    guard(FTzActivity::OXResult);
    if (Action != ActionRight && Action != ActionWrong)
        return;
    APawn* Own = ZkGame::MyPawn();
    if (!ZkGame::Map() || !Own)
        return;
    const BYTE Half = OXHalfOf(Own->Location, MapStart());
    if (Action == ActionRight)
        OXAns = Half;
    else
    {
        OXAns = static_cast<BYTE>(3 - Half);
        // The counter wraps at 256; the life icons show one to three misses.
        ++OXMissCount;
        MyLifePoint = OXMissCount >= 1 && OXMissCount <= 3 ? OXMissCount : 0;
    }
    SetOXDeathKind();
    PlayOXEmotion(OXAns);
    bOXPlayDeath = 1;
    if (CI_ZkEffectMgr* Effects = ZkGame::Effects())
    {
        const FLOAT X = ZkUi::ScreenWidth() / 2.f;
        const FLOAT Y = ZkUi::ScreenHeight() / 2.f - 100.f;
        Effects->AddActPattern(Action == ActionRight ? ACTPAT_First : ACTPAT_Second, X, Y, 3.f, 1.f);
    }
    unguard;
}

void FTzActivity::OXWordsTick(FLOAT DeltaSeconds)
{
    guard(FTzActivity::OXWordsTick);
    if (!ZkGame::Events() || !ZkGame::MyRoleData() || !bOXStartCountDown)
        return;
    OXCDSec += DeltaSeconds;
    OXShowSec = AnswerSeconds - OXCDSec;
    if (OXCDSec >= AnswerSeconds && OXCDSec < BoxClosedBy && !bOXBoxClosed)
    {
        bOXBoxClosed = 1;
        ActivityUi::Close(OXBoxPage);
    }
    if (bOXPlayDeath && (OXDeathKind == 1 || OXDeathKind == 2) && OXCDSec >= DeathAt)
    {
        ZkGame::Shake();
        PlayOXDeath(OXDeathKind);
        bOXPlayDeath = 0;
    }
    if (OXCDSec > ResetAfter)
        ResetAllOXState();
    unguard;
}

void FTzActivity::PlayOXEmotion(INT Side)
{
    guard(FTzActivity::PlayOXEmotion);
    if (!Roles() || !ZkGame::Map())
        return;
    if (const TCHAR* Event = CheerEvent(Side, OXDeathKind))
        TriggerLevelEvent(Event);
    PlayOnHalf(Side, true, EmotionCheer);
    unguard;
}

void FTzActivity::PlayOXDeath(INT Kind)
{
    guard(FTzActivity::PlayOXDeath);
    if (!Roles() || !ZkGame::Map() || Kind < 1 || Kind > 3)
        return;
    PlayOnHalf(OXAns, false, EmotionDeath);
    unguard;
}
