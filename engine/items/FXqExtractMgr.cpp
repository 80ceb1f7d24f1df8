/*
 * Holds the state behind the extraction page and moves it on with time. List entries come in
 * through SetExtractListData; UpdateExtractStrData then fills in their names and time texts from
 * the item definitions, and Tick takes a minute off the unfinished ones each time its timer passes
 * sixty seconds. Tick also stores the frame time that GetExtractGemIDFromTime adds up to rotate
 * the gem pictures, so Tick has to run first. The rating methods read WDPoint and WeaponDefense
 * from this same state, so both must be set before an item is rated.
 */
#include "items/FXqExtractMgr.h"

#include "Canvas.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
const FLOAT MinuteSeconds = 60.f;
// The reels' pictures move this many pixels a step.
const INT ReelStepPixels = 4;

// The quality prefixes by rank 1 to 7 (ranks above count as 7).
const TCHAR* const QualityPrefixes[] = {
    TEXT("凡品"), TEXT("上品"), TEXT("極品"), TEXT("神品"), TEXT("絕世"), TEXT("古冥"), TEXT("至尊"),
};

bool ValidIndex(INT Index, INT Count)
{
    return Index >= 0 && Index < Count;
}

// The minutes left as the list shows them.
void SetTimeText(ExtractList& Entry)
{
    TCHAR* Text = Entry.TimeText;
    // Blank is the default: it stays for an entry that is neither running nor finished, and for a
    // running one with no minutes left.
    Text[0] = 0;
    if (Entry.State == ExtractList::STATE_Finished)
    {
        appSnprintf(Text, ExtractList::TIME_CHARS, TEXT("----"));
        return;
    }
    if (Entry.State != ExtractList::STATE_Running)
        return;
    // 125 minutes split into 2 and 5 and read 02時05分; 45 minutes have no hours and read 45分.
    const INT Hours = Entry.Minutes / 60;
    const INT Minutes = Entry.Minutes % 60;
    if (Hours > 0)
        appSnprintf(Text, ExtractList::TIME_CHARS, TEXT("%02d時%02d分"), Hours, Minutes);
    else if (Minutes > 0)
        appSnprintf(Text, ExtractList::TIME_CHARS, TEXT("%02d分"), Minutes);
}

// The quality prefix and "的" before the item's name, cut to the field.
void SetName(ExtractList& Entry, const _ZK_ItemDataType& Def, const FString& ItemName)
{
    // Ranks count from 1 and the table from 0, so rank 3 reads index 2. Rank 9 is held to 7, the
    // last entry, and rank 0 gets the bare item name.
    const INT Rank = Def.Rank > 7 ? 7 : Def.Rank;
    if (Rank > 0)
        appSnprintf(Entry.Name, ExtractList::NAME_CHARS, TEXT("%s的%s"), QualityPrefixes[Rank - 1],
                    *ItemName);
    else
        appSnprintf(Entry.Name, ExtractList::NAME_CHARS, TEXT("%s"), *ItemName);
}
} // namespace

FXqExtractMgr::FXqExtractMgr()
{
    ClearDraw();
    ClearList();
    // Set apart because neither clearing method touches it: a later Reset keeps whatever
    // SetInExtractState stored last.
    InExtractState = false;
}

FXqExtractMgr::~FXqExtractMgr() {}

// WeaponDefense drops to 0 here, a value SetWeaponDefense never stores. CalculateTotalWeightPoint
// then returns 0, and the bracket search by points alone returns -1, until a kind is set again.
void FXqExtractMgr::ClearDraw()
{
    for (INT r = 0; r < REELS; r++)
    {
        ReelTimers[r] = 0.f;
        ReelSteps[r] = 0;
    }
    CanMoveImage = false;
    ClearTmpExtractObjData();
    ClearExtractObjData();
    WDPoint = 0;
    WeaponDefense = 0;
    TmpItemIdx = 0;
    ClearAllExtractAwardSlot();
    ClearExtractGemID();
    GemDeltaSeconds = 0.f;
    GemTimer = 0.f;
    ChangeGemID = false;
    ExtractKind = 0;
    AwardWeight = 0;
    ClearAwardSlotNumStr();
    WDTotalWeightPoint = 0;
    ExtractPosX = ExtractPosY = 0;
}

void FXqExtractMgr::ClearList()
{
    ClearExtractListData();
    // Restarting the timer gives a newly filled list a full minute before its first countdown.
    ListTimer = 0.f;
    std::memset(ExtTmpSaveData, 0, sizeof(ExtTmpSaveData));
}

// With KeepList other than 0 the entries, their count, the minute timer and ExtTmpSaveData all
// survive, so a running countdown is not disturbed.
void FXqExtractMgr::Reset(INT KeepList)
{
    guard(FXqExtractMgr::Reset);
    ClearDraw();
    if (KeepList == 0)
        ClearList();
    unguard;
}

void FXqExtractMgr::Tick(FLOAT DeltaSeconds)
{
    LastDeltaSeconds = DeltaSeconds;
    GemDeltaSeconds = DeltaSeconds;
    ListTimer += DeltaSeconds;
    // The timer must exceed sixty seconds, and the excess is dropped on restart. One call takes
    // off a single minute at most, even when DeltaSeconds covers several.
    if (ListTimer <= MinuteSeconds)
        return;
    ListTimer = 0.f;
    UpdateExtractTimeData();
}

// --- The list.

void FXqExtractMgr::ClearExtractListData()
{
    // Zero bytes leave each ItemID 0, which the lookups and updates treat as a free slot.
    std::memset(ExtractLists, 0, sizeof(ExtractLists));
    ListCount = 0;
}

void FXqExtractMgr::SetExtractListData(INT Index, const ExtractList& List)
{
    if (!ValidIndex(Index, LISTS))
        return;
    ExtractLists[Index] = List;
    // ListCount is the highest index written plus one, not the number of occupied slots: writing
    // index 4 first makes it 5. It falls back only in ClearExtractListData.
    if (ListCount < Index + 1)
        ListCount = Index + 1;
}

const ExtractList* FXqExtractMgr::GetExtractListData(INT Index) const
{
    return ValidIndex(Index, LISTS) ? &ExtractLists[Index] : nullptr;
}

// Both the bag slot and the item ID must match. A bag slot of 0 and an item ID of 0 each find
// nothing, so a free entry is never returned; the pointer leads into the live list.
const ExtractList* FXqExtractMgr::GetExtractListDataByObjIdx(BYTE ObjIdx, WORD ItemID) const
{
    if (ObjIdx == 0)
        return nullptr;
    for (const ExtractList& Entry : ExtractLists)
        if (Entry.ItemID && Entry.ObjIdx == ObjIdx && Entry.ItemID == ItemID)
            return &Entry;
    return nullptr;
}

void FXqExtractMgr::UpdateExtractStrData()
{
    guard(FXqExtractMgr::UpdateExtractStrData);
    // Without the item manager no definition could be found and the loop would wipe every entry,
    // so the list is left as it is.
    if (!ZkGame::Items() || !ZkGame::Ui())
        return;
    for (ExtractList& Entry : ExtractLists)
    {
        const _ZK_ItemDataType* Def = Entry.ItemID ? ZkGame::Items()->GetItemData(Entry.ItemID) : nullptr;
        // The type is checked against 255 before the cast to BYTE; otherwise type 266 would wrap
        // to 10 and pass as a weapon.
        const bool bExtractable = Def && Def->ItemType <= 255 &&
                                  CheckBeWeaponDefense(static_cast<BYTE>(Def->ItemType)) && Def->Name[0];
        if (!bExtractable)
        {
            // The whole entry goes, ItemID included, which frees the slot. ListCount stays, so the
            // entries behind it keep their indexes.
            std::memset(&Entry, 0, sizeof(Entry));
            continue;
        }
        SetName(Entry, *Def, appBig5ToString(Def->Name, _ZK_ItemDataType::NAME_LEN));
        SetTimeText(Entry);
    }
    unguard;
}

void FXqExtractMgr::UpdateExtractTimeData()
{
    for (ExtractList& Entry : ExtractLists)
    {
        // The countdown covers each occupied entry that is not finished and stops at 0. Reaching 0
        // does not change State; a finished state has to be stored from outside.
        if (!Entry.ItemID || Entry.State == ExtractList::STATE_Finished)
            continue;
        if (Entry.Minutes > 0)
            Entry.Minutes--;
        SetTimeText(Entry);
    }
}

// --- Gems and award slots.

const _ZK_ObjType* FXqExtractMgr::GetExtractAwardSlot(INT Index) const
{
    return ValidIndex(Index, REELS) ? &AwardSlots[Index] : nullptr;
}

// The award shows the gem of that kind, its added value in the object's
// fifth byte.
void FXqExtractMgr::SetExtractAwardSlot(INT Index, WORD EffectKind)
{
    // Kind 104 gives gem 38101 with the value 3. An unknown kind gives gem 0 and value 0, which
    // leaves the slot empty. ShownGemID is not touched.
    if (!ValidIndex(Index, REELS))
        return;
    const WORD GemID = GetGemIDFromItemEffectKind(EffectKind);
    ExtractGemIDs[Index] = GemID;
    _ZK_ObjType& Slot = AwardSlots[Index];
    std::memset(&Slot, 0, sizeof(Slot));
    Slot.ItemID = GemID;
    Slot.Value = GetAddValueFromItemEffectKind(EffectKind);
}

// Stores the object as given and leaves ExtractGemIDs alone, unlike the overload that takes an
// effect kind.
void FXqExtractMgr::SetExtractAwardSlot(INT Index, const _ZK_ObjType& Object)
{
    if (!ValidIndex(Index, REELS))
        return;
    std::memset(&AwardSlots[Index], 0, sizeof(_ZK_ObjType));
    std::memcpy(&AwardSlots[Index], &Object, sizeof(_ZK_ObjType));
}

void FXqExtractMgr::ClearAllExtractAwardSlot()
{
    std::memset(AwardSlots, 0, sizeof(AwardSlots));
}

WORD FXqExtractMgr::GetExtractGemID(INT Index) const
{
    return ValidIndex(Index, REELS) ? ExtractGemIDs[Index] : 0;
}

void FXqExtractMgr::SetExtractGemID(WORD First, WORD Second, WORD Third)
{
    ClearExtractGemID();
    INT Count = 0;
    // Zeros are skipped so that the gems stand without gaps: 0, 38102, 38105 is stored as 38102,
    // 38105, 0. The rotation counts gems up to the first zero and would miss any behind a gap.
    for (WORD ID : {First, Second, Third})
        if (ID)
            ExtractGemIDs[Count++] = ID;
    ShownGemID = ExtractGemIDs[0];
}

void FXqExtractMgr::ClearExtractGemID()
{
    std::memset(ExtractGemIDs, 0, sizeof(ExtractGemIDs));
    ShownGemID = 0;
}

// Two gems alternate, three cycle; a shown gem that is none of them stays.
WORD FXqExtractMgr::GetExtractGemIDFromTime(FLOAT Interval)
{
    // Adds the frame time of the last Tick, so a second call within the same frame would make the
    // gems turn twice as fast.
    GemTimer += GemDeltaSeconds;
    if (GemTimer <= Interval)
        return ShownGemID;
    GemTimer = 0.f;
    INT Count = 0;
    while (Count < REELS && ExtractGemIDs[Count])
        Count++;
    // With fewer than two gems there is nothing to rotate, so the change flag is taken back and
    // the shown gem stays.
    if (Count < 2)
    {
        ChangeGemID = false;
        return ShownGemID;
    }
    for (INT i = 0; i < Count; i++)
        if (ExtractGemIDs[i] == ShownGemID)
        {
            // The remainder wraps the last gem back to the first: with three gems, index 2 leads
            // to 3 % 3 = 0.
            ShownGemID = ExtractGemIDs[(i + 1) % Count];
            break;
        }
    // Stays set between changes; the caller takes it back with SetChangeGemID.
    ChangeGemID = true;
    return ShownGemID;
}

WORD FXqExtractMgr::GetAwardSlotNum(INT Index) const
{
    return ValidIndex(Index, REELS) ? AwardSlotNums[Index] : 0;
}

void FXqExtractMgr::SetAwardSlotNumStr(INT Index, INT Number)
{
    // A number outside 0 to 999 is ignored, and the slot keeps its former one.
    if (ValidIndex(Index, REELS) && Number >= 0 && Number <= 999)
        AwardSlotNums[Index] = static_cast<WORD>(Number);
}

void FXqExtractMgr::ClearAwardSlotNumStr()
{
    std::memset(AwardSlotNums, 0, sizeof(AwardSlotNums));
}

// --- The reels.

bool FXqExtractMgr::MoveDownImage(UCanvas* Canvas, UMaterial* Picture, INT Reel, FLOAT X, FLOAT Y, FLOAT Size,
                                  FLOAT)
{
    guard(FXqExtractMgr::MoveDownImage);
    // Reel counts from 1 here, while the award slot methods take an index from 0.
    if (!Canvas || Reel < 1 || Reel > REELS)
        return false;
    Canvas->Style = 1;
    Canvas->DrawColor = FColor(255, 255, 255, 255);
    if (ZkUi::Present())
        Canvas->Font = ZkUi::PlateFont();
    INT& Step = ReelSteps[Reel - 1];
    ReelTimers[Reel - 1] = 0.f;
    // The top edge sinks as the height shrinks by the same amount, so the bottom edge stays in
    // place. At size 32 the steps 0 to 7 draw heights 32 down to 4, and the ninth call returns
    // false.
    const FLOAT Offset = static_cast<FLOAT>(ReelStepPixels * Step);
    const FLOAT Height = Size - Offset;
    if (Height <= 0.f)
    {
        // Going back to step 0 lets the next call start the picture again at full height.
        Step = 0;
        return false;
    }
    Step++;
    Canvas->SetPos(X, Y + Offset);
    Canvas->DrawTileStretched(Picture, Size, Height);
    return true;
    unguard;
}

// --- Plain values.

void FXqExtractMgr::SetTmpExtractObjData(const _ZK_ObjType& Object)
{
    std::memset(&TmpExtractObjData, 0, sizeof(TmpExtractObjData));
    std::memcpy(&TmpExtractObjData, &Object, sizeof(_ZK_ObjType));
}

void FXqExtractMgr::ClearTmpExtractObjData()
{
    std::memset(&TmpExtractObjData, 0, sizeof(TmpExtractObjData));
}

void FXqExtractMgr::SetExtractObjData(const _ZK_ObjType& Object)
{
    std::memset(&ExtractObjData, 0, sizeof(ExtractObjData));
    std::memcpy(&ExtractObjData, &Object, sizeof(_ZK_ObjType));
}

void FXqExtractMgr::ClearExtractObjData()
{
    std::memset(&ExtractObjData, 0, sizeof(ExtractObjData));
}

void FXqExtractMgr::SetWDPoint(BYTE Value)
{
    WDPoint = Value;
}

void FXqExtractMgr::SetWeaponDefense(BYTE Value)
{
    // What is stored is thus 1 or 2: 0 becomes weapon and 7 becomes defence.
    WeaponDefense = Value == 0 ? BYTE(WD_Weapon) : Value > WD_Defense ? BYTE(WD_Defense) : Value;
}

void FXqExtractMgr::SetExtractKind(BYTE Value)
{
    ExtractKind = Value;
}

void FXqExtractMgr::SetTmpItemIdx(BYTE Value)
{
    TmpItemIdx = Value;
}

void FXqExtractMgr::SetExtractPos(INT X, INT Y)
{
    ExtractPosX = X < 0 ? 0 : X;
    ExtractPosY = Y < 0 ? 0 : Y;
}

void FXqExtractMgr::SetExtTmpSaveData(const BYTE* Data)
{
    // Null keeps the former bytes; otherwise Data must hold at least the four bytes of the array.
    if (Data)
        std::memcpy(ExtTmpSaveData, Data, sizeof(ExtTmpSaveData));
}
