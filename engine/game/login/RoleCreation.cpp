// Role creation: the two preview models (one a gender) standing in the
// lobby, dressed in the starting clothes and weapon of the chosen faction.
// The creation page writes the choices; the lobby only shows them.
#include "game/manager/ZkGame.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "roles/RoleLookData.h"
#include "roles/player/FZkPlayer.h"

#include "Engine.h"
#include "GameEngine.h"

#include <cstring>

namespace
{
// Turns the creation choices into item ids and puts those items on the two models kept in
// LobbyPlayers from MODEL_FIRST on. AsktoCreateNewRole spawns the models before it opens the page.
// Clothes, weapon and turning go to both models, so SelectNewRole needs only to change which one
// is hidden and move the camera. A place without a model is skipped, as a spawn can fail.
constexpr BYTE ClothesParts[FZkRoleLobby::CLOTHES] = {4, 7, 3, 9, 10};
// The first item of each clothes part for factions 1..5; styles 1..3 follow.
constexpr WORD ClothesBase[FZkRoleLobby::CLOTHES][5] = {
    {61997, 62000, 62003, 62083, 62086}, {62501, 62504, 62507, 62583, 62586},
    {63001, 63004, 63007, 63082, 63085}, {63501, 63504, 63507, 63583, 63586},
    {64001, 64004, 64007, 64083, 64086},
};
// Indexed by weapon type less one. The ids leave their sequence after the sixth, so they cannot be
// computed: type 6 gives 31006, type 7 gives 31109.
constexpr WORD Weapons[10] = {31001, 31002, 31003, 31004, 31005, 31006, 31109, 31095, 31096, 31097};
// The name text of an item record.
constexpr INT ITEM_NAME_OFFSET = 2;

// The result is the common index of ClothesBase, NewRoleStyles and NewRoleItemNames, so part 3
// gives 2. A part that is not in ClothesParts gives -1, which callers must test before indexing.
INT ClothesIndex(INT Part)
{
    for (INT i = 0; i < FZkRoleLobby::CLOTHES; i++)
        if (ClothesParts[i] == Part)
            return i;
    return -1;
}
} // namespace

// Part 7, faction 2 and style 3 give row 1, base 62504 and so item 62506. A choice out of range,
// faction 0 included, gives 0, which callers take as nothing to wear.
WORD FZkRoleLobby::NewRoleClothesID(INT Part, INT Faction, INT Style)
{
    const INT i = ClothesIndex(Part);
    if (i < 0 || Faction < 1 || Faction > 5 || Style < 1 || Style > 3)
        return 0;
    return WORD(ClothesBase[i][Faction - 1] + Style - 1);
}

DWORD FZkRoleLobby::NewRoleWeaponID(INT WeaponType)
{
    return WeaponType >= 1 && WeaponType <= 10 ? Weapons[WeaponType - 1] : 0;
}

void FZkRoleLobby::AsktoCreateNewRole()
{
    guard(FZkRoleLobby::AsktoCreateNewRole);
    LoadLobbyNewRole();
    SelectedSlot = 1;
    bCreateRoleOnLoad = 0;
    // Opened last, when the models have already been spawned.
    ZkUi::OpenMenu(TEXT("ZKGUI.VORN_NewRole"), FString(), FString());
    unguard;
}

// Fills only the empty places, so a repeated call keeps the models that stand and tries again for
// a missing one.
void FZkRoleLobby::LoadLobbyNewRole()
{
    guard(FZkRoleLobby::LoadLobbyNewRole);
    for (INT Gender = 0; Gender < 2; Gender++)
        if (!LobbyPlayers[MODEL_FIRST + Gender])
        {
            _ZK_RoleBaseLook Look{};
            Look.Gender = BYTE(Gender);
            // The models stand at the first stand place; a failed one ends
            // the building.
            FZkPlayer* Model = SpawnLobbyPlayer(Look, 0);
            if (!Model)
                return;
            LobbyPlayers[MODEL_FIRST + Gender] = Model;
            FZkPlayer::SetPawnOwner(Model);
            // Needs no null test: SpawnLobbyPlayer returns a player only when its pawn exists.
            APawn* Pawn = Model->Pawn;
            // Both rotations are set alike so that the pawn does not start to turn. 32768 is half
            // of the 65536 units of a full circle.
            Pawn->Rotation = Pawn->DesiredRotation = FRotator(0, 32768, 0);
            Pawn->RotationRate = FRotator(30000, 30000, 30000);
            Pawn->AmbientGlow = 51;
        }
    unguard;
}

void FZkRoleLobby::DestroyLobbyNewRole()
{
    for (INT Gender = 0; Gender < 2; Gender++)
    {
        delete LobbyPlayers[MODEL_FIRST + Gender];
        // Cleared so that the other methods skip the place and LoadLobbyNewRole can fill it again.
        LobbyPlayers[MODEL_FIRST + Gender] = nullptr;
    }
}

void FZkRoleLobby::SelectNewRole(BYTE Gender)
{
    guard(FZkRoleLobby::SelectNewRole);
    if (Gender > 1)
        return;
    // Only a call for the gender NewRoleGender already holds restarts the music; for the other
    // gender the tune plays on.
    if (GGameEngine && GGameEngine->Audio && Gender == NewRoleGender)
    {
        GGameEngine->Audio->StopAllMusic();
        GGameEngine->Audio->PlayMusic(FactionMusic(NewRoleFaction, true), 1.f, 1);
    }
    TurnModels();
    for (INT i = 0; i < 2; i++)
        if (LobbyPlayers[MODEL_FIRST + i])
            LobbyPlayers[MODEL_FIRST + i]->ZkSetHidden(i != Gender);
    // The camera code indexes the stand places with the faction unchecked, so one out of range
    // becomes 0 here.
    ResetLobbyCamera(NewRoleFaction < FACTIONS ? NewRoleFaction : 0, Gender, 1.f);
    unguard;
}

// Puts both models back to RoleRotation and lets them swing to a yaw 36000 units further, about
// 198 degrees. The hidden model turns too, so both face alike when they are exchanged.
void FZkRoleLobby::TurnModels()
{
    FRotator Desired = RoleRotation;
    Desired.Yaw += 36000;
    for (INT i = 0; i < 2; i++)
        if (FZkPlayer* Model = LobbyPlayers[MODEL_FIRST + i]; Model && Model->Pawn)
        {
            Model->Pawn->Rotation = RoleRotation;
            Model->Pawn->DesiredRotation = Desired;
        }
}

void FZkRoleLobby::NewRoleUpDateWeapon()
{
    const DWORD Weapon = NewRoleWeaponID(NewRoleWeaponType);
    // A weapon type outside 1..10 leaves the models with what they hold.
    if (!Weapon)
        return;
    for (INT i = 0; i < 2; i++)
        if (FZkPlayer* Model = LobbyPlayers[MODEL_FIRST + i])
        {
            Model->PutOnEquipment(WORD(Weapon), APT_Weapon, true);
            // The models show the weapon put away.
            if (!Model->IsSheathed())
                Model->SheatheNotify(false);
        }
}

void FZkRoleLobby::NewRoleUpDateOnItem(INT Part)
{
    guard(FZkRoleLobby::NewRoleUpDateOnItem);
    // Part 0 undresses both models and clears the item names; any other value dresses a single
    // part.
    if (Part == 0)
    {
        std::memset(NewRoleItemNames, 0, sizeof(NewRoleItemNames));
        for (INT i = 0; i < 2; i++)
            if (FZkPlayer* Model = LobbyPlayers[MODEL_FIRST + i])
            {
                Model->TakeOffEquipment(APT_Weapon);
                for (BYTE Clothes : ClothesParts)
                    Model->TakeOffEquipment(AvatarPartType(Clothes));
            }
        return;
    }
    const INT Index = ClothesIndex(Part);
    // The index must be checked before it reads NewRoleStyles. Without a faction there are no
    // clothes to choose.
    if (Index < 0 || !NewRoleFaction)
        return;
    const WORD ItemID = NewRoleClothesID(Part, NewRoleFaction, NewRoleStyles[Index]);
    // A style outside 1..3 ends here, with the clothes and the shown name unchanged.
    if (!ItemID)
        return;
    for (INT i = 0; i < 2; i++)
        if (LobbyPlayers[MODEL_FIRST + i])
            LobbyPlayers[MODEL_FIRST + i]->PutOnEquipment(ItemID, AvatarPartType(Part), true);
    FZkItemMgr* Items = ZkGame::Items();
    const char* Item = Items ? reinterpret_cast<const char*>(Items->GetItemData(ItemID)) : nullptr;
    // The name is set even when no model stands. Without an item record the earlier name stays.
    if (Item)
        winToUNICODE(NewRoleItemNames[Index], Item + ITEM_NAME_OFFSET, NAME_CHARS);
    unguard;
}
