// The two shooting games: numbered targets (activity 9) and numbered
// bottles that must be broken by their odd or even number (activity 10),
// with the shown numbers that keep the parity of the server's values.
#include "society/activity/ActivityGames.h"
#include "society/activity/ActivityGamePages.h"

#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "society/activity/ActivityNotices.h"
#include "society/activity/FTzActivity.h"

#include <cstring>

using namespace ActivityGames;

namespace
{
// Runs two number-shooting games that share one set of sixteen targets on FTzActivity. ShootGame
// shows the received values as they are, while BottleGame turns each raw value into a random
// number of the same parity and a look. Stage handlers load a fresh board and reset the timers,
// action handlers apply changes and forward them as page codes, and the tick handlers let hit
// flags and notices run out. RawBottles keeps the received bottle values, because ShootTargets is
// overwritten with the shown numbers.
enum : BYTE
{
    Targets = 16,
    // The hit flags of the targets game that time out.
    TimedTargets = 9,
    // A bottle the server has taken away.
    GoneBottle = 99,
    GoneShown = 255,
    GoneLook = 3,
    // Every bottle once the game stopped.
    StoppedBottle = 254,
};
constexpr FLOAT TargetHitSeconds = 0.5f;
constexpr FLOAT BottleHitSeconds = 5.f;
constexpr FLOAT BottlePlaySeconds = 120.f;
// Action 7's sixteen u16 scores start at this payload offset.
constexpr INT BottleScoreAt = 24;

// The highest shown number of each stage 1 to 5; other stages show 111.
INT ShownRange(BYTE Stage)
{
    // The stage number less one is the index, so stage 3 draws from 1 to 71. 0 tells Regenerate
    // that the stage has no range.
    static const INT Ranges[] = {31, 51, 71, 81, 91};
    return Stage >= 1 && Stage <= 5 ? Ranges[Stage - 1] : 0;
}

// The shown number and look of one target for its raw value.
void Regenerate(BYTE Raw, BYTE Stage, BYTE& Shown, BYTE& Look)
{
    // Raw is passed by value because ShootRegenerate gives the same array element as Raw and
    // Shown; the first write to Shown must not change it.
    if (Raw == 0)
    {
        Look = static_cast<BYTE>(appRand() % 5 + 1);
        Shown = 0;
        return;
    }
    // Has to come before the general case, which would read 99 as look 9 with an odd number. 255
    // lies above any number drawn below, so it cannot be mistaken for one.
    if (Raw == GoneBottle)
    {
        Shown = GoneShown;
        Look = GoneLook;
        return;
    }
    // The tens of the raw value are the look: 37 gives look 3, and its odd last digit settles the
    // parity.
    Look = static_cast<BYTE>(Raw / 10);
    const INT Range = ShownRange(Stage);
    INT Number = Range ? appRand() % Range + 1 : 111;
    // Odd and even decide which bottles must be hit, so the shown number has to match the raw one.
    // In stage 1, raw 37 with a draw of 12 shows 13. The step can pass the range by one: a draw of
    // 31 for an even raw value shows 32.
    if ((Number & 1) != (Raw & 1))
        ++Number;
    Shown = static_cast<BYTE>(Number);
}

void Zero(FLOAT* Timers, INT Count)
{
    for (INT i = 0; i < Count; ++i)
        Timers[i] = 0.f;
}

// Hit flags of the first Count targets fall back once their timer passed
// Seconds.
void TickHits(FTzActivity& Act, INT Count, FLOAT Seconds, FLOAT DeltaSeconds)
{
    for (INT i = 0; i < Count; ++i)
    {
        if (Act.HitFlags[i] != 1)
            continue;
        // These timers count up from 0, unlike the others here, and the flag falls back after the
        // limit has been passed.
        Act.HitTimers[i] += DeltaSeconds;
        if (Act.HitTimers[i] > Seconds)
            Act.HitFlags[i] = 0;
    }
}

// --- Targets (activity 9).
void ShootStage(FTzActivity& Act, const FPayload& In, BYTE StageNo)
{
    // The stage data starts with one byte for odd or even, followed by the sixteen targets.
    Refresh(ShootGame, In.Byte(StageData) == ShootActions::OddTargets ? ShootPageCode::OddTargets
                                                                      : ShootPageCode::EvenTargets);
    In.Copy(StageData + 1, Act.ShootTargets, Targets);
    std::memset(Act.HitFlags, 0, sizeof(Act.HitFlags));
    Zero(Act.HitTimers, Targets);
    Act.GameTimer = 0.f;
    if (CI_ZkEffectMgr* Effects = ZkGame::Effects())
    {
        // The first playing stage gets the start picture. Later ones show their number less three,
        // so stage number 5 appears as 2.
        if (StageNo == FirstPlayingStage)
            Effects->ShowActivityStart();
        else
            Effects->ShowActivityStage(static_cast<BYTE>(StageNo - 3));
    }
    Refresh(ShootGame, ShootPageCode::Board);
}

void ShootHit(FTzActivity&, const FPayload& In, WORD)
{
    // The page code itself carries the number: the byte is added to a base code, so the page needs
    // no other data.
    Refresh(ShootGame, ShootPageCode::HitBase + In.Byte(ActionData));
}

void ShootNewTargets(FTzActivity& Act, const FPayload& In, WORD)
{
    // The targets start one byte in; the byte before them goes into the page code. The new values
    // are stored before the page is told.
    In.Copy(ActionData + 1, Act.ShootTargets, Targets);
    Refresh(ShootGame, ShootPageCode::TargetsBase + In.Byte(ActionData));
}

const FActionRow ShootActionRows[] = {
    {ShootActions::Hit, 1, ShootHit},
    {ShootActions::NewTargets, 1 + Targets, ShootNewTargets},
};

INT ShootActionBytes(WORD Action)
{
    return BytesOf(ShootActionRows, Action);
}

void ShootAction(FTzActivity& Act, const FPayload& In, WORD Action)
{
    ReadAction(ShootActionRows, Act, In, Action);
}

void ShootTick(FTzActivity& Act, FLOAT DeltaSeconds)
{
    // Only the first nine of the sixteen hit flags time out in this game.
    TickHits(Act, TimedTargets, TargetHitSeconds, DeltaSeconds);
    Lower(Act.GameTimer, DeltaSeconds);
}

// --- Bottles (activity 10).
// New bottles from the payload: targets and raw values, then their shown
// numbers.
void NewBottles(FTzActivity& Act, const FPayload& In, INT At)
{
    In.Copy(At, Act.ShootTargets, Targets);
    // The second copy has to be made from the payload, since ShootRegenerate replaces the values
    // in ShootTargets. ShootRegenerateAt later works from this copy.
    In.Copy(At, Act.RawBottles, Targets);
    Act.ShootRegenerate();
}

// One bottle (1 to 16) gets a new raw value.
void SetBottle(FTzActivity& Act, BYTE Index, BYTE Value)
{
    if (Index < 1 || Index > Targets)
        return;
    // Stored first, as ShootRegenerateAt reads the raw value from here.
    Act.RawBottles[Index - 1] = Value;
    Act.ShootRegenerateAt(Index);
    // A bottle with a new value is no longer the one the player picked, so its selection is
    // dropped; other selections stay.
    if (Act.SelectedTarget == Index)
        Act.SelectedTarget = 0;
}

void BottleStage(FTzActivity& Act, const FPayload& In, BYTE StageNo)
{
    if (In.Byte(StageData) == BottleActions::OddBottles)
    {
        Refresh(BottleGame, BottlePageCode::OddBottles);
        ActivityUi::Yellow("請將奇數罐擊破", 5.f);
    }
    else
    {
        Refresh(BottleGame, BottlePageCode::EvenBottles);
        ActivityUi::Yellow("請將偶數罐擊破", 5.f);
    }
    // Has to come before NewBottles, which writes the sixteen new looks into this array.
    std::memset(Act.BottleLooks, 0, sizeof(Act.BottleLooks));
    std::memset(Act.HitFlags, 0, sizeof(Act.HitFlags));
    Zero(Act.HitTimers, Targets);
    Zero(Act.EffectTimers, 10);
    NewBottles(Act, In, StageData + 1);
    Act.SelectedTarget = 0;
    Act.GameTimer = 0.f;
    Act.PlayTimer = BottlePlaySeconds;
    StagePicture(Act, StageNo);
    PlaySound(TEXT("40z"));
    Refresh(BottleGame, BottlePageCode::Board);
    // Set after the timers were zeroed above, or the notice would vanish at once.
    Act.EffectTimers[Notice2Timer] = 3.f;
    Refresh(BottleGame, BottlePageCode::Counter);
}

// A bottle's score: its code, and below 1,000 the score's own code.
void Score(INT Code, WORD Value, INT ScoreBase)
{
    Refresh(BottleGame, Code);
    if (Value < BottlePageCode::ScoreShownBelow)
        Refresh(BottleGame, ScoreBase + Value);
}

void BottleSelected(FTzActivity& Act, const FPayload& In, WORD)
{
    // Bottles are numbered from 1, and 0 means none is selected.
    Act.SelectedTarget = In.Byte(ActionData);
}

void BottleParity(FTzActivity&, const FPayload& In, WORD)
{
    Refresh(BottleGame, In.Byte(ActionData) == BottleActions::OddBottles ? BottlePageCode::OddBottles
                                                                         : BottlePageCode::EvenBottles);
}

void BottleAutoCleared(FTzActivity& Act, const FPayload& In, WORD)
{
    NewBottles(Act, In, ActionData);
    ActivityUi::Yellow("自動消瓶！", 2.f);
    // Each bottle has its own u16 score, bottle 1 at offset 24 and bottle 16 at 54. A score of 0
    // means nothing to show for that bottle.
    for (INT i = 0; i < Targets; ++i)
        if (const WORD Value = In.Word(BottleScoreAt + 2 * i))
            Score(BottlePageCode::FirstAutoHit + i, Value, BottlePageCode::FirstKindScoreBase);
    Act.EffectTimers[Notice1Timer] = 3.f;
}

void BottleNewBottles(FTzActivity& Act, const FPayload& In, WORD)
{
    NewBottles(Act, In, ActionData);
    Act.EffectTimers[Notice2Timer] = 3.f;
    Act.EffectTimers[Notice4Timer] = 3.f;
    Refresh(BottleGame, BottlePageCode::NewBottles);
}

void BottleReshuffled(FTzActivity& Act, const FPayload& In, WORD)
{
    NewBottles(Act, In, ActionData);
    Act.EffectTimers[Notice3Timer] = 2.f;
    Refresh(BottleGame, BottlePageCode::Reshuffled);
}

void BottleNewValue(FTzActivity& Act, const FPayload& In, WORD)
{
    SetBottle(Act, In.Byte(ActionData), In.Byte(ActionData + 1));
}

void BottleHitScored(FTzActivity& Act, const FPayload& In, WORD)
{
    const INT At = ActionData;
    // The payload holds the hit kind, a u16 score, the bottle and its new raw value, five bytes in
    // all. The bottle is updated before its score goes to the page.
    const BYTE Index = In.Byte(At + 3);
    SetBottle(Act, Index, In.Byte(At + 4));
    if (In.Byte(At) == BottleActions::FirstKindHit)
        Score(BottlePageCode::FirstKindHitBase + Index, In.Word(At + 1), BottlePageCode::FirstKindScoreBase);
    else
        Score(BottlePageCode::OtherKindHitBase + Index, In.Word(At + 1), BottlePageCode::OtherKindScoreBase);
}

void BottleTimeUsed(FTzActivity& Act, const FPayload& In, WORD)
{
    // The action tells the time used, the timer holds the time left: 45 seconds used leave 75.
    Act.PlayTimer = BottlePlaySeconds - In.Word(ActionData);
}

void BottleStopped(FTzActivity& Act, const FPayload&, WORD)
{
    Refresh(BottleGame, BottlePageCode::Stopped);
    Zero(Act.EffectTimers, 10);
    Act.GameTimer = 0.f;
    Act.PlayTimer = 0.f;
    // Overwrites the shown numbers alone. RawBottles keeps its values, so a later
    // ShootRegenerateAt would bring a number back for that bottle.
    std::memset(Act.ShootTargets, StoppedBottle, sizeof(Act.ShootTargets));
}

void BottleDigits(FTzActivity&, const FPayload& In, WORD)
{
    // Each place has its own block of codes: a 7 in the third place sends the base plus twice the
    // place step plus 7. A value of 10 or more leaves that digit as it is.
    for (INT i = 0; i < 3; ++i)
        if (const BYTE Value = In.Byte(ActionData + i); Value < 10)
            Refresh(BottleGame, BottlePageCode::DigitBase + BottlePageCode::DigitPlace * i + Value);
    Refresh(BottleGame, BottlePageCode::Counter);
}

// The numbers are the bytes each handler reads from ActionData on. AutoCleared reaches as far as
// its last score: the distance to offset 24 plus sixteen u16 values.
const FActionRow BottleActionRows[] = {
    {BottleActions::Selected, 1, BottleSelected},
    {BottleActions::Parity, 1, BottleParity},
    {BottleActions::AutoCleared, BottleScoreAt - ActionData + 2 * Targets, BottleAutoCleared},
    {BottleActions::NewBottles, Targets, BottleNewBottles},
    {BottleActions::Reshuffled, Targets, BottleReshuffled},
    {BottleActions::BottleValue, 2, BottleNewValue},
    {BottleActions::BottleScored, 5, BottleHitScored},
    {BottleActions::TimeUsed, 2, BottleTimeUsed},
    {BottleActions::Stopped, 0, BottleStopped},
    {BottleActions::Digits, 3, BottleDigits},
};

INT BottleActionBytes(WORD Action)
{
    return BytesOf(BottleActionRows, Action);
}

void BottleAction(FTzActivity& Act, const FPayload& In, WORD Action)
{
    ReadAction(BottleActionRows, Act, In, Action);
}

void BottleTick(FTzActivity& Act, FLOAT DeltaSeconds)
{
    // Here all sixteen flags time out, after five seconds instead of half a second.
    TickHits(Act, Targets, BottleHitSeconds, DeltaSeconds);
    for (FLOAT& Timer : Act.EffectTimers)
        Lower(Timer, DeltaSeconds);
    Lower(Act.GameTimer, DeltaSeconds);
    Lower(Act.PlayTimer, DeltaSeconds);
}
} // namespace

// The third entry is the size of the stage data: the odd or even byte and sixteen values. The null
// stands where the rotation and same-block games have their start handler, so the stage handler
// does the resetting.
const FGame ActivityGames::ShootGame = {FTzActivity::ACT_Shoot,
                                        TEXT("ZKGUI.XQ_Shoot"),
                                        1 + Targets,
                                        ShootActionBytes,
                                        nullptr,
                                        ShootStage,
                                        ShootAction,
                                        ShootTick};
const FGame ActivityGames::BottleGame = {FTzActivity::ACT_Bottle,
                                         TEXT("ZKGUI.XQ_ShootB"),
                                         1 + Targets,
                                         BottleActionBytes,
                                         nullptr,
                                         BottleStage,
                                         BottleAction,
                                         BottleTick};

void FTzActivity::ShootRegenerate()
{
    guard(FTzActivity::ShootRegenerate);
    // Takes ShootTargets as raw values and replaces them, so it must follow a fresh copy, as in
    // NewBottles. A second call would read shown numbers as raw ones: a 13 from raw 37 would
    // change the look from 3 to 1. The range comes from ActivityFlag, not from the stage handler's
    // StageNo.
    for (INT i = 0; i < Targets; ++i)
        Regenerate(ShootTargets[i], ActivityFlag, ShootTargets[i], BottleLooks[i]);
    unguard;
}

void FTzActivity::ShootRegenerateAt(BYTE Index)
{
    guard(FTzActivity::ShootRegenerateAt);
    // Index runs from 1 to 16, and others are ignored. As the source is RawBottles, repeated calls
    // keep look and parity and merely draw another number; a raw 0 draws a new look instead.
    if (Index >= 1 && Index <= Targets)
        Regenerate(RawBottles[Index - 1], ActivityFlag, ShootTargets[Index - 1], BottleLooks[Index - 1]);
    unguard;
}
