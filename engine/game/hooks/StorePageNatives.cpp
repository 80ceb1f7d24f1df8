// The natives of the pages that keep the player's things: the bank page
// (its money and slots), the delivery page (its boxes, the selection, the
// send mode and the pending send) and the wardrobe's views (the own pieces
// by kind, the suit counts, the inspected player's pieces, the ride sets).
#include "game/hooks/BagSlotView.h"
#include "game/hooks/PageNatives.h"
#include "game/hooks/StorePageRecords.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FJqClosetMgr.h"
#include "items/FVornDeliveryMgr.h"

#include <cstring>
#include <string>

namespace
{
void GetBankPage(UObject*, void* Parms)
{
    guard(GetBankPage);
    FGUINativeBankPage& P = *static_cast<FGUINativeBankPage*>(Parms);
    const _ZK_BankType* Bank = ZkGame::MyBankData();
    const INT Slot = P.Slot.Slot;
    const bool bInBank = Bank && Slot >= 1 && Slot <= _ZK_BankType::ROLE_SLOTS;
    ZkShowBagSlot(P.Slot, bInBank ? &Bank->RoleBank[Slot - 1] : nullptr);
    P.Slot.Slot = Slot;
    if (!Bank)
        return;
    P.Money = static_cast<INT>(Bank->Money);
    P.RoleItems = Bank->RoleItemCount;
    P.RentedItems = Bank->RentedItemCount;
    P.OpenRentedSlots = Bank->OpenRentedSlots;
    unguard;
}

void GetDeliveryPage(UObject*, void* Parms)
{
    guard(GetDeliveryPage);
    FGUINativeDeliveryPage& P = *static_cast<FGUINativeDeliveryPage*>(Parms);
    FVornDeliveryMgr* D = ZkGame::Delivery();
    FZkGameMgr* Root = ZkGame::Root();
    if (!D || !Root)
        return;
    const bool bBox2 = P.Box == FVornDeliveryMgr::RCV_Box2;
    D->SetRcvKind(bBox2 ? FVornDeliveryMgr::RCV_Box2 : FVornDeliveryMgr::RCV_Box1);
    D->SetSendKind(static_cast<BYTE>(P.SendKind));
    P.SendKind = D->GetSendKind();
    const SDelivery_RcvData* Records = nullptr;
    BYTE Count = 0;
    const BYTE Index = static_cast<BYTE>(P.Index);
    if (bBox2)
    {
        D->GetRcvBox2Data(Records, Count);
        D->SetRcvBox2Index(Index);
        P.Selected = D->GetRcvBox2Index();
    }
    else
    {
        D->GetRcvBox1Data(Records, Count);
        D->SetRcvBox1Index(Index);
        P.Selected = D->GetRcvBox1Index();
    }
    P.Count = Count;
    if (Records && P.Selected < Count)
    {
        const SDelivery_RcvData& R = Records[P.Selected];
        P.Sender =
            appBig5ToString(R.SenderName, static_cast<INT>(strnlen(R.SenderName, sizeof(R.SenderName))));
        P.Price = static_cast<INT>(R.Value);
        ZkShowBagSlot(P.Item, Root->GetDeliveryItem(R.Key));
    }
    // The page's send: the receiver is kept until the server answers.
    if (!P.SendTo.IsEmpty())
        D->SetPendingSend(appStringToBig5(*P.SendTo).c_str());
    P.PendingTo = D->bSendPending ? appBig5ToString(D->PendingReceiverName,
                                                    static_cast<INT>(strnlen(D->PendingReceiverName,
                                                                             sizeof(D->PendingReceiverName))))
                                  : FString();
    unguard;
}

void GetWardrobe(UObject*, void* Parms)
{
    guard(GetWardrobe);
    FGUINativeWardrobe& P = *static_cast<FGUINativeWardrobe*>(Parms);
    FJqClosetMgr* C = ZkGame::Closet();
    if (!C)
        return;
    P.Pieces = C->GetMyClothNum(P.Kind);
    TArray<JQ_ClosetType*> Own;
    C->GetOneKindData(P.Kind, Own);
    if (Own.Num() > 0 && Own(0))
    {
        P.FirstItemID = Own(0)->ItemID;
        P.bFirstInCloset = C->CheckClothInCloset(P.Kind, Own(0)->ItemID, Own(0)->ClosetNo) ? 1 : 0;
        P.WornInPos = C->CheckMyClosetItem(Own(0)->ItemID, 0);
        P.bHandleLimit =
            C->CheckClosetItemHandleLimit(Own(0)->ItemID, 0, C->GetClosetTimeLockState()) ? 1 : 0;
    }
    P.PlayerPieces = C->GetPlayerClothNum(P.Kind);
    TArray<JQ_ClosetType*> Player;
    C->GetPlayerClothOneKindData(P.Kind, Player);
    P.PlayerListed = Player.Num();
    P.ClothSuits = C->GetClothSuitNum();
    P.Horses = C->GetHorseNum();
    P.HorseSuits = C->GetHorseSuitNum();
    P.Weapons = C->GetWeaponNum();
    P.WeaponSuits = C->GetWeaponSuitNum();
    P.HorseStars = C->CalculateHorseStarNum();
    P.TimeLock = C->GetClosetTimeLockState();
    P.RideSets = C->GetDTRecNum();
    P.FirstSetItems = FJqClosetMgr::GetItemNumOfRec(C->GetTDSByIdx(0));
    unguard;
}
// CheckMountSuit: the wardrobe marks whether the own mount's set is
// complete; the page gets how many sets are marked complete.
void CheckMountSuit(UObject*, void* Parms)
{
    guard(CheckMountSuit);
    INT& Complete = *static_cast<INT*>(Parms);
    Complete = 0;
    FJqClosetMgr* C = ZkGame::Closet();
    if (!C)
        return;
    C->ChkCompleteSuit_Single();
    const TArray<BYTE>& Flags = C->GetSuitCompleteFlags();
    for (INT i = 0; i < Flags.Num(); ++i)
        Complete += Flags(i) ? 1 : 0;
    unguard;
}
// CheckCanChangeCostume: whether the own player may change costume now (a
// refusal says why on the HUD).
void CheckCanChangeCostume(UObject*, void* Parms)
{
    guard(CheckCanChangeCostume);
    INT& bMay = *static_cast<INT*>(Parms);
    FJqClosetMgr* C = ZkGame::Closet();
    bMay = C && C->CheckCanSendWearCloth() ? 1 : 0;
    unguard;
}
} // namespace

void ZkRegisterStorePageNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("GetBankPage"), &GetBankPage},
        {TEXT("GetDeliveryPage"), &GetDeliveryPage},
        {TEXT("GetWardrobe"), &GetWardrobe},
        {TEXT("CheckMountSuit"), &CheckMountSuit},
        {TEXT("CheckCanChangeCostume"), &CheckCanChangeCostume},
    };
    ZkBindPageNatives(Natives);
}
