// The NPC's automatic speech: the texts of its layout's common talk in turn
// or at random every few seconds, the texts of its combat talk by its life's
// band while it fights, and the texts the server forces.
#include "roles/npc/FZkNpc.h"

#include "Engine.h"
#include "events/FZkEventMgr.h"
#include "game/manager/ZkUi.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkNpcPawn.h"

#include <cstdlib>

namespace
{
const FLOAT ShowSeconds = 3.f;
// Two seconds longer than the show time, the same gap the forced texts keep.
const FLOAT CycleSeconds = 5.f;
// Nothing new is said to a viewer farther away.
const FLOAT SpeechRange = 1000.f;
const BYTE InTurn = 3;
// The chat kind of a forced NPC text.
const BYTE NpcChatKind = 5;

FZkEventSpeech* Speech()
{
    FZkEventMgr* Events = ZkNpc::Events();
    return Events ? Events->EventSpeech : nullptr;
}

// The next common text's index: in turn, or at random.
INT NextCommonIndex(INT Index, BYTE Order, BYTE Count)
{
    // Count must not be 0, since the remainder would divide by it; both callers return first when
    // there are no common texts.
    if (Order != InTurn)
        return std::rand() % Count;
    // An index of -1 starts the round: with three texts it goes 0, 1, 2 and back to 0.
    Index++;
    return Index < 0 || Index >= Count ? 0 : Index;
}

void ClearText(APawn& Pawn)
{
    if (!Pawn.SpeechText.IsEmpty())
        Pawn.SpeechText = FString();
}
} // namespace

void FZkNpc::GetSpeechData()
{
    // The reset comes first, so without an event manager the groups and counts stay 0 and the NPC
    // has nothing to say.
    ResetSpeech(0);
    if (FZkEventMgr* Events = ZkNpc::Events())
        Events->GetAutoTalk(LayoutIndex, SpeechOrder, CommonSpeechGroup, CommonSpeechCount, FightSpeechGroup,
                            FightSpeechCount);
}

void FZkNpc::ResetSpeech(INT)
{
    SpeechTime = 0.f;
    SpeechShowTime = ShowSeconds;
    SpeechCycleTime = CycleSeconds;
    SpeechOrder = 0;
    CommonSpeechGroup = FightSpeechGroup = 0;
    CommonSpeechCount = FightSpeechCount = 0;
    SpeechIndex = -1;
    if (!Pawn)
        return;
    ClearText(*Pawn);
    Pawn->bSpeechDirty = 0;
    if (Pawn->SpeechForce > 0)
        Pawn->SpeechForce = 0;
}

// Gives the combat text's index by the share of life left, or -1 for no text at 90 percent and
// above or without a maximum. The percentage is cut to a whole number: 350 of 500 is 70 and gives
// 0, while 349 of 500 is 69 and gives 1.
INT FZkNpc::GetFightingSpeechIdx() const
{
    if (MaxHP <= 0)
        return -1;
    // Widened before multiplying, because a life above about 21 million times 100 would overflow
    // 32 bits.
    const long long P = static_cast<long long>(CurHP) * 100 / MaxHP;
    if (P >= 90)
        return -1;
    if (P >= 70)
        return 0;
    if (P >= 40)
        return 1;
    if (P >= 20)
        return 2;
    if (P >= 10)
        return 3;
    return 4;
}

// Starts the speech over for the current state, with fresh timers and the old text dropped.
// SpeechIndex holds a life band in a fight and a common text's index outside it, so it is set back
// to -1 before either is chosen.
void FZkNpc::ReUpdateSpeech()
{
    guard(FZkNpc::ReUpdateSpeech);
    SpeechTime = 0.f;
    SpeechShowTime = ShowSeconds;
    SpeechCycleTime = CycleSeconds;
    SpeechIndex = -1;
    FZkEventSpeech* Talk = Speech();
    if (!Talk || !Pawn)
        return;
    ClearText(*Pawn);
    Pawn->bSpeechDirty = 0;
    if (Pawn->SpeechForce > 0)
        Pawn->SpeechForce = 0;
    INT Group;
    if (bFighting)
    {
        SpeechIndex = GetFightingSpeechIdx();
        // A band without a text of its own stays in SpeechIndex, so UpdateSpeech sees no change
        // and doesn't start over on every tick.
        if (SpeechIndex == -1 || SpeechIndex >= FightSpeechCount)
            return;
        Group = static_cast<INT>(FightSpeechGroup);
    }
    else
    {
        if (!CommonSpeechCount)
            return;
        SpeechIndex = NextCommonIndex(SpeechIndex, SpeechOrder, CommonSpeechCount);
        Group = static_cast<INT>(CommonSpeechGroup);
    }
    Pawn->SpeechText = Talk->GetAutoMSG(Group, SpeechIndex);
    if (!Pawn->SpeechText.IsEmpty())
        Pawn->bSpeechDirty = 1;
    unguard;
}

void FZkNpc::UpdateSpeech(FLOAT DeltaTime)
{
    guard(FZkNpc::UpdateSpeech);
    if (!Pawn)
        return;
    if (bFighting)
    {
        const INT Band = GetFightingSpeechIdx();
        // In a fight a new text comes from a change of band, not from the timer.
        if (Band == -1 || Band == SpeechIndex)
            return;
        ReUpdateSpeech();
    }
    SpeechTime += DeltaTime;
    if (SpeechTime <= SpeechCycleTime)
        return;
    SpeechTime = 0.f;
    SpeechShowTime = ShowSeconds;
    SpeechCycleTime = CycleSeconds;
    // A forced text sets this to 2 and each finished cycle takes one off, so it reaches 0 at the
    // end of the second cycle.
    if (Pawn->SpeechForce > 0)
        Pawn->SpeechForce--;
    FZkEventSpeech* Talk = Speech();
    if (!Talk)
        return;
    // Cleared before the range test below, so an NPC whose viewer has gone too far falls silent
    // instead of keeping its last text.
    ClearText(*Pawn);
    if (bFighting)
    {
        Pawn->bSpeechDirty = 0;
        return;
    }
    if (!CommonSpeechCount || Pawn->ViewDistance > SpeechRange)
        return;
    SpeechIndex = NextCommonIndex(SpeechIndex, SpeechOrder, CommonSpeechCount);
    Pawn->SpeechText = Talk->GetAutoMSG(static_cast<INT>(CommonSpeechGroup), SpeechIndex);
    if (!Pawn->SpeechText.IsEmpty())
        Pawn->bSpeechDirty = 1;
    unguard;
}

void FZkNpc::ServerForceSpeech(WORD StringID)
{
    guard(FZkNpc::ServerForceSpeech);
    FZkEventMgr* Events = ZkNpc::Events();
    if (!Pawn || !Events)
        return;
    const FString Text = Events->EventStr->GetEventString(StringID);
    if (Text.IsEmpty())
        return;
    ZkUi::ChatLine(Text, NpcChatKind);
    SpeechTime = 0.f;
    Pawn->SpeechText = Text;
    Pawn->bSpeechDirty = 1;
    Pawn->SpeechForce = 2;
    // Texts under 10 characters show for 3 seconds, and every five full characters past 10 add one
    // more. With 27 characters, 17 / 5 is 3 in whole numbers, so the text shows for 6 seconds in a
    // cycle of 8.
    SpeechShowTime = Text.Len() < 10 ? ShowSeconds : static_cast<FLOAT>((Text.Len() - 10) / 5 + 3);
    SpeechCycleTime = SpeechShowTime + 2.f;
    unguard;
}

// Unlike the form that takes a string ID, this one writes no chat line and takes the show time
// from the caller.
void FZkNpc::ServerForceSpeech(const TCHAR* Text, FLOAT Seconds)
{
    if (!Pawn || !Text)
        return;
    SpeechTime = 0.f;
    Pawn->SpeechText = Text;
    Pawn->bSpeechDirty = 1;
    Pawn->SpeechForce = 2;
    SpeechShowTime = Seconds;
    SpeechCycleTime = Seconds + 2.f;
}

void FZkNpc::Speech_Precaching()
{
    if (!Pawn || !Pawn->SpeechImage)
        return;
    SpeechTime = 0.f;
    // The image is released below, so the text is marked as changed to have it drawn anew.
    Pawn->bSpeechDirty = 1;
    Pawn->bSpeechPrecaching = 1;
    // The bubble is made again later.
    ZkReleaseSpeechMaterial(Pawn);
}

void FZkNpc::Speech_PrecacheEnd()
{
    if (Pawn)
        Pawn->bSpeechPrecaching = 0;
}
