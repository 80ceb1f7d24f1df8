// The ground item messages: ground objects appearing and vanishing, and the
// results of deleting an item and of picking one up. Counted lists are read
// whole before any entry is applied.
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvShow.h"
#include "roles/pawns/AZkPickUp.h"

#include <iterator>
#include <vector>

namespace
{
enum class EGroundKind : BYTE
{
    Appear = 1,
    Vanish = 2,
    DeleteResult = 3,
    PickUpResult = 4,
};

// The bytes of one record on the wire: three words, a byte, a word, a byte and two words,
// 6+1+2+1+4. It is not sizeof(FGroundRecord), which alignment may make larger, and must follow any
// change to the reads in Appear.
const INT GroundRecordBytes = 14;
const FColor Orange(255, 240, 0, 255);
const FLOAT ResultSeconds = 5.f;

// A ground object record as it travels.
struct FGroundRecord
{
    WORD ObjID, X, Y;
    BYTE Floor;
    WORD ItemID;
    BYTE Value;
    WORD TargetX, TargetY;
};

// A 16-bit count whose entries take Bytes each: a count the payload cannot
// hold fails the reader.
INT ListCount(FPacketReader& In, INT Bytes)
{
    // The product cannot overflow: 65535 entries of 14 bytes are 917490. With 10 records
    // announced, 140 bytes must remain; at 139 the reader is failed and 0 returned, so the
    // caller's vector stays empty and its Ok test rejects the message.
    const INT Count = In.Word();
    if (In.Ok() && Count * Bytes > In.Remaining())
        In.Fail();
    return In.Ok() ? Count : 0;
}

bool Appear(FZkGameMgr&, FPacketReader& In)
{
    std::vector<FGroundRecord> Records(ListCount(In, GroundRecordBytes));
    for (FGroundRecord& R : Records)
    {
        R.ObjID = In.Word();
        R.X = In.Word();
        R.Y = In.Word();
        R.Floor = In.Byte();
        R.ItemID = In.Word();
        R.Value = In.Byte();
        R.TargetX = In.Word();
        R.TargetY = In.Word();
    }
    if (!In.Ok())
        return false;
    for (const FGroundRecord& R : Records)
    {
        // Both target coordinates must be non-zero for a throw. A target of (0, 300) counts as
        // lying, and the zero vector is passed.
        const bool bThrown = R.TargetX && R.TargetY;
        const FVector Target = bThrown ? FVector(R.TargetX, R.TargetY, 0.f) : FVector(0.f, 0.f, 0.f);
        // Items() is used without a test here and in Vanish; GroundReady is the family's condition
        // for it.
        ZkGame::Items()->InsertGrndObj(R.ObjID, R.ItemID, FVector(R.X, R.Y, 0.f), R.Floor, R.Value,
                                       bThrown ? DROP_Thrown : DROP_Lying, Target, nullptr);
    }
    return true;
}

bool Vanish(FZkGameMgr&, FPacketReader& In)
{
    std::vector<WORD> IDs(ListCount(In, 2));
    for (WORD& ID : IDs)
        ID = In.Word();
    if (!In.Ok())
        return false;
    for (WORD ID : IDs)
        ZkGame::Items()->DestroyGrndObj(static_cast<DWORD>(ID));
    return true;
}

bool DeleteResult(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Texts[] = {"刪除物品成功!", "刪除物品失敗!", "物品數量不足!",
                                        "物品使用中,無法刪除!", "無此物品!"};
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    // Code 1, the success, has a text as well, so 1 to 5 map to indexes 0 to 4.
    if (Code >= 1 && Code <= std::size(Texts))
        ZkUi::HudMsg(Orange, ResultSeconds, Texts[Code - 1]);
    // The page is updated whatever the code was, after failures too.
    ZkUi::UpdatePage(FString(TEXT("ZKGUI.XQ_AddWDPoint")), 0);
    return true;
}

bool PickUpResult(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Texts[] = {"無此地上物!", "非地上物主人，無法撿拾!", "與地上物距離太遠!",
                                        "撿拾地上物失敗!", "身上負重限制或物品空間不足，無法撿拾!"};
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    // The texts begin at code 2, so 2 gives index 0 and 6 gives index 4. Other codes, 1 among
    // them, stay silent.
    if (Code >= 2 && Code <= 6)
        ZkUi::HudMsg(ZkRcvShow::Yellow, ResultSeconds, Texts[Code - 2]);
    return true;
}

// Ties each kind to its handler. A new kind needs a value in EGroundKind and a row here.
const FZkRcvCase GroundCases[] = {
    {EGroundKind::Appear, &Appear},
    {EGroundKind::Vanish, &Vanish},
    {EGroundKind::DeleteResult, &DeleteResult},
    {EGroundKind::PickUpResult, &PickUpResult},
};

bool GroundReady(const FZkGameMgr&)
{
    return ZkGame::Items() != nullptr;
}

const FZkRcvFamily GroundFamily{TEXT("FZKNetRcv::RCV_ItemMisc_Ground"), GroundCases, &GroundReady, 0};
} // namespace

void FZKNetRcv::RCV_ItemMisc_Ground(FSMessagePacket& Packet)
{
    ZkRcvDispatch(GroundFamily, Packet);
}
