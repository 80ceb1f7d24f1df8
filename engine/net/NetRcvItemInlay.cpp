// The results of working on equipment: an inlay effect removed, an inlay
// hole drilled, two items fused, one item refined into another and a gem
// dug out. Fusion and refine work on the two bag slots the fusion page
// keeps; a bag slot outside the bag names no record and is skipped.
#include "Engine.h"
#include "data/PacketReader.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "items/ItemCodes.h"
#include "items/ItemDataType.h"
#include "net/NetRcvItemParts.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <algorithm>

using namespace ZkItemRcv;

namespace
{
enum : BYTE
{
    RESULT_Done = 1,
    RESULT_GemFailed = 2,
    CODE_Done = 0,
};

// Fusion's failure texts by code 1-6, refine's by code 1-7.
const char* const FusionFailures[] = {"物品鎖定或封印中", "租借物品無法融合或精鍊",
                                      "物品鎖定或封印中", "物品鎖定或封印中",
                                      "配對錯誤",         "等級不符"};
const char* const RefineFailures[] = {"物品鎖定或封印中", "租借物品無法融合或精鍊",
                                      "物品鎖定或封印中", "物品鎖定或封印中",
                                      "配對錯誤",         "配對錯誤",
                                      "等級不符"};

// Kinds whose enhancement value stands for a refinement level.
bool HasLevelValue(const _ZK_ItemDataType& Item)
{
    return (Item.ItemType >= ZkItemType::Blade && Item.ItemType <= ZkItemType::Trousers) ||
           Item.ItemType == ZkItemType::Coat;
}

template <size_t N> void ChatFailure(const char* const (&Texts)[N], BYTE Code)
{
    if (Code >= 1 && Code <= N)
        Chat(Texts[Code - 1]);
}

void NoticeAndChat(const FString& Text)
{
    Chat(Text);
    Notice(Text);
}

// Reads a result byte and, for a success, the bag slot and its new record.
struct FSlotResult
{
    BYTE Result = 0;
    BYTE Slot = 0;
    _ZK_ObjType Record{};
};
FSlotResult ReadSlotResult(FPacketReader& In)
{
    FSlotResult R;
    R.Result = In.Byte();
    if (R.Result == RESULT_Done)
    {
        R.Slot = In.Byte();
        R.Record = ReadSlot(In);
    }
    return R;
}

void Store(FZkGameMgr&, const FSlotResult& R)
{
    if (_ZK_ObjType* Record = BagSlot(R.Slot))
        *Record = R.Record;
}
} // namespace

bool ZkRcvInlayRemoved(FZkGameMgr& Mgr, FPacketReader& In)
{
    const FSlotResult R = ReadSlotResult(In);
    if (!In.Ok())
        return false;
    if (R.Result != RESULT_Done)
    {
        Notice("消除鑲嵌效果失敗!");
        return true;
    }
    Store(Mgr, R);
    Notice("已消除了一個鑲嵌效果!");
    Chat("已消除了一個鑲嵌效果!");
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
    return true;
}

bool ZkRcvInlayHole(FZkGameMgr& Mgr, FPacketReader& In)
{
    const FSlotResult R = ReadSlotResult(In);
    if (!In.Ok())
        return false;
    if (R.Result == RESULT_Done)
    {
        Store(Mgr, R);
        if (const _ZK_ItemDataType* Item = Definition(R.Record.ItemID))
        {
            NoticeAndChat(FString::Printf(*appBig5ToString("你的<%s>已打造出一個完美的鑲嵌洞!"),
                                          *DefinitionName(*Item)));
            Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
        }
        return true;
    }
    const WORD Drilled = GGUIController ? GGUIController->HoleDrillItemID : 0;
    if (const _ZK_ItemDataType* Item = Definition(Drilled))
        NoticeAndChat(FString::Printf(*appBig5ToString("對<%s>打造鑲嵌洞失敗"), *DefinitionName(*Item)));
    else
        Notice("裝備打洞失敗!");
    return true;
}

namespace
{
// The two bag slots the fusion page keeps and X's definition.
struct FFusionPair
{
    FZkGUIDataMgr& GUIData;
    _ZK_ObjType& X;
    _ZK_ObjType& Y;
    const _ZK_ItemDataType& Item;
};

// X takes the value of Y's level raised by three.
void Fuse(const FFusionPair& P)
{
    if (!HasLevelValue(P.Item))
        return;
    const INT Level = P.GUIData.GetWDPoint(P.Y.ItemID, P.Y.Value) + 3;
    P.X.Value = P.GUIData.GetAtkDef(P.X.ItemID, static_cast<BYTE>(std::min(Level, 255)));
}

// X's properties pass to Y.
void Refine(const FFusionPair& P)
{
    if (HasLevelValue(P.Item))
        P.Y.Value = P.GUIData.GetAtkDef(P.Y.ItemID, P.GUIData.GetWDPoint(P.X.ItemID, P.X.Value));
    P.Y.InlayEff[0] = P.X.InlayEff[0];
    P.Y.InlayEff[1] = P.X.InlayEff[1];
    P.Y.Durability = P.X.Durability;
    P.Y.MaxDurability = P.X.MaxDurability;
}

// Fusion and refine: a failure code chatted with its text, a success
// applied to the page's pair when both slots and X's definition are there.
template <size_t N>
bool PairResult(FPacketReader& In, const char* const (&Failures)[N], void (*Apply)(const FFusionPair&))
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code != CODE_Done)
    {
        ChatFailure(Failures, Code);
        return true;
    }
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    _ZK_ObjType* X = GUIData ? BagSlot(GUIData->FusionSlotX) : nullptr;
    _ZK_ObjType* Y = GUIData ? BagSlot(GUIData->FusionSlotY) : nullptr;
    const _ZK_ItemDataType* Item = X ? Definition(X->ItemID) : nullptr;
    if (Y && Item)
        Apply(FFusionPair{*GUIData, *X, *Y, *Item});
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
    return true;
}
} // namespace

bool ZkRcvFusion(FZkGameMgr&, FPacketReader& In)
{
    return PairResult(In, FusionFailures, &Fuse);
}

bool ZkRcvRefine(FZkGameMgr&, FPacketReader& In)
{
    return PairResult(In, RefineFailures, &Refine);
}

bool ZkRcvGemDug(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    const WORD GemID = Result == RESULT_Done ? In.Word() : 0;
    if (!In.Ok())
        return false;
    if (Result == RESULT_Done)
    {
        if (const _ZK_ItemDataType* Gem = Definition(GemID))
        {
            const FString Text =
                FString::Printf(*appBig5ToString("已成功挖掘了一個<%s>!"), *DefinitionName(*Gem));
            Notice(Text);
            Chat(Text);
            Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
        }
    }
    else if (Result == RESULT_GemFailed)
        Notice("挖掘寶石失敗!");
    Refresh(TEXT("ZKGUI.JQ_TransItem"), 0);
    return true;
}
