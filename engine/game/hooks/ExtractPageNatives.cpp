// The natives of the extraction page ("提煉"): an item dropped from the bag
// is rated as the page shows it, and the award reels are filled, read and
// cleared when the page closes, and a reel's picture slides down its slot. The store's values live in
// FXqExtractMgr; the page only sets and reads them.
#include "game/hooks/ExtractPageRecords.h"
#include "game/hooks/PageNatives.h"

#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FXqExtractMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"

#include <cstring>

namespace
{
// The page's place on the screen, and how long its reels wait between gems.
constexpr INT PagePosX = 200, PagePosY = 120;
constexpr FLOAT ReelSeconds = 0.5f;

// Walks one bag entry through the store's working state and copies each result into the record.
// The steps build on each other: the object, the weapon-or-defence value, the refinement point and
// the kind are all set before the rating is calculated.
void PutExtractItem(UObject*, void* P)
{
    guard(PutExtractItem);
    FGUINativeExtractItem& T = Parms<FGUINativeExtractItem>(P);
    FXqExtractMgr* X = ZkGame::Extract();
    FZkItemMgr* Items = ZkGame::Items();
    _ZK_RoleObjType* Bag = ZkGame::MyObjData();
    // Place is a direct index into the bag, so 0 to Capacity - 1 is valid. On a failed check the
    // record goes back with the values it came with.
    if (!X || !Items || !Bag || T.Place < 0 || T.Place >= Bag->Capacity)
        return;
    const _ZK_ObjType& Entry = Bag->Items[T.Place];
    const _ZK_ItemDataType* Def = Items->GetItemData(Entry.ItemID);
    // Written before the definition is tested, so an item without one still reports its ID while
    // the remaining results stay untouched.
    T.ItemID = Entry.ItemID;
    if (!Def)
        return;
    const BYTE Type = static_cast<BYTE>(Def->ItemType);
    T.bTaken = X->CheckExtractItemType(Type, &Entry) ? 1 : 0;
    T.bNewPlayerItem = X->CheckExtractNewPlayerWDID(Entry.ItemID) ? 1 : 0;
    T.KindIndex = X->FindExtractItemKindTableIdx(Type);
    // The entry goes into the temporary object first, and the extract object is then filled from
    // that one; the rating below reads the extract object.
    X->SetTmpExtractObjData(Entry);
    X->SetTmpItemIdx(static_cast<BYTE>(T.Place));
    X->SetExtractObjData(*X->GetTmpExtractObjData());
    X->RecordItemWD(Type);
    X->SetWeaponDefense(X->GetWeaponDefense());
    T.WeaponDefense = X->GetWeaponDefense();
    T.bWDValid = FXqExtractMgr::CheckWGYP_WD(static_cast<BYTE>(T.WeaponDefense)) ? 1 : 0;
    // Only the low byte of Value is the refinement point: 0x0203 gives 3.
    X->SetWDPoint(static_cast<BYTE>(Entry.Value & 0xFF));
    X->SetExtractKind(1);
    X->CalculateTotalWeightPoint(X->GetExtractObjData());
    T.Points = X->GetWDTotalWeightPoint();
    X->SetWDTotalWeightPoint(T.Points);
    T.LevelBracket = FXqExtractMgr::GetEquipLevelFromHandleReq(Def->NeedLevel);
    // Classes from 5 up share the weight of class 4, so 7 is looked up as 4 and 3 stays 3.
    T.GradeWeight = FXqExtractMgr::GetExtEquipLevelWeight(Def->EquipClass >= 5 ? 4 : Def->EquipClass);
    const BYTE Point = X->GetWDPoint();
    // Only the value 1 picks the weapon tables; any other value, not just 2, falls to the defence
    // tables.
    T.RefineLevel = T.WeaponDefense == 1 ? FXqExtractMgr::GetWeaponLevelFromWDPoint(Point)
                                         : FXqExtractMgr::GetDefenceLevelFromWDPoint(Point);
    T.RefineWeight = T.WeaponDefense == 1 ? FXqExtractMgr::GetExtWeaponLevelWeight(T.RefineLevel)
                                          : FXqExtractMgr::GetExtDefenceLevelWeight(T.RefineLevel);
    T.GemPoints = FXqExtractMgr::GetGemTotalPoint(Entry.InlayEff[0], Entry.InlayEff[1]);
    T.AwardBracket = X->FindAwardIDTableIdx(T.Points);
    T.KindAwardBracket = X->FindAwardIDTableIdx(T.Points, Entry.ItemID);
    T.bListed = X->GetExtractListDataByObjIdx(X->GetTmpItemIdx(), Entry.ItemID) ? 1 : 0;
    unguard;
}

// Fills, reads and clears the reels in a single call, working on the object PutExtractItem left in
// the store. Every result has to reach the record before the clearing starts.
void RollExtractAwards(UObject*, void* P)
{
    guard(RollExtractAwards);
    FGUINativeExtractAwards& T = Parms<FGUINativeExtractAwards>(P);
    FXqExtractMgr* X = ZkGame::Extract();
    if (!X)
        return;
    X->SetExtractPos(PagePosX, PagePosY);
    T.PosX = X->GetExtractPosX();
    T.PosY = X->GetExtractPosY();
    X->SetInExtractState(true);
    X->SetCanMoveImage(true);
    for (INT i = 0; i < 3; i++)
    {
        // A kind that does not fit a WORD becomes 0: -1 and 70000 both give 0, 65535 is kept.
        const WORD Kind = T.Kinds[i] >= 0 && T.Kinds[i] <= 0xFFFF ? static_cast<WORD>(T.Kinds[i]) : 0;
        T.Gems[i] = FXqExtractMgr::GetGemIDFromItemEffectKind(Kind);
        X->SetExtractAwardSlot(i, Kind);
    }
    // The third slot takes over the first slot's object, replacing what the loop put there;
    // Gems[2] still comes from Kinds[2].
    if (const _ZK_ObjType* First = X->GetExtractAwardSlot(0))
        X->SetExtractAwardSlot(2, *First);
    X->SetExtractGemID(static_cast<WORD>(T.Gems[0]), static_cast<WORD>(T.Gems[1]),
                       static_cast<WORD>(T.Gems[2]));
    X->SetChangeGemID(true);
    T.SlotGem = X->GetExtractGemID(0);
    T.ReelGem = X->GetChangeGemID() ? X->GetExtractGemIDFromTime(ReelSeconds) : 0;
    const _ZK_ObjType* Object = X->GetExtractObjData();
    X->SetAwardWeight(Object->ItemID, 1);
    T.AwardWeight = X->GetAwardWeight();
    X->SetAwardSlotNumStr(
        0, FXqExtractMgr::GetAddValueFromItemEffectKind(static_cast<WORD>(T.Kinds[0] & 0xFFFF)));
    // Each value feeds the next: the slot's number gives the gem level, and the level gives the
    // weight.
    T.SlotNumber = X->GetAwardSlotNum(0);
    T.SlotGemLevel = FXqExtractMgr::GetGemOriginPointFromLevel(T.SlotNumber);
    T.SlotGemWeight = FXqExtractMgr::GetExtGemLevelWeight(T.SlotGemLevel);
    // Copied before ClearExtractObjData runs, so the saved bytes hold the item and not the emptied
    // object.
    BYTE Saved[sizeof(_ZK_ObjType)]{};
    std::memcpy(Saved, Object, sizeof(Saved));
    X->SetExtTmpSaveData(Saved);
    X->UpdateExtractTimeData();
    // The page closes.
    X->ClearAllExtractAwardSlot();
    X->ClearExtractGemID();
    X->ClearAwardWeight();
    X->ClearAwardSlotNumStr();
    X->ClearTmpExtractObjData();
    X->ClearExtractObjData();
    X->SetChangeGemID(false);
    X->SetCanMoveImage(false);
    X->SetInExtractState(false);
    // Reads the store back instead of assuming the clears worked. The saved data and the extract
    // kind of 1 must outlast the clearing.
    T.bCleared = !X->GetInExtractState() && !X->GetCanMoveImage() && !X->GetExtractGemID(0) &&
                 !X->GetAwardWeight() && !X->GetExtractObjData()->ItemID &&
                 !X->GetTmpExtractObjData()->ItemID && X->GetExtTmpSaveData() && X->GetExtractKind() == 1;
    unguard;
}

// Writes its answer on every path; a missing store gives 0, just like a reel that has left its
// slot.
void DrawExtractReel(UObject*, void* P)
{
    guard(DrawExtractReel);
    FGUINativeExtractReel& T = Parms<FGUINativeExtractReel>(P);
    FXqExtractMgr* X = ZkGame::Extract();
    T.ReturnValue = X && X->MoveDownImage(T.Canvas, T.Picture, T.Reel, T.X, T.Y, T.Size, 0.f) ? 1 : 0;
    unguard;
}
} // namespace

// The page finds a native by the text in this table, so a new one needs a row here.
void ZkRegisterExtractPageNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("PutExtractItem"), &PutExtractItem},
        {TEXT("RollExtractAwards"), &RollExtractAwards},
        {TEXT("DrawExtractReel"), &DrawExtractReel},
    };
    ZkBindPageNatives(Natives);
}
