// The skill side of the UI data model: the learning check of a martial art,
// the learned levels the pages ask for, the automatic-cast list and the
// cooldowns the server reports.
#include "ui/FZkGUIDataMgr.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "pets/FTzPetMgr.h"
#include "pets/VORN_Pet_Data.h"

#include <cmath>

namespace
{
// Arts of classes below this are the player's own; from 13 on they belong to the pet.
const BYTE PetClassFirst = 13;
// Splits one number range between arts and items: 9999 is looked up as an art, 10000 as an item.
const WORD FirstItemID = 10000;
// CheckWugonRule casts 0 to 8 to ELearnWogonLimit, so this count must stay in step with that enum.
const INT LearnLimits = 9;

using ZkGame::Fight;

void Yellow(const FString& Text)
{
    ZkUi::HudMsg(FColor(255, 255, 0, 255), 5.f, Text);
}

// The summoned pet's record, or null when no pet is out.
VORN_Pet_Data* SummonedPet()
{
    FTzPetMgr* Pets = ZkGame::Pets();
    return Pets ? Pets->GetSummonPetSlotPet() : nullptr;
}

// Why a divine beast may not learn an art of that class, or null: the
// poison school's arts (class 18) fit the first thirty beasts, the others
// the beasts of their own kind, class 13 every beast.
const char* DivineBeastRefusal(const VORN_Pet_Data& Pet, BYTE Class)
{
    const BYTE DivineBeast = 1, EveryBeast = 13, LowBeasts = 18;
    const WORD LowBeastLast = 30;
    // Other pets are never refused here; only the general limits of CheckWugonRule apply to them.
    if (Pet.DivineKind != DivineBeast)
        return nullptr;
    if (Class == LowBeasts)
        return Pet.PetKind <= LowBeastLast ? nullptr : "習武條件不符";
    const auto* Types = ZkGame::Pets()->PetValTable;
    const VORN_Pet_Val_Table* Type = Types ? Types->GetRecordByID(Pet.PetKind) : nullptr;
    // A beast without a type record gets kind 0, which leaves it only the arts of class 13,
    // besides class 18 decided above.
    const BYTE Kind = Type ? Type->PetClass : 0;
    return Class == EveryBeast || Kind == Class ? nullptr : "神獸種類不符";
}

// The first empty place (1-based) of the pet's art list: places 1 to 15,
// or 16 to 18 for the arts of the last places; 0 when they are full.
INT FreePetPlace(const VORN_Pet_Data& Pet, bool bLastPlaces)
{
    // Places count from 1 while LearnedWugon counts from 0, hence Place - 1 below.
    const INT First = bLastPlaces ? 16 : 1, Last = bLastPlaces ? 18 : 15;
    for (INT Place = First; Place <= Last; Place++)
        if (!Pet.LearnedWugon[Place - 1].WogonID)
            return Place;
    return 0;
}

// A cooldown entry of the list for a martial art, Total and Remaining in
// seconds.
CDStruct WugonCD(WORD ID, FLOAT Total, FLOAT Remaining)
{
    return CDStruct{CDTIME_Wugon, ID, 59, Total, Remaining};
}
} // namespace

// Tells whether an art may be learned or raised; it spends and teaches nothing. Place is both
// input and output: 0 asks for a free place, which is written back for an art of Rank 0, even if a
// later check then refuses. Most refusals show a yellow message, some return false silently.
bool FZkGUIDataMgr::CheckWugonRule(const INT& SkillID, INT& Place, const INT& ItemID, const INT& BagSlot,
                                   bool ByItem)
{
    guard(FZkGUIDataMgr::CheckWugonRule);
    FZkFightMgr* F = Fight();
    const WORD ID = static_cast<WORD>(SkillID);
    WogonDataType* Art = F ? F->GetWogonData(ID) : nullptr;
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (!Art || !Role)
        return false;
    // The comma shows the message and then yields false as the result. A new art, with Place 0,
    // skips this test.
    if (Place >= 1 && F->GetLearnedWogonLVByID(ID) == Art->FullLevel)
        return Yellow(appBig5ToString("已達上限")), false;
    const bool bPetArt = Art->Class >= PetClassFirst;
    VORN_Pet_Data* Pet = nullptr;
    if (bPetArt)
    {
        Pet = SummonedPet();
        // Past this point Pet is non-null for every pet art, which the FreePetPlace call further
        // down relies on.
        if (!Pet)
            return Yellow(appBig5ToString("神獸未出戰")), false;
        if (const char* Refusal = DivineBeastRefusal(*Pet, Art->Class))
            return Yellow(appBig5ToString(Refusal)), false;
    }
    // The first limit that fails ends the check, so the player sees one unmet condition at a time.
    for (INT Limit = 0; Limit < LearnLimits; Limit++)
    {
        FString Text;
        const auto L = static_cast<FZkFightMgr::ELearnWogonLimit>(Limit);
        const INT Result = bPetArt ? F->IsPetPassLearnWogonLimit(ID, L, Text, true, EPNT_SummonPet)
                                   : F->IsPassLearnWogonLimit(ID, L, Text, true);
        if (Result == FZkFightMgr::ELWR_None || Result == FZkFightMgr::ELWR_Passed)
            continue;
        // An invalid result refuses without a message; other failures put the limit's Text into
        // the sentence.
        if (Result != FZkFightMgr::ELWR_Invalid)
            Yellow(appBig5ToString("需") + Text + appBig5ToString("才可學習"));
        return false;
    }
    if (Place == 0 && Art->Rank == 0)
    {
        // A nonzero first column sends a pet art to places 16 to 18 instead of 1 to 15.
        Place = bPetArt ? FreePetPlace(*Pet, Art->Columns98And99[0] != 0) : GetNewSklIdx();
        if (Place == 0)
            return Yellow(appBig5ToString("武功已滿")), false;
    }
    const INT Cost = F->CountMartialValue(ID, Art->MartialPointFactor, 1, false, EPNT_SummonPet, nullptr);
    if (!ByItem)
    {
        // Points × 100 / cost in 64 bits: the points may be any 32-bit value.
        const unsigned long long Points = Role->Attrib.MartialPoints;
        // With Cost 500, 4 points give 400 / 500 = 0 and are refused, while 5 give 1 and pass. A
        // Cost of 0 is free and must be tested first, or the division would fail.
        if (Cost && Points * 100ULL / static_cast<unsigned>(Cost) == 0)
            return Yellow(appBig5ToString("武點不足")), false;
    }
    else if (BagSlot >= 1)
    {
        // BagSlot counts from 1. The bound is tested before the item is read, and a slot that
        // holds another item than ItemID refuses silently.
        if (BagSlot > _ZK_RoleObjType::PLACES || Role->Obj.Items[BagSlot - 1].ItemID != ItemID)
            return false;
    }
    return true;
    unguard;
}

// Passes on the level from the fight manager, where a negative one means not learned; an unknown
// art, or a pet art with no pet out, gives 0.
INT FZkGUIDataMgr::CheckNeedWugon(const INT& SkillID)
{
    FZkFightMgr* F = Fight();
    const WORD ID = static_cast<WORD>(SkillID);
    const WogonDataType* Art = F ? F->GetWogonData(ID) : nullptr;
    if (!Art)
        return 0;
    if (Art->Class < PetClassFirst)
        return F->GetLearnedWogonLVByID(ID);
    return SummonedPet() ? F->GetPetLearnedWogonLVByID(ID, EPNT_SummonPet) : 0;
}

// Kind tells whose art the book holds: 1 the player's, 2 the pet's, 0 when no art is found. It is
// set whether or not the art is learned, so it can be used when the result is false.
bool FZkGUIDataMgr::IsLearnedWugonBook(WORD ItemID, BYTE& Kind)
{
    Kind = 0;
    FZkFightMgr* F = Fight();
    FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Book = Items ? Items->GetItemData(ItemID) : nullptr;
    // For a book, AtkRankID is read as the ID of its art.
    const WORD ArtID = Book ? Book->AtkRankID : 0;
    const WogonDataType* Art = F ? F->GetWogonData(ArtID) : nullptr;
    if (!Art)
        return false;
    if (Art->Class < PetClassFirst)
    {
        Kind = 1;
        return F->GetLearnedWogonLVByID(ArtID) >= 0;
    }
    Kind = 2;
    return SummonedPet() && F->GetPetLearnedWogonLVByID(ArtID, EPNT_SummonPet) >= 0;
}

void FZkGUIDataMgr::CheckHaveWogon()
{
    FZkFightMgr* F = Fight();
    if (!F)
        return;
    // Forgotten arts are zeroed in place, so the other entries keep their positions.
    for (WORD& ID : AutoWogonList)
        if (ID && F->GetLearnedWogonLVByID(ID) < 0)
            ID = 0;
}

// Empty places hold 0, so a SkillID of 0 matches any of them.
bool FZkGUIDataMgr::CheckSetWogon(WORD SkillID) const
{
    for (WORD ID : AutoWogonList)
        if (ID == SkillID)
            return true;
    return false;
}

WORD FZkGUIDataMgr::GetWogonItemStatusID(WORD ID)
{
    FZkFightMgr* F = Fight();
    FZkItemMgr* Items = ZkGame::Items();
    if (!F || !Items)
        return 0;
    if (ID < FirstItemID)
    {
        const WogonDataType* Art = F->GetWogonData(ID);
        return Art ? Art->ChannelStatusID : 0;
    }
    const _ZK_ItemDataType* Item = Items->GetItemData(ID);
    return Item ? Item->BuffStatusID : 0;
}

// Value changes meaning with Mode: unused for Used, passed on undivided for Common, milliseconds
// left for Own, milliseconds already elapsed for LongCooldown.
void FZkGUIDataMgr::SetWugonDelay(WORD SkillID, BYTE Mode, DWORD Value)
{
    guard(FZkGUIDataMgr::SetWugonDelay);
    FZkFightMgr* F = Fight();
    if (!F || !ZkGame::Events())
        return;
    WogonDataType* Art = F->GetWogonData(SkillID);
    WORD LowID = 0;
    WogonDataType* Low = nullptr;
    // Low is the art's lowest level. Its UseKind and cooldown group decide for all levels, and
    // only arts with UseKind 1 get cooldowns here.
    if (Art)
        F->GetMostLowLevelWogonIDData(SkillID, LowID, &Low, Art);
    if (!Art || !Low)
        return;
    // The cooldown of the own use, in seconds.
    auto OwnCD = [&]
    { return F->CountMartialValue(SkillID, Art->IndependentCDFactor, 0, false, EPNT_SummonPet, nullptr); };
    switch (Mode)
    {
    case WUGONDELAY_Used:
    {
        if (Low->UseKind != 1)
            return;
        const INT Common =
            F->CountMartialValue(SkillID, Art->CommonCDFactor, 0, false, EPNT_SummonPet, nullptr);
        if (Common > 0)
            SetInitialCommonCD(ECCD_Wugon, Common);
        // A cooldown just begun has its whole length remaining, so total and remaining are equal.
        if (const INT C = OwnCD(); C > 0)
            AddCDTime(WugonCD(SkillID, static_cast<FLOAT>(C), static_cast<FLOAT>(C)));
        return;
    }
    case WUGONDELAY_Common:
        if (Low->UseKind == 1 && Value > 0)
            SetInitialCommonCD(F->IsPetWogon(SkillID) ? ECCD_PetWugon : ECCD_Wugon, static_cast<INT>(Value));
        return;
    case WUGONDELAY_Own:
    {
        // Whole seconds: a remainder below one second ends the cooldown.
        const INT Seconds = static_cast<INT>(Value / 1000);
        auto Apply = [&](WORD ID)
        {
            // The old entry goes first, so the new time replaces it instead of standing beside it.
            RemoveCDTimeByID(CDTIME_Wugon, ID);
            if (Seconds > 0)
                AddCDTime(WugonCD(ID, static_cast<FLOAT>(Seconds), static_cast<FLOAT>(Seconds)));
        };
        if (Low->UseKind == 1)
            Apply(LowID);
        // The other arts of the long-cooldown group get the same time, whatever the UseKind of Low
        // itself.
        if (const TArray<WORD>* Group = F->GetLongCoolDownGroup(Low->LongCDGroup))
            for (INT i = 0; i < Group->Num(); i++)
            {
                const WORD Member = (*Group)(i);
                const WogonDataType* M = F->GetWogonData(Member);
                // LowID was handled above, and members without data or with another UseKind are
                // left out.
                if (Member != LowID && M && M->UseKind == 1)
                    Apply(Member);
            }
        return;
    }
    case WUGONDELAY_LongCooldown:
    {
        if (Low->UseKind != 1)
            return;
        const INT C = OwnCD();
        // With C 30 and Value 12000, 30 - 12 leaves 18 seconds of a total of 30. Once the elapsed
        // time reaches C, nothing is added.
        const FLOAT Remaining = C - Value * 0.001f;
        if (C > 0 && Remaining > 0)
            AddCDTime(WugonCD(SkillID, static_cast<FLOAT>(C), Remaining));
        return;
    }
    default:
        return;
    }
    unguard;
}
