// The pet family: the player's three pet slots filled, summoned, recalled
// and emptied, and the pets of every player entering and leaving the world.
// The field changes, the look cabinet and the results are the other
// NetRcvPet*.cpp files; the one table of sub ids is here.
#include "combat/FZkFightMgr.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvPetParts.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "pets/FVornPetAttrMgr.h"
#include "roles/status/FZkStatusArray.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <vector>

namespace
{
using namespace ZkPetRcv;

enum : INT
{
    // A pet below this level may show the add-point notice when its record
    // arrives.
    NOTICE_LEVEL = 20,
    NAME_BYTES = 10,
};
enum : INT
{
    // Update codes of the pages.
    MENU_Pets = 15,
    MENU_Summoned = 600,
    MENU_Recalled = 601,
    PET_SlotPart = 10, // + the slot
};

// The fight manager's learned arts follow the slot when it is one of the
// pets they serve.
void RefreshLearnedArts(BYTE Slot)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    const FTzPetMgr& Pets = *ZkGame::Pets();
    if (!Fight)
        return;
    if (Slot == Pets.CurrentSlot || Fight->CurPetLearnedSlot == Slot)
        Fight->UpdateNowUsePetLearnedNdx(EPNT_CurrentPet, Slot);
    if (Slot == Pets.SummonSlot || Fight->SummonPetLearnedSlot == Slot)
        Fight->UpdateNowUsePetLearnedNdx(EPNT_SummonPet, Slot);
}

// The name travels as a length byte and the bytes after it; the slot keeps
// it zero-terminated where the length was. Another length leaves the bytes
// as they came.
void TerminateName(VORN_Pet_Data& Pet)
{
    const auto Length = static_cast<signed char>(Pet.PetName[0]);
    if (Length < 1 || Length > NAME_BYTES)
        return;
    char Name[NAME_BYTES + 1] = {};
    std::memcpy(Name, Pet.PetName + 1, Length);
    std::memcpy(Pet.PetName, Name, Length + 1);
}

bool SlotRecordArrived(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    VORN_Pet_Data Record;
    In.Bytes(&Record, sizeof(Record), sizeof(Record));
    if (!In.Ok())
        return false;
    FTzPetMgr& Pets = *ZkGame::Pets();
    VORN_Pet_Data* Pet = SlotRecord(Pets, Slot);
    if (!Pet)
        return true;
    *Pet = Record;
    TerminateName(*Pet);
    if (ZkGame::Guide())
        ZkGame::Guide()->TriggerLesson(XQ_RookieGuideMgr::ERGC_Pet);
    if (Pet->PetLevel < NOTICE_LEVEL && ZkGame::PetAttr())
        ZkGame::PetAttr()->PetAddPointNotice(Pet, Slot, true);
    Refresh(PetPage, Slot + PET_SlotPart);
    Refresh(PetPage, View());
    Refresh(MainMenu, MENU_Pets);
    RefreshLearnedArts(Slot);
    PetGradeAchievement();
    return true;
}

bool Summoned(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    if (!In.Ok())
        return false;
    FTzPetMgr& Pets = *ZkGame::Pets();
    if (SlotRecord(Pets, Slot))
        Pets.SummonSlot = Pets.HotkeySlot = Slot;
    Pets.ResetAIData();
    EndCallOutCastBar();
    Refresh(PetPage, View());
    Refresh(MainMenu, MENU_Summoned);
    if (ZkGame::PetAttr())
        ZkGame::PetAttr()->UpdateSummonPetAttr();
    return true;
}

bool IsOwnRole(DWORD ID)
{
    return ZkGame::MyRoleData() && ZkGame::MyRoleData()->Lobby.RoleID == ID;
}

bool PetLeaves(FZkGameMgr&, FPacketReader& In)
{
    const DWORD PetID = In.Dword();
    const BYTE Mode = In.Byte();
    if (!In.Ok())
        return false;
    FTzPetMgr& Pets = *ZkGame::Pets();
    Pets.RemovePet(PetID, Mode);
    if (!IsOwnRole(PetID))
        return true;
    Refresh(PetPage, View());
    Refresh(MainMenu, MENU_Recalled);
    Pets.HotkeySlot = Pets.SummonSlot;
    Pets.SummonSlot = 0;
    if (ZkGame::PetAttr())
        ZkGame::PetAttr()->UpdateSummonPetAttr();
    return true;
}

bool SlotEmptied(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    if (!In.Ok())
        return false;
    ZkGame::Pets()->BanishPet(Slot);
    return true;
}

bool SlotReleased(FZkGameMgr& Mgr, FPacketReader& In)
{
    if (!SlotEmptied(Mgr, In))
        return false;
    Refresh(PetPage, View());
    return true;
}

// Sub 7: a pet of any player enters the world with its statuses.
struct FPetEnters
{
    DWORD PetID;
    WORD Kind;
    WORD LookItemID;
    char Name[NAME_BYTES + 1];
    WORD Level;
    BYTE EnchantLevel;
    BYTE Floor;
    WORD X, Y;
    std::vector<WORD> Statuses;
};

// False when the name is too long for the pet (the message is ignored).
bool ReadPetEnters(FPacketReader& In, FPetEnters& Out)
{
    Out.PetID = In.Dword();
    Out.Kind = In.Word();
    Out.LookItemID = In.Word();
    const BYTE NameLength = In.Byte();
    if (NameLength > NAME_BYTES)
        return false;
    std::memset(Out.Name, 0, sizeof(Out.Name));
    In.Bytes(Out.Name, sizeof(Out.Name), NameLength);
    Out.Level = In.Word();
    Out.EnchantLevel = In.Byte();
    Out.Floor = In.Byte();
    Out.X = In.Word();
    Out.Y = In.Word();
    const BYTE Count = In.Byte();
    for (BYTE i = 0; i < Count && In.Ok(); i++)
        Out.Statuses.push_back(In.Word());
    return true;
}

bool PetEnters(FZkGameMgr&, FPacketReader& In)
{
    FPetEnters P;
    const bool bNameFits = ReadPetEnters(In, P);
    if (!In.Ok())
        return false;
    if (!bNameFits)
        return true;
    FZkStatusArray Statuses;
    Statuses.ClearStatus();
    for (WORD ID : P.Statuses)
        Statuses.AddStatus(ID, 0.f, 0, 0, 0, 0);
    FTzPet* Pet = ZkGame::Pets()->InsertPet(P.PetID, P.Kind, P.LookItemID, P.Name, P.Level, P.EnchantLevel,
                                            P.X, P.Y, P.Floor);
    if (Pet)
        Pet->Clone(&Statuses);
    return true;
}

bool Power(FZkGameMgr&, FPacketReader& In)
{
    const DWORD PetID = In.Dword();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    ZkGame::Pets()->SetPetPower(PetID, Value);
    return true;
}

bool Enchant(FZkGameMgr&, FPacketReader& In)
{
    const DWORD PetID = In.Dword();
    const BYTE Level = In.Byte();
    if (!In.Ok())
        return false;
    if (FTzPet* Pet = ZkGame::Pets()->SearchPet(PetID))
        Pet->CheckEnchantEmitter(Level);
    return true;
}

bool PetsReady(const FZkGameMgr&)
{
    return ZkGame::Pets() != nullptr;
}

const FZkRcvCase PetCases[] = {
    {EPetSub::SlotRecord, &SlotRecordArrived},
    {EPetSub::Summoned, &Summoned},
    {EPetSub::SlotField, &ZkRcvPetField},
    {EPetSub::PetLeaves, &PetLeaves},
    {EPetSub::SlotEmptied, &SlotEmptied},
    {EPetSub::Result, &ZkRcvPetResult},
    {EPetSub::PetEnters, &PetEnters},
    {EPetSub::LookAnswer, &ZkRcvPetLookAnswer},
    {EPetSub::LookAdded, &ZkRcvPetLookAdded},
    {EPetSub::SlotReleased, &SlotReleased},
    {EPetSub::Power, &Power},
    {EPetSub::LookRemoved, &ZkRcvPetLookRemoved},
    {EPetSub::Cabinet, &ZkRcvPetCabinet},
    {EPetSub::LookOwned, &ZkRcvPetLookOwned},
    {EPetSub::Equipment, &ZkRcvPetEquipment},
    {EPetSub::ArtFailed, &ZkRcvPetArtFailed},
    {EPetSub::ItemFailed, &ZkRcvPetItemFailed},
    {EPetSub::RefineReward, &ZkRcvPetRefineReward},
    {EPetSub::Enchant, &Enchant},
    {EPetSub::ManualGained, &ZkRcvPetManualGained},
};
const FZkRcvFamily PetFamily{TEXT("FZKNetRcv::RCV_Pet"), PetCases, &PetsReady};
} // namespace

void FZKNetRcv::RCV_Pet(FSMessagePacket& Packet)
{
    // The view number is read once, as the message arrives.
    FZkGUIDataMgr* UI = ZkGame::Ui();
    SetView(UI ? UI->GetUISetting()->PetStatusValue : 0);
    ZkRcvDispatch(PetFamily, Packet);
}

// The pet bank's messages carry nothing the client uses.
void FZKNetRcv::RCV_PetBank(FSMessagePacket&) {}
