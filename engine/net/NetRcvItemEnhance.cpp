// The enhancement results (151/6): an item enhanced or not, a value update,
// an inlay effect enhanced; the automatic enhancement of purple crystals
// that names the next crystal, and the offer to buy a destroyed crystal
// again. The forging and conversion kinds are in
// NetRcvItemEnhanceForging.cpp.
#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "combat/WogonDataType.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "items/ItemMessageCodes.h"
#include "items/ItemTables.h"
#include "net/NetRcvItemEnhance.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "ui/BagAccess.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>

using namespace ZkItemRcv;
using namespace ZkEnhanceRcv;

namespace
{
enum EEnhanceKind : BYTE
{
    EN_Succeeded = 1,
    EN_Failed = 2,
    EN_ValueUpdate = 3,
    EN_Forged = 6,
    EN_ConvertFailed = 7,
    EN_Replaced = 8,
    EN_InlayEnhanced = 9,
    EN_Restored = 12,
};

// All but the last are item types, compared with ItemType. NO_EFFECT is an effect value instead,
// which InlayEnhanced treats like 0: the slot has no effect left.
enum : WORD
{
    KIND_ArtCrystal = 45,
    KIND_SpecialA = 48,
    KIND_FirstMount = 49,
    KIND_LastMount = 51,
    KIND_DestructibleCrystal = 58,
    KIND_BackArmour = 69,
    KIND_Purple = 106,
    KIND_SpecialB = 115,
    NO_EFFECT = 65535,
};
const INT AutoBuyPrice = 3;

const char* const AllAtTarget = "設定之紫晶石皆達到目標值";

// The crystals never bought again by themselves, as ranges of item IDs.
bool NeverBoughtAgain(WORD ItemID)
{
    // Both ends belong to a range: 37805 is covered, 37806 to 37809 are not, and 37810 is again.
    static const WORD Ranges[][2] = {{37801, 37805}, {37810, 37812}, {42309, 42320}, {42617, 42628},
                                     {42629, 42640}, {42647, 42662}, {42665, 42783}};
    for (const auto& R : Ranges)
        if (ItemID >= R[0] && ItemID <= R[1])
            return true;
    return false;
}

FString Format(const char* Pattern, const FString& A)
{
    // The pattern becomes a printf format, so it must hold exactly one %s here and two in the
    // overload below. Names go in as arguments, never as the pattern, since a percent sign in them
    // would be read as a format. The * passes the raw characters that %s expects.
    return FString::Printf(*appBig5ToString(Pattern), *A);
}

FString Format(const char* Pattern, const FString& A, const FString& B)
{
    return FString::Printf(*appBig5ToString(Pattern), *A, *B);
}

// How the automatic purple enhancement goes on after a result.
enum class EPurpleNext
{
    Named,   // a crystal below the target was handed to the page
    AllDone, // crystals of the ID lie in the bag, all at the target
    NoneHeld,
};

// The first free crystal of the ID below the target level is handed to the
// page (its bag index + 100).
EPurpleNext NextPurple(WORD ItemID)
{
    _ZK_RoleObjType* Bag = ZkGame::MyRoleData() ? ZkGame::MyObjData() : nullptr;
    const FZkGUIDataMgr* Page = ZkGame::Ui();
    if (!Bag || !Page)
        return EPurpleNext::NoneHeld;
    // Separates the two ways of finding no crystal to go on with: true once a free crystal of the
    // ID at or above the target was seen, which gives AllDone instead of NoneHeld.
    bool bPassed = false;
    for (INT i = 0; i < ZkBag::Capacity(*Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag->Items[i];
        // Entries whose State is not 0 are left out entirely, so they neither get named nor count
        // towards AllDone.
        if (Entry.ItemID != ItemID || Entry.State != 0)
            continue;
        if (static_cast<INT>(Entry.Value) < Page->PurpleTargetLevel)
        {
            // The scan stops at the first match. One call therefore hands over one crystal, and
            // the next is looked for when another result arrives.
            Refresh(TEXT("ZKGUI.XQ_AddWDPoint"), ZkAddPointPage::NextSlotBase + i);
            return EPurpleNext::Named;
        }
        bPassed = true;
    }
    return bPassed ? EPurpleNext::AllDone : EPurpleNext::NoneHeld;
}

// The text of a done enhancement by the item's class; empty for a mount
// value without a stage.
FString SuccessText(const _ZK_ItemDataType& D, WORD Value, BYTE Level)
{
    const FString Name = NameOf(&D), LevelText = FString::Printf(TEXT(" +%d "), Level);
    const WORD Kind = D.ItemType;
    if (FZkItemMgr::IsWeapon(Kind, true))
        return Format("兵器強化成功！你的<%s>強化至%s的境界！", Name, LevelText);
    if (FZkItemMgr::IsDefense(Kind, true))
        return Format("防具強化成功！你的<%s>強化至%s的境界！", Name, LevelText);
    if (FZkItemMgr::IsCrystal(Kind))
        return Format("提升寶石強化成功！你的<%s>強化至%s的境界！", Name, LevelText);
    // For a mount the value itself is the stage and Level is not used. Any other stage gives an
    // empty text, which makes Succeeded skip ShowResult.
    if (Kind >= KIND_FirstMount && Kind <= KIND_LastMount)
    {
        if (Value == ZkMountGrade::Treasure)
            return Format("座騎進化成功！你的<%s>進化至珍品的境界！", Name);
        if (Value == ZkMountGrade::RareTreasure)
            return Format("座騎進化成功！你的<%s>進化至稀世珍品的境界！", Name);
        return FString();
    }
    return Format("強化成功！你的<%s>強化至%s的境界！", Name, LevelText);
}

bool Succeeded(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Place = In.Byte();
    const WORD ItemID = In.Word();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    FString Text;
    _ZK_ObjType* Entry = BagSlot(Place);
    if (Entry && Entry->ItemID == ItemID)
    {
        // Stored before NextPurple runs, because that scan reads the bag. With a target of 5 and
        // the only crystal going from 4 to 5, the scan has to find 5; finding 4, it would name the
        // same crystal again.
        Entry->Value = Value;
        if (const _ZK_ItemDataType* D = ItemOf(ItemID))
        {
            FZkGUIDataMgr* Page = ZkGame::Ui();
            const BYTE Level = Page ? Page->GetWDPoint(ItemID, Value) : 0;
            Text = SuccessText(*D, Value, Level);
            // NextPurple has to stay last in this chain, since it does more than test: it hands
            // the next crystal to the page. It may run only for a purple crystal in automatic mode
            // that has reached the target. If it names another crystal the run goes on without a
            // box.
            if (D->ItemType == KIND_Purple && Page && Page->bPurpleAutoMode &&
                Level >= Page->PurpleTargetLevel && NextPurple(ItemID) == EPurpleNext::AllDone)
                ZkUi::MessageBox(AllAtTarget);
        }
    }
    if (!Text.IsEmpty())
        ShowResult(Text);
    BonusStep();
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint"), 0);
    Closing();
    return true;
}

// A destroyed purple crystal: the page goes on with the next one, or the
// crystal is bought again (asked first unless the player said not to).
void PurpleDestroyed(FZkGUIDataMgr& Page, const _ZK_ItemDataType& D)
{
    // Outside automatic mode the bag is not searched; NoneHeld is assumed, so the purchase is
    // considered even if more crystals of the ID are held.
    const EPurpleNext Next = Page.bPurpleAutoMode ? NextPurple(Page.EnhancedItem) : EPurpleNext::NoneHeld;
    if (Next == EPurpleNext::Named)
        return;
    if (Next == EPurpleNext::NoneHeld && !NeverBoughtAgain(Page.EnhancedItem))
    {
        // OnAutoBuyConfirm takes no arguments and reads the item from this field, so it must be
        // set before the direct call as well as before the box opens.
        Page.AutoBuyItem = Page.EnhancedItem;
        if (Page.bBuyWithoutAsking)
            OnAutoBuyConfirm();
        else
            Page.OpenMessageBox(Format("是否花費兩大洋購買 %s ?", NameOf(&D)), &OnAutoBuyConfirm,
                                &OnAutoBuyCancel, 0, 0, false);
        return;
    }
    if (Page.bPurpleAutoMode)
        ZkUi::MessageBox(AllAtTarget);
}

// The text of a failed enhancement (form 2) by the item's class; empty for
// the classes that say nothing.
FString FailureText(FZkGUIDataMgr& Page, const _ZK_ItemDataType& D)
{
    const FString Name = NameOf(&D);
    const bool bProtected = Page.bProtectionUsed != 0;
    const WORD Kind = D.ItemType;
    // Equipment outside inlay mode is settled here: protection decides between an unharmed item
    // and one turned to dust.
    if (FZkItemMgr::IsEquip(Kind, true) && !Page.bInlayMode)
    {
        if (FZkItemMgr::IsWeapon(Kind, true))
            return Format(bProtected ? "兵器強化失敗！你的<%s>並無異樣發生！"
                                     : "兵器強化失敗！你的<%s>已化為塵土",
                          Name);
        return Format(
            bProtected ? "防具強化失敗！你的<%s>並無異樣發生！" : "防具強化失敗！你的<%s>已化為塵土", Name);
    }
    // Equipment gets this far only in inlay mode. Without protection nothing is said here;
    // InlayText words the loss of an effect, as it is given the effect's name.
    if (FZkItemMgr::IsEquip(Kind, true))
        return bProtected ? Format("鑲嵌效果強化失敗！<%s>上的鑲嵌效果並無異樣發生！", Name) : FString();
    if (FZkItemMgr::IsCrystal(Kind))
    {
        if (bProtected)
            return Format("提升寶石強化失敗！你的<%s>並無異樣發生！", Name);
        // Making the text also drives the page here: a next crystal may be handed over or a
        // purchase started. Call this function only once for each result.
        if (Kind == KIND_Purple)
            PurpleDestroyed(Page, D);
        return Format("提升寶石強化失敗！你的<%s>已化為塵土", Name);
    }
    if (Kind == KIND_SpecialA || Kind == KIND_SpecialB)
        return Format(bProtected ? "強化失敗！你的<%s>並無異樣發生！" : "強化失敗！你的<%s>已化為塵土", Name);
    return FString();
}

bool Failed(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Form = In.Byte();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* Page = ZkGame::Ui();
    // The message has only the form byte, so the item comes from what the page noted as being
    // enhanced. D is null without a page, which means a non-null D also proves that Page can be
    // dereferenced below.
    const _ZK_ItemDataType* D = Page ? ItemOf(Page->EnhancedItem) : nullptr;
    FString Text;
    if (Form == ZkEnhanceFailure::NeedsProtection)
        ZkUi::HudMsg(ZkRcvShow::Red, 3.f, "需搭配防爆道具才可強化已綁定裝備!");
    else if (Form == ZkEnhanceFailure::ByClass && D)
        Text = FailureText(*Page, *D);
    else if (Form == ZkEnhanceFailure::BackArmour && D && D->ItemType == KIND_BackArmour)
        Text = Format("背甲強化失敗！你的<%s>沒有獲得任何新屬性！", NameOf(D));
    else if (Form == ZkEnhanceFailure::Mount && D)
        Text = Format("座騎進化失敗！你的<%s>並無異樣發生！", NameOf(D));
    if (!Text.IsEmpty())
        ShowResult(Text);
    // This form refuses the attempt instead of reporting its outcome, so a bonus still pending is
    // kept for a later result.
    if (Form != ZkEnhanceFailure::NeedsProtection)
        BonusStep();
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint"), 0);
    Closing();
    return true;
}

bool ValueUpdate(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Place = In.Byte();
    const WORD ItemID = In.Word();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    _ZK_ObjType* Entry = BagSlot(Place);
    if (Entry && Entry->ItemID == ItemID)
    {
        Entry->Value = Value;
        const _ZK_ItemDataType* D = ItemOf(ItemID);
        // For this type the value update doubles as the failure message. Other types take the new
        // value without a text.
        if (D && D->ItemType == KIND_DestructibleCrystal)
            ShowResult(Format("提升寶石強化失敗！你的<%s>已化為塵土", NameOf(D)));
    }
    BonusStep();
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
    Closing();
    return true;
}

// What an inlay effect gives, as the results name it: the martial art of an
// art crystal, else the equipment effect's name and amount.
struct FInlayNames
{
    bool bArt = false;
    FString What; // empty: nothing to name it by
};

// False when the effect's crystal has no definition (the message ends).
bool NamesOfInlay(WORD EffectID, FInlayNames& Out)
{
    const EquipDigEffType* Dig = ZkGame::EquipDig() ? ZkGame::EquipDig()->GetRecordByID(EffectID) : nullptr;
    // An unknown effect returns true with What left empty, so the caller shows no text but still
    // redraws its pages. A missing crystal definition below returns false, and the caller then
    // stops before the redraw.
    if (!Dig)
        return true;
    const _ZK_ItemDataType* Crystal = ItemOf(Dig->ItemID);
    if (!Crystal)
        return false;
    Out.bArt = Crystal->ItemType == KIND_ArtCrystal;
    if (Out.bArt)
    {
        // For an art crystal Effect1 is the ID of a martial art; otherwise it is looked up further
        // down as an equipment effect. The name is a fixed array that may be filled to its end
        // without a terminator, so strnlen limits the length. Name must stay an array for sizeof
        // to give its capacity.
        const WogonDataType* Art = ZkGame::Fight() ? ZkGame::Fight()->GetWogonData(Dig->Effect1) : nullptr;
        if (Art)
            Out.What = appBig5ToString(Art->Name, static_cast<INT>(strnlen(Art->Name, sizeof(Art->Name))));
        return true;
    }
    const EquipEffMainType* Effect =
        ZkGame::EquipEffMain() ? ZkGame::EquipEffMain()->GetRecordByID(Dig->Effect1) : nullptr;
    if (Effect && ZkGame::RoleAttr())
        ZkGame::RoleAttr()->GetEffStringTransValueByKind(Effect->Kind, Effect->Value, Out.What);
    return true;
}

FString InlayText(bool bImproved, bool bProtected, const FInlayNames& Names, const FString& Item)
{
    // An improvement wins over protection, because a protected attempt can succeed too. Both
    // patterns here take the item first and the effect second, so a new wording has to keep that
    // order.
    if (bImproved)
        return Format(Names.bArt ? "強化成功！鑲嵌於<%s>上之<%s>效果提升了！"
                                 : "強化成功！鑲嵌於<%s>上之水晶效果強化至<%s>的境界！",
                      Item, Names.What);
    if (bProtected)
        return Format("鑲嵌效果強化失敗！<%s>上的鑲嵌效果並無異樣發生！", Item);
    return Format("鑲嵌效果強化失敗！<%s>上的鑲嵌效果<%s>已消失", Item, Names.What);
}

bool InlayEnhanced(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Place = In.Byte();
    const WORD ItemID = In.Word();
    const BYTE Number = In.Byte();
    const WORD Effect = In.Word();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* Page = ZkGame::Ui();
    const _ZK_ItemDataType* Enhanced = Page ? ItemOf(Page->EnhancedItem) : nullptr;
    _ZK_ObjType* Entry = BagSlot(Place);
    // The effects count from 1, so number 2 is InlayEff[1]. Any other number touches no record and
    // only redraws the pages.
    if (Number == 1 || Number == 2)
    {
        // Read before the slot is overwritten, since a loss message does not say which effect was
        // lost. If the slot held 120 and Effect is 65535, the slot now holds 65535 while the text
        // is looked up with 120. It stays 0 when the bag entry is not the item of the message.
        WORD Old = 0;
        if (Entry && Entry->ItemID == ItemID)
        {
            Old = Entry->InlayEff[Number - 1];
            Entry->InlayEff[Number - 1] = Effect;
        }
        const bool bImproved = Effect != 0 && Effect != NO_EFFECT;
        FInlayNames Names;
        if (!NamesOfInlay(bImproved ? Effect : Old, Names))
            return true;
        // An art is named by itself; an equipment effect needs the item too.
        if (!Names.What.IsEmpty() && (Names.bArt || Enhanced))
            ShowResult(InlayText(bImproved, Page && Page->bProtectionUsed, Names, NameOf(Enhanced)));
    }
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint"), 0);
    Closing();
    return true;
}

struct FEnhanceCase
{
    BYTE Kind;
    bool (*Handler)(FZkGameMgr& Mgr, FPacketReader& In);
};
// Each kind has one row, and all handlers share one signature. A new kind needs a value in
// EEnhanceKind and a row here; without the row ZkRcvEnhance treats it as unknown.
const FEnhanceCase EnhanceCases[] = {
    {EN_Succeeded, &Succeeded},
    {EN_Failed, &Failed},
    {EN_ValueUpdate, &ValueUpdate},
    {EN_Forged, &ZkRcvForged},
    {EN_ConvertFailed, &ZkRcvConvertFailed},
    {EN_Replaced, &ZkRcvReplaced},
    {EN_InlayEnhanced, &InlayEnhanced},
    {EN_Restored, &ZkRcvRestored},
};
} // namespace

namespace ZkEnhanceRcv
{
const _ZK_ItemDataType* ItemOf(WORD ItemID)
{
    // ID 0 means no item and gives null without a lookup, the same result as a missing item
    // manager. NameOf accepts that null and returns an empty name.
    return ZkGame::Items() && ItemID ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
}

FString NameOf(const _ZK_ItemDataType* D)
{
    return D ? DefinitionName(*D) : FString();
}

FString RankedName(const _ZK_ItemDataType* D)
{
    if (!D)
        return FString();
    return FString::Printf(TEXT("%s %s"), *FZkGUIDataMgr::GetWpnRankStr(static_cast<BYTE>(D->Rank)),
                           *NameOf(D));
}

void ShowResult(const FString& Text)
{
    ZkUi::ChatAndHud(ZkUi::NoticeColour(), 3.f, Text);
}

void BonusStep()
{
    FZkGUIDataMgr* Page = ZkGame::Ui();
    if (!Page || !Page->bEnhanceBonus)
        return;
    // Cleared before the line is shown, so one request gives one bonus line. Without a pending
    // request the call does nothing, which lets handlers call it for any result.
    Page->bEnhanceBonus = 0;
    Chat("紅利+1");
}

void Closing()
{
    Refresh(TEXT("ZKGUI.XQ_AddWDPoint_Continuous"), 0);
}
} // namespace ZkEnhanceRcv

// Kinds without a case only redraw the continuous page.
bool ZkRcvEnhance(FZkGameMgr& Mgr, FPacketReader& In)
{
    // The kind is consumed here, so a handler starts reading at the byte after it.
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    for (const FEnhanceCase& Case : EnhanceCases)
        if (Case.Kind == Kind)
            return Case.Handler(Mgr, In);
    Closing();
    return true;
}

void OnAutoBuyConfirm()
{
    FZkGUIDataMgr* Page = ZkGame::Ui();
    if (!Page)
        return;
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    // Without role data the money counts as 0, which leads to the notice instead of a purchase.
    const INT Money = Role ? Role->Attrib.Money : 0;
    UZKNet* Net = ZkGame::Net();
    // The amount is only compared, not deducted: with 3 the request is sent, with 2 the notice
    // appears and nothing goes out.
    if (Money < AutoBuyPrice)
        Notice("大洋不足繼續自動購買");
    else if (Net)
        Net->Send_AutoBuyItem(Page->AutoBuyItem);
    // Cleared whether or not a request was sent, and only after the send has read it.
    // PurpleDestroyed sets it anew for the next purchase.
    Page->AutoBuyItem = 0;
}

void OnAutoBuyCancel()
{
    // Declining sends nothing; it only forgets the item that PurpleDestroyed had put forward.
    if (FZkGUIDataMgr* Page = ZkGame::Ui())
        Page->AutoBuyItem = 0;
}
