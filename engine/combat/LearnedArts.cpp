// The learned martial arts: the marks of the own and the pets' learned
// entries in the art records, the learned level of an art (from the own
// list, or granted by a gem, a transformation stone or the activity) and
// the walks along an art's rank chain.
#include "combat/FZkFightMgr.h"

#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "items/EquipDigEffType.h"
#include "items/ItemTables.h"
#include "items/VORN_HenshinMgr.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// A rank chain is walked at most this far, so that a chain that loops ends.
const INT MaxChainSteps = 50;
const INT GemSlot = 15;
// For arts of this class LearnedSlot is a position in the activity manager's list, not in the
// role's own list.
const BYTE ActivityArtClass = 20;
const WORD MartialCapItem = 39104;

// Percent and Rank are 0. GetLearnedWogonLVByID therefore yields the level of such an entry only
// for an art of rank 0, and -1 for a higher rank.
_ZK_MartialType Entry(WORD WogonID, INT Level)
{
    return _ZK_MartialType{WogonID, static_cast<BYTE>(Level), 0, 0};
}

// The art a gem in the gem slot carries, as a learned entry.
_ZK_MartialType GemArt(const _ZK_RoleDataType& Role, const VORN_EquipDigTable& Gems, WORD WogonID)
{
    // A worn-out item grants nothing, even with its gems still inlaid.
    const _ZK_ObjType& Item = Role.Equipment[GemSlot];
    if (!Item.ItemID || !Item.Durability)
        return {};
    for (WORD Inlay : Item.InlayEff)
    {
        const EquipDigEffType* Gem = Gems.GetRecordByID(Inlay);
        // ArtLevel counts from 0, so a stored 0 gives level 1. The first matching inlay wins;
        // several do not add up.
        if (Gem && Gem->Effect1 == WogonID)
            return Entry(WogonID, Gem->ArtLevel + 1);
    }
    return {};
}

// The art a transformation stone grants while its slot is filled.
_ZK_MartialType StoneArt(const VORN_HenshinMgr* Henshin, WORD StoneID, WORD WogonID)
{
    const VORN_HenshinMgr::FStoneSlot* Slot = Henshin ? Henshin->FindStoneSlot(StoneID) : nullptr;
    // The slot's level also counts from 0: a filled slot at 0 grants the art at level 1.
    return Slot && Slot->bFilled ? Entry(WogonID, static_cast<BYTE>(Slot->Level) + 1) : _ZK_MartialType{};
}

// The activity manager's learned art at Position (0-9).
_ZK_MartialType ActivityArt(const FTzActivity* Activity, BYTE Position)
{
    const _ZK_MartialType* Art = Activity ? Activity->GetLearnedArt(Position) : nullptr;
    return Art ? *Art : _ZK_MartialType{};
}

// The three data bytes are level, percent and rank, in that order.
_ZK_MartialType OwnListArt(const _ZK_RoleDataType& Role, BYTE Position)
{
    const _ZK_LearnedWogon& Learned = Role.Learned[Position];
    return _ZK_MartialType{Learned.WogonID, Learned.Data[0], Learned.Data[1], Learned.Data[2]};
}
} // namespace

// Marks the given art and the ranks above it, so that a lookup by a higher rank finds the same
// entry. Ranks below keep their old mark; to cover a whole chain, pass its first rank.
void FZkFightMgr::SetLearnedWogonNdx(WORD WogonID, BYTE Position)
{
    WogonDataType* Art = GetWogonData(WogonID);
    for (INT Step = 0; Art && Step <= MaxChainSteps; Step++)
    {
        Art->LearnedSlot = Position;
        Art = Art->NextRankID ? GetWogonData(Art->NextRankID) : nullptr;
    }
}

void FZkFightMgr::ClearLearnedWogonNdx()
{
    // 0 stands for not learned, which is why entry 0 of the own list can't hold an art.
    for (INT i = 0; i < GetWogonDataCount(); i++)
        GetWogonDataByIndex(static_cast<WORD>(i))->LearnedSlot = 0;
}

void FZkFightMgr::SetPetLearnedWogonNdx(WORD WogonID, BYTE Position, EPetNdxType PetNdx)
{
    if (PetNdx != EPNT_CurrentPet && PetNdx != EPNT_SummonPet)
        return;
    WogonDataType* Art = GetWogonData(WogonID);
    for (INT Step = 0; Art && Step <= MaxChainSteps; Step++)
    {
        (PetNdx == EPNT_CurrentPet ? Art->CurPetSlot : Art->SummonPetSlot) = Position;
        Art = Art->NextRankID ? GetWogonData(Art->NextRankID) : nullptr;
    }
}

// Pet marks are cleared to NO_PET_SLOT, not to 0 as the role's marks are.
void FZkFightMgr::ClearPetLearnedWogonNdx(EPetNdxType PetNdx)
{
    for (INT i = 0; i < GetWogonDataCount(); i++)
    {
        WogonDataType* Art = GetWogonDataByIndex(static_cast<WORD>(i));
        if (PetNdx == EPNT_CurrentPet)
            Art->CurPetSlot = WogonDataType::NO_PET_SLOT;
        else if (PetNdx == EPNT_SummonPet)
            Art->SummonPetSlot = WogonDataType::NO_PET_SLOT;
    }
}

void FZkFightMgr::UpdateLearnedWogonAmount()
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Role)
        return;
    INT Amount = 0;
    // Starts at 1 because entry 0 is unused. Without role data the previous amount is kept.
    for (INT e = 1; e < _ZK_RoleDataType::LEARNED_ENTRIES; e++)
        Amount += Role->Learned[e].WogonID != 0;
    LearnedWogonAmount = Amount;
}

// Where an art comes from is decided by its record, and the first matching source is final: a gem
// art without its gem is not looked up in the own list. Any missing piece gives an empty entry,
// whose WogonID is 0.
_ZK_MartialType FZkFightMgr::GetLearnedWogonByID(WORD WogonID)
{
    const WogonDataType* Art = GetWogonData(WogonID);
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    const VORN_EquipDigTable* Gems = ZkGame::EquipDig();
    if (!Art || !Role || !Gems)
        return {};
    // SourceID only has to be set here, as the gem is found by the art it carries. For stones it
    // names the stone itself.
    if (Art->SourceKind == 1 && Art->SourceID)
        return GemArt(*Role, *Gems, WogonID);
    if ((Art->SourceKind == 2 || Art->SourceKind == 3) && Art->SourceID)
        return StoneArt(ZkGame::Henshin(), Art->SourceID, WogonID);
    if (Art->Class == ActivityArtClass)
        return ActivityArt(ZkGame::Activity(), Art->LearnedSlot);
    if (Art->Type == WT_Fate)
    {
        FString Text;
        // Fate arts have no list entry. They count as learned at level 1 while their attribute
        // requirement is met or not set, so the answer can change with the role's values.
        const INT Result = IsPassLearnWogonLimit(WogonID, ELWL_Attribute, Text, false);
        return Result == ELWR_None || Result == ELWR_Passed ? Entry(WogonID, 1) : _ZK_MartialType{};
    }
    return Art->LearnedSlot ? OwnListArt(*Role, Art->LearnedSlot) : _ZK_MartialType{};
}

// Example: with rank 2 learned at level 3, asking for rank 1 gives that rank's full level, rank 2
// gives 3 and rank 3 gives -1.
INT FZkFightMgr::GetLearnedWogonLVByID(WORD WogonID)
{
    const _ZK_MartialType Learned = GetLearnedWogonByID(WogonID);
    const WogonDataType* Art = GetWogonData(WogonID);
    if (!Learned.WogonID || !Art)
        return -1;
    // A lower rank than the learned one counts as complete.
    if (Art->Rank < Learned.Rank)
        return Art->FullLevel;
    return Art->Rank == Learned.Rank ? Learned.Level : -1;
}

INT FZkFightMgr::GetLearnedWogonLVPercentByID(WORD WogonID)
{
    const _ZK_MartialType Learned = GetLearnedWogonByID(WogonID);
    const WogonDataType* Art = GetWogonData(WogonID);
    // Unlike the level, a rank below the learned one reports 0 here, not a complete value.
    return Art && Learned.WogonID && Art->Rank == Learned.Rank ? Learned.Percent : 0;
}

// Climbs while the next rank has a level above 0, so a rank just learned at level 0 is not chosen
// yet. Record spares a lookup and must belong to WogonID; OutRecord may be null.
void FZkFightMgr::GetMostAdvancedWogonIDData(WORD WogonID, WORD& OutID, WogonDataType** OutRecord,
                                             WogonDataType* Record)
{
    WogonDataType* Art = Record ? Record : GetWogonData(WogonID);
    OutID = WogonID;
    if (OutRecord)
        *OutRecord = Art;
    for (INT Step = 0; Art && Step < MaxChainSteps; Step++)
    {
        const WORD Next = Art->NextRankID;
        if (!Next || GetLearnedWogonLVByID(Next) <= 0)
            return;
        OutID = Next;
        Art = GetWogonData(Next);
        if (OutRecord)
            *OutRecord = Art;
    }
}

void FZkFightMgr::GetMostLowLevelWogonIDData(WORD WogonID, WORD& OutID, WogonDataType** OutRecord,
                                             WogonDataType* Record)
{
    WogonDataType* Art = Record ? Record : GetWogonData(WogonID);
    OutID = WogonID;
    // Jumps straight to the first rank without walking the chain; an art with no FirstRankID is
    // its own lowest.
    if (Art && Art->FirstRankID)
    {
        OutID = Art->FirstRankID;
        Art = GetWogonData(Art->FirstRankID);
    }
    if (OutRecord)
        *OutRecord = Art;
}

WORD FZkFightMgr::GetPreRankWogonID(WORD WogonID)
{
    const WogonDataType* Art = GetWogonData(WogonID);
    if (!Art || !Art->Rank || Art->FirstRankID == WogonID)
        return 0;
    const WogonDataType* Rank = GetWogonData(Art->FirstRankID);
    // Ranks are matched by number, so for rank 3 the walk stops at rank 2. The last rank is not
    // compared, as nothing can follow it.
    for (INT Step = 0; Rank && Step < MaxChainSteps && Rank->NextRankID; Step++)
    {
        if (Rank->Rank + 1 == Art->Rank)
            return Rank->WogonID;
        Rank = GetWogonData(Rank->NextRankID);
    }
    return 0;
}

DWORD FZkFightMgr::GetRoleMaxMartialPoint() const
{
    FZkGUIDataMgr* Gui = ZkGame::Ui();
    // Each spent item adds 10000 to a base of 10000: two spent give 30000. Without the interface
    // only the base is returned.
    return (Gui ? Gui->GetItemSpentByID(MartialCapItem) + 1 : 1) * 10000;
}
