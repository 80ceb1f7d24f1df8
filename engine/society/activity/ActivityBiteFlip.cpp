// The bite game (activity 35: moles in nine holes) and the card-flip game
// (activity 41: 36 cards turned up in pairs).
#include "society/activity/ActivityGames.h"
#include "society/activity/ActivityGamePages.h"

#include "society/activity/ActivityNotices.h"
#include "society/activity/FTzActivity.h"

#include <cstring>

using namespace ActivityGames;

namespace
{
// Applies the server's messages for two games to the shared FTzActivity state and tells the game's
// page what to redraw. Each game ends up as one FGame row that names its stage reader, action
// reader and tick. An action is looked up in a table of codes, byte counts and handlers; the
// handlers change the state and send page codes, and the ticks run down the timers they started.
// Both games keep counters in BottleLooks and use GameTimer, so FlipStage rewrites its cards,
// counters and timers before play.
enum : BYTE
{
    Holes = 9,
    // A raw hole byte: bitten, and every other hole after a miss.
    BittenHole = 5,
    MissedHole = 4,
    Cards = 36,
    FaceDown = 1,
    StartLives = 5,
};
constexpr FLOAT BiteHitSeconds = 1.f;

// Hole is 1-based as sent, so hole 9 clears ShootTargets[8]; 0 and anything above 9 leave the
// array alone.
void ClearHole(FTzActivity& Act, BYTE Hole)
{
    if (Hole >= 1 && Hole <= Holes)
        Act.ShootTargets[Hole - 1] = 0;
}

// --- Bite.
void BiteStage(FTzActivity& Act, const FPayload& In, BYTE StageNo)
{
    // The same 16 bytes fill both arrays, which then go separate ways: BiteLifeLost overwrites
    // RawBottles with hole codes, while ClearHole empties ShootTargets hole by hole.
    In.Copy(StageData, Act.RawBottles, 16);
    In.Copy(StageData, Act.ShootTargets, 16);
    // Flags and timers are wiped together, or BiteTick would go on counting a hit left from the
    // stage before.
    std::memset(Act.HitFlags, 0, sizeof(Act.HitFlags));
    for (FLOAT& Timer : Act.HitTimers)
        Timer = 0.f;
    Act.SelectedTarget = 0;
    StagePicture(Act, StageNo);
    Refresh(BiteGame, BitePageCode::Board);
}

void BiteBitten(FTzActivity& Act, const FPayload& In, WORD)
{
    const BYTE Hole = In.Byte(ActionData);
    ClearHole(Act, Hole);
    Refresh(BiteGame, BitePageCode::HoleBase + Hole);
    if (const BYTE Value = In.Byte(ActionData + 1); Value < BitePageCode::ValueShownBelow)
        Refresh(BiteGame, BitePageCode::ValueBase + Value);
}

void BiteHoleCode(FTzActivity&, const FPayload& In, WORD)
{
    Refresh(BiteGame, BitePageCode::HoleCodeBase + In.Byte(ActionData));
}

void BiteBonus(FTzActivity& Act, const FPayload& In, WORD)
{
    const BYTE Hole = In.Byte(ActionData);
    ClearHole(Act, Hole);
    Refresh(BiteGame, BitePageCode::HoleBase + Hole);
    Refresh(BiteGame, BitePageCode::BonusBite);
}

void BiteLifeLost(FTzActivity& Act, const FPayload&, WORD)
{
    // Tested first, so a further loss at 0 lives leaves the count at 0.
    if (Act.BottleLooks[Lives] > 0)
        --Act.BottleLooks[Lives];
    Refresh(BiteGame, BitePageCode::LifeLost);
    Act.GameTimer = 2.f;
    Refresh(BiteGame, BitePageCode::LifeLostTimer);
    // Raw bytes 0, 5, 2 end as 4, 5, 4. The board refresh waits until the whole loop is done.
    for (INT i = 0; i < Holes; ++i)
        if (Act.RawBottles[i] != BittenHole)
            Act.RawBottles[i] = MissedHole;
    Refresh(BiteGame, BitePageCode::Board);
}

void BiteNewHoles(FTzActivity& Act, const FPayload& In, WORD)
{
    // The 21 bytes from At are the selected target at 0, nine targets at 1 to 9, nine raw holes at
    // 10 to 18, a flag at 19 and the bitten hole at 20. The row in BiteActionRows has to give the
    // same total.
    const INT At = ActionData;
    Act.SelectedTarget = In.Byte(At);
    In.Copy(At + 1, Act.ShootTargets, Holes);
    In.Copy(At + 1 + Holes, Act.RawBottles, Holes);
    const BYTE Bitten = In.Byte(At + 1 + 2 * Holes + 1);
    // Has to follow the copy into RawBottles, which would overwrite the mark. A flag of 1 with
    // hole 3 puts 5 in RawBottles[2]; a zero flag or a hole outside 1 to 9 leaves the copied bytes
    // as they are.
    if (In.Byte(At + 1 + 2 * Holes) && Bitten >= 1 && Bitten <= Holes)
        Act.RawBottles[Bitten - 1] = BittenHole;
    Act.GameTimer = 1.f;
    PlaySound(TEXT("40z"));
    Refresh(BiteGame, BitePageCode::Board);
}

const FActionRow BiteActionRows[] = {
    {BiteActions::Bitten, 2, BiteBitten},      {BiteActions::HoleCode, 1, BiteHoleCode},
    {BiteActions::BonusBite, 1, BiteBonus},    {BiteActions::LifeLost, 0, BiteLifeLost},
    {BiteActions::NewHoles, 21, BiteNewHoles},
};

INT BiteActionBytes(WORD Action)
{
    return BytesOf(BiteActionRows, Action);
}

void BiteAction(FTzActivity& Act, const FPayload& In, WORD Action)
{
    ReadAction(BiteActionRows, Act, In, Action);
}

void BiteTick(FTzActivity& Act, FLOAT DeltaSeconds)
{
    for (INT i = 0; i < Holes; ++i)
    {
        if (Act.HitFlags[i] != 1)
            continue;
        // Each hole has its own timer. With ticks of 0.4 seconds it goes 0.4, 0.8, 1.2, and the
        // third tick ends the hit; exactly 1.0 does not end it yet.
        Act.HitTimers[i] += DeltaSeconds;
        if (Act.HitTimers[i] > BiteHitSeconds)
            Act.HitFlags[i] = 0;
    }
    Lower(Act.GameTimer, DeltaSeconds);
}

// --- Card flip.
bool ValidCard(BYTE Card)
{
    return Card >= 1 && Card <= Cards;
}

// The face of a turned card of kind K (1 to 3) for the server's value.
WORD Face(BYTE Value, BYTE Kind)
{
    // For kind 2, value 12 gives 212, value 5 gives 25 and value 0 gives 3. The smallest result
    // for kinds 1 to 3 is 2, so a turned card is never taken for FaceDown (1), which ShowPairs
    // tests.
    if (Value >= 11)
        return static_cast<WORD>(Value + Kind * 100);
    if (Value >= 1)
        return static_cast<WORD>(Value + Kind * 10);
    return static_cast<WORD>(Kind + 1);
}

void TurnPair(FActCard& A, FActCard& B, FLOAT Seconds, WORD PairValue)
{
    A.Timer = B.Timer = Seconds;
    A.PairValue = B.PairValue = PairValue;
}

// What actions 3 and 6 end with.
void FlipEnd(FTzActivity& Act)
{
    // The refresh is sent while both spares still hold their values; they are zeroed afterwards.
    Refresh(FlipGame, FlipPageCode::Spares);
    Act.BottleLooks[Spare1] = 0;
    Act.BottleLooks[Spare2] = 0;
}

void FlipStage(FTzActivity& Act, const FPayload&, BYTE StageNo)
{
    // Every card has to start face down, since ShowPairs passes over a card with any other face.
    for (FActCard& Card : Act.Cards)
        Card = FActCard{0.f, FaceDown, 0};
    Act.FlipScore = 0;
    Act.PlayTimer = 0.f;
    Act.GameTimer = 0.f;
    Act.BottleLooks[Lives] = StartLives;
    Act.BottleLooks[Combo] = 0;
    Act.BottleLooks[Spare1] = 0;
    Act.BottleLooks[Spare2] = 0;
    Act.EffectTimers[BonusTimer] = 0.f;
    Act.EffectTimers[Effect3Timer] = 3.f;
    StagePicture(Act, StageNo);
    if (StageNo == FirstPlayingStage)
        Act.setActivityTime(10, 2);
    Act.PlayStageSound();
    Refresh(FlipGame, FlipPageCode::Board);
}

// Eighteen pairs shown face up together (the hint).
void ShowPairs(FTzActivity& Act, const FPayload& In, WORD)
{
    for (INT i = 0; i < 18; ++i)
    {
        // Three bytes a pair: card A, card B and one value for both.
        const INT At = ActionData + 3 * i;
        const BYTE A = In.Byte(At);
        const BYTE B = In.Byte(At + 1);
        if (!ValidCard(A) || !ValidCard(B))
            continue;
        FActCard& CardA = Act.Cards[A - 1];
        FActCard& CardB = Act.Cards[B - 1];
        // A card that is already turned keeps its face, and its partner stays down too. A card
        // named in two pairs therefore follows the first, whose face is no longer FaceDown when
        // the second is read.
        if (CardA.Face != FaceDown || CardB.Face != FaceDown)
            continue;
        CardA.Face = CardB.Face = Face(In.Byte(At + 2), 1);
        TurnPair(CardA, CardB, 2.f, 2);
    }
    FlipEnd(Act);
}

// A pair the player turned: matched, missed or shown.
void TurnedPair(FTzActivity& Act, const FPayload& In, WORD)
{
    // The six bytes are the kind, X, card A, A's value, card B and B's value. Here each card has
    // its own value, unlike in ShowPairs.
    const INT At = ActionData;
    const BYTE Kind = In.Byte(At);
    const BYTE X = In.Byte(At + 1);
    const BYTE A = In.Byte(At + 2);
    const BYTE B = In.Byte(At + 4);
    // An unknown kind or card ends the action before anything is written; FlipEnd is not reached,
    // so the spares stay too.
    if (Kind < FlipActions::PairMatched || Kind > FlipActions::PairShown || !ValidCard(A) || !ValidCard(B))
        return;
    FActCard& CardA = Act.Cards[A - 1];
    FActCard& CardB = Act.Cards[B - 1];
    CardA.Face = Face(In.Byte(At + 3), Kind);
    CardB.Face = Face(In.Byte(At + 5), Kind);
    // A match extends the combo, a miss sets it to 0 and a shown pair leaves it alone. X is halved
    // in whole numbers, so 6 and 7 both give a pair value of 3.
    if (Kind == FlipActions::PairMatched)
    {
        ++Act.BottleLooks[Combo];
        TurnPair(CardA, CardB, 2.f, X / 2);
    }
    else if (Kind == FlipActions::PairMissed)
    {
        Act.BottleLooks[Combo] = 0;
        TurnPair(CardA, CardB, 1.5f, X / 2);
    }
    else
        TurnPair(CardA, CardB, 2.f, 0);
    FlipEnd(Act);
}

void FlipCardsSwapped(FTzActivity& Act, const FPayload&, WORD)
{
    Refresh(FlipGame, FlipPageCode::CardsSwapped);
    ActivityUi::Yellow("將底牌全部調換", 5.f);
    Act.EffectTimers[Effect3Timer] = 3.f;
}

void FlipHintAdded(FTzActivity&, const FPayload&, WORD)
{
    Refresh(FlipGame, FlipPageCode::Spares);
    ActivityUi::Yellow("增加提示1次", 5.f);
}

void FlipScored(FTzActivity& Act, const FPayload& In, WORD)
{
    Act.FlipScore = In.Word(ActionData);
    Refresh(FlipGame, FlipPageCode::Score);
    // The score stands in the state only during the refresh above, while PlayTimer runs on for two
    // seconds.
    Act.FlipScore = 0;
    Act.PlayTimer = 2.f;
}

void FlipLivesLeft(FTzActivity& Act, const FPayload& In, WORD)
{
    const BYTE Left = In.Byte(ActionData);
    // Compares with the old count, so it has to come before the store. Going from 5 to 4 starts
    // the timer; 5 to 3, a gain or a repeat does not. The sum is an int, so 255 gives 256 and does
    // not match 0.
    if (Left + 1 == Act.BottleLooks[Lives])
        Act.EffectTimers[BonusTimer] = 1.f;
    Act.BottleLooks[Lives] = Left;
    Refresh(FlipGame, FlipPageCode::LivesLeft);
}

const FActionRow FlipActionRows[] = {
    {FlipActions::CardsSwapped, 0, FlipCardsSwapped}, {FlipActions::PairsShown, 18 * 3, ShowPairs},
    {FlipActions::HintAdded, 0, FlipHintAdded},       {FlipActions::Score, 2, FlipScored},
    {FlipActions::PairTurned, 6, TurnedPair},         {FlipActions::LivesLeft, 1, FlipLivesLeft},
};

INT FlipActionBytes(WORD Action)
{
    return BytesOf(FlipActionRows, Action);
}

void FlipAction(FTzActivity& Act, const FPayload& In, WORD Action)
{
    ReadAction(FlipActionRows, Act, In, Action);
}

void FlipTick(FTzActivity& Act, FLOAT DeltaSeconds)
{
    Lower(Act.PlayTimer, DeltaSeconds);
    Lower(Act.GameTimer, DeltaSeconds);
    Lower(Act.EffectTimers[BonusTimer], DeltaSeconds);
    Lower(Act.EffectTimers[Effect3Timer], DeltaSeconds);
    for (FActCard& Card : Act.Cards)
    {
        // A packed field: lowered through a copy.
        FLOAT Timer = Card.Timer;
        Lower(Timer, DeltaSeconds);
        Card.Timer = Timer;
    }
}
} // namespace

// The 16 equals the bytes BiteStage copies from the stage data; FlipStage reads nothing from its
// payload, and its row has 0.
const FGame ActivityGames::BiteGame = {FTzActivity::ACT_Bite,
                                       TEXT("ZKGUI.XQ_Bite"),
                                       16,
                                       BiteActionBytes,
                                       nullptr,
                                       BiteStage,
                                       BiteAction,
                                       BiteTick};
const FGame ActivityGames::FlipGame = {FTzActivity::ACT_Flip,
                                       TEXT("ZKGUI.XQ_Flip"),
                                       0,
                                       FlipActionBytes,
                                       nullptr,
                                       FlipStage,
                                       FlipAction,
                                       FlipTick};
