// The results of the pet family: renaming, refining, summoning, merging and
// equipping a pet, why a pet's martial art or a pet item could not be used,
// and the items gained through pets.
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/ItemDataType.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvPetParts.h"
#include "net/NetRcvShow.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "pets/PetResultCodes.h"
#include "ui/FZkGUIDataMgr.h"

#include <iterator>
#include <utility>

namespace
{
using namespace ZkPetRcv;

enum : INT
{
    PET_NameView = 30, // + the view number
    MERGE_Done = 203,
    MENU_Pets = 15,
    BAG_Items = 2,
    REFINE_Done = 100,
};
enum EPetResult : BYTE
{
    RESULT_Open = 1,
    RESULT_Renamed = 2,
    RESULT_BadName = 3,
    RESULT_Refined = 8,
    RESULT_RefineFailed = 9,
    RESULT_SummonFailed = 10,
    RESULT_Merged = 22,
    RESULT_Deleted = 23,
    RESULT_Converted = 24,
    RESULT_ContinuousMerge = 25,
};

void ContinuousMergeEnded(BYTE bDone)
{
    if (bDone != ZkPetCode::ContinuousMergeDone)
        return Hud(ZkRcvShow::Red, "融合失敗");
    if (ZkGame::Ui())
        ZkGame::Ui()->bContinuousMerge = 0;
    Refresh(TEXT("ZKGUI.JQ_Pet_ContinuousMerge"), 0);
    Chat("融合成功");
}

// Mode 1: why the equipment could not change.
const char* const EquipFailures[] = {
    "無此物品",       "外型使用中，無法裝備", "物品無法裝備在該位置",     "裝備使用中無法脫下",
    "無法裝備該物品", "裝備耐久為0無法裝備",  "租用物品已到期，無法裝備",
};

// Mode 2: the equipment entry of the current slot's pet and the bag slot
// change places. Without a current slot, or with an entry or a bag slot
// that names nothing, nothing changes.
void EquipmentSwapped(BYTE Slot, BYTE Entry, BYTE BagPlace)
{
    FTzPetMgr& Pets = *ZkGame::Pets();
    VORN_Pet_Data* Pet = SlotRecord(Pets, Pets.CurrentSlot);
    _ZK_ObjType* Bag = ZkItemRcv::BagSlot(BagPlace);
    if (!Pet || !Bag || Entry < 1 || Entry > VORN_Pet_Data::EQUIPS)
        return;
    std::swap(*Bag, Pet->PetEquip[Entry - 1]);
    Refresh(TEXT("ZKGUI.XQ_Item"), BAG_Items);
    Refresh(PetPage, View());
    Refresh(MainMenu, MENU_Pets);
    SummonUpdate(Slot);
}

// Sub 18's texts by failure code: 25 fixed Big5 strings, 0 and 9 empty.
const char ArtFailures[25][27] = {
    "",
    "神獸距離目標過遠無法使用",
    "無效的目標",
    "對象離開無法使用",
    "神獸氣血不足無法使用",
    "神獸內力不足無法使用",
    "神獸等級不足無法使用",
    "神獸發招中無法使用",
    "神獸未習得此武功",
    "",
    "請先選擇使用對象",
    "神獸周圍無使用對象",
    "神獸武功冷卻中無法使用",
    "無法對機關使用",
    "神獸戰鬥中無法使用",
    "對象非死亡狀態，無法使用",
    "此場景無法使用",
    "此地點無法使用",
    "對方或你未滿40級，無法PK",
    "對方非PK狀態",
    "無法對不同PK狀態對象使用",
    "神獸與對方所在樓層不同",
    "無法抵達對象所在場景",
    "需在隱身狀態才能使用",
    "非本系武功無法使用",
};

// The failures of an item used on the pet that have their own text (the
// others read from the list above).
enum class EItemFailure : BYTE
{
    Unusable = 1,
    UsedUp = 2,
    LevelTooLow = 3,
    PetNotOut = 10,
    PowerTooLow = 11,
};

const char* ItemFailure(BYTE Code)
{
    switch (static_cast<EItemFailure>(Code))
    {
    case EItemFailure::Unusable:
        return "不可使用";
    case EItemFailure::UsedUp:
        return "無法再使用";
    case EItemFailure::LevelTooLow:
        return "等級不足，無法使用";
    case EItemFailure::PetNotOut:
        return "寵物未出戰，無法使用";
    case EItemFailure::PowerTooLow:
        return "神獸靈力等級不足";
    default:
        return nullptr;
    }
}

// The item's name, for a text about it; false for an item that the item
// table does not know.
bool ItemName(WORD ItemID, FString& Name)
{
    const _ZK_ItemDataType* Item = ZkItemRcv::Definition(ItemID);
    if (Item)
        Name = ZkItemRcv::DefinitionName(*Item);
    return Item != nullptr;
}
} // namespace

bool ZkRcvPetResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    const BYTE Flag = Code == RESULT_ContinuousMerge ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    switch (Code)
    {
    case RESULT_Open:
        ZkRcvShow::OpenPage(PetPage);
        Refresh(PetPage, View());
        break;
    case RESULT_Renamed:
        ChatAndHud("神獸更名成功");
        Refresh(PetPage, View() + PET_NameView);
        break;
    case RESULT_BadName:
        Hud(ZkRcvShow::Yellow, "名子不合法");
        Chat("名子不合法");
        break;
    case RESULT_Refined:
        ChatAndHud("煉化成功");
        ZkGame::Pets()->bRefineConfirm = 0;
        Refresh(PetPage, View());
        break;
    case RESULT_RefineFailed:
        ChatAndHud("煉化失敗");
        break;
    case RESULT_SummonFailed:
        ChatAndHud("召喚失敗");
        EndCallOutCastBar();
        break;
    case RESULT_Merged:
        ChatAndHud("融合成功");
        Refresh(TEXT("ZKGUI.JQ_Pet_Merge"), MERGE_Done);
        break;
    case RESULT_Deleted:
        ChatAndHud("刪除成功!");
        break;
    case RESULT_Converted:
        ChatAndHud("成功轉換神獸陰陽屬性");
        break;
    case RESULT_ContinuousMerge:
        ContinuousMergeEnded(Flag);
        break;
    default:
        break;
    }
    return true;
}

bool ZkRcvPetEquipment(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    const BYTE Mode = In.Byte();
    // Mode 1: the failure code; mode 2: the equipment entry and the bag slot.
    const BYTE Code =
        Mode == ZkPetCode::EquipmentFailed || Mode == ZkPetCode::EquipmentSwapped ? In.Byte() : 0;
    const BYTE BagPlace = Mode == ZkPetCode::EquipmentSwapped ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    if (Mode == ZkPetCode::EquipmentFailed && Code >= 1 && Code <= std::size(EquipFailures))
        ChatAndHud(EquipFailures[Code - 1]);
    else if (Mode == ZkPetCode::EquipmentSwapped)
        EquipmentSwapped(Slot, Code, BagPlace);
    return true;
}

bool ZkRcvPetArtFailed(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code < std::size(ArtFailures) && ArtFailures[Code][0] && ZkUi::Present())
        ZkUi::LatestHudMsg(Orange, 5.f, appBig5ToString(ArtFailures[Code]));
    return true;
}

bool ZkRcvPetItemFailed(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (const char* Text = ItemFailure(Code))
        Hud(ZkRcvShow::Red, Text);
    return true;
}

bool ZkRcvPetRefineReward(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    const WORD ItemID = In.Word();
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    if (Result != ZkPetCode::RefineRewarded)
        return true;
    const TCHAR* const RefinePage = TEXT("ZKGUI.JQ_Pet_Refine");
    Refresh(RefinePage, REFINE_Done);
    ZkRcvShow::ClosePage(RefinePage);
    FString Name;
    if (ItemName(ItemID, Name))
        Chat(FString::Printf(*appBig5ToString("得到%s%d個"), *Name, INT(Count)));
    return true;
}

bool ZkRcvPetManualGained(FZkGameMgr&, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    if (!In.Ok())
        return false;
    FString Name;
    if (ItemName(ItemID, Name))
        ChatAndHud(FString::Printf(*appBig5ToString("獲得【%s】神獸秘笈"), *Name));
    return true;
}
