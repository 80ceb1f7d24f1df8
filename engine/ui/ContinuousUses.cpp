// The item uses that run as sequences, one step per frame from Tick: the
// return scroll's second request when its cast is over, and the next use of
// an exchange card or a lucky bag once the server acknowledged the last.
#include "ui/FZkGUIDataMgr.h"
#include "ui/BagAccess.h"

#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "combat/FightRequests.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/ItemCodes.h"
#include "pets/PetRequests.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPetMgr.h"
#include "pets/VORN_Pet_Data.h"
#include "pets/VORN_Pet_Exp_Table.h"
#include "society/FXqSocietyMgr.h"

#include <cstring>

namespace
{
constexpr WORD ScrollKind = ZkItemType::Teleport;
constexpr WORD ScrollEffect = 7;
constexpr DOUBLE StepSeconds = 0.1;
constexpr WORD SpiritLevelNeeded = 130;
constexpr WORD GoodwillLimit = 65505;
const FColor Red(255, 0, 0, 255);

using ZkGame::Items;
using ZkGame::Net;
// An entry is free only if both its state and its time lock are 0.
bool IsLocked(const _ZK_ObjType& Entry)
{
    return Entry.State != 0 || Entry.TimeLock != 0;
}
FString NameOf(const _ZK_ItemDataType& Item)
{
    // The name may fill its field without a terminator, so the length is bounded.
    return appBig5ToString(Item.Name, static_cast<INT>(strnlen(Item.Name, sizeof(Item.Name))));
}

// The player may not go on: a modal state, a page that closes the others,
// or the bank open.
bool IsBusy(const FZkGUIDataMgr& Model)
{
    if (!ZkUi::Present())
        return false;
    return ZkUi::Busy() || Model.CheckUIClose() || ZkUi::PageOpen(TEXT("ZKGUI.XQ_Bank"));
}

// A count of 1 already means finished: a count of 3 gives two steps here, at 3 and at 2. The
// acknowledgement and the minimum delay must both be there, so a quick answer from the server
// still waits out the delay.
bool StepDue(BYTE Count, BYTE bGo, DOUBLE Last)
{
    return Count >= 2 && bGo && appSeconds() - Last > StepSeconds;
}

bool OverWeight(const _ZK_RoleObjType& Bag, DWORD Adds)
{
    // Reaching the limit exactly is allowed. With a limit of 1000 and a weight of 990, adding 10
    // passes and adding 11 does not.
    return Bag.WeightLimit < Bag.Weight + Adds;
}
bool BagFull(const _ZK_RoleObjType& Bag)
{
    // Asks for one free place: of 36 places, 35 occupied still pass and 36 do not.
    return Bag.Capacity < Bag.ItemCount + 1;
}

// The life skills of a lucky bag of kind 8, by its effect 3 to 6: their
// Big5 names and their places among the model's life-skill levels.
const char* const LifeSkillNames[] = {"狩獵", "挖礦", "採藥", "尋丹"};
constexpr WORD FirstLifeSkillEffect = 3;
} // namespace

// A time above 0 marks a cast in progress. The frame that brings it to 0 or below sends the second
// request, once.
void FZkGUIDataMgr::TickReturnScroll(FLOAT DeltaSeconds)
{
    if (ReturnScrollTime <= 0.f)
        return;
    ReturnScrollTime -= DeltaSeconds;
    if (ReturnScrollTime > 0.f)
        return;
    const BYTE S = ReturnScrollSlot;
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    // The slot counts from 1, so 0 and values past the array yield no entry instead of a wrong
    // index.
    const _ZK_ObjType* Entry = Bag && S >= 1 && S <= _ZK_RoleObjType::PLACES ? &Bag->Items[S - 1] : nullptr;
    const _ZK_ItemDataType* Item = Entry ? ZkBag::Item(Entry->ItemID) : nullptr;
    BYTE Slot = S;
    WORD ItemID = 0;
    // The scroll may have been moved or used during the cast. If the slot no longer holds one, the
    // request still goes out, with the old slot and item ID 0.
    if (Item && Item->ItemType == ScrollKind && Item->Effect1 == ScrollEffect)
    {
        // If every scroll of this ID is locked, the loop finds none and the original slot is kept.
        ItemID = Entry->ItemID;
        // A locked scroll gives way to the first unlocked one of its kind.
        for (INT i = 0; IsLocked(*Entry) && i < ZkBag::Capacity(*Bag); i++)
            if (Bag->Items[i].ItemID == ItemID && !IsLocked(Bag->Items[i]))
            {
                Slot = static_cast<BYTE>(i + 1);
                break;
            }
    }
    if (UZKNet* N = Net())
        N->Send_ReturnScroll(ZkFightRequest::ReturnScrollSecond, Slot, ItemID);
    ReturnScrollSlot = 0;
    ReturnScrollTime = 0.f;
}

// Makes at most one use per acknowledgement. A refusal sets the count to 0, which stops StepDue
// from letting further steps through.
void FZkGUIDataMgr::TickExchangeCards()
{
    if (!StepDue(ContinuousCardCount, bExchangeCardGo, ExchangeCardTime))
        return;
    FZkItemMgr* ItemMgr = Items();
    const INT Place = ItemMgr ? ItemMgr->GetItemIndexByID_State(ExchangeCardID, 0) : -1;
    const _ZK_ItemDataType* Result = ZkBag::Item(ExchangeCardResultID);
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    // The go flag stays set here, so the step is tried again in the next frame.
    if (!Result || !Bag)
        return; // nothing this frame
    if (IsBusy(*this))
        ZkUi::RedHud("忙碌中,無法使用此功能"), ContinuousCardCount = 0;
    else if (Place < 0)
        ZkUi::RedHud("物品不足，終止連續使用兌換卡", 3.f), ContinuousCardCount = 0;
    else if (OverWeight(*Bag, Result->Weight))
        ZkUi::MessageBox("負重不足"), ContinuousCardCount = 0;
    else if (BagFull(*Bag))
        ZkUi::MessageBox("空間不足"), ContinuousCardCount = 0;
    else
    {
        // The count and the time are updated before sending. Place counts from 0 and the request
        // from 1.
        ContinuousCardCount--;
        ExchangeCardTime = appSeconds();
        if (UZKNet* N = Net())
            N->Send_UseExchangeCard(static_cast<BYTE>(Place + 1), ExchangeCardID, ExchangeCardChoice,
                                    ExchangeCardOption);
    }
    // Cleared after a use and after a refusal alike; the next step needs the flag to be set again.
    bExchangeCardGo = 0;
}

void FZkGUIDataMgr::ExchangeCardClear()
{
    ContinuousCardCount = 0;
    bExchangeCardGo = 0;
    ExchangeCardTime = 0.0;
    ExchangeCardID = ExchangeCardResultID = ExchangeCardChoice = 0;
    ExchangeCardOption = 0;
}

void FZkGUIDataMgr::LuckyBagClear()
{
    ContinuousUseCount = 0;
    bContinuousUseReady = 0;
    LuckyBagTime = 0.0;
    LuckyBagKind = 0;
    LuckyBagItemID = 0;
}

void FZkGUIDataMgr::TickLuckyBags()
{
    // Keeps the same rhythm as the exchange cards, with its own count, flag and time.
    if (!StepDue(ContinuousUseCount, bContinuousUseReady, LuckyBagTime))
        return;
    const _ZK_ItemDataType* R = ZkBag::Item(LuckyBagItemID);
    if (!R)
        return; // nothing this frame
    LuckyBagStep(*R);
    bContinuousUseReady = 0;
}

// Makes one use or ends the sequence, by the kind of bag. The lambdas hold the shared checks: Busy
// and Missing return true when they have already shown a message and stopped, so the caller just
// returns.
void FZkGUIDataMgr::LuckyBagStep(const _ZK_ItemDataType& R)
{
    FZkItemMgr* ItemMgr = Items();
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    const _ZK_RoleDataType* Role = ZkBag::Role();
    if (!ItemMgr || !Bag || !Role)
        return;
    const WORD ItemID = LuckyBagItemID;
    const WORD K = R.KeyItemID;
    INT KeyCount = 0;
    // KeyCount is filled in by the call. Without a key item the place is -1 and the count stays 0.
    const INT KeyPlace = K ? ItemMgr->GetItemQuantityByID_State(K, KeyCount) : -1;
    const INT I = ItemMgr->GetItemIndexByID_State(ItemID, 0);
    FTzPetMgr* Pets = ZkGame::Pets();
    // Any summon slot outside 1 to 3 counts as no pet, and 0 then stands for that in the checks
    // below.
    const BYTE PetNumber = Pets && Pets->SummonSlot >= 1 && Pets->SummonSlot <= 3 ? Pets->SummonSlot : 0;
    const VORN_Pet_Data* Pet = PetNumber ? Pets->GetSummonPetSlotPet() : nullptr;
    const bool bPetEmpty = !Pet || Pet->PetKind == 0;

    auto Stop = [this] { ContinuousUseCount = 0; };
    auto Busy = [&]
    {
        if (!IsBusy(*this))
            return false;
        ZkUi::RedHud("忙碌中,無法使用此功能");
        Stop();
        return true;
    };
    auto Missing = [&]
    {
        if (I >= 0)
            return false;
        ZkUi::RedHud(FString::Printf(*appBig5ToString("物品不足，終止連續使用%s"), *NameOf(R)), 3.f);
        Stop();
        return true;
    };
    auto Refuse = [&](const char* Text) { ZkUi::RedHud(Text), Stop(); };
    // Each use passes through here, so the delay of the next step is measured from this one.
    auto Counted = [&]
    {
        ContinuousUseCount--;
        LuckyBagTime = appSeconds();
    };
    auto UsePlain = [&]
    {
        Counted();
        if (UZKNet* N = Net())
            N->Send_ItemCommand(ZkFightRequest::ItemUseCategory, ZkFightRequest::ItemUse,
                                static_cast<BYTE>(I + 1), 0, ItemID, 0);
    };
    // The packet is five bytes, in this order: the request, the pet's number, the item ID in two
    // bytes and the bag place counted from 1.
    auto UseOnPet = [&]
    {
        Counted();
        FSMessagePacket Packet;
        Packet.Clear();
        const BYTE Head[2] = {ZkPetRequest::PacketUseItem, PetNumber};
        const BYTE Slot1 = static_cast<BYTE>(I + 1);
        Packet.Add(reinterpret_cast<const char*>(Head), sizeof(Head));
        Packet.Add(reinterpret_cast<const char*>(&ItemID), sizeof(ItemID));
        Packet.Add(reinterpret_cast<const char*>(&Slot1), sizeof(Slot1));
        if (UZKNet* N = Net())
            N->Send_PetItemPacket(ZkPetRequest::ItemPacket, &Packet);
    };
    // The pet kinds' common start: a summoned pet with a record.
    auto PetReady = [&]
    {
        // The missing pet is reported before the general checks. A summoned pet with an empty
        // record ends the sequence without a message.
        if (!PetNumber)
            return Refuse("神獸未出戰"), false;
        if (Busy() || Missing())
            return false;
        if (bPetEmpty)
            return Stop(), false;
        return true;
    };

    switch (LuckyBagKind)
    {
    case LUCKYBAG_Keyed:
    {
        if (Busy() || Missing())
            return;
        // The key is checked before weight and space, so its message comes first when several
        // things are short.
        if (K && (KeyPlace < 0 || KeyCount < 1))
        {
            const _ZK_ItemDataType* Key = ZkBag::Item(K);
            ZkUi::RedHud(FString::Printf(*appBig5ToString("『%s』不足"), Key ? *NameOf(*Key) : TEXT("")),
                         3.f);
            return Stop();
        }
        // For this kind, the weight the contents may add is read from the bag's Rank.
        if (OverWeight(*Bag, R.Rank))
            return ZkUi::MessageBox("負重不足"), Stop();
        if (BagFull(*Bag))
            return ZkUi::MessageBox("空間不足"), Stop();
        // A bag that needs no key goes out as a plain use, but only after the weight and space
        // checks above.
        if (!K)
            return UsePlain();
        Counted();
        if (UZKNet* N = Net())
            N->Send_UseItemWithKey(static_cast<BYTE>(KeyPlace + 1), K, static_cast<BYTE>(I + 1), ItemID, 21);
        return;
    }
    case LUCKYBAG_PetSpirit:
        if (!PetReady())
            return;
        // A level of 129 is refused, 130 is enough.
        if (Pet->SpiritLevel < SpiritLevelNeeded)
            return Refuse("神獸靈力等級不足");
        return UseOnPet();
    case LUCKYBAG_PetExperience:
    {
        if (!PetReady())
            return;
        const VORN_Pet_Exp_Table* Next =
            Pets->PetExpTable ? Pets->PetExpTable->GetRecordByID(static_cast<WORD>(Pet->PetLevel + 1))
                              : nullptr;
        // Refuses only when the pet has reached its owner's level and its experience is already
        // full for the next one. With both at level 50 and 1000 needed, 999 still allows a use and
        // 1000 does not. Without a record for the next level, nothing is refused.
        if (Pet->PetLevel >= Role->Lobby.Level && Next && Pet->PetExp >= Next->NeedExp)
            return Refuse("神獸無法超過主人等級");
        return UseOnPet();
    }
    case LUCKYBAG_Goodwill:
    {
        const FXqSocietyMgr* Society = ZkGame::Society();
        bool bFated = false;
        // One filled entry in the fate list is enough.
        for (INT f = 0; Society && f < FXqSocietyMgr::MAX_FATES; f++)
            bFated = bFated || Society->FateList[f].RoleID != 0;
        if (!bFated)
            return Refuse("請結交一位以上有緣人方可使用");
        if (Busy() || Missing())
            return;
        // The goodwill is the role's karma value.
        if (Role->Attrib.Karma <= GoodwillLimit)
            return UsePlain();
        return Refuse("善緣已達上限，無法使用");
    }
    case LUCKYBAG_PetSpiritLimit:
        if (!PetReady())
            return;
        // The item sets the limit itself: with a Value2 of 200, level 199 passes and 200 is
        // refused.
        if (Pet->SpiritLevel < R.Value2)
            return UseOnPet();
        return Refuse("神獸靈力等級已達上限");
    case LUCKYBAG_Plain:
        if (Busy() || Missing())
            return;
        return UsePlain();
    case LUCKYBAG_MartialPoints:
    {
        if (Busy() || Missing())
            return;
        const FZkFightMgr* Fight = ZkGame::Fight();
        // Without a fight manager the maximum is unknown, and the sequence ends as it does when
        // the points are full.
        if (Fight && Role->Attrib.MartialPoints < Fight->GetRoleMaxMartialPoint())
            return UsePlain();
        ZkUi::HudMsg(Red, 5.f, FString::Printf(*appBig5ToString("武點已滿，終止連續使用%s"), *NameOf(R)));
        return Stop();
    }
    case LUCKYBAG_LifeSkillExperience:
    {
        if (Busy() || Missing())
            return;
        // This range protects both arrays below. Effect 4 gives Skill 1, the second name, and its
        // level is at index 2, because the levels start one place later than the names.
        if (R.Effect1 < FirstLifeSkillEffect || R.Effect1 >= FirstLifeSkillEffect + 4)
            return Stop();
        const INT Skill = R.Effect1 - FirstLifeSkillEffect;
        const WORD L = LifeSkillLevels[Skill + 1];
        const FString Name = appBig5ToString(LifeSkillNames[Skill]);
        // The item works from level Effect2 up to just below ValueLow. With 10 and 20, levels 10
        // to 19 pass, 9 is too low and 20 too high.
        if (L >= R.ValueLow)
            return ZkUi::RedHud(FString::Printf(*appBig5ToString("%s等級超過%d級！"), *Name, INT(R.ValueLow)),
                                3.f),
                   Stop();
        if (L >= R.Effect2)
            return UsePlain();
        return ZkUi::RedHud(FString::Printf(*appBig5ToString("%s等級未到%d級！"), *Name, INT(R.Effect2)),
                            3.f),
               Stop();
    }
    case LUCKYBAG_PlainUnchecked:
        if (Busy())
            return;
        return UsePlain();
    // An unknown kind sends nothing and leaves the count as it is; the caller still clears the
    // ready flag.
    default:
        return;
    }
}
