// The player's three pet slots as the server describes them: which slot is
// current and which summoned, their names, marks and release, the owned
// looks, and the checks that block a pet operation.
#include "pets/FTzPetMgr.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "pets/FTzPet.h"
#include "pets/PetMgrWorld.h"
#include "roles/pawns/AZkPetPawn.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
// One byte less than the array, which keeps room for the terminator.
constexpr BYTE PetNameBytes = sizeof(VORN_Pet_Data::PetName) - 1;
constexpr INT TamingBytes = FTzPetMgr::TAMING_LOOKS / 8;

// Slot numbers start at 1 and 0 stands for no slot, so a record's index is the number minus 1.
bool IsSlot(BYTE Slot)
{
    return Slot >= 1 && Slot <= FTzPetMgr::SLOTS;
}

const _ZK_ItemDataType* ItemData(WORD ItemID)
{
    return ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
}
} // namespace

// PetKind 0 marks an empty slot. The range test comes first and keeps the index inside PetSlots.
bool FTzPetMgr::SlotHoldsPet(BYTE Slot) const
{
    return IsSlot(Slot) && PetSlots[Slot - 1].PetKind != 0;
}

BYTE FTzPetMgr::FirstSlotWithPet() const
{
    for (BYTE Slot = 1; Slot <= SLOTS; Slot++)
        if (SlotHoldsPet(Slot))
            return Slot;
    return 0;
}

namespace
{
// Packs the slot and whether it is filled into one value: slot 2 answers 2 with a pet and 5 when
// empty. The offset of 3 relies on there being three slots.
EGetSlotResult SlotResult(const VORN_Pet_Data (&Slots)[FTzPetMgr::SLOTS], BYTE Slot)
{
    if (!IsSlot(Slot))
        return EGSR_NoSlot;
    return static_cast<EGetSlotResult>(Slots[Slot - 1].PetKind ? Slot : Slot + 3);
}
} // namespace

EGetSlotResult FTzPetMgr::GetCurrentPetSlot()
{
    guard(FTzPetMgr::GetCurrentPetSlot);
    return SlotResult(PetSlots, CurrentSlot);
    unguard;
}

EGetSlotResult FTzPetMgr::GetSummonPetSlot()
{
    guard(FTzPetMgr::GetSummonPetSlot);
    return SlotResult(PetSlots, SummonSlot);
    unguard;
}

// The pointer leads into PetSlots itself, so writes change the slot, and BanishPet clears the
// record under a pointer still held.
VORN_Pet_Data* FTzPetMgr::GetCurrentPetSlotPet()
{
    guard(FTzPetMgr::GetCurrentPetSlotPet);
    return SlotHoldsPet(CurrentSlot) ? &PetSlots[CurrentSlot - 1] : nullptr;
    unguard;
}

VORN_Pet_Data* FTzPetMgr::GetSummonPetSlotPet()
{
    guard(FTzPetMgr::GetSummonPetSlotPet);
    return SlotHoldsPet(SummonSlot) ? &PetSlots[SummonSlot - 1] : nullptr;
    unguard;
}

// Unlike GetCurrentPetSlotPet, this also answers the record of an empty slot, so a non-null result
// does not prove that there is a pet.
VORN_Pet_Data* FTzPetMgr::GetSelectPet()
{
    guard(FTzPetMgr::GetSelectPet);
    // Callers take the current slot as it is; a slot byte outside 1 to 3
    // answers null rather than a record outside the slots.
    return IsSlot(CurrentSlot) ? &PetSlots[CurrentSlot - 1] : nullptr;
    unguard;
}

BYTE FTzPetMgr::GetMyPetCount()
{
    guard(FTzPetMgr::GetMyPetCount);
    BYTE Count = 0;
    for (BYTE Slot = 1; Slot <= SLOTS; Slot++)
        Count += SlotHoldsPet(Slot);
    return Count;
    unguard;
}

void FTzPetMgr::ChangePetName(BYTE Slot, char* Name)
{
    guard(FTzPetMgr::ChangePetName);
    if (!IsSlot(Slot) || !Name)
        return;
    VORN_Pet_Data& Pet = PetSlots[Slot - 1];
    // Clearing the whole field first removes the rest of a longer old name and leaves the last
    // byte 0, which the copy never reaches.
    std::memset(Pet.PetName, 0, sizeof(Pet.PetName));
    std::strncpy(Pet.PetName, Name, PetNameBytes);
    // Only the summoned pet has a pawn whose shown name must follow.
    if (Slot != SummonSlot)
        return;
    const VORN_Pet_Look_Table* Look = GetPetLookData(Pet.LookItemID);
    FTzPet* Own = SearchPet(ZkPets::OwnRoleID());
    if (!Look || !Own || !Own->Pawn)
        return;
    // An empty name shows the look's type name instead.
    Own->Pawn->ShowName =
        Name[0] ? appBig5ToString(Name) : appBig5ToString(Look->TypeName, sizeof(Look->TypeName));
    Own->Pawn->NameWidth = 0; // measured again for the new name
    unguard;
}

// Empties the record first, then everything that refers to the slot. SummonSlot keeps its number,
// but GetSummonPetSlotPet answers null for it once PetKind is 0.
void FTzPetMgr::BanishPet(BYTE Slot)
{
    guard(FTzPetMgr::BanishPet);
    if (!SlotHoldsPet(Slot))
        return;
    std::memset(&PetSlots[Slot - 1], 0, sizeof(VORN_Pet_Data));
    CurrentSlot = 0;
    if (FZkGUIDataMgr* UI = ZkGame::Ui())
    {
        // Cleared before the save, which would otherwise store the banished pet's settings again.
        std::memset(UI->PetSlotSaveData[Slot - 1], 0, sizeof(UI->PetSlotSaveData[0]));
        ZkUi::SaveRoleData();
    }
    if (FZkFightMgr* Fight = ZkGame::Fight())
    {
        if (Fight->CurPetLearnedSlot == Slot)
            Fight->UpdateNowUsePetLearnedNdx(EPNT_CurrentPet, Slot);
        // Either sign that the slot was the summoned one is enough to refresh the learned arts of
        // the summoned pet.
        if (Slot == SummonSlot || Fight->SummonPetLearnedSlot == Slot)
            Fight->UpdateNowUsePetLearnedNdx(EPNT_SummonPet, Slot);
    }
    unguard;
}

void FTzPetMgr::SetPetEventMark(BYTE Slot, BYTE Mark, BYTE Value)
{
    guard(FTzPetMgr::SetPetEventMark);
    if (!IsSlot(Slot) || Mark < 1 || Mark > 16)
        return;
    WORD& Marks = PetSlots[Slot - 1].EventMarks;
    // Marks 1 to 16 use bits 0 to 15, so mark 5 is bit 4, value 16. The range test above keeps the
    // shift inside the WORD.
    const WORD Bit = static_cast<WORD>(1u << (Mark - 1));
    Marks = static_cast<WORD>(Value ? Marks | Bit : Marks & ~Bit);
    unguard;
}

// A slot or mark out of range reads as not set.
bool FTzPetMgr::GetPetEventMark(BYTE Slot, BYTE Mark)
{
    guard(FTzPetMgr::GetPetEventMark);
    if (!IsSlot(Slot) || Mark < 1 || Mark > 16)
        return false;
    return (PetSlots[Slot - 1].EventMarks >> (Mark - 1)) & 1;
    unguard;
}

// Data has to hold TAMING_LOOKS / 8 bytes, as no length is passed. Each byte gives eight flags,
// lowest bit first: bit 3 of byte 2 is flag 2 * 8 + 3 = 19.
void FTzPetMgr::RcvAllTamingPetInfo(const char* Data)
{
    guard(FTzPetMgr::RcvAllTamingPetInfo);
    for (INT i = 0; i < TamingBytes; i++)
        for (INT j = 0; j < 8; j++)
            TamingFlags[i * 8 + j] = (static_cast<BYTE>(Data[i]) >> j) & 1;
    // Comes after the loop so that the update finds the new flags in place.
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_PetLook, false);
    unguard;
}

void FTzPetMgr::PetSpit(BYTE)
{
    // The roles code calls it (kinds 2 and 3); the pets have nothing to do.
}

// Pets are compared by serial, not by slot. Null and empty trade entries are passed over, so an
// empty slot's zeroed serial cannot match an empty offer.
bool FTzPetMgr::PetTrading(BYTE Slot)
{
    guard(FTzPetMgr::PetTrading);
    const FZkGUIDataMgr* UI = ZkGame::Ui();
    if (!UI || !UI->bSafeTrade || !IsSlot(Slot))
        return false;
    const DWORD Serial = PetSlots[Slot - 1].PetSerial;
    for (const VORN_Pet_Data* Offered : UI->MyTradePets)
        if (Offered && Offered->PetKind && Offered->PetSerial == Serial)
            return true;
    return false;
    unguard;
}

// Not a plain query: when an operation is blocked, it also shows the reason in red. The first
// reason that holds is the one shown.
bool FTzPetMgr::PetModifying()
{
    guard(FTzPetMgr::PetModifying);
    const char* Why = bRefineConfirm            ? "煉化元神等待確認中，無法其他操作"
                      : bRenaming               ? "神獸命名中，無法其他操作"
                      : PetTrading(CurrentSlot) ? "安全交易中，無法使用此功能"
                                                : nullptr;
    if (Why)
        ZkPets::Notice(Why, ZkPets::Red);
    return Why != nullptr;
    unguard;
}

// Goes through the item: ItemID finds the item record, whose AtkRankID is the key into the look
// table.
const VORN_Pet_Look_Table* FTzPetMgr::GetPetLookData(WORD ItemID)
{
    guard(FTzPetMgr::GetPetData);
    const _ZK_ItemDataType* Item = ItemData(ItemID);
    if (!Item || !PetLookTable)
        return nullptr;
    return PetLookTable->GetRecordByID(Item->AtkRankID);
    unguard;
}

// LookID is compared with the item's AtkRankID, not with LookItemID. A slot without item data
// counts as look 0, so asking for 0 can answer an empty slot.
BYTE FTzPetMgr::SurInUse(WORD LookID)
{
    guard(FTzPetMgr::SurInUse);
    for (BYTE Slot = 1; Slot <= SLOTS; Slot++)
    {
        const _ZK_ItemDataType* Item = ItemData(PetSlots[Slot - 1].LookItemID);
        if ((Item ? Item->AtkRankID : 0) == LookID)
            return Slot;
    }
    return 0;
    unguard;
}
