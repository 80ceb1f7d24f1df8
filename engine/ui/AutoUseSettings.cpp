// The automatic-use pages' settings: the thresholds of the medicine, the
// stored medicine's switch, the gold-leaf price of re-buying a stored drug,
// the medicine and arts dropped on the pages, and what the automatic play's
// page accepts and shows.
#include "ui/FZkGUIDataMgr.h"
#include "ui/BagAccess.h"

#include "Engine.h"
#include "Material.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/ItemCodes.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPetMgr.h"

namespace
{
// A run of item IDs and the gold-leaf functions they map to, in order.
struct FGoldRun
{
    WORD FirstItem;
    WORD LastItem;
    WORD FirstFunction; // consecutive functions, unless Functions is set
    const WORD* Functions = nullptr;
};
constexpr WORD ScatteredFunctions[] = {37, 38, 42, 46, 47, 40, 41, 43, 51, 52};
constexpr FGoldRun GoldRuns[] = {
    {32209, 32213, 83},  {32214, 32220, 93},
    {32221, 32223, 101}, {32224, 32228, 88},
    {32229, 32238, 104}, {33862, 33864, 65},
    {33865, 33866, 75},  {33867, 33869, 70},
    {33870, 33871, 77},  {38245, 38250, 18},
    {38251, 38251, 36},  {38252, 38257, 24},
    {38258, 38258, 39},  {38470, 38479, 0, ScatteredFunctions},
    {38640, 38642, 48},  {38643, 38644, 63},
    {38645, 38647, 53},  {38648, 38649, 68},
};

WORD GoldFunctionOf(WORD ItemID)
{
    for (const FGoldRun& Run : GoldRuns)
        if (ItemID >= Run.FirstItem && ItemID <= Run.LastItem)
        {
            const WORD Offset = static_cast<WORD>(ItemID - Run.FirstItem);
            return Run.Functions ? Run.Functions[Offset] : static_cast<WORD>(Run.FirstFunction + Offset);
        }
    return 0;
}

// Arts that may not be cast automatically, and the kinds that do not belong
// on the automatic play's page.
constexpr WORD NeverAutoArts[] = {835, 11, 734};
namespace AutoUseSettingsLocal
{
constexpr WORD SellArt = 3915;

constexpr WORD KindDrug = ZkItemType::Supplement;
} // namespace AutoUseSettingsLocal
namespace AutoUseSettingsLocal
{
constexpr WORD KindRefillable = ZkItemType::SuperiorSupplement;
} // namespace AutoUseSettingsLocal
namespace AutoUseSettingsLocal
{
const FColor Yellow(255, 255, 0, 255);
} // namespace AutoUseSettingsLocal

// The pet medicine's effects: HP and MP, for ordinary and refillable drugs.
bool IsPetHPDrug(const _ZK_ItemDataType& Item)
{
    return (Item.ItemType == AutoUseSettingsLocal::KindDrug && Item.Effect1 == 7) ||
           (Item.ItemType == AutoUseSettingsLocal::KindRefillable && Item.Effect1 == 3);
}
bool IsPetMPDrug(const _ZK_ItemDataType& Item)
{
    return (Item.ItemType == AutoUseSettingsLocal::KindDrug && Item.Effect1 == 8) ||
           (Item.ItemType == AutoUseSettingsLocal::KindRefillable && Item.Effect1 == 4);
}

// A drop of the same ID clears the setting, another ID replaces it.
void Toggle(WORD& Setting, WORD ItemID)
{
    Setting = Setting == ItemID ? 0 : ItemID;
}

// Whether an unlocked bag place holds the refillable drug with a charge.
bool HasCharge(WORD ItemID)
{
    const _ZK_RoleObjType* Bag = ZkBag::Bag();
    for (INT i = 0; Bag && i < ZkBag::Capacity(*Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag->Items[i];
        if (Entry.ItemID == ItemID && Entry.State == 0 && Entry.TimeLock == 0 && Entry.Quantity != 0)
            return true;
    }
    return false;
}
} // namespace

void FZkGUIDataMgr::ResetAutoUse()
{
    const _ZK_RoleDataType* Role = ZkBag::Role();
    if (!Role)
        return;
    const INT MaxHP = static_cast<INT>(Role->Lobby.MaxHP);
    const INT MaxMP = Role->Lobby.MaxMP;
    // Only a change of the maxima recomputes the thresholds.
    if (MaxHP == LastMaxHP && MaxMP == LastMaxMP)
        return;
    LastMaxHP = MaxHP;
    LastMaxMP = MaxMP;
    AutoHPValue =
        static_cast<DWORD>(static_cast<unsigned long long>(Role->Lobby.MaxHP) * AutoHPPercent / 100);
    AutoMPValue = static_cast<DWORD>(MaxMP * AutoMPPercent / 100);
}

void FZkGUIDataMgr::SetbAuto_Gold(BYTE Which)
{
    // Stored and bag medicine exclude each other.
    if (Which == 1 && (bAutoGoldHP = !bAutoGoldHP))
        AutoHPDrugID = 0;
    else if (Which == 2 && (bAutoGoldMP = !bAutoGoldMP))
        AutoMPDrugID = 0;
}

INT FZkGUIDataMgr::GetAutoUseItemGold(WORD ItemID)
{
    const sCostGleafData* Cost = GetCostGleafDataByFuncID(GoldFunctionOf(ItemID));
    return Cost ? Cost->Cost : -1;
}

bool FZkGUIDataMgr::CheckDropToSimulator(BYTE Type, WORD ID, BYTE ShowText)
{
    if (Type == 1)
        return ID != 0;
    if (Type != 2 || ID == 0)
        return false;
    const char* Refusal = nullptr;
    for (WORD Art : NeverAutoArts)
        if (ID == Art)
            Refusal = "此武學無法自動施放！";
    FZkFightMgr* Fight = ZkGame::Fight();
    if (!Refusal && (ID == AutoUseSettingsLocal::SellArt || (Fight && Fight->IsPetWogon(ID))))
        Refusal = "該種類武學無法放置於此！";
    if (!Refusal)
        return true;
    if (ShowText == 1 && ZkUi::Present())
        ZkUi::LatestHudMsg(FColor(255, 255, 0, 255), 3.f, appBig5ToString(Refusal));
    return false;
}

UMaterial* FZkGUIDataMgr::LoadTexture_Sim(BYTE Kind, WORD ID)
{
    if (!ZkUi::Present() || ID == 0)
        return nullptr;
    if (Kind == 1)
        return ZkUi::ItemTexture(ID, 2);
    if (Kind == 2)
        return ZkUi::SkillTexture(ID);
    return LoadObject<UMaterial>(nullptr, TEXT("pi01.65535"), nullptr, LOAD_NoWarn);
}

void FZkGUIDataMgr::CheckCanSetAuto(WORD ItemID)
{
    const _ZK_RoleDataType* Role = ZkBag::Role();
    const _ZK_ItemDataType* Item = ZkBag::Item(ItemID);
    if (!Role || !Item)
        return;
    if (Role->Lobby.Level < Item->NeedLevel)
    {
        ZkUi::HudMsg(HUDNoticeColor, 3.f, appBig5ToString("等級不足"));
        return;
    }
    if (IsPetHPDrug(*Item) || IsPetMPDrug(*Item))
    {
        Toggle(IsPetHPDrug(*Item) ? PetHPDrugID : PetMPDrugID, ItemID);
        if (ZkUi::Present())
            ZkUi::SaveRoleData();
        if (FTzPetMgr* Pets = ZkGame::Pets())
        {
            Pets->AutoUseHPItemID = PetHPDrugID;
            Pets->AutoUseMPItemID = PetMPDrugID;
        }
        return;
    }
    if (Item->ItemType == AutoUseSettingsLocal::KindRefillable)
    {
        if (ItemID == AutoHPDrugID)
        {
            AutoHPDrugID = 0;
            return;
        }
        if (ItemID != AutoMPDrugID && !HasCharge(ItemID))
        {
            ZkUi::HudMsg(AutoUseSettingsLocal::Yellow, 5.f, appBig5ToString("此藥品已使用完畢!"));
            return;
        }
    }
    if (ItemID == AutoHPDrugID)
        AutoHPDrugID = 0;
    else if (ItemID == AutoMPDrugID)
        AutoMPDrugID = 0;
    else if (ItemID == AutoExtraItemID)
        AutoExtraItemID = 0;
    else if (Item->ItemType == AutoUseSettingsLocal::KindDrug ||
             Item->ItemType == AutoUseSettingsLocal::KindRefillable)
    {
        if (Item->Effect1 == 1)
            AutoHPDrugID = ItemID, bAutoGoldHP = 0;
        else if (Item->Effect1 == 2)
            AutoMPDrugID = ItemID, bAutoGoldMP = 0;
    }
}

void FZkGUIDataMgr::CheckCanSetWogon(WORD ArtID)
{
    for (WORD& Entry : AutoWogonList)
        if (Entry == ArtID)
        {
            Entry = 0; // a second drop takes it off
            return;
        }
    FZkFightMgr* Fight = ZkGame::Fight();
    const WogonDataType* Art = Fight ? Fight->GetWogonData(ArtID) : nullptr;
    if (Art && Art->bAutoCastable)
    {
        for (WORD& Entry : AutoWogonList)
            if (Entry == 0)
            {
                Entry = ArtID;
                return;
            }
        return;
    }
    ZkUi::HudMsg(AutoUseSettingsLocal::Yellow, 3.f, appBig5ToString("此技能無法設置自動施放"));
}
