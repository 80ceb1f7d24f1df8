// The natives of the item pages: the bag page's checks on a bag place (the
// repair check, the alliance's donation rule, the auction's sale rule), an
// equipment effect's text and the look page's equipment, the auction's
// category places, the celestial forms' switch and skill, and the transform
// tables' look-ups for a skill item and a book.
#include "game/hooks/ItemPageRecords.h"
#include "game/hooks/PageNatives.h"

#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemTransformTables.h"
#include "items/VORN_AuctionMgr.h"
#include "items/VORN_HenshinMgr.h"

namespace
{
// Where the bag page's "Where" names the bag (the place is a bag place).
constexpr INT WhereBag = 1;

// The record carries both the question and the answers. On an early return the answer fields keep
// whatever the caller put there, so the page should pass them in cleared.
void BagItemChecks(UObject*, void* P)
{
    guard(GetBagItemChecks);
    FGUINativeBagItemChecks& T = Parms<FGUINativeBagItemChecks>(P);
    FZkItemMgr* Items = ZkGame::Items();
    _ZK_RoleObjType* Bag = ZkGame::MyObjData();
    // Places are 0-based, so a capacity of 30 admits 0 to 29; the test must come before Items is
    // indexed.
    if (!Items || !Bag || T.Place < 0 || T.Place >= Bag->Capacity)
        return;
    _ZK_ObjType& Entry = Bag->Items[T.Place];
    T.ItemID = Entry.ItemID;
    T.bFix = Items->CheckFix(T.Place, WhereBag) ? 1 : 0;
    // The donation rule gets the bag entry itself as well as its item ID, so it can judge this one
    // piece and not just its kind.
    T.bDonate = Items->ItemCanDonateAlly(Entry.ItemID, 0, &Entry) ? 1 : 0;
    const VORN_AuctionMgr* Auction = ZkGame::Auction();
    // The && binds tighter than the ?:, so without an auction manager the answer is simply 0.
    T.bSell = Auction && Auction->CanItemBeSold(Entry.ItemID) ? 1 : 0;
    unguard;
}

void EffectText(UObject*, void* P)
{
    guard(GetEffectText);
    FGUINativeEffectText& T = Parms<FGUINativeEffectText>(P);
    FJqRoleAttrMgr* A = ZkGame::RoleAttr();
    // The ID is checked before it is narrowed to a word, because the cast would otherwise wrap a
    // larger number onto another effect.
    if (!A || !IsWord(T.EffectID))
        return;
    T.bFound = A->GetEffectString(static_cast<WORD>(T.EffectID), T.Text) ? 1 : 0;
    // The loader receives a whole array of LOOK_SLOTS words, though only the first is handed back.
    // The look is loaded whether or not the effect text was found.
    WORD Look[FJqRoleAttrMgr::LOOK_SLOTS]{};
    A->LoadMyPlayerEquip(Look);
    T.FirstLookItem = Look[0];
    unguard;
}

void AuctionClass(UObject*, void* P)
{
    guard(GetAuctionClass);
    FGUINativeAuctionClass& T = Parms<FGUINativeAuctionClass>(P);
    const VORN_AuctionMgr* A = ZkGame::Auction();
    if (!A || !IsByte(T.Kind))
        return;
    const BYTE Kind = static_cast<BYTE>(T.Kind);
    // The kind is placed by two routes: straight to its class, and through the array ID found
    // here, which feeds the second look-up below. The record returns both pairs.
    T.ArrayID = A->GetArrayIDBySubClassID(Kind);
    const VORN_AuctionClassID ByKind = A->GetClassNoBySubClassID(Kind);
    T.Class = ByKind.Class;
    T.Sub = ByKind.Sub;
    const VORN_AuctionClassID ByArray = A->GetClassNoByArrayID(static_cast<BYTE>(T.ArrayID));
    T.ArrayClass = ByArray.Class;
    T.ArraySub = ByArray.Sub;
    // The update check uses the pair found from the kind, not the one found through the array ID.
    T.bUpdated = A->CheckIfItHasUpdated(ByKind.Class, ByKind.Sub, 0) ? 1 : 0;
    unguard;
}

void SwitchCeletial(UObject*, void* P)
{
    guard(SwitchCeletial);
    const FGUINativeCeletial& T = Parms<FGUINativeCeletial>(P);
    // Only the two known directions get past this test, so the cast below cannot make an enum
    // value outside them.
    if (VORN_HenshinMgr* H = ZkGame::Henshin(); H && (T.Dir == CELETIAL_Prev || T.Dir == CELETIAL_Next))
    {
        // The form is changed first and the skill triggered after; the other way round, the
        // trigger would run before the switch.
        H->ChangeCeletial(static_cast<CELETIAL_SWITCH>(T.Dir));
        H->TriggerHenshinKungFu();
    }
    unguard;
}

void TransformMatch(UObject*, void* P)
{
    guard(GetTransformMatch);
    FGUINativeTransformMatch& T = Parms<FGUINativeTransformMatch>(P);
    const FZkItemMgr* Items = ZkGame::Items();
    // Both IDs must fit a word even if the caller cares about only one, as a bad one stops both
    // halves. Past this point the halves are independent, and a missing table leaves its own
    // fields untouched.
    if (!Items || !IsWord(T.SkillItemID) || !IsWord(T.BookID))
        return;
    constexpr BYTE FirstKind = 1;
    if (const VORN_SkillTransDataTable* Skills = Items->m_SkillTransTable)
    {
        // Position links the two look-ups: the first receives it, and the by-index one then uses
        // it. If the first leaves it alone, the second is asked for -1.
        SWORD Position = -1;
        T.SkillResult = Skills->GetMatchItemID(static_cast<WORD>(T.SkillItemID), Position, FirstKind);
        T.SkillByIndex = Skills->GetMatchItemIDByIndex(Position);
        SWORD Back = -1;
        // The result is looked up backwards to its source only when there is one. Back is there to
        // satisfy the call and is not reported.
        T.SkillSource = T.SkillResult ? Skills->GetSourceItemIDByResultID(static_cast<WORD>(T.SkillResult),
                                                                          Back, FirstKind)
                                      : 0;
    }
    if (const VORN_BookTransDataTable* Books = Items->m_BookTransTable)
    {
        const WORD Book = static_cast<WORD>(T.BookID);
        T.BookType = Books->GetTransBookMatchType(Book);
        // Any match type other than 2, including 0 for no match, is searched as the first type.
        const BYTE Type = T.BookType == 2 ? _BOOKTRANS::TYPE_Second : _BOOKTRANS::TYPE_First;
        T.BookKind = Books->GetTransBookMatchKind(Book, Type);
        // Both arrays must hold MAX_KIND_RESULTS words for the call below; their contents stay
        // here, and only the call's return value reaches the record.
        WORD Results[VORN_BookTransDataTable::MAX_KIND_RESULTS]{},
            Indexes[VORN_BookTransDataTable::MAX_KIND_RESULTS]{};
        T.BookKindResults = Books->GetTransBookMatchKindID(Book, Type, FirstKind, Results, Indexes);
        SWORD Position = -1;
        T.BookResult = Books->GetMatchItemID(Book, Position, Type, FirstKind);
        T.BookByIndex = Books->GetMatchItemIDByIndex(Position);
    }
    unguard;
}
} // namespace

void ZkRegisterItemPageNatives()
{
    // The text is the name the function is bound under and may differ from the C++ name, as with
    // GetBagItemChecks and BagItemChecks. A new native needs its entry here to be bound.
    static const FPageNative Natives[] = {
        {TEXT("GetBagItemChecks"), &BagItemChecks},   {TEXT("GetEffectText"), &EffectText},
        {TEXT("GetAuctionClass"), &AuctionClass},     {TEXT("SwitchCeletial"), &SwitchCeletial},
        {TEXT("GetTransformMatch"), &TransformMatch},
    };
    ZkBindPageNatives(Natives);
}
