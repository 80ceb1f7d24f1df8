// What the name plate shows of a player: guild, alliance, their ranks and
// the force, the title with its picture, the elder's size; and the speech
// bubble's timing. Texts are cut to their fields.
#include "roles/player/FZkPlayer.h"

#include "Material.h"
#include "Pawn.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/ZkActors.h"
#include "society/FXqSocietyMgr.h"

namespace
{
using ZkGame::Society;

// N is deduced from the destination array, so a call cannot pass a wrong size. A null text becomes
// an empty one.
template <INT N> void CopyText(TCHAR (&Field)[N], const TCHAR* Text)
{
    appStrncpy(Field, Text ? Text : TEXT(""), N);
}
} // namespace

void FZkPlayer::SetGuildID(WORD ID)
{
    guard(FZkPlayer::SetGuildID);
    GuildID = ID;
    if (ID == 0)
    {
        // Leaving a guild also drops the rank and the title text; TitleID and its picture stay as
        // they are.
        SetGuildRank(GUILD_RANK_None);
        SetTitle(TEXT(""));
    }
    CopyText(GuildName, Society() && ID ? Society()->GetGuildName(ID) : TEXT(""));
    unguard;
}

void FZkPlayer::SetGuildRank(EGuildRank Rank)
{
    guard(FZkPlayer::SetGuildRank);
    GuildRank = Rank;
    if (Society())
        CopyText(GuildRankName, Society()->GetGuildRankName(Rank));
    unguard;
}

void FZkPlayer::SetAllyID(WORD ID)
{
    guard(FZkPlayer::SetAllyID);
    AllyID = ID;
    if (ID != 0)
        CopyText(AllyName, Society() ? Society()->GetAllyName(ID) : TEXT(""));
    else
    {
        SetAllyRank(ALLY_RANK_None);
        // A guild's leader loses the alliance's title with it.
        if (GuildID != 0 && GuildRank == 1 && ZkGame::Roles())
            ZkGame::Roles()->SetOnlinePlayerTitle(RoleID, "");
        CopyText(AllyName, TEXT(""));
    }
    // The force follows from the alliance, so it is looked up again on each change, also for ID 0.
    ForceID = Society() ? Society()->GetForceID(AllyID) : 0;
    unguard;
}

void FZkPlayer::SetAllyRank(EAllyRank Rank)
{
    guard(FZkPlayer::SetAllyRank);
    AllyRank = Rank;
    CopyText(AllyRankName, Society() ? Society()->GetAllyRankName(Rank) : TEXT(""));
    unguard;
}

void FZkPlayer::SetTitle(const TCHAR* Text)
{
    guard(FZkPlayer::SetTitle);
    CopyText(Title, Text);
    unguard;
}

void FZkPlayer::SetTitleID(WORD ID)
{
    guard(FZkPlayer::SetTitleID);
    TitleID = ID;
    // Cleared before the lookup, so that a title with no record or no icon name doesn't keep the
    // previous picture.
    TitleMaterial = nullptr;
    const VORN_Title* Record = ZkGame::Title(ID);
    if (!Record || !Record->IconName[0])
        return;
    const FString Path = FString::Printf(TEXT("%s.%s"), Record->IconPackage, Record->IconName);
    TitleMaterial = LoadObject<UMaterial>(nullptr, *Path, nullptr, LOAD_NoWarn);
    unguard;
}

void FZkPlayer::SetElder()
{
    guard(FZkPlayer::SetElder);
    // The flag lets the enlargement happen once: a desired factor of 1.0 gives 1.2, and a repeated
    // call returns here.
    if (bElder)
        return;
    bElder = 1;
    SetScaleFactor(DesiredScaleFactor * 1.2f, true);
    unguard;
}

void FZkPlayer::SetSpeechString(FString* Text)
{
    guard(FZkPlayer::SetSpeechString);
    if (!Text)
        return;
    // Raised even without a pawn; it then stays up until UpdateSpeech runs with one.
    bNewSpeech = 1;
    if (Pawn)
    {
        Pawn->SpeechText = FString();
        Pawn->SpeechText = *Text;
    }
    unguard;
}

void FZkPlayer::UpdateSpeech(FLOAT DeltaTime)
{
    guard(FZkPlayer::UpdateSpeech);
    if (!Pawn)
        return;
    SpeechElapsed += DeltaTime;
    if (!bNewSpeech)
        return;
    // A new line restarts the clock, dropping the time just added. Several lines set between two
    // updates cause one restart, and the last text shows.
    SpeechElapsed = 0.f;
    SpeechDuration = 3.f;
    bNewSpeech = 0;
    // An empty text still resets the timing but doesn't mark the bubble dirty.
    if (Pawn->SpeechText.Len() > 0)
        Pawn->bSpeechDirty = 1;
    unguard;
}
