// The picture-matching game's requests and the server's messages of it:
// a new board, the result of each action, and the double-score window.
#include "society/games/FXqConGameMgr.h"
#include "society/games/ConGamePageCodes.h"

#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "data/MessagePacket.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

#include <algorithm>
#include <iterator>

namespace
{
// The kinds of an action result; the paid aids (11 to 14) are also the
// special effects the client asks for.
enum EAction : WORD
{
    ACTION_PairRemoved = 2,
    ACTION_RemovalRefused = 3,
    ACTION_DoublePoints = 11,
    ACTION_BlockRemoval = 12,
    ACTION_NewArrangement = 13,
    ACTION_Hint = 14,
    ACTION_AutoChange = 15,
};
// Server stages 4 to 33 become Level 0 to 29 and shown stage numbers 1 to 30: stage 6 is Level 2
// and is shown as 3.
constexpr BYTE FirstStage = 4;
constexpr BYTE LastStage = 33;
constexpr INT PairScore = 2;

// The game's requests: the command family, the activity, and the
// removal request among its commands.
constexpr BYTE ConGameFamily = 2;
constexpr WORD ConGameActivity = 6;
constexpr BYTE RemovalCommand = 1;

using ZkGame::Net;

using ZkGame::Effects;

void PlayRemovalSound()
{
    USound* Sound = LoadObject<USound>(nullptr, TEXT("NewSound.33z"), nullptr, LOAD_NoWarn);
    if (Sound && GGameEngine && GGameEngine->Audio)
        GGameEngine->Audio->PlaySound(nullptr, 6, Sound, FVector(0, 0, 0), 1.f, 4096.f, 1.f, 16, 0.f);
}

// The type of Value sets how many bytes go out, so a constant needs its type named: a bare 0 would
// be written as an INT of 4 bytes.
template <class T> void Put(FSMessagePacket& Packet, T Value)
{
    Packet.Add(reinterpret_cast<const char*>(&Value), sizeof(Value));
}

// Server cells count from 1. ChangePosFromServerToClient rejects nothing: 0 would come out as
// column 15, row -1, and index outside the board, so a result's cells are tested here first.
bool ServerCell(INT Index)
{
    return Index >= 1 && Index <= FXqConGameMgr::CELLS;
}
} // namespace

void FXqConGameMgr::Send171_2_1_DeletePic(INT X1, INT Y1, INT X2, INT Y2)
{
    // With 16 columns, column 2 of row 1 goes out as 16 * 1 + 2 + 1 = 19. The cells keep their
    // pictures until the pair-removed result arrives.
    INT Cell1 = 0, Cell2 = 0;
    ChangePosFromClientToServer(X1, Y1, X2, Y2, Cell1, Cell2);
    if (UZKNet* N = Net())
        N->Send_ConGameCommand(ConGameFamily, ConGameActivity, 0, 0, RemovalCommand, Cell1, Cell2);
}

void FXqConGameMgr::Send171_2_1_DoSpecialEffect(WORD Effect, BYTE A, WORD B, BYTE C, BYTE D)
{
    if (Effect < ACTION_DoublePoints || Effect > ACTION_Hint)
        return;
    // The order of the Put calls is the wire layout. Nine bytes come first: activity (2), a zero
    // byte, a zero DWORD (4) and the effect (2). Effects 11 and 14 add A, B and C for 13 bytes, 12
    // adds C and D for 11, and 13 adds A for 10.
    FSMessagePacket Packet;
    Put<WORD>(Packet, ConGameActivity);
    Put<BYTE>(Packet, 0);
    Put<DWORD>(Packet, 0);
    Put<WORD>(Packet, Effect);
    if (Effect == ACTION_DoublePoints || Effect == ACTION_Hint)
    {
        Put(Packet, A);
        Put(Packet, B);
        Put(Packet, C);
    }
    else if (Effect == ACTION_BlockRemoval)
    {
        Put(Packet, C);
        Put(Packet, D);
    }
    else
        Put(Packet, A);
    if (UZKNet* N = Net())
        N->Send_ConGamePacket(ConGameFamily, &Packet);
}

void FXqConGameMgr::FillBoard(const BYTE* PicIDs)
{
    // The bytes run row by row: with 16 columns, byte 18 is column 2 of row 1. Picture 0 makes a
    // free cell that a line may cross. LineCode is not touched, so callers clear the board first.
    for (INT i = 0; i < CELLS; i++)
    {
        const INT X = i % COLUMNS, Y = i / COLUMNS;
        ConGame_MapData& C = Cell(X, Y);
        C.bOccupied = PicIDs[i] != 0;
        C.PicID = PicIDs[i];
        C.X = X;
        C.Y = Y;
    }
}

void FXqConGameMgr::Rcv171_6_GetMapDataFromServer(const FSMessagePacket& Packet)
{
    FPacketReader In(Packet);
    In.Skip(2);
    const BYTE Stage = In.Byte();
    BYTE PicIDs[CELLS];
    In.Bytes(PicIDs, sizeof(PicIDs), CELLS);
    // Tested before anything is changed, so a message that is too short leaves the running board
    // as it was.
    if (!In.Ok())
    {
        GLog->Logf(TEXT("Connect game: a board of %d bytes is dropped"), Packet.Length);
        return;
    }
    // Stage 4 passes 0, which also clears the aid counts and the double-score window; a later
    // stage passes a non-zero value and keeps them.
    Reset(INT(Stage) - FirstStage);
    if (Stage < FirstStage || Stage > LastStage)
        return;
    Level = Stage - FirstStage;
    FillBoard(PicIDs);
    // The search reads the pictures, so it follows FillBoard. Reset has switched the count-down
    // off, and Tick does nothing until the flag is set again.
    SearchOrReportStuck();
    bCountDownOn = 1;
    RefreshPageIfOpen(ConGamePage::Board);
    if (CI_ZkEffectMgr* E = Effects())
    {
        if (Stage == FirstStage)
            E->ShowActivityStart();
        E->ShowActivityStage(Stage - (FirstStage - 1));
    }
}

void FXqConGameMgr::Rcv171_5_GetActionResult(const FSMessagePacket& Packet)
{
    // One row per action kind: the bytes it reads from payload byte 8, and
    // what it does with them; false: the page is not refreshed. Kinds not
    // listed read nothing and only refresh the page.
    using FApply = bool (*)(FXqConGameMgr & Game, const BYTE* Data);
    // Bytes is what must be present before Apply runs, so a row may read Data only below its own
    // Bytes, and no row may ask for more than CELLS, the size of the buffer.
    static const struct
    {
        EAction Kind;
        INT Bytes;
        FApply Apply;
    } Actions[] = {
        {ACTION_PairRemoved, 3,
         [](FXqConGameMgr& Game, const BYTE* Data)
         {
             // A cell index off the board changes nothing.
             if (!ServerCell(Data[0]) || !ServerCell(Data[1]))
                 return false;
             const ConGame_Pos A = ChangePosFromServerToClient(Data[0]);
             const ConGame_Pos B = ChangePosFromServerToClient(Data[1]);
             // Starts the line timer in Tick, which wipes the line codes of the whole board when
             // it runs out.
             Game.bCanDrawLine = 1;
             if (Data[2] == 0)
                 Game.ShowActiveScore(A.X, A.Y, B.X, B.Y, PairScore);
             // Both fields must go: bOccupied would still block lines, and PicID would still be
             // matched by the pair search.
             for (const ConGame_Pos& P : {A, B})
             {
                 Game.Cell(P.X, P.Y).bOccupied = 0;
                 Game.Cell(P.X, P.Y).PicID = 0;
             }
             PlayRemovalSound();
             // An empty board has no pairs either, so without this test a finished board would be
             // reported to the server as stuck.
             if (!Game.CheckCGMapEmpty())
                 Game.SearchOrReportStuck();
             return true;
         }},
        {ACTION_RemovalRefused, 0,
         [](FXqConGameMgr& Game, const BYTE*)
         {
             Game.ClearDrawLinePosition();
             return true;
         }},
        {ACTION_DoublePoints, 1,
         [](FXqConGameMgr& Game, const BYTE* Data)
         {
             Game.SetDoublePointNum(Data[0]);
             return true;
         }},
        {ACTION_BlockRemoval, 2,
         [](FXqConGameMgr& Game, const BYTE* Data)
         {
             ZkUi::UpdatePage(TEXT("ZKGUI.XQ_ConnectGame"), ConGamePage::BlockRemoval);
             Game.SetDeleteBlockNum(Data[0]);
             // The new count is already stored here. A non-zero second byte asks for the removal
             // of the chosen picture; with none chosen the board stays as it is.
             if (Data[1] && !Game.DeleteBlockPicID)
                 return false;
             if (Data[1])
             {
                 Game.DeleteBlockUseRecordID(Game.DeleteBlockPicID);
                 Game.SearchOrReportStuck();
             }
             return true;
         }},
        {ACTION_NewArrangement, CELLS,
         [](FXqConGameMgr& Game, const BYTE* Data)
         {
             // ClearBoard also drops the line codes, which FillBoard would keep. The death state
             // is cleared before the search because the search sets it again when the new
             // arrangement has no pair.
             Game.ClearAllPoint();
             Game.ClearBoard();
             Game.FillBoard(Data);
             Game.DeathState = 0;
             Game.SearchOrReportStuck();
             return true;
         }},
        {ACTION_Hint, 2,
         [](FXqConGameMgr& Game, const BYTE* Data)
         {
             Game.SetHintNum(Data[0]);
             // This marks one random pair and sends its removal request; the two cells are emptied
             // by the pair-removed row above.
             if (Data[1])
                 Game.DeleteOnePairHint();
             return true;
         }},
        {ACTION_AutoChange, 1,
         [](FXqConGameMgr& Game, const BYTE* Data)
         {
             Game.SetAutoChangeNum(Data[0]);
             return true;
         }},
    };
    FPacketReader In(Packet);
    In.Skip(6);
    const WORD Kind = In.Word();
    const auto* Row = std::find_if(std::begin(Actions), std::end(Actions),
                                   [Kind](const auto& Action) { return Action.Kind == Kind; });
    const bool bListed = Row != std::end(Actions);
    BYTE Data[CELLS]{};
    In.Bytes(Data, sizeof(Data), bListed ? Row->Bytes : 0);
    if (!In.Ok())
    {
        GLog->Logf(TEXT("Connect game: action %d of %d bytes is dropped"), Kind, Packet.Length);
        return;
    }
    if (bListed && !Row->Apply(*this, Data))
        return;
    RefreshPageIfOpen(ConGamePage::Board);
}

void FXqConGameMgr::Rcv171_4_DoublePointStart(WORD, WORD Seconds)
{
    // Switching the window on refills the bar, which Tick can afterwards only shorten.
    SetDoublePointState(1);
    DoublePointSeconds = Seconds;
    RefreshPageIfOpen(ConGamePage::Board);
}

void FXqConGameMgr::Rcv171_11_DoublePointEnd(WORD)
{
    SetDoublePointState(0);
    DoublePointSeconds = 0.f;
}

// The score rises over the second cell, doubled in the double-score window.
void FXqConGameMgr::ShowActiveScore(INT, INT, INT X2, INT Y2, INT Score)
{
    if (Score == 0 || BoardLeft <= 0 || BoardTop <= 0)
        return;
    if (bDoublePointOn)
        Score *= 2;
    // Cells are 32 units wide and high. With the board at (100, 50), column 3 of row 2 puts the
    // score at (228, 114), the cell's top right corner.
    if (CI_ZkEffectMgr* E = Effects())
        E->AddActValueEffect(Score, FLOAT(BoardLeft + 32 * (X2 + 1)), FLOAT(BoardTop + 32 * Y2), 0.7f);
}
