// The behaviour of an item type when its bag slot is used: one row a type
// (or a range of types), each a small handler; the types no row lists take
// the generic use.
#include "combat/FZkFightMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/ItemUseSteps.h"
#include "items/VORN_HenshinMgr.h"
#include "pets/FTzPetMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

#include <cstdio>
#include <cstring>

namespace ZkItemUse
{
namespace
{
// The effect that marks an item for a team with a friend.
constexpr WORD TeamFriendEffect = 109;
// Entry 0 is a filler so that skills 1 to 4 index directly. Both users check that range before
// they read a name.
const char* const LifeSkillNames[] = {"", "狩獵", "挖礦", "採藥", "尋丹"};

// Pages take their arguments as strings, so numbers go through here.
FString Number(INT Value)
{
    return FString::Printf(TEXT("%d"), Value);
}
// Slot and item joined into one page argument: slot 12 with item 3405 gives "12:3405".
FString SlotAndItem(const FUse& Use)
{
    return FString::Printf(TEXT("%d:%d"), INT(Use.BagSlot), INT(Use.ItemID));
}

using ZkGame::Pets;

// Without the GUI model, or for a skill outside 1 to 4, the level counts as 0. A limit above 0
// then never refuses the item as outgrown.
WORD LifeSkillLevel(INT Skill)
{
    FZkGUIDataMgr* Model = ZkGame::Ui();
    return Model && Skill >= 1 && Skill <= 4 ? Model->LifeSkillLevels[Skill] : 0;
}

// Items for a team with a friend: every check passes or its text shows.
bool TeamHasOnlineFriend()
{
    // The comma form shows the text and then returns false, so a refusal fits in one statement.
    // The checks run from the general to the particular, and the player sees just the first one
    // that fails.
    FZkFightMgr* Fight = ZkGame::Fight();
    if (!Fight || Fight->GetTeamMemberCount() < 2)
        return Hud(Red(), 3.f, "需為組隊狀態才可使用"), false;
    // Without the society manager the loop does not run, and the result is the "no friend in the
    // team" refusal.
    FXqSocietyMgr* Society = ZkGame::Society();
    bool bFriend = false, bOnline = false;
    for (INT i = 0; Society && i < Fight->GetTeamMemberCount(); i++)
        if (const FXQ_FriendDatum* Friend = Society->FindFriend(Fight->GetTeamMemberID(i)))
        {
            bFriend = true;
            // One online friend is enough: once set, the flag stays set whatever the later
            // members' status is.
            bOnline |= Friend->Status == 1;
        }
    if (!bFriend)
        return Hud(Red(), 3.f, "隊伍中須有好友才可使用"), false;
    if (!bOnline)
        return Hud(Red(), 3.f, "好友須在線上才可使用"), false;
    return true;
}

// 30, 55, 89, 91, 92.
void UseTeamOrDaily(const FUse& Use)
{
    // The team effect may sit in any of the three effect fields. Such an item is sent for the
    // chosen slot itself and skips both the daily limit and the AnySlot search of the generic use.
    const _ZK_ItemDataType& Item = Use.Item;
    if (Item.Effect1 == TeamFriendEffect || Item.Effect2 == TeamFriendEffect ||
        Item.Effect3 == TeamFriendEffect)
    {
        if (TeamHasOnlineFriend())
            SendUse(Use.BagSlot, Use.ItemID);
        return;
    }
    FZkGUIDataMgr* Model = ZkGame::Ui();
    // The daily limit concerns supplements with both Effect3 and Value3 set. Without the GUI model
    // the count can't be read here and the request goes on.
    if (Item.ItemType == ZkItemType::Supplement && Item.Effect3 && Item.Value3 && Model &&
        Model->GetItemCanUseTimes(Use.ItemID) <= 0)
        return Hud(Yellow(), 3.5f, "今日使用次數已達上限，無法使用");
    Use.Generic();
}

// 41: life-skill medicines above the skill's level.
void UseLifeSkillMedicine(const FUse& Use)
{
    const _ZK_ItemDataType& Item = Use.Item;
    // ValueLow is the first level that no longer profits: with 20, a skill at level 19 may take
    // the medicine and one at level 20 is refused. The range test on LifeSkill also keeps the name
    // lookup inside LifeSkillNames.
    if (Item.ValueHigh == 1 && Item.LifeSkill >= 1 && Item.LifeSkill <= 4 &&
        LifeSkillLevel(Item.LifeSkill) >= Item.ValueLow)
        return Hud(Red(), 3.f, "%s等級超過%d級！", LifeSkillNames[Item.LifeSkill], INT(Item.ValueLow));
    Use.Generic();
}

// 44.
void UseEnchantPoints(const FUse& Use)
{
    // While the arena state is set the item does nothing and shows no text.
    FTzActivity* Activity = ZkGame::Activity();
    if (Activity && Activity->GetArenaState())
        return;
    // Only opens the page with the item and its slot; no use request is sent from here.
    Open(TEXT("ZKGUI.XQ_AddWDPoint"), Number(Use.ItemID), Number(Use.BagSlot));
}

// 49, 50, 51.
void UseMount(const FUse& Use)
{
    FZkItemMgr& Items = *ZkGame::Items();
    // At most one attempt a second. The time is stored before the checks below, so a refused
    // attempt also starts the wait, and a quick second click is dropped without a text.
    const DOUBLE Now = appSeconds();
    if (Now - Items.LastMountAttempt < 1.0)
        return;
    Items.LastMountAttempt = Now;
    const _ZK_ItemDataType& Item = Use.Item;
    const SceneAttrRecord* Scene = ZkGame::SceneAttr();
    if (Scene && Scene->NoMount)
        return Hud(Red(), 3.f, "此場景無法使用座騎");
    // Values 4 to 7 tie the mount to sects 1 to 4: UseRestrict 5 wants Sect 2, as 2 + 3 = 5. Other
    // values set no sect rule here.
    if (Item.UseRestrict >= 4 && Item.UseRestrict <= 7 && Use.Role.Attrib.Sect + 3 != Item.UseRestrict)
        return Hud(Red(), 5.f, "門派不符無法騎乘!");
    if (Item.NeedLevel && Item.NeedLevel > Use.Role.Lobby.Level)
        return Hud(Red(), 5.f, "等級不足無法騎乘!");
    FZkPlayer* Player = MyPlayer();
    const BYTE MountSlot = ZkUi::MountSlot();
    const bool bMounted = Player && Player->IsMounting();
    // Using the mount one is riding is the way to get off it, so that case must be known before
    // the rental check.
    const bool bRidingThis = bMounted && MountSlot == Use.BagSlot;
    // For bind types 7 and 8 a zero in InlayEff[0] means the rental has run out. The mount being
    // ridden is let through, or the player could not dismount once the rental ends.
    if ((Item.BindType == 7 || Item.BindType == 8) && Use.Entry.InlayEff[0] == 0 && !bRidingThis)
        return Hud(Red(), 5.f, "租用天數已到期,無法騎乘!");
    if (!Player)
        return;
    if (Player->IsCoMounting())
        return Hud(Red(), 5.f, "共乘中,無法騎乘!");
    UZKNet* N = Net();
    // A use during the summoning, or while riding with a known mount slot, asks to end the ride,
    // whichever mount item was used. It must come before the refusal below, which would otherwise
    // catch the riding player.
    if (Player->RoleState == FZkPlayer::STATE_MountSummon || (bMounted && MountSlot))
    {
        if (N)
            N->Send_Mount(3, 0, 0);
        return;
    }
    // What is left here is a half state: a mount slot without riding, or riding without a slot.
    // Neither may start a new ride.
    if (MountSlot || bMounted)
        return Hud(Red(), 5.f, "騎乘中,無法使用物品!");
    if (N)
        N->Send_Mount(1, Use.BagSlot, Use.ItemID);
}

// 52.
void UsePetRefine(const FUse& Use)
{
    const TCHAR* Page = TEXT("ZKGUI.JQ_Pet_Refine");
    // A page already open is updated and closed first, so that the open below starts it again with
    // this item's ID.
    if (ZkUi::PageOpen(Page))
    {
        ZkUi::UpdatePage(Page, 100);
        Close(Page);
    }
    Open(Page, Number(Use.ItemID));
    Use.Generic();
}

// 72: boxes that need a key.
void UseKeyBox(const FUse& Use)
{
    const _ZK_ItemDataType& Item = Use.Item;
    // A box without a key item is used like any plain item.
    if (!Item.KeyItemID)
        return Use.Generic();
    FZkItemMgr& Items = *ZkGame::Items();
    INT Count = 0;
    // KeyPlace is the 0-based bag place of the key, negative when there is none; Count receives
    // how many are held.
    const INT KeyPlace = Items.GetItemQuantityByID_State(Item.KeyItemID, Count);
    const _ZK_ItemDataType* Key = Items.GetItemData(Item.KeyItemID);
    // A key the item table does not know gets an empty name, so the texts below still have a valid
    // string.
    const FBig5Name KeyName = Key ? NameOf(*Key) : FBig5Name{};
    if (KeyPlace < 0 || Count < 1)
        return HudLatest(Yellow(), 3.5f, "『%s』不足", KeyName.Bytes);
    // Leaves room for the longest name, the "x1" after it and the terminator.
    char OneKey[sizeof(KeyName.Bytes) + 3];
    std::snprintf(OneKey, sizeof(OneKey), "%sx1", KeyName.Bytes);
    FZkGUIDataMgr* Model = ZkGame::Ui();
    // The name returned by NameOf is a temporary that lives until the whole condition is
    // evaluated, so its Bytes stay valid while Text formats them. If the box can't be opened,
    // nothing is recorded or locked.
    if (!Model ||
        !Model->OpenMessageBox(Text("開啟此%s將扣除『%s』", NameOf(Item).Bytes, OneKey),
                               &FZkItemMgr::GoldBoxAndKey_Yes, &FZkItemMgr::GoldBoxAndKey_No, 0, 0, false))
        return;
    // Records which key and which box the question is about. The key's place becomes a 1-based
    // slot here, like Use.BagSlot: place 0 is stored as slot 1.
    Model->BoxKeySlot = static_cast<BYTE>(KeyPlace + 1);
    Model->BoxKeyItemID = Item.KeyItemID;
    Model->BoxSlot = Use.BagSlot;
    Model->BoxItemID = Use.ItemID;
    // Both entries are locked while the question stands, the key as well as the box.
    LockSlot(Model->BoxKeySlot, 7);
    LockSlot(Use.BagSlot, 7);
    ZkUi::Modal(TEXT("ZKGUI.XQ_Item"), TEXT("ZKGUI.ZK_YNBox"), 1, 0);
}

// 73.
void UseResetFB(const FUse& Use)
{
    Open(TEXT("ZKGUI.VORN_ResetFB"), Number(Use.ItemID), Number(Use.BagSlot));
}

// The summoned pet's record: null with the refusal shown when no pet is
// out, null quietly when its slot is empty.
VORN_Pet_Data* SummonedPet()
{
    FTzPetMgr* Mgr = Pets();
    if (!Mgr)
        return nullptr;
    const BYTE Slot = Mgr->GetSummonPetSlot();
    if (Slot > 6)
        return Hud(Red(), 5.f, "神獸未出戰"), nullptr;
    return Slot <= 3 ? &Mgr->PetSlots[Slot - 1] : nullptr;
}

// The next level's experience of a pet, 0 without the table's record.
DWORD PetExpForLevel(WORD Level)
{
    // A missing record gives 0. In PetItemAllowed the experience test then passes for a pet at its
    // owner's level, and the text there depends on the levels alone.
    FTzPetMgr* Mgr = Pets();
    const VORN_Pet_Exp_Table* Record =
        Mgr && Mgr->PetExpTable ? Mgr->PetExpTable->GetRecordByID(Level) : nullptr;
    DWORD Exp = 0;
    if (Record)
        Exp = Record->NeedExp;
    return Exp;
}

// The pet's use counter k (1..9).
BYTE PetUseCounter(const VORN_Pet_Data& Pet, INT K)
{
    return Pet.UseCounter(K);
}

// 78, 80: pet items for the summoned pet; false when refused.
bool PetItemAllowed(const FUse& Use, const VORN_Pet_Data& Pet)
{
    const _ZK_ItemDataType& Item = Use.Item;
    // Two rule sets share this function: items of type PetItem go by the pet's levels, the others
    // by how often the pet has already taken that kind.
    if (Item.ItemType == ZkItemType::PetItem)
    {
        if (Item.Effect1 == 1 && Pet.SpiritLevel < 130)
            return Hud(Red(), 5.f, "神獸靈力等級不足"), false;
        if (Item.Effect1 == 2 && Pet.PetLevel >= Use.Role.Lobby.Level &&
            Pet.PetExp >= PetExpForLevel(Pet.PetLevel + 1))
            Hud(Red(), 5.f, "神獸無法超過主人等級"); // the request still goes
        // Value2 is the spirit level at which this item stops working: with 150, a pet at 149 may
        // take it and one at 150 may not.
        if (Item.Effect1 == 3 && Pet.SpiritLevel >= Item.Value2)
            return Hud(Red(), 5.f, "神獸靈力等級已達上限"), false;
        return true;
    }
    // Effect1 picks the counter; outside 1 to 9 there is none, so no limit applies.
    const INT K = Item.Effect1;
    if (K < 1 || K > 9)
        return true;
    const INT Used = PetUseCounter(Pet, K);
    // Each item covers one stage of the counter, from Effect3 up to Limit. Kinds 1 to 5 have
    // stages of 20 uses, kinds 6 to 9 take the length from Value2. With kind 3 and Effect3 = 20
    // the limit is 40: 19 uses are refused because the earlier stage is unfinished, 20 to 39 pass,
    // and 40 is refused as full.
    const INT Limit = Item.Effect3 + (K <= 5 ? 20 : Item.Value2);
    if (Used >= Limit)
        return Hud(Red(), 5.f, "使用已達上限"), false;
    if (Used < Item.Effect3)
        return Hud(Red(), 5.f, "前階物品使用未完全"), false;
    return true;
}

void UsePetItem(const FUse& Use)
{
    const VORN_Pet_Data* Pet = SummonedPet();
    if (!Pet || !PetItemAllowed(Use, *Pet))
        return;
    FSMessagePacket Packet;
    // Pets() can be used without a test here, since SummonedPet returned a record. The fields are
    // appended raw, with nothing to tell them apart: the two head bytes, two of item ID, one of
    // bag slot. Order and sizes must therefore stay as they are.
    const BYTE Head[2] = {24, Pets()->SummonSlot};
    Packet.Add(reinterpret_cast<const char*>(Head), sizeof(Head));
    Packet.Add(reinterpret_cast<const char*>(&Use.ItemID), sizeof(Use.ItemID));
    Packet.Add(reinterpret_cast<const char*>(&Use.BagSlot), sizeof(Use.BagSlot));
    if (UZKNet* N = Net())
        N->Send_PetItemPacket(1, &Packet);
}

// 79: pet spirit tools, each opening its pet page unless a pet page works.
bool PetPageBusy()
{
    // Uses the manager untested; UsePetTool has checked it before calling.
    FTzPetMgr* Mgr = Pets();
    return Mgr->bPetItemPending || Mgr->PetModifying();
}

void OpenPetToolPage(const FUse& Use, const TCHAR* Page, BYTE Lock)
{
    // The entry is locked only if the page did open. The pending flag then makes PetPageBusy hold
    // back the next tool.
    if (Open(Page, SlotAndItem(Use)))
        LockSlot(Use.BagSlot, Lock);
    Pets()->bPetItemPending = 1;
}

void UsePetTool(const FUse& Use)
{
    FTzPetMgr* Mgr = Pets();
    if (!Mgr)
        return;
    const WORD Effect = Use.Item.Effect1;
    // Effects 1 and 4 work between two pets, hence the count check before the page opens.
    if (Effect == 1 || Effect == 4)
    {
        if (Mgr->GetMyPetCount() < 2)
            Hud(Red(), 5.f, "必需擁有兩個以上元神才可使用");
        else if (!PetPageBusy())
            OpenPetToolPage(
                Use, Effect == 1 ? TEXT("ZKGUI.JQ_Pet_Transfer") : TEXT("ZKGUI.JQ_Pet_AttrTransfer"), 6);
    }
    else if (Effect == 2 || Effect == 3)
    {
        if (!PetPageBusy())
            OpenPetToolPage(Use, TEXT("ZKGUI.JQ_Pet_WugonRemove"), 6);
    }
    else if (Effect == 5)
    {
        // While the continuous merge page is open the tool does nothing at all, not even the
        // generic use below.
        if (ZkUi::PageOpen(TEXT("ZKGUI.JQ_Pet_ContinuousMerge")))
            return;
        FZkGUIDataMgr* Model = ZkGame::Ui();
        if (Mgr->GetMyPetCount() < 2)
            Hud(Red(), 5.f, "必需擁有兩個以上元神才可使用");
        else if (!PetPageBusy())
        {
            const TCHAR* Page = TEXT("ZKGUI.JQ_Pet_Merge");
            // An index of -1 means no empty bag place. The text gives the reason: equipment has to
            // come off into the bag.
            if (Model && Model->GetFirstEmptyItemIndex(0) == -1)
                Hud(Red(), 5.f, "背包空間已滿，無法脫下裝備！");
            else
            {
                // A merge page still open is reset and closed so that it starts over with this
                // item.
                if (ZkUi::PageOpen(Page))
                {
                    ZkUi::UpdatePage(Page, 0);
                    Close(Page);
                }
                // The merge locks its entry with kind 10, where the other tools use 6.
                OpenPetToolPage(Use, Page, 10);
            }
        }
    }
    Use.Generic();
}

void OpenPetPage()
{
    // An open page is left alone, so what the player has selected there is not disturbed.
    if (!ZkUi::PageOpen(TEXT("ZKGUI.JQ_Pet")))
        Open(TEXT("ZKGUI.JQ_Pet"));
}

// 83, 84, 85: pet equipment for the pet selected in the pet page.
void UsePetEquipment(const FUse& Use)
{
    FTzPetMgr* Mgr = Pets();
    if (!Mgr || Mgr->GetMyPetCount() == 0)
        return;
    OpenPetPage();
    // Slots are 1-based and only 1 to 3 have a record. No selection, an empty slot and a pet below
    // the needed level all end in the same text.
    const BYTE Selected = Mgr->CurrentSlot;
    const VORN_Pet_Data* Pet = Selected >= 1 && Selected <= 3 ? &Mgr->PetSlots[Selected - 1] : nullptr;
    if (!Pet || !Pet->PetKind || Pet->PetLevel < Use.Item.NeedLevel)
        return Hud(Red(), 5.f, "神獸等級不足");
    // Types 83, 84 and 85 become equipment places 1, 2 and 3.
    if (UZKNet* N = Net())
        N->Send_PetCommand(9, Selected, 1, 0, 0, Use.Item.ItemType - 82, 0, Use.BagSlot, Use.ItemID);
}

// The bag's protection lock: with the mode bit set only open (0) and
// locked-for-good (255) entries may be used, else the unlocked value.
bool ProtectionAllows(const _ZK_ObjType& Entry)
{
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (!Model)
        return true;
    if (Model->ItemProtectMode & 1)
        return Entry.TimeLock == 0 || Entry.TimeLock == 255;
    return Entry.TimeLock == Model->ItemProtectUnlock;
}

// 87: pet spirits, new pets.
void UsePetSpirit(const FUse& Use)
{
    FTzPetMgr* Mgr = Pets();
    // This check replaces IsFree and can accept an entry with a nonzero TimeLock. The request
    // therefore goes out through SendUse: the AnySlot search of the generic use would pass such an
    // entry over.
    if (!ProtectionAllows(Use.Entry))
        return Hud(Red(), 5.f, "物品鎖定中，無法使用");
    if (Mgr && Mgr->GetMyPetCount() >= 3)
        return Hud(Red(), 5.f, "神獸欄位已滿！");
    SendUse(Use.BagSlot, Use.ItemID);
    OpenPetPage();
}

// 88.
void UsePetLook(const FUse& Use)
{
    if (UZKNet* N = Net())
        N->Send_PetCommand(11, Use.BagSlot, 0, 0, 0, 0, 0, 0, 0);
}

// 107: compose crystals of one stack, or say why not.
void UseCompose(const FUse& Use)
{
    FZkItemMgr& Items = *ZkGame::Items();
    const _ZK_ItemDataType& Item = Use.Item;
    const _ZK_ItemDataType* Product = Items.GetItemData(Item.ProductID);
    const _ZK_RoleObjType* Held = Bag();
    if (!Product || !Held)
        return;
    // The free weight must hold the whole product; the weight of the crystals that go into it is
    // not counted in its favour.
    if (Held->WeightLimit - Held->Weight < Product->Weight)
        return Hud(Red(), 5.f, "身上負重不足!");
    // In the same way a free place is required even if the composing would empty the crystals'
    // own.
    if (Held->ItemCount >= Held->Capacity)
        return Hud(Red(), 5.f, "身上空間不足");
    // The request names one bag slot, so a single stack has to hold the full ProductCount.
    if (Amount(Use.Entry, Item) >= Item.ProductCount)
    {
        if (UZKNet* N = Net())
            N->Send_ComposeItem(Use.BagSlot, Use.ItemID, 1);
        return;
    }
    // From here on nothing is sent; the sum only decides which text fits. With ProductCount 10,
    // stacks of 4 and 7 add up to 11 and the player is told to stack them first, while 4 and 3
    // give the "not enough" text.
    DWORD Sum = 0;
    for (INT Place = 0; Place < Held->Capacity && Place < _ZK_RoleObjType::PLACES && Sum < 10; Place++)
    {
        const _ZK_ObjType& Entry = Held->Items[Place];
        const _ZK_ItemDataType* Other = Entry.ItemID ? Items.GetItemData(Entry.ItemID) : nullptr;
        // Crystals with other item IDs count too if their type and product match. Locked entries
        // don't.
        if (Other && IsFree(Entry) && Other->ItemType == Item.ItemType && Other->ProductID == Item.ProductID)
            Sum += Amount(Entry, *Other);
    }
    if (Sum < Item.ProductCount)
        return Hud(Red(), 5.f, "數量不足10個，無法合成");
    Hud(Red(), 5.f, "請自行堆疊後再合成");
}

// 115: transformation stones: one stone of a kind may be slotted.
void UseHenshinStone(const FUse& Use)
{
    // An item that is no known stone, or a missing manager, ends the use quietly.
    VORN_HenshinMgr* Henshin = ZkGame::Henshin();
    const CeletialStoneData* Stone = Henshin ? Henshin->FindStone(Use.ItemID) : nullptr;
    if (!Stone)
        return;
    if (Henshin->CheckIfCeletialStoneExist(Use.ItemID) == 1)
        Hud(Red(), 5.f, "無法裝備相同魔仙靈石");
    else if (UZKNet* N = Net())
        N->Send_UseHenshinStone(Use.BagSlot);
    Use.Generic();
}

// 116: life-skill supplements.
void UseLifeSkillSupplement(const FUse& Use)
{
    const _ZK_ItemDataType& Item = Use.Item;
    if (Item.ValueHigh == 1 && Item.Effect1 >= 3 && Item.Effect1 <= 6)
    {
        // Effect1 values 3 to 6 stand for skills 1 to 4. The level must lie from Effect2 up to
        // just below ValueLow: with 10 and 20, levels 10 to 19 pass.
        const INT Skill = Item.Effect1 - 2;
        const WORD Level = LifeSkillLevel(Skill);
        if (Level >= Item.ValueLow)
            return Hud(Red(), 3.f, "%s等級超過%d級！", LifeSkillNames[Skill], INT(Item.ValueLow));
        if (Level < Item.Effect2)
            return Hud(Red(), 3.f, "%s等級未到%d級！", LifeSkillNames[Skill], INT(Item.Effect2));
    }
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (Item.Effect3 && Item.Value3 && Model && Model->GetItemCanUseTimes(Use.ItemID) < 1)
        return Hud(Yellow(), 3.5f, "今日使用次數已達上限，無法使用");
    Use.Generic();
}

// 120, 121: achievement medals.
void UseAchievementMedal(const FUse& Use)
{
    FZkEventMgr* Events = ZkGame::Events();
    // A medal whose mark is already set is refused. Without the event manager the check is skipped
    // and the request goes out.
    if (Events && Events->FindMyBoolMarkData(Use.Item.Effect1))
        return Hud(Red(), 3.f, "目前已有此成就，無法使用");
    Use.Generic();
}

void UseCountedAchievementMedal(const FUse& Use)
{
    FZkEventMgr* Events = ZkGame::Events();
    // A Value1 of 0 means no cap; otherwise the use is refused once the mark's step has reached
    // it.
    const WORD Limit = Use.Item.Value1;
    if (Limit && Events && Events->FindMyDynMarkData(INT(Use.Item.Effect1)).Step >= Limit)
        return Hud(Red(), 5.f, "成就使用次數已達上限，無法使用");
    Use.Generic();
}

// First and Last are both included, so a row for a single type repeats its number.
struct FTypeRow
{
    WORD First;
    WORD Last;
    void (*Handle)(const FUse& Use);
};

// The first matching row wins, so ranges must not overlap. The last four handlers are declared in
// ItemUseSteps.h; the others stand above.
const FTypeRow TypeRows[] = {
    {30, 30, &UseTeamOrDaily},
    {41, 41, &UseLifeSkillMedicine},
    {44, 44, &UseEnchantPoints},
    {49, 51, &UseMount},
    {52, 52, &UsePetRefine},
    {55, 55, &UseTeamOrDaily},
    {72, 72, &UseKeyBox},
    {73, 73, &UseResetFB},
    {78, 78, &UsePetItem},
    {79, 79, &UsePetTool},
    {80, 80, &UsePetItem},
    {83, 85, &UsePetEquipment},
    {87, 87, &UsePetSpirit},
    {88, 88, &UsePetLook},
    {89, 89, &UseTeamOrDaily},
    {91, 92, &UseTeamOrDaily},
    {107, 107, &UseCompose},
    {115, 115, &UseHenshinStone},
    {116, 116, &UseLifeSkillSupplement},
    {120, 120, &UseAchievementMedal},
    {121, 121, &UseCountedAchievementMedal},
    {202, 202, &UseVirtualTreasure},
    {204, 204, &UseTeleportItem},
    {205, 205, &UseRomanceItem},
    {206, 206, &UsePropItem},
};
} // namespace

// True means that a row took the item, even if its handler refused the use and sent nothing. A
// caller must not add a generic use after it.
bool UseByType(const FUse& Use)
{
    for (const FTypeRow& Row : TypeRows)
        if (Use.Item.ItemType >= Row.First && Use.Item.ItemType <= Row.Last)
        {
            Row.Handle(Use);
            return true;
        }
    return false;
}
} // namespace ZkItemUse
