// The equipment message (151/3): why an item could not be put on, the
// visible equipment of any player in range (put on, taken off, weapons
// sheathed) and the own equip and unequip results; the wardrobe kinds are in
// NetRcvItemEquipmentCloset.cpp.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "items/ItemMessageCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemEquipment.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/SocietyPageCodes.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <algorithm>
#include <iterator>

using namespace ZkItemRcv;

namespace
{
enum EEquipKind : BYTE
{
    EQ_Refused = 1,
    EQ_PutOn = 2,
    EQ_OwnDone = 3,
    EQ_TakeOff = 4,
    EQ_Sheathe = 5,
    EQ_ClosetWear = 6,
    EQ_ClosetStore = 7,
    EQ_ClosetAdd = 8,
    EQ_ClosetRemove = 9,
    EQ_ClosetLoad = 10,
    EQ_ClosetNothing = 11,
    EQ_ClosetRefused = 12,
};

enum : INT
{
    PART_Weapon = 1,
    PART_SecondWeapon = 2,
    PART_WeaponLook = 17,
    PART_SecondWeaponLook = 18,
    LAST_PART = 32,
    // The player's worn-item fields: parts 1-11, then the two weapon looks.
    WORN_WeaponLook = 14,
    WORN_SecondWeaponLook = 15,
    HIDE_WeaponEmitters = 0x0008,
};

// How an equipment part shows: its avatar part (0: no look), the worn-item
// field it keeps (-1: none) and the hide bit honoured when it is put on
// (flag A in the low byte, B in the high byte).
struct FPartLook
{
    BYTE Avatar;
    SBYTE Worn;
    WORD HideBit;
};
// By equipment part 1-32.
const FPartLook PartLooks[LAST_PART] = {
    {1, 0, 0},       {6, 1, 0},       {2, 2, 0x0001}, {3, 3, 0x0002}, {4, 4, 0x0020},  {5, 5, 0x0004},
    {11, 6, 0x0200}, {10, 7, 0x0100}, {7, 8, 0x0040}, {9, 9, 0x0080}, {8, 10, 0x0010}, {0, -1, 0},
    {0, -1, 0},      {0, -1, 0},      {0, -1, 0},     {0, -1, 0},     {1, 14, 0},      {6, 15, 0},
    {2, 2, 0},       {3, 3, 0},       {4, 4, 0},      {5, 5, 0},      {11, 6, 0},      {10, 7, 0},
    {7, 8, 0},       {9, 9, 0},       {8, 10, 0},     {0, -1, 0},     {0, -1, 0},      {12, -1, 0},
    {13, -1, 0},     {14, -1, 0},
};

const FPartLook* LookOf(INT Part)
{
    return Part >= 1 && Part <= LAST_PART ? &PartLooks[Part - 1] : nullptr;
}

bool IsWeaponPart(INT Part)
{
    return Part == PART_Weapon || Part == PART_SecondWeapon;
}

bool IsWeaponLookPart(INT Part)
{
    return Part == PART_WeaponLook || Part == PART_SecondWeaponLook;
}

// The equipment slots whose change the attribute page shows apart.
bool RedrawsAttributeLooks(INT Slot)
{
    static const INT Slots[] = {3, 5, 6, 11, 19, 21, 22, 27, 30};
    return std::find(std::begin(Slots), std::end(Slots), Slot) != std::end(Slots);
}

const _ZK_ItemDataType* ItemOf(WORD ItemID)
{
    return ZkGame::Items() && ItemID ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
}

// A look message's head: whose look, which part, and (for the weapons) the
// weapon's value.
struct FLookChange
{
    DWORD RoleID = 0;
    INT Part = 0;
    WORD ItemID = 0;
    WORD WeaponValue = 0;
    BYTE AuraClass = 0;
    BYTE AuraLevel = 0;
};

FLookChange ReadLookChange(FPacketReader& In, bool bWithItem)
{
    FLookChange C;
    C.RoleID = In.Dword();
    C.Part = In.Byte();
    if (bWithItem)
        C.ItemID = In.Word();
    if (IsWeaponPart(C.Part))
        C.WeaponValue = In.Word();
    C.AuraClass = In.Byte();
    C.AuraLevel = In.Byte();
    return C;
}

// The own player for the own role ID (even when the role manager keeps it
// under another key), else the role manager's player.
FZkPlayer* PlayerOf(DWORD RoleID)
{
    if (RoleID && RoleID == ZkRoles::OwnRoleID() && ZkGame::MyPlayer())
        return ZkGame::MyPlayer();
    return ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(RoleID) : nullptr;
}

// The extra value a shown item takes: the message's for the weapons, the
// kept weapon values for the weapon looks.
WORD ExtraValue(const FZkPlayer& Player, const FLookChange& C)
{
    if (IsWeaponPart(C.Part))
        return C.WeaponValue;
    if (C.Part == PART_WeaponLook)
        return Player.WeaponWDValue;
    if (C.Part == PART_SecondWeaponLook)
        return Player.SecondWeaponWDValue;
    return 0;
}

// The worn-item field a part keeps, or null.
WORD* WornField(FZkPlayer& Player, const FPartLook& Look)
{
    return Look.Worn >= 0 ? &Player.ServerEquipIDs[Look.Worn] : nullptr;
}

// The kept look of a weapon part, shown in the weapon's place.
WORD WeaponLookOf(const FZkPlayer& Player, INT WeaponPart)
{
    return Player.ServerEquipIDs[WeaponPart == PART_Weapon ? WORN_WeaponLook : WORN_SecondWeaponLook];
}

void Show(const FLookChange& C, BYTE Avatar, WORD ItemID, WORD Extra)
{
    if (ZkGame::Roles())
        ZkGame::Roles()->PlayerUseItem(C.RoleID, Avatar, ItemID, Extra);
}

// Step 5 of both look kinds: the aura values kept and the weapon emitters
// checked or cleared by the hide flag.
void AfterLook(FZkPlayer& Player, const FLookChange& C)
{
    Player.EquipAuraClass = C.AuraClass;
    Player.EquipAuraLevel = C.AuraLevel;
    if (!(Player.DisplayFlags & HIDE_WeaponEmitters))
        Player.CheckEquipEmitter();
    if (Player.DisplayFlags & HIDE_WeaponEmitters)
    {
        Player.ClearAllWeaponEmitter(false);
        Player.ClearAllSecondWeaponEmitter();
    }
    ZkEquipRcv::MarkChanged();
}

// The attribute page opened and redrawn whole.
void OpenAttributes()
{
    ZkRcvShow::OpenPage(TEXT("ZKGUI.JQ_RoleAttr"));
    Refresh(TEXT("ZKGUI.JQ_RoleAttr"), ZkRoleAttrPage::Opened);
    Refresh(TEXT("ZKGUI.JQ_RoleAttr"), 0);
}

// What follows the attribute page after the own worn items changed: the
// synthesis, points and main-menu pages, the bag head and a waiting sort
// cancelled.
void RefreshAfterWornChange()
{
    Refresh(TEXT("ZKGUI.ZK_Synthesize"), 0);
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint"), 0);
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint_Continuous"), ZkAddPointPage::ContinuousItems);
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Equipment);
    if (ZkGame::Ui())
        ZkGame::Ui()->RefreshItemNum();
    CancelWaitingSort();
}

bool Refused(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Texts[] = {
        "", "無此物品", "物品使用中，無法裝備",     "物品無法裝備在該位置", "裝備使用中無法脫下",
        "", "",         "租用物品已到期，無法裝備",
    };
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    Notice(Reason < std::size(Texts) ? Texts[Reason] : "");
    return true;
}

bool PutOn(FZkGameMgr&, FPacketReader& In)
{
    FLookChange C = ReadLookChange(In, true);
    if (!In.Ok())
        return false;
    FZkPlayer* Player = PlayerOf(C.RoleID);
    if (!Player)
        return true;
    const WORD Extra = ExtraValue(*Player, C);
    const _ZK_ItemDataType* D = ItemOf(C.ItemID);
    // A weapon look of another part's item is shown but not kept.
    const bool bForeignLook = IsWeaponLookPart(C.Part) && D && D->EquipPos != PART_WeaponLook;
    if (C.ItemID && D && !IsWeaponPart(C.Part) && !IsWeaponLookPart(C.Part))
        C.Part = D->EquipPos;
    const FPartLook* Look = LookOf(C.Part);
    if (Look && Look->Avatar)
    {
        WORD* Worn = WornField(*Player, *Look);
        if (IsWeaponPart(C.Part))
        {
            *Worn = C.ItemID;
            const WORD WeaponLook = WeaponLookOf(*Player, C.Part);
            Show(C, Look->Avatar, WeaponLook ? WeaponLook : C.ItemID, Extra);
        }
        else if (IsWeaponLookPart(C.Part))
        {
            *Worn = bForeignLook ? 0 : C.ItemID;
            Show(C, Look->Avatar, C.ItemID, Extra);
        }
        else
        {
            const bool bHidden = (Player->DisplayFlags & Look->HideBit) != 0;
            Show(C, Look->Avatar, bHidden ? 0 : C.ItemID, Extra);
            if (Worn)
                *Worn = C.ItemID;
        }
    }
    AfterLook(*Player, C);
    return true;
}

bool TakeOff(FZkGameMgr&, FPacketReader& In)
{
    const FLookChange C = ReadLookChange(In, false);
    if (!In.Ok())
        return false;
    FZkPlayer* Player = PlayerOf(C.RoleID);
    if (!Player)
        return true;
    const WORD Extra = ExtraValue(*Player, C);
    const FPartLook* Look = LookOf(C.Part);
    if (Look && Look->Avatar)
    {
        WORD* Worn = WornField(*Player, *Look);
        if (Worn)
            *Worn = 0;
        WORD Shown = 0;
        if (IsWeaponPart(C.Part))
            Shown = WeaponLookOf(*Player, C.Part);
        Show(C, Look->Avatar, Shown, Extra);
    }
    AfterLook(*Player, C);
    if (C.RoleID == ZkRoles::OwnRoleID() && ZkGame::MyRoleData())
    {
        if (_ZK_ObjType* Slot = EquipSlot(C.Part))
            *Slot = _ZK_ObjType{};
        Refresh(TEXT("ZKGUI.JQ_RoleAttr"), 0);
        if (ZkGame::RoleAttr())
            ZkGame::RoleAttr()->f_UpdateAttr(AU_Equipment, false);
    }
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
    Refresh(TEXT("ZKGUI.ZK_Synthesize"), 0);
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint"), 0);
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Equipment);
    ZkEquipRcv::MarkChanged();
    if (ZkGame::Ui())
        ZkGame::Ui()->RefreshItemNum();
    CancelWaitingSort();
    return true;
}

// The server has moved the item between the bag and the worn slot; an
// empty record takes the other's place.
bool OwnDone(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Equip = In.Byte();
    const BYTE BagPlace = In.Byte();
    if (!In.Ok())
        return false;
    _ZK_ObjType* Worn = EquipSlot(Equip);
    _ZK_ObjType* Carried = BagSlot(BagPlace);
    if (!Worn || !Carried)
        return true;
    std::swap(*Worn, *Carried);
    if (ZkGame::Items())
        ZkGame::Items()->RefreshBorrowItem();
    ZkEquipRcv::MarkChanged();
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_Equipment, false);
    OpenAttributes();
    if (RedrawsAttributeLooks(Equip))
        Refresh(TEXT("ZKGUI.JQ_RoleAttr"), ZkRoleAttrPage::Looks);
    if (Equip == ZkEquipPart::Gem)
        Refresh(TEXT("ZKGUI.VORN_MartialUI"), 0);
    Refresh(TEXT("ZKGUI.JQ_Society"), SocietyPageCode::OwnWorn);
    RefreshAfterWornChange();
    // The sound of what was put on, or of what came back into the bag.
    ZkEquipRcv::PlaySound(Worn->ItemID ? Worn->ItemID : Carried->ItemID);
    return true;
}

bool Sheathe(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE State = In.Byte();
    if (!In.Ok())
        return false;
    if (ZkGame::Roles())
        ZkGame::Roles()->PlayerSheathe(RoleID, State);
    return true;
}

// Kind 11 carries a byte that nothing reads.
bool Nothing(FZkGameMgr&, FPacketReader&)
{
    return true;
}

const FZkRcvCase EquipCases[] = {
    {EQ_Refused, &Refused},
    {EQ_PutOn, &PutOn},
    {EQ_OwnDone, &OwnDone},
    {EQ_TakeOff, &TakeOff},
    {EQ_Sheathe, &Sheathe},
    {EQ_ClosetWear, &ZkRcvClosetWear},
    {EQ_ClosetStore, &ZkRcvClosetStore},
    {EQ_ClosetAdd, &ZkRcvClosetAdd},
    {EQ_ClosetRemove, &ZkRcvClosetRemove},
    {EQ_ClosetLoad, &ZkRcvClosetLoad},
    {EQ_ClosetNothing, &Nothing},
    {EQ_ClosetRefused, &ZkRcvClosetRefused},
};
const FZkRcvFamily EquipFamily{TEXT("FZKNetRcv::RCV_ItemMisc_Equipment"), EquipCases, nullptr, 0};
} // namespace

namespace ZkEquipRcv
{
void MarkChanged()
{
    if (ZkGame::Ui())
        ZkGame::Ui()->bEquipChanged = 1;
}

void OpenAttributesAndRefresh()
{
    OpenAttributes();
    RefreshAfterWornChange();
}

void PlaySound(WORD ItemID)
{
    if (ZkGame::Items() && ItemID)
        ZkGame::Items()->PlayItemSound(ItemID);
}
} // namespace ZkEquipRcv

void FZKNetRcv::RCV_ItemMisc_Equipment(FSMessagePacket& Packet)
{
    ZkRcvDispatch(EquipFamily, Packet);
}
