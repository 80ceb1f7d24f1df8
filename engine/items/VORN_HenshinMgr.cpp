/*
 * Loads the stone records of "Mosan.dat" and uses them with the role's slot state to switch forms,
 * trigger a form's art and tell whether a stone is held. The map Stones owns the records, while
 * SlotStones only borrows their pointers, so both are rebuilt and emptied together. ChangeCeletial
 * stores its choice in the GUI data's HenshinForm, which TriggerHenshinKungFu reads later; neither
 * touches the manager's own HenshinForm.
 */
#include "items/VORN_HenshinMgr.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/ItemRecordFile.h"
#include "items/ItemTables.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <algorithm>
#include <cstdio>
#include <string>

VORN_HenshinMgr::VORN_HenshinMgr()
{
    guard(VORN_HenshinMgr::VORN_HenshinMgr);
    HenshinForm = 0;
    LoadCeletialData();
    CalculateMaxAttr();
    unguard;
}

VORN_HenshinMgr::~VORN_HenshinMgr()
{
    FreeStones();
}

void VORN_HenshinMgr::FreeStones()
{
    for (auto& Pair : Stones)
        delete Pair.Value;
    Stones.Empty();
    for (const CeletialStoneData*& Stone : SlotStones)
        Stone = nullptr;
}

void VORN_HenshinMgr::LoadCeletialData()
{
    guard(VORN_HenshinMgr::LoadCeletialData);
    // Freed before the file is opened, so a failed open leaves the table empty; pointers taken
    // earlier from FindStone or StoneOfSlot dangle after a reload.
    FreeStones();
    FILE* File = ZkItemFiles::OpenOrReport("Mosan.dat");
    if (!File)
        return;
    WORD Head[2] = {};
    const bool HasHead = std::fread(Head, sizeof(WORD), 2, File) == 2;
    // The second WORD of the head is the record count; a short head loads nothing.
    for (INT i = 0; HasHead && i < Head[1]; i++)
    {
        CeletialStoneData Record;
        if (std::fread(&Record, sizeof(Record), 1, File) != 1)
            break; // only whole records count
        // A repeated StoneID replaces the earlier record.
        delete Stones.FindRef(Record.StoneID);
        Stones.Set(Record.StoneID, new CeletialStoneData(Record));
    }
    std::fclose(File);
    // Places follow the map's iteration, not SlotNo; with fewer than 40 stones the rest stay null.
    INT Index = 0;
    for (auto& Pair : Stones)
        if (Index < SLOTS)
            SlotStones[Index++] = Pair.Value;
    unguard;
}

const CeletialStoneData* VORN_HenshinMgr::StoneOfSlot(INT Index) const
{
    return Index >= 0 && Index < SLOTS ? SlotStones[Index] : nullptr;
}

void VORN_HenshinMgr::FreeGroupLists(INT Group)
{
    OwnedEffects[Group].Empty();
    FormEffects[Group].Empty();
}

void VORN_HenshinMgr::Reset()
{
    guard(VORN_HenshinMgr::Reset);
    for (FStoneSlot& Slot : StoneSlots)
        Slot = {};
    OwnedAttr = {};
    FormAttr = {};
    GroupAttr = {};
    for (INT Group = 0; Group < FORMS; Group++)
        FreeGroupLists(Group);
    unguard;
}

void VORN_HenshinMgr::ChangeCeletial(CELETIAL_SWITCH Dir)
{
    guard(VORN_HenshinMgr::ChangeCeletial);
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (!GUIData)
        return;
    const INT Current = GUIData->HenshinForm;
    auto TryForm = [&](INT Form)
    {
        // A form counts as available when the first of its five slots is filled: form 3 looks at
        // index 10.
        if (StoneSlots[FORM_SLOTS * (Form - 1)].bFilled == 0)
            return false;
        GUIData->HenshinForm = static_cast<BYTE>(Form);
        return true;
    };
    bool Found = false;
    if (Dir == CELETIAL_Next)
    {
        for (INT Form = Current + 1; !Found && Form <= FORMS; Form++)
            Found = TryForm(Form);
        // Wraps round without retrying the current form: from 7 the order is 8, then 1 to 6.
        for (INT Form = 1; !Found && Form < Current; Form++)
            Found = TryForm(Form);
    }
    else
    {
        // The clamp keeps the slot index in range if Current is above 8; with Current 0 this loop
        // is skipped and the next runs from 8 down to 1.
        for (INT Form = std::min(Current - 1, INT(FORMS)); !Found && Form >= 1; Form--)
            Found = TryForm(Form);
        for (INT Form = FORMS; !Found && Form > Current; Form--)
            Found = TryForm(Form);
    }
    ZkUi::UpdatePage(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Henshin);
    unguard;
}

void VORN_HenshinMgr::TriggerHenshinKungFu()
{
    guard(VORN_HenshinMgr::TriggerHenshinKungFu);
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    // Form 0 would give slot index -5 below, so it must be turned away first.
    if (!GUIData || GUIData->HenshinForm < 1 || GUIData->HenshinForm > FORMS)
        return;
    const INT First = FORM_SLOTS * (GUIData->HenshinForm - 1);
    const CeletialStoneData* Stone = StoneOfSlot(First);
    if (Stone && StoneSlots[First].bFilled && ZkGame::Fight())
        ZkGame::Fight()->TriggerKungfu(Stone->SkillID, true, false);
    unguard;
}

const VORN_HenshinMgr::FStoneSlot* VORN_HenshinMgr::FindStoneSlot(WORD ItemID) const
{
    const CeletialStoneData* Stone = FindStone(ItemID);
    return Stone && Stone->SlotNo >= 1 && Stone->SlotNo <= SLOTS ? &StoneSlots[Stone->SlotNo - 1] : nullptr;
}

BYTE VORN_HenshinMgr::CheckIfCeletialStoneExist(WORD ItemID)
{
    const FStoneSlot* Slot = ItemID ? FindStoneSlot(ItemID) : nullptr;
    if (!Slot)
        return 0;
    // A filled slot wins over a copy in the bag, so 2 means the stone is not slotted yet.
    if (Slot->bFilled)
        return 1;
    const _ZK_RoleObjType* Bag = ZkGame::MyRoleData() ? ZkGame::MyObjData() : nullptr;
    for (INT i = 0; Bag && i < Bag->Capacity && i < _ZK_RoleObjType::PLACES; i++)
        if (Bag->Items[i].ItemID == ItemID)
            return 2;
    return 0;
}
