// The learned martial arts: the marks of the own and the pets' learned
// entries in the art records, the learned level of an art and the walks
// along an art's rank chain.
#include "combat/FZkFightMgr.h"

#include "combat/OwnRoleFields.h"
#include "game/manager/FZkGameMgr.h"
#include "items/EquipDigEffType.h"
#include "items/ItemTables.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
// A rank chain is walked at most this far, so that a chain that loops ends.
const INT MaxChainSteps = 50;
const INT GemSlot = 15;
const BYTE ActivityArtClass = 20;
const WORD MartialCapItem = 39104;

_ZK_MartialType Entry(WORD WogonID, INT Level)
{
    return _ZK_MartialType{WogonID, static_cast<BYTE>(Level), 0, 0};
}

// The art a gem in the gem slot carries, as a learned entry.
_ZK_MartialType GemArt(const _ZK_RoleDataType& Role, const VORN_EquipDigTable& Gems, WORD WogonID)
{
    const BYTE* Item = ZkOwnRole::Equipment(Role, GemSlot);
    WORD ItemID, Inlays[2];
    std::memcpy(&ItemID, Item, 2);
    std::memcpy(Inlays, Item + 6, 4);
    if (!ItemID || !Item[2])
        return {};
    for (WORD Inlay : Inlays)
    {
        const EquipDigEffType* Gem = Gems.GetRecordByID(Inlay);
        if (Gem && Gem->Effect1 == WogonID)
            return Entry(WogonID, Gem->ArtLevel + 1);
    }
    return {};
}
} // namespace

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
    const _ZK_RoleDataType* Role = GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
    if (!Role)
        return;
    INT Amount = 0;
    for (INT e = 1; e < ZkOwnRole::LearnedEntries; e++)
        Amount += Role->Learned[e].WogonID != 0;
    LearnedWogonAmount = Amount;
}

_ZK_MartialType FZkFightMgr::GetLearnedWogonByID(WORD WogonID)
{
    const WogonDataType* Art = GetWogonData(WogonID);
    const _ZK_RoleDataType* Role = GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
    const VORN_EquipDigTable* Gems = GZkGameMgr ? GZkGameMgr->m_VORN_EquipDigTable : nullptr;
    if (!Art || !Role || !Gems)
        return {};
    if (Art->SourceKind == 1 && Art->SourceID)
        return GemArt(*Role, *Gems, WogonID);
    // The transformation slots that grant arts come with the transformation.
    if ((Art->SourceKind == 2 || Art->SourceKind == 3) && Art->SourceID)
        return {};
    // The activity's learned arts come with the activities.
    if (Art->Class == ActivityArtClass)
        return {};
    if (Art->Type == WT_Fate)
    {
        FString Text;
        const INT Result = IsPassLearnWogonLimit(WogonID, ELWL_Attribute, Text, false);
        return Result == ELWR_None || Result == ELWR_Passed ? Entry(WogonID, 1) : _ZK_MartialType{};
    }
    if (!Art->LearnedSlot)
        return {};
    _ZK_MartialType Learned;
    std::memcpy(&Learned, ZkOwnRole::Learned(*Role, Art->LearnedSlot), sizeof(Learned));
    return Learned;
}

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
    return Art && Learned.WogonID && Art->Rank == Learned.Rank ? Learned.Percent : 0;
}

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
    FZkGUIDataMgr* Gui = GZkGameMgr ? GZkGameMgr->m_FZkGUIDataMgr : nullptr;
    return (Gui ? Gui->GetItemSpentByID(MartialCapItem) + 1 : 1) * 10000;
}
