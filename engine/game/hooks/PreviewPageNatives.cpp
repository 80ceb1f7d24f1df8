// The natives of the preview pages and the pet attribute page: the lobby's
// spinning role built from its lobby record, the copy of a target's looks
// (a player, an NPC or a pet), a pet item's preview, stripping a preview
// again, and the pet page's attributes, replacement values, look slot, arts
// clash and event marks; the role-creation page's operations on the
// lobby's new-role models.
#include "game/hooks/PageNatives.h"
#include "game/hooks/PreviewPageRecords.h"

#include "Pawn.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "pets/VORN_Pet_Data.h"
#include "pets/VORN_Pet_Look_Table.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>

namespace
{
// Bit 3 of a lobby role's costume flags hides the enchant glow and the aura.
constexpr WORD COSTUME_NoGlow = 0x0008;

template <size_t N> FString FieldText(const char (&Field)[N])
{
    return appBig5ToString(Field, static_cast<INT>(strnlen(Field, N)));
}

const _ZK_RoleLobbyData* LobbyRole(INT Slot)
{
    FZkRoleLobby* L = ZkGame::Lobby();
    if (!L || Slot < 1 || Slot > FZkRoleLobby::ROLE_SLOTS || !L->ListRoles[Slot - 1][0])
        return nullptr;
    return reinterpret_cast<const _ZK_RoleLobbyData*>(L->ListRoles[Slot - 1]);
}

const VORN_Pet_Data* PetSlot(FTzPetMgr* Pets, INT Slot)
{
    if (!Pets || Slot < 1 || Slot > FTzPetMgr::SLOTS || !Pets->PetSlots[Slot - 1].PetKind)
        return nullptr;
    return &Pets->PetSlots[Slot - 1];
}

void CreateLobbyPreview(UObject*, void* Parms)
{
    guard(CreateLobbyPreview);
    FGUINativeLobbyPreview& P = *static_cast<FGUINativeLobbyPreview*>(Parms);
    P.ReturnValue = 0;
    const _ZK_RoleLobbyData* Role = LobbyRole(P.Slot);
    FZkRoleMgr* Roles = ZkGame::Roles();
    if (!Role || !Roles || !P.Actor)
        return;
    // The preview's fifteen items are the record's equipment pairs in
    // their order; the aura is graded from the same pairs.
    WORD IDs[_ZK_RoleLobbyData::EQUIP_VALUE_NUM], Values[_ZK_RoleLobbyData::EQUIP_VALUE_NUM];
    for (INT i = 0; i < _ZK_RoleLobbyData::EQUIP_VALUE_NUM; i++)
    {
        IDs[i] = Role->EquipValues[i][0];
        Values[i] = Role->EquipValues[i][1];
    }
    BYTE Aura[2] = {};
    Roles->CalcuItemAddDefForEquipEmitters(IDs, Values, Aura);
    const bool bGlow = !(Role->CostumeFlags & COSTUME_NoGlow);
    _ZK_RoleBaseLook Look = Role->Look;
    Roles->CreateSpinnyAvatar(P.Actor, Look, IDs, bGlow, IDs[0], IDs[1], Values[0], Values[1], Aura);
    P.Name = FieldText(Role->Name);
    P.AuraClass = Aura[0];
    P.AuraLevel = Aura[1];
    P.ReturnValue = 1;
    unguard;
}

void CreateTargetPreview(UObject*, void* Parms)
{
    guard(CreateTargetPreview);
    FGUINativeTargetPreview& P = *static_cast<FGUINativeTargetPreview*>(Parms);
    P.ReturnValue = 0;
    if (!P.Actor)
        return;
    AActor* Target = P.Target ? static_cast<AActor*>(P.Target) : static_cast<AActor*>(ZkGame::MyPawn());
    if (FZkPlayer* Player = ZkPlayerOf(Target))
    {
        Player->CreateTargetSpinnyAvatar(P.Actor);
        P.Kind = TEXT("player");
        // The own role's name is its role record's.
        const _ZK_RoleLobbyData* Mine = Player == ZkGame::MyPlayer() ? ZkGame::MyRoleLobbyData() : nullptr;
        P.Name = Mine ? FieldText(Mine->Name) : FieldText(Player->Name);
    }
    else if (FZkNpc* Npc = ZkNpcOf(Target))
    {
        Npc->CreateTargetSpinnyAvatar(P.Actor);
        P.Kind = TEXT("NPC");
        P.Name = static_cast<APawn*>(Target)->ShowName;
    }
    else if (FTzPet* Pet = ZkPetOf(Target))
    {
        Pet->CreatePetTargetSpinnyAvatar(P.Actor);
        P.Kind = TEXT("pet");
        P.Name = static_cast<APawn*>(Target)->ShowName;
    }
    else
        return;
    P.ReturnValue = 1;
    unguard;
}

void CreatePetPreview(UObject*, void* Parms)
{
    guard(CreatePetPreview);
    FGUINativePetPreview& P = *static_cast<FGUINativePetPreview*>(Parms);
    FTzPetMgr* Pets = ZkGame::Pets();
    const VORN_Pet_Data* Pet = PetSlot(Pets, P.Slot);
    P.LookItem = Pet ? Pet->LookItemID : 0;
    P.Height = 0.f;
    P.ReturnValue = Pet && P.Actor && Pets->CreatePetSpinnyAvatar(P.Actor, Pet->LookItemID, P.Height);
    unguard;
}

void DestroyPreview(UObject*, void* Parms)
{
    guard(DestroyPreview);
    const FGUINativeDestroyPreview& P = *static_cast<FGUINativeDestroyPreview*>(Parms);
    if (!P.Actor)
        return;
    if (P.Kind == 0 && ZkGame::Roles())
        ZkGame::Roles()->DestroySpinnyAvatar(P.Actor);
    // A target's copy and a pet item's preview hold the same kind of parts:
    // the own role strips them as it strips its own copies.
    else if (FZkPlayer* Me = ZkGame::MyPlayer())
        Me->DestroyTargetSpinnyAvatar(P.Actor);
    unguard;
}

void GetPetAttrPage(UObject*, void* Parms)
{
    guard(GetPetAttrPage);
    FGUINativePetAttrPage& P = *static_cast<FGUINativePetAttrPage*>(Parms);
    FTzPetMgr* Pets = ZkGame::Pets();
    FVornPetAttrMgr* Attr = ZkGame::PetAttr();
    const VORN_Pet_Data* Pet = PetSlot(Pets, P.Slot);
    P.ReturnValue = 0;
    P.EventMarks.Empty();
    if (!Pet || !Attr)
        return;
    // The page shows the slot it is opened on as the current pet.
    Pets->CurrentSlot = static_cast<BYTE>(P.Slot);
    Attr->UpdateUIPetAttr();
    Attr->UpdateReplacePetAttr(static_cast<BYTE>(P.Slot));
    P.Name = FieldText(Pet->PetName);
    P.Level = Pet->PetLevel;
    const AllPetAttrData& UI = Attr->UIAttr;
    const AllPetAttrData& Base = Attr->UIBase;
    const INT Shown[5] = {UI.Strength, UI.Physique, UI.Agility, UI.Spirit, UI.Fortune};
    const INT Bases[5] = {Base.Strength, Base.Physique, Base.Agility, Base.Spirit, Base.Fortune};
    for (INT i = 0; i < 5; i++)
        P.Primaries[i] = Shown[i], P.Bases[i] = Bases[i];
    P.MeleeDamage = UI.MeleeDamage;
    P.InternalDamage = UI.InternalDamage;
    P.Defense = UI.Defense;
    P.ReplaceStrength = Attr->ReplaceAttr.Strength;
    P.ReplacePhysique = Attr->ReplaceAttr.Physique;
    const VORN_Pet_Look_Table* Look = Pets->GetPetLookData(Pet->LookItemID);
    P.LookSlot = Look ? Pets->SurInUse(Look->ID) : 0;
    P.bMergeIncompatible =
        Pets->bPetMergeWogonIncomp(static_cast<BYTE>(P.Slot), static_cast<BYTE>(P.MergeSlot)) ? 1 : 0;
    for (BYTE Mark = 1; Mark <= 16; Mark++)
        if (Pets->GetPetEventMark(static_cast<BYTE>(P.Slot), Mark))
            P.EventMarks.AddItem(Mark);
    P.ReturnValue = 1;
    unguard;
}
// What the creation page shows after each of its operations.
void ReadNewRolePage(const FZkRoleLobby& L, FGUINativeNewRolePage& P)
{
    P.ShownGender = -1;
    P.AvatarParts = 0;
    for (INT Gender = 0; Gender < 2; Gender++)
        if (const FZkPlayer* Model = L.LobbyPlayers[FZkRoleLobby::MODEL_FIRST + Gender];
            Model && Model->GetPawn() && !Model->GetPawn()->bHidden)
        {
            P.ShownGender = Gender;
            for (const FAvatarMeshSlot& Slot : Model->GetPawn()->AvatarMeshes)
                P.AvatarParts += Slot.Mesh ? 1 : 0;
        }
    P.Weapon = static_cast<INT>(FZkRoleLobby::NewRoleWeaponID(L.NewRoleWeaponType));
    for (INT i = 0; i < 5; i++)
    {
        P.LookNames[i] = L.NewRoleLookNames[i];
        P.ItemNames[i] = L.NewRoleItemNames[i];
    }
}

void NewRolePage(UObject*, void* Parms)
{
    guard(NewRolePage);
    FGUINativeNewRolePage& P = *static_cast<FGUINativeNewRolePage*>(Parms);
    P.ReturnValue = 0;
    FZkRoleLobby* L = ZkGame::Lobby();
    if (!L)
        return;
    FZkPlayer* const* Models = &L->LobbyPlayers[FZkRoleLobby::MODEL_FIRST];
    switch (P.Op)
    {
    case FGUINativeNewRolePage::NEWROLE_Open:
        L->LoadLobbyNewRole();
        // The page writes its choices into the lobby, as the GUI package does.
        L->NewRoleGender = static_cast<BYTE>(P.Gender & 1);
        L->NewRoleFaction = static_cast<BYTE>(P.Faction);
        L->NewRoleWeaponType = static_cast<BYTE>(P.WeaponType);
        for (INT i = 0; i < FZkRoleLobby::CLOTHES; i++)
            L->NewRoleStyles[i] = static_cast<BYTE>(P.Styles[i]);
        break;
    case FGUINativeNewRolePage::NEWROLE_Select:
        L->SelectNewRole(static_cast<BYTE>(P.Gender));
        break;
    case FGUINativeNewRolePage::NEWROLE_RandomLook:
        L->SetRandomLook();
        break;
    case FGUINativeNewRolePage::NEWROLE_LookString:
        L->SetLookString();
        break;
    case FGUINativeNewRolePage::NEWROLE_Weapon:
        L->NewRoleUpDateWeapon();
        break;
    case FGUINativeNewRolePage::NEWROLE_Item:
        L->NewRoleUpDateOnItem(P.Part);
        break;
    case FGUINativeNewRolePage::NEWROLE_Close:
        L->NewRoleUpDateOnItem(0);
        L->DestroyLobbyNewRole();
        ReadNewRolePage(*L, P);
        P.ReturnValue = 1;
        return;
    default:
        return;
    }
    ReadNewRolePage(*L, P);
    P.ReturnValue = Models[0] || Models[1];
    unguard;
}
} // namespace

void ZkRegisterPreviewPageNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("CreateLobbyPreview"), &CreateLobbyPreview},
        {TEXT("CreateTargetPreview"), &CreateTargetPreview},
        {TEXT("CreatePetPreview"), &CreatePetPreview},
        {TEXT("DestroyPreview"), &DestroyPreview},
        {TEXT("GetPetAttrPage"), &GetPetAttrPage},
        {TEXT("NewRolePage"), &NewRolePage},
    };
    ZkBindPageNatives(Natives);
}
