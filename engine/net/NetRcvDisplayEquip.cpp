// Showing or hiding one equipment piece of a player (miscellaneous sub
// 11): the piece's bit of the player's hidden-equipment mask, and its look
// taken off or put on again. A hidden piece whose item is of the piece's
// kept kind stays visible; the weapons stay on while hidden and lose only
// their effects.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "items/ItemDataType.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvLifeSkillParts.h"
#include "roles/player/FZkPlayer.h"

using namespace ZkLifeSkillRcv;

namespace
{
enum : BYTE
{
    HIDE_On = 1,
    PIECE_HeadWear = 1,
    PIECE_Weapons = 4,
};
enum : INT
{
    // The player's worn-item looks: the two weapons, then one a part, and
    // the weapons' wardrobe looks.
    WORN_Weapon = 0,
    WORN_SecondWeapon = 1,
    WORN_WeaponLook = 14,
    WORN_SecondWeaponLook = 15,
};

// A piece by number 1 to 10: its avatar part, the worn-item look of that
// part and the item kind that stays visible while it is hidden (the
// weapons, piece 4, are handled apart).
struct FPiece
{
    AvatarPartType Part;
    INT Worn;
    BYTE KeptKind;
};
const FPiece Pieces[] = {
    {APT_HeadWear, 2, 19}, {APT_Slot4, 3, 20},        {APT_Slot10, 5, 22},       {APT_None, -1, 0},
    {APT_Slot2, 10, 27},   {APT_UpperGarment, 4, 21}, {APT_LowerGarment, 8, 25}, {APT_Gloves, 9, 26},
    {APT_Shoes, 7, 24},    {APT_Slot6, 6, 23},
};

WORD MaskBit(BYTE Piece)
{
    return static_cast<WORD>(1u << (Piece - 1));
}

void HidePiece(FZkPlayer& Player, BYTE Piece)
{
    Player.DisplayFlags |= MaskBit(Piece);
    if (Piece == PIECE_Weapons)
    {
        Player.ClearAllWeaponEmitter(false);
        Player.ClearAllSecondWeaponEmitter();
        Player.ClearEquipEmitter();
        return;
    }
    const FPiece& P = Pieces[Piece - 1];
    const _ZK_ItemDataType* Item = ZkItemRcv::Definition(Player.ServerEquipIDs[P.Worn]);
    if (Item && Item->EquipPos != P.KeptKind)
        Player.TakeOffEquipment(P.Part);
}

// The weapons' wardrobe looks in place of the weapons, where they have one.
void ShowWeapons(FZkPlayer& Player)
{
    const WORD* Worn = Player.ServerEquipIDs;
    const WORD Main = Worn[WORN_WeaponLook] ? Worn[WORN_WeaponLook] : Worn[WORN_Weapon];
    const WORD Second = Worn[WORN_SecondWeaponLook] ? Worn[WORN_SecondWeaponLook] : Worn[WORN_SecondWeapon];
    if (Main)
        Player.PutOnEquipment(Main, APT_Weapon, true);
    if (Second)
        Player.PutOnEquipment(Second, APT_SecondWeapon, true);
    Player.CheckEquipEmitter();
}

void ShowPiece(FZkPlayer& Player, BYTE Piece)
{
    Player.DisplayFlags &= static_cast<WORD>(~MaskBit(Piece));
    if (Piece == PIECE_Weapons)
        return ShowWeapons(Player);
    // The head wear shows again only on a player who holds a main weapon.
    if (Piece == PIECE_HeadWear && Player.ServerEquipIDs[WORN_Weapon] == 0)
        return;
    const FPiece& P = Pieces[Piece - 1];
    Player.PutOnEquipment(Player.ServerEquipIDs[P.Worn], P.Part, true);
}

bool DisplayEquip(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Piece = In.Byte();
    const BYTE Hide = In.Byte();
    if (!In.Ok())
        return false;
    FZkPlayer* Player = PlayerOf(RoleID);
    if (!Player || Piece < 1 || Piece > std::size(Pieces))
        return true;
    if (Hide == HIDE_On)
        HidePiece(*Player, Piece);
    else
        ShowPiece(*Player, Piece);
    return true;
}
} // namespace

void FZKNetRcv::RCV_DisplayEquip(FSMessagePacket& Packet)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_DisplayEquip"), Packet.Payload, &DisplayEquip);
}
