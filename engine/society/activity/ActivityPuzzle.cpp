// The swap puzzle (activity 5): a loading picture cut into pieces, the
// pieces the server lists for a stage, and the player's picks in pairs.
#include "society/activity/ActivityGames.h"

#include "Material.h"
#include "society/activity/FTzActivity.h"

#include <cstring>

using namespace ActivityGames;

namespace
{
enum : BYTE
{
    Pieces = 25,
    MaxListed = 36,
    PickAction = 2,
};

// One of the loading pictures of "UI01", rooted when it loaded.
UTexture* LoadPicture(const ANSICHAR* Name)
{
    const FString Path = FString(TEXT("UI01.")) + FString(Name);
    UTexture* Picture = Cast<UTexture>(
        StaticLoadObject(UTexture::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn | LOAD_Quiet));
    if (Picture)
        Picture->AddToRoot();
    return Picture;
}

void PuzzleStart(FTzActivity& Act)
{
    Act.PZLReset();
    Act.PZLPicture = LoadPicture(Act.LoadingPictureNames[appRand() % FTzActivity::LoadingPictures]);
    Act.PZLPieceCount = Pieces;
    for (BYTE i = 0; i < Pieces; ++i)
        Act.PZLPieces[i] = static_cast<BYTE>(i + 1);
}

// The listed pieces: a count and that many bytes; a list holds 36 at most.
void PuzzleStage(FTzActivity& Act, const FPayload& In, BYTE)
{
    BYTE Count = In.Byte(StageData);
    if (Count > MaxListed)
        Count = MaxListed;
    if (!In.Has(StageData + 1, Count))
    {
        Dropped(In);
        return;
    }
    std::memset(Act.PZLListed, 0, sizeof(Act.PZLListed));
    Act.PZLListedCount = Count;
    In.Copy(StageData + 1, Act.PZLListed, Count);
    Act.bPZLListed = 1;
    Act.PZLPictureChoice = static_cast<BYTE>(appRand() % FTzActivity::LoadingPictures);
}

// Every action counts as a pick; the pick action names the piece. Two
// picks make a swap.
void PuzzleAction(FTzActivity& Act, const FPayload& In, WORD Action)
{
    const BYTE Piece = In.Byte(ActionData);
    if (Act.PZLPickCount == 0)
        Act.PZLFirstPick = Act.PZLSecondPick = 0;
    if (Action == PickAction)
    {
        if (Act.PZLFirstPick == 0)
            Act.PZLFirstPick = Piece;
        else
            Act.PZLSecondPick = Piece;
    }
    if (++Act.PZLPickCount < 2)
        return;
    Act.bPZLSwap = 1;
    Act.PZLSpare1 = 0;
    Act.PZLPickCount = 0;
    PlaySound(TEXT("44z"));
    if (Act.PZLFirstPick || Act.PZLSecondPick)
        ++Act.PZLStreak;
    else
        Act.PZLStreak = 0;
}

INT PuzzleActionBytes(WORD)
{
    return 1;
}

void PuzzleTick(FTzActivity& Act, FLOAT DeltaSeconds)
{
    Act.PZLTick(DeltaSeconds);
}
} // namespace

const FGame ActivityGames::PuzzleGame = {FTzActivity::ACT_Puzzle,
                                         TEXT("ZKGUI.XQ_Puzzle"),
                                         1,
                                         PuzzleActionBytes,
                                         PuzzleStart,
                                         PuzzleStage,
                                         PuzzleAction,
                                         PuzzleTick};

void FTzActivity::PZLReset()
{
    guard(FTzActivity::PZLReset);
    if (PZLPicture)
        PZLPicture->RemoveFromRoot();
    PZLPicture = nullptr;
    PZLPieceCount = PZLListedCount = 0;
    std::memset(PZLPieces, 0, sizeof(PZLPieces));
    std::memset(PZLListed, 0, sizeof(PZLListed));
    bPZLListed = PZLPickCount = PZLFirstPick = PZLSecondPick = PZLSpare1 = 0;
    PZLElapsed = 0.f;
    bPZLSwap = 0;
    PZLSwapTime = 0.f;
    PZLStreak = 0;
    PZLSpare2 = PZLPictureChoice = PZLSpare3 = 0;
    PZLElapsed2 = 0.f;
    unguard;
}

void FTzActivity::PZLTick(FLOAT DeltaSeconds)
{
    PZLElapsed += DeltaSeconds;
    PZLElapsed2 += DeltaSeconds;
    if (bPZLSwap)
        PZLSwapTime += DeltaSeconds;
}
