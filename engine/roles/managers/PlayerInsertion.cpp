// Building a player from its look record: its body and pawn standing on its
// cell, its name and standing from the online roster, its equipment worn by
// the display bits, its posture, statuses, mount and title.
#include <cstring>

#include "Level.h"
#include "Material.h"
#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "data/OnlineRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/RoleLookData.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
enum
{
    DISPLAY_NoWeaponEmitters = 0x0008,
    CAMP_Second = 2,
    SHADOW_SUIT_Camp1 = 6,
    SHADOW_SUIT_Camp2 = 7,
};

// How an entry of the look's equipment is put on: its part, and the display
// bit that hides it unless the item's wearable kind is the one named.
struct FEquipEntry
{
    INT Entry;
    AvatarPartType Part;
    WORD HideBit;
    BYTE ShownKind;
};

const FEquipEntry WornEntries[] = {
    {2, APT_HeadWear, 0x0001, 19},     {3, APT_Slot4, 0x0002, 20},  {4, APT_UpperGarment, 0x0020, 21},
    {5, APT_Slot10, 0x0004, 22},       {6, APT_Slot6, 0x0200, 23},  {7, APT_Shoes, 0x0100, 24},
    {8, APT_LowerGarment, 0x0040, 25}, {9, APT_Gloves, 0x0080, 26}, {10, APT_Slot2, 0x0010, 27},
};
const FEquipEntry TattooEntries[] = {
    {11, APT_Tattoo1, 0, 0},
    {12, APT_Tattoo2, 0, 0},
    {13, APT_Tattoo3, 0, 0},
};

const _ZK_ItemDataType* ItemData(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    return Items && ItemID ? Items->GetItemData(ItemID) : nullptr;
}

bool IsOwnRole(DWORD RoleID)
{
    return RoleID && RoleID == ZkRoles::OwnRoleID();
}

// Copies a Big5 text into a fixed field, cut to the field with its
// terminator.
template <size_t N> void CopyField(char (&Field)[N], const char* Text, size_t TextBytes)
{
    size_t Len = 0;
    while (Len < TextBytes && Len + 1 < N && Text[Len])
        Len++;
    std::memcpy(Field, Text, Len);
    std::memset(Field + Len, 0, N - Len);
}

// The battle suit of the second camp wears its own skin.
void DressSecondCamp(FZkPlayer& Player, const _ZK_RoleLookData& Look)
{
    Player.Pawn->Skins.Empty();
    const TCHAR* Path = Look.BaseLook.Gender == 1 ? TEXT("DG010_t.cu060_2a") : TEXT("DM010_t.cu060_2a");
    if (UMaterial* Skin =
            Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, Path, nullptr, LOAD_NoWarn)))
        Player.Pawn->Skins.AddItem(Skin);
}

// Step 9: the name and standing of the role from its online record, or none.
void TakeIdentity(FZkPlayer& Player, const _ZK_RoleOnlineData* Online)
{
    FString ShowName;
    if (!Online)
    {
        Player.Name[0] = 0;
        Player.SubName[0] = 0;
        Player.SetGuildID(0);
        Player.SetAllyID(0);
        Player.OnlineValue = 0;
        Player.OnlineFlag = 0;
        Player.SetTitle(TEXT(""));
    }
    else
    {
        CopyField(Player.Name, Online->Name, sizeof(Online->Name));
        CopyField(Player.SubName, Online->SubName, sizeof(Online->SubName));
        ShowName = appBig5ToString(Player.Name, sizeof(Player.Name));
        Player.SetGuildID(Online->GuildID);
        Player.SetGuildRank(static_cast<EGuildRank>(Online->GuildRank));
        FXqSocietyMgr* Society = ZkGame::Society();
        Player.SetAllyID(Society ? Society->GetGuildAllyRelation(Online->GuildID) : 0);
        Player.SetAllyRank(static_cast<EAllyRank>(Online->AllyRank));
        Player.School = Online->School;
        Player.OnlineValue = Online->OnlineValue;
        Player.OnlineFlag = Online->OnlineFlag;
        TCHAR Title[_ZK_RoleOnlineData::TITLE_LEN];
        std::memcpy(Title, Online->Title, sizeof(Title));
        Title[_ZK_RoleOnlineData::TITLE_LEN - 1] = 0;
        Player.SetTitle(Title);
    }
    Player.Pawn->ShowName = ShowName;
}

// Step 10: the pawn is put on its cell and its path mover stands on that
// turn.
void PlaceOnCell(FZkPlayer& Player, const _ZK_RoleLookData& Look)
{
    const FVector Position = ZkRoles::WorldPos(Look.X, Look.Y, Player.Pawn, Look.Floor);
    if (Player.Pawn->XLevel)
        Player.Pawn->XLevel->FarMoveActor(Player.Pawn, Position, 0, 0, 0);
    const ZkMap::FI_PathTurn Turn = ZkRoles::TurnAt(Position, Look.Floor);
    Player.PathMove.SetMovePath(&Turn, 1);
}

// Step 11: the plate's name is measured with the plate font.
void MeasureName(FZkPlayer& Player)
{
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    UFont* Font = ZkUi::PlateFont();
    Player.Pawn->NameWidth = GUIData ? GUIData->GetTextWidth(Font, *Player.Pawn->ShowName) : 0;
}

// A worn entry is shown unless its display bit hides it and the item is
// not of the kind shown anyway.
bool ShowsEntry(const FEquipEntry& E, WORD DisplayFlags, const _ZK_ItemDataType& Item)
{
    return !(DisplayFlags & E.HideBit) || Item.EquipPos == E.ShownKind;
}

// Step 13: the look's equipment, the weapons' looks in place of the weapons.
void WearEquipment(FZkPlayer& Player, const _ZK_RoleLookData& Look)
{
    for (INT i = 0; i < _ZK_RoleLookData::EQUIP_SLOTS; i++)
        Player.ServerEquipIDs[i] = Look.Equip[i];
    Player.WeaponWDValue = Look.WeaponWDValue;
    Player.SecondWeaponWDValue = Look.SecondWeaponWDValue;
    Player.EquipAuraClass = Look.EquipAuraClass;
    Player.EquipAuraLevel = Look.EquipAuraLevel;
    Player.BattleAuraClass = Look.BattleAuraClass;
    Player.DisplayFlags = Look.DisplayFlags;

    const WORD Weapon = Look.Equip[14] ? Look.Equip[14] : Look.Equip[0];
    const WORD Second = Look.Equip[15] ? Look.Equip[15] : Look.Equip[1];
    if (Weapon)
        Player.PutOnEquipment(Weapon, APT_Weapon, true);
    if (Second)
        Player.PutOnEquipment(Second, APT_SecondWeapon, true);
    for (const FEquipEntry& E : WornEntries)
    {
        const WORD ID = Look.Equip[E.Entry];
        const _ZK_ItemDataType* Item = ItemData(ID);
        if (Item && ShowsEntry(E, Look.DisplayFlags, *Item))
            Player.PutOnEquipment(ID, E.Part, true);
    }
    for (const FEquipEntry& E : TattooEntries)
        if (const WORD ID = Look.Equip[E.Entry])
            Player.PutOnEquipment(ID, E.Part, true);
}

// Step 14: the posture of the look's state.
void TakePosture(FZkPlayer& Player, const _ZK_RoleLookData& Look)
{
    if (Look.State == _ZK_RoleLookData::STATE_Seated)
        Player.SetSitStatus(true, ZST_Seat1, false);
    else if (Look.State == _ZK_RoleLookData::STATE_Meditating)
        Player.SetSitStatus(true, ZST_Zazen, false);
    else if (Look.State == _ZK_RoleLookData::STATE_Flying)
        Player.SetFly(true);
}

// Step 15: the own role's attribute page is refreshed when it waits for it.
void RefreshOwnAttributes(DWORD RoleID)
{
    FJqRoleAttrMgr* Attr = ZkGame::RoleAttr();
    if (!IsOwnRole(RoleID) || !Attr || !Attr->bRefreshPending)
        return;
    ZkUi::UpdatePage(TEXT("ZKGUI.JQ_RoleAttr"), 0);
    Attr->bRefreshPending = 0;
}

// Step 16: the own role keeps its current martial art with its status.
void TakeKungfuStatus(FZkPlayer& Player, const _ZK_RoleLookData& Look)
{
    if (!Look.KungfuStatusLv)
        return;
    FZkFightMgr* Fight = ZkGame::Fight();
    const WORD Kungfu = IsOwnRole(Look.RoleID) && Fight ? Fight->GetKungfuID() : 0;
    Player.SetKungfuStatus(Look.KungfuStatusLv, false, Kungfu);
}

// Steps 20 to 28: what the role brings along and its standing.
void TakeCompanions(FZkRoleMgr& Roles, FZkPlayer& Player, _ZK_RoleLookData& Look)
{
    FTzPetMgr* Pets = ZkGame::Pets();
    if (Look.PetNpcID && Pets)
        Pets->InsertNpc(Look.RoleID, Look.PetNpcID);
    if (!Look.WeaponDrawn)
        Player.SheatheNotify(false);
    if (Look.RobotItem)
        Player.PutOnEquipment(Look.RobotItem, APT_Robot, false);
    Player.Clone(&Look.Statuses);
    if (Look.DisplayFlags & DISPLAY_NoWeaponEmitters)
    {
        Player.ClearAllWeaponEmitter(false);
        Player.ClearAllSecondWeaponEmitter();
    }
    else
        Player.CheckEquipEmitter();
    // A rider of its own mount is nobody's passenger.
    if (Look.MountItem)
        Player.PutOnEquipment(Look.MountItem, APT_Mount, true);
    else if (Look.CoMountDriverID)
        Roles.PlayerCoMount(Look.RoleID, Look.CoMountDriverID);
    if (Look.State == _ZK_RoleLookData::STATE_MountTransformed)
        Player.SetMountTransform(true, false);
    Player.SetTitleID(Look.TitleID);
    if (Look.FightingPoint)
        Player.SetFightingPoint(Look.FightingPoint);
    if (Look.PKStatus)
        Player.SetPKStatus(true);
    if (FTotemMgr* Totems = ZkGame::Totems())
        Totems->CheckMasterAppear(Look.RoleID, &Player);
    if (Pets)
        Pets->CheckMasterAppear(Look.RoleID, &Player);
}
} // namespace

FZkPlayer* FZkRoleMgr::InsertPlayer(_ZK_RoleLookData* Look)
{
    guard(FZkRoleMgr::InsertPlayer);
    if (!Look)
        return nullptr;
    RemovePlayer(Look->RoleID);
    const FVector Position = ZkRoles::WorldPos(Look->X, Look->Y, nullptr, Look->Floor);
    auto* Player = new FZkPlayer(Look->BaseLook, Position, FRotator(0, 0, 0),
                                 Look->State == _ZK_RoleLookData::STATE_Dead, nullptr);
    if (!Player->bPawnReady || !Player->Pawn)
    {
        delete Player;
        return nullptr;
    }
    Player->RoleID = Look->RoleID;
    FZkPlayer::SetPawnOwner(Player);
    const _ZK_RoleOnlineData* Online = OnlinePlayerHash.FindRef(Look->RoleID);
    Player->School = Look->School;
    Player->Camp = Look->Camp;
    if (Player->IsWearingBattleSuit() && Look->Camp == CAMP_Second)
        DressSecondCamp(*Player, *Look);
    if (ZkGame::Root() && ZkGame::SceneNo() == ShadowSuitScene)
        Player->PutOnEquipment(Look->Camp == CAMP_Second ? SHADOW_SUIT_Camp2 : SHADOW_SUIT_Camp1,
                               APT_ShadowSuit, false);
    Player->DisplayFlags = Look->DisplayFlags;
    Player->PKColorIndex = Look->PKColorIndex;
    Player->AllyFlagMode = Look->AllyFlagMode;
    Player->PartyIconStyle = Look->PartyIconStyle;
    TakeIdentity(*Player, Online);
    PlaceOnCell(*Player, *Look);
    MeasureName(*Player);
    PlayerHash.Set(Player->RoleID, Player);
    if (ZkUi::GUIState() == 1)
        ZkUi::UpdatePage(TEXT("ZKGUI.XQ_NPCSearch"), 0);
    WearEquipment(*Player, *Look);
    TakePosture(*Player, *Look);
    RefreshOwnAttributes(Look->RoleID);
    TakeKungfuStatus(*Player, *Look);
    GNull->Logf(TEXT("New Player ID: %ld  %s"), static_cast<long>(Player->RoleID), *Player->Pawn->ShowName);
    if (ZkGame::Root())
        ZkGame::SetPawnBrightness(Player->Pawn);
    if (Look->BaseLook.Gender == 1)
    {
        Player->Pawn->CollisionHeight -= 3.f;
        Player->Pawn->PrePivot.Z += 3.f;
    }
    TakeCompanions(*this, *Player, *Look);
    const bool bHidden = ZkGame::InMatinee() ? true : CheckNeedHideBySysSet(Player);
    Player->ZkSetHidden(bHidden);
    return Player;
    unguard;
}
