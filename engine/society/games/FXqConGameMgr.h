// The picture-matching game of the activities: a 16 x 12 board whose equal
// pictures are removed in pairs when a line of at most three straight
// segments over empty cells joins them. The server sends the board and
// confirms each removal and paid aid; this keeps the client's copy, finds
// and draws joining lines, looks for a pair left, and keeps the aid
// counters, the double-score window and the count-down bars of the page.
#pragma once

#include "Core.h"

#include "society/games/ConGameRecords.h"

class FSMessagePacket;
enum eGLeafFunc : INT;

class ENGINE_API FXqConGameMgr
{
public:
    enum
    {
        COLUMNS = 16,
        ROWS = 12,
        CELLS = COLUMNS * ROWS,
        MAX_PAIRS = 108,
        RECORDED_IDS = 20,
        // The line codes: a segment's cells, and a cell picked for removal.
        LINE_Vertical = 6,
        LINE_Horizontal = 12,
        LINE_Removal = 20,
    };
    static constexpr FLOAT FullBarWidth = 445.f;
    static constexpr FLOAT DoublePointIdleSeconds = 30.f;

    FXqConGameMgr();
    ~FXqConGameMgr();
    FXqConGameMgr(const FXqConGameMgr&) = delete;
    FXqConGameMgr& operator=(const FXqConGameMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Back to idle; Keep 0 also forgets the aid counters, the count-down
    // and the double-score window (a new session, the first stage).
    void Reset(INT Keep);
    void CloseConnectGame();

    static ConGame_Pos ChangePosFromServerToClient(INT Index);
    static void ChangePosFromClientToServer(INT X1, INT Y1, INT X2, INT Y2, INT& Index1, INT& Index2);
    ConGame_MapData* GetMapData(INT X, INT Y);
    void SetMapData(INT X, INT Y, const ConGame_MapData& Data);

    // Picking and lines.
    bool ConnectTest(INT X1, INT Y1, INT X2, INT Y2) const;
    void GetPoint(INT X1, INT Y1, INT X2, INT Y2);
    const ConGame_PointData& GetAllPoint() const { return Line; }
    void ClearAllPoint();
    void SetDrawLinePosition(const ConGame_PointData& Points);
    void SetDrawLineProperty(INT X, INT Y);
    void ClearDrawLinePosition();
    static INT FindDrawLineMaterial(BYTE Code);
    void SetCanDrawLine(BYTE bOn) { bCanDrawLine = bOn; }
    BYTE GetCanDrawLine() const { return bCanDrawLine; }
    void SetHaveNextStep(BYTE bOn) { bHaveNextStep = bOn; }
    BYTE GetHaveNextStep() const { return bHaveNextStep; }

    // The search for pairs left.
    bool AutoSearchNextStep();
    bool GetTestPoint(INT X1, INT Y1, INT X2, INT Y2);
    void SetAutoSearchData(const ConGame_PointData& Pair);
    const ConGame_PointData* GetAutoSearchData(INT Index) const;
    INT GetAutoSearchDataCount() const { return PairCount; }
    void ClearAutoSearchData();
    static void ChangeStartEndPos(ConGame_PointData& Pair);
    static bool CompareTwoData(const ConGame_PointData& A, const ConGame_PointData& B);
    void DeleteOnePairHint();
    bool CheckCGMapEmpty() const;

    // Requests.
    void Send171_2_1_DeletePic(INT X1, INT Y1, INT X2, INT Y2);
    void Send171_2_1_DoSpecialEffect(WORD Effect, BYTE A, WORD B, BYTE C, BYTE D);

    // The server's messages of the game.
    void Rcv171_6_GetMapDataFromServer(const FSMessagePacket& Packet);
    void Rcv171_5_GetActionResult(const FSMessagePacket& Packet);
    void Rcv171_4_DoublePointStart(WORD Value, WORD Seconds);
    void Rcv171_11_DoublePointEnd(WORD Value);

    // Counters and state.
    void SetLevel(BYTE Value) { Level = Value; }
    BYTE GetLevel() const { return Level; }
    void SetCGCountDownState(BYTE bOn) { bCountDownOn = bOn; }
    BYTE GetCGCountDownState() const { return bCountDownOn; }
    void SetCGCountDownSec(FLOAT Seconds) { CountDownSeconds = Seconds; }
    FLOAT GetCGCountDownSec() const { return CountDownSeconds; }
    void SetDoublePointState(BYTE bOn);
    BYTE GetDoublePointState() const { return bDoublePointOn; }
    void SetDoublePointSec(FLOAT Seconds) { DoublePointSeconds = Seconds; }
    FLOAT GetDoublePointSec() const { return DoublePointSeconds; }
    void SetDoublePointNum(BYTE Count) { DoublePointCount = Capped(Count); }
    BYTE GetDoublePointNum() const { return DoublePointCount; }
    void SubtractDoublePointNum();
    void SetHintNum(BYTE Count) { HintCount = Capped(Count); }
    BYTE GetHintNum() const { return HintCount; }
    void SetDeleteBlockNum(BYTE Count) { DeleteBlockCount = Capped(Count); }
    BYTE GetDeleteBlockNum() const { return DeleteBlockCount; }
    void SetAutoChangeNum(BYTE Count) { AutoChangeCount = Count; }
    BYTE GetAutoChangeNum() const { return AutoChangeCount; }
    void SetDeathState(BYTE State) { DeathState = State; }
    BYTE GetDeathState() const { return DeathState; }
    void SetDeleteBlockState(bool bOn);
    BYTE GetDeleteBlockState() const { return bDeleteBlockMode; }
    void SetDeleteBlockPicID(BYTE PicID) { DeleteBlockPicID = PicID; }
    BYTE GetDeleteBlockPicID() const { return DeleteBlockPicID; }
    void SetCGAllPicTopLeft(INT Left, INT Top);
    INT GetCGAllPicLeft() const { return BoardLeft; }
    INT GetCGAllPicTop() const { return BoardTop; }
    void SetCGLockState(bool bLocked) { bBoardLocked = bLocked; }
    BYTE GetCGLockState() const { return bBoardLocked; }
    void SetTmpDeleteBlockData(BYTE Usage, BYTE Type, BYTE ItemIndex);
    BYTE GetTmpDeleteBlockUsage() const { return PendingUsage; }
    BYTE GetTmpDeleteBlockType() const { return PendingType; }
    BYTE GetTmpDeleteBlockItemIdx() const { return PendingItemIndex; }
    void ClearTmpDeleteBlockData() { SetTmpDeleteBlockData(0, 0, 0); }

    // The bars: the count-down over 600 seconds, the double score over 30;
    // both only shrink.
    void CalculateCDSBarWidth(FLOAT Seconds);
    void CalculateDoublePointBarWidth(FLOAT Seconds);
    FLOAT GetCDSBarWidth() const { return CountDownBarWidth; }
    FLOAT GetDoublePointBarWidth() const { return DoublePointBarWidth; }

    // Gold leaves and items for the paid aids.
    bool CheckGoldLeafNum(DWORD Count) const;
    WORD GetItemNeedGoldLeafNum(eGLeafFunc Function) const;
    BYTE CheckTreasureItemIdx(WORD ItemID) const;

    bool CheckRecordTmpID(WORD ID);
    void ClearAllRecordTmpID();

    void ShowActiveScore(INT X1, INT Y1, INT X2, INT Y2, INT Score);
    void DeleteBlockUseRecordID(BYTE PicID);

private:
    static BYTE Capped(BYTE Count) { return Count > 100 ? 100 : Count; }
    static bool OnBoard(INT X, INT Y) { return X >= 0 && X < COLUMNS && Y >= 0 && Y < ROWS; }
    ConGame_MapData& Cell(INT X, INT Y) { return Board[Y][X]; }
    bool FindLine(INT X1, INT Y1, INT X2, INT Y2, ConGame_PointData& Out);
    void ClearBoard();
    void FillBoard(const BYTE* PicIDs);
    // The search, and the stuck board's death state and notice.
    void SearchOrReportStuck();
    void DrawSegment(INT FromX, INT FromY, INT ToX, INT ToY);
    void RefreshPageIfOpen(INT What) const;
    void ResetIdle();

    ConGame_PointData Line{};
    ConGame_MapData Board[ROWS][COLUMNS]{};
    FLOAT LineTimer{};
    BYTE bCanDrawLine{};
    BYTE bHaveNextStep{1};
    ConGame_PointData Pairs[MAX_PAIRS]{};
    INT PairCount{};
    ConGame_PointData SearchScratch{};
    WORD RecordedIDs[RECORDED_IDS]{};
    BYTE Level{};
    BYTE bCountDownOn{};
    FLOAT CountDownSeconds{};
    FLOAT CountDownBarWidth{FullBarWidth};
    BYTE bDoublePointOn{};
    FLOAT DoublePointSeconds{DoublePointIdleSeconds};
    FLOAT DoublePointBarWidth{};
    BYTE DoublePointCount{};
    BYTE HintCount{};
    BYTE DeleteBlockCount{};
    BYTE AutoChangeCount{};
    BYTE DeathState{};
    BYTE bDeleteBlockMode{};
    FLOAT DeleteBlockTimer{};
    BYTE DeleteBlockPicID{};
    INT BoardLeft{};
    INT BoardTop{};
    BYTE bBoardLocked{};
    BYTE PendingUsage{};
    BYTE PendingType{};
    BYTE PendingItemIndex{};
};
