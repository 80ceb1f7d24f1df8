// The skill gate: whether a martial art may be used now, why not, and the
// request sent to the server for each kind of target.
#include "combat/FZkFightMgr.h"
#include "combat/FightRequests.h"

#include "Engine.h"
#include "combat/KungfuGateRules.h"
#include "game/manager/GameMgrRecords.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "pets/FTzPet.h"
#include "roles/devices/FTotem.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cmath>

using namespace ZkKungfuGate;

namespace
{
// Target kinds of byte 28.
const BYTE SelfFirst = 10, SelfLast = 19;
// Makes SelfCast send RQ_Pet; the other two kinds that may reach it without a target, 22 and 28,
// go out as RQ_Role.
const BYTE TargetOwnPet = 21;
const BYTE TargetGround = 25;
using namespace ZkFightRequest;
// The fate arts with an action of their own in TriggerFateKungfu. Any other fate art passes the
// tests there and then does nothing.
const WORD FateComboArt = 3913, FateConfirmArt = 3914, FateSkillSellArt = 3915;
const WORD ChargeFreeStatus = 21; // no fighting points are asked while it lasts

using ZkGame::Net;

// Which hand must hold a weapon of which item kind for an art's weapon
// class W and the role's class K.
struct FWeaponRule
{
    // K1 and K2 are two body types sharing a hand: the Main pair is tested on equipment slot 0,
    // the Off pair on slot 1. A row for a single body type repeats its number.
    BYTE W, MainK1, MainK2, OffK1, OffK2;
    WORD ItemKind;
};
// Example: for an art of weapon class 2, body types 2 and 7 need an item of kind 14 in slot 0, and
// body types 1 and 8 need the same kind in slot 1.
const FWeaponRule WeaponRules[] = {
    {1, 1, 1, 2, 2, 11},  {2, 2, 7, 1, 8, 14},    {3, 3, 3, 4, 4, 10},
    {4, 4, 4, 3, 3, 13},  {5, 5, 5, 6, 6, 12},    {6, 6, 6, 5, 5, 15},
    {14, 8, 8, 7, 7, 90}, {15, 9, 9, 10, 10, 91}, {16, 10, 10, 9, 9, 92},
};

// The weapon test of one hand (equipment slot 0 or 1): "" when it passes,
// else the refusal.
const char* HandRefusal(const _ZK_RoleDataType& Role, INT Slot, WORD ItemKind)
{
    const _ZK_ObjType& Item = Role.Equipment[Slot];
    const WORD ItemID = Item.ItemID;
    // Data stays null for an empty slot, an unknown item or a missing item manager, and the hand
    // is then refused.
    const _ZK_ItemDataType* Data = ZkGame::Items() && ItemID ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
    if (Data && Data->ItemType == ItemKind && Item.Durability)
        return "";
    // A worn-out item is reported as broken whatever its kind; an intact item of the wrong kind
    // gets the same text as an empty hand.
    const bool bBroken = ItemID && !Item.Durability;
    if (Slot == 0)
        return bBroken ? "主武器損壞無法使用" : "需裝備主武器才可使用";
    return bBroken ? "副武器損壞無法使用" : "需裝備副武器才可使用";
}

// Never returns null: a pass is the empty string, which is why the caller tests the first
// character and not the pointer.
const char* WeaponRefusal(const _ZK_RoleDataType& Role, const WogonDataType& Art)
{
    const BYTE K = Role.Lobby.BodyType();
    for (const FWeaponRule& Rule : WeaponRules)
    {
        if (Rule.W != Art.WeaponClass)
            continue;
        if (K == Rule.MainK1 || K == Rule.MainK2)
            return HandRefusal(Role, 0, Rule.ItemKind);
        if (K == Rule.OffK1 || K == Rule.OffK2)
            return HandRefusal(Role, 1, Rule.ItemKind);
    }
    // Reached when the weapon class has no row, or when the body type is in neither pair of its
    // row. Both pass without a weapon, so this test does not stand in for a class check.
    return "";
}

void OpenModal(const TCHAR* Page, const FString& P1, const FString& P2)
{
    if (!ZkUi::Present())
        return;
    ZkUi::OpenMenu(FString(Page), P1, P2);
    ZkUi::Modal(FString(TEXT("ZKGUI.JQ_Society")), FString(Page), 1, 0);
}
} // namespace

// The first test that fails decides which text the player sees, so reordering the tests changes
// the messages. True means that the gates were passed, not that the server agreed; it is returned
// even without a connection. An art that starts waiting for a ground click returns false, as do
// the fate arts.
bool FZkFightMgr::TriggerKungfu(WORD WogonID, bool bShowMsg, bool bAtTargetGround)
{
    guard(FZkFightMgr::TriggerKungfu);
    // Done before any test, so even a refused attempt ends an earlier wait for a ground click.
    if (ClickGroundStatus == CLICKGROUND_Waiting)
        SetClickGroundStatus(0, 0, 0, 0);
    WogonDataType* Art = GetWogonData(WogonID);
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    FZkPlayer* Own = ZkGame::MyPlayer();
    FZkGUIDataMgr* Gui = ZkGame::Ui();
    UZKNet* N = Net();
    // Refuses without a text. The helpers called from here use the interface, the own player and
    // the role data without testing them again, so this check must stay ahead of those calls.
    if (!Gui || !Art || !Role || !Own || Own->IsCharging() || Own->IsWearingShadowSuit())
        return false;
    WORD AdvancedID = 0;
    WogonDataType* Advanced = nullptr;
    // From here on two IDs are in play: WogonID is the art that was asked for and goes into the
    // requests and cooldown checks, while AdvancedID is the highest learned rank and sets the
    // level need and the range.
    GetMostAdvancedWogonIDData(WogonID, AdvancedID, &Advanced, Art);
    if (!AdvancedID || !Advanced)
        return false;

    // -1 means not learned and 0 means learned but still without a level; each has its own
    // refusal. Fate arts are exempt from both and are tested in TriggerFateKungfu instead.
    const INT Level = GetLearnedWogonLVByID(WogonID);
    const bool bFate = Art->Type == WT_Fate;
    if (Level < 0 && !bFate)
        return Refuse(bShowMsg, "未習得此武功"), false;
    if (Art->UseKind == 2)
        return Refuse(bShowMsg, "永久型武功不需使用"), false;
    if (Role->Lobby.Level < Advanced->NeedLevel)
        return Refuse(bShowMsg, Art->Type == WT_Outer ? "等級不夠，無法施展此外功" : "等級不足無法使用"),
               false;
    if (Level == 0 && !bFate)
        return Refuse(bShowMsg, "武學未滿一級無法使用"), false;
    // Without a limit table this test is skipped, not failed.
    if (m_TriggerLimitTable &&
        !m_TriggerLimitTable->CheckTriggerLimit(AdvancedID, Advanced, OwnStatus, bShowMsg))
        return false;
    if (Own->IsFlying() || !ZkGame::CanBeUsetheMartialHere(WogonID) || Own->IsDead())
        return false;
    if (Own->IsCollecting())
    {
        if (bShowMsg && ZkUi::Present())
            ZkUi::HudMsg(FColor(255, 0, 0, 255), 5.f, appBig5ToString("資源採集中，無法使用武功"));
        return false;
    }
    // Fate arts leave here, so the mount, weapon and HP, MP, SP and FP tests below do not apply to
    // them.
    if (bFate)
        return TriggerFateKungfu(WogonID, Art, bShowMsg);
    if (Own->IsMounting())
        return false;
    if (const char* Weapon = WeaponRefusal(*Role, *Art); *Weapon)
        return Refuse(bShowMsg, Weapon), false;

    // The status waives only the FP test; HP, MP and SP are still asked for.
    const bool bFightingPoints = !OwnStatus.IsInStatus(ChargeFreeStatus);
    if (Art->Type == WT_Outer)
    {
        // Outer arts take two calls, one to start charging and one to release. The cooldown is
        // tested before both, so it can hold back a release too.
        if (Gui->GetbCommonCDActived(ECCD_Wugon) || Gui->CheckCD(CDTIME_Wugon, WogonID))
            return Refuse(bShowMsg, "冷卻中無法使用"), false;
        // KungfuID already holding this art makes the call a release: the costs are not tested
        // again and the request carries 0 instead of the art.
        if (WogonID == KungfuID)
        {
            if (N)
                N->Send_PowerUpKungfu(PowerUpRelease, 0);
            return true;
        }
        // The chain stops at the first shortage, so at most one of these tests reports. Outer arts
        // are measured by the rank that was asked for, the others further down by the highest
        // learned rank.
        if (!IsHPEnoughToTriggerKungfu(WogonID, Art, bShowMsg) ||
            !IsMPEnoughToTriggerKungfu(WogonID, Art, bShowMsg) ||
            !IsSPEnoughToTriggerKungfu(WogonID, Art, bShowMsg) ||
            (bFightingPoints && !IsFPEnoughToTriggerKungfu(WogonID, Art, bShowMsg)))
            return false;
        if (N)
            N->Send_PowerUpKungfu(PowerUpStart, WogonID);
        return true;
    }

    if (Gui->CheckCD(CDTIME_Wugon, WogonID) || Gui->GetbCommonCDActived(ECCD_Wugon))
        return Refuse(bShowMsg, "冷卻中無法使用"), false;
    if (!IsHPEnoughToTriggerKungfu(AdvancedID, Advanced, bShowMsg) ||
        !IsMPEnoughToTriggerKungfu(AdvancedID, Advanced, bShowMsg) ||
        !IsSPEnoughToTriggerKungfu(AdvancedID, Advanced, bShowMsg) ||
        (bFightingPoints && !IsFPEnoughToTriggerKungfu(AdvancedID, Advanced, bShowMsg)))
        return false;
    return SendKungfuToTarget(WogonID, *Art, AdvancedID, Advanced, bShowMsg, bAtTargetGround);
    unguard;
}

// Returns false on every path, also after a request was sent or a page opened, so callers can't
// read success from the result.
bool FZkFightMgr::TriggerFateKungfu(WORD WogonID, WogonDataType* Art, bool bShowMsg)
{
    FZkGUIDataMgr* Gui = ZkGame::Ui();
    if (Gui->CheckCD(CDTIME_Wugon, WogonID))
        return Refuse(bShowMsg, "冷卻中無法使用"), false;
    if (!IsKDEnoughToTriggerKungfu(WogonID, Art, bShowMsg))
        return false;
    if (WogonID == FateComboArt)
    {
        FXqSocietyMgr* Society = ZkGame::Society();
        if (!Society)
            return false;
        // This line appears in the chat even when bShowMsg is false.
        if (!Society->FateNum)
        {
            ZkUi::ChatLine(appBig5ToString("沒有有緣人"));
            return false;
        }
        // Raised before the request goes out, so the flag is already set by the time a reply can
        // arrive.
        Society->bFateComboPending = 1;
        if (UZKNet* N = Net())
            N->Send_AskFateListForCombo();
    }
    else if (WogonID == FateConfirmArt)
        OpenModal(TEXT("ZKGUI.JQ_ComboYesNoBox_Fate"), FString(TEXT("2")), FString());
    else if (WogonID == FateSkillSellArt && ZkUi::Present())
    {
        const FString Page(TEXT("ZKGUI.JQ_Fate_Skill_Sell"));
        // An open page is closed and then opened again, so using the art twice does not toggle the
        // page shut.
        if (ZkUi::PageOpen(*Page))
            ZkUi::CloseMenu(Page);
        OpenModal(TEXT("ZKGUI.JQ_Fate_Skill_Sell"), FString(), FString());
    }
    return false;
}

// The ID sent is the caster's own role ID, also with RQ_Pet. No distance is tested, since the
// caster is the target.
bool FZkFightMgr::SelfCast(WORD WogonID, const WogonDataType& Art)
{
    if (UZKNet* N = Net())
        N->Send_KungfuAttack(Art.TargetKind == TargetOwnPet ? RQ_Pet : RQ_Role, WogonID,
                             ZkGame::MyRoleData()->Lobby.RoleID, 0, 0);
    return true;
}

// Whether a helpful art aimed at a role goes to that role (false: the
// caster takes it): not at an enemy outside the team, not at the duel
// opponent.
bool FZkFightMgr::HelpsRole(const FZkPlayer& Target)
{
    const FZkPlayer* Own = ZkGame::MyPlayer();
    // Fighting status must be on for both sides to make an enemy; one side alone is not enough.
    // The player held in the own target indicator counts as an enemy regardless of status.
    const bool bEnemy =
        (Own->GetPKStatus() && Target.GetPKStatus()) ||
        (Own->Target.Kind == FTargetIndicator::TARGET_Player && Own->Target.ID == Target.RoleID);
    if (bEnemy && SearchTeammateIndex(Target.RoleID) < 0)
        return false;
    // Tested apart from the team rule, so a teammate who is the current duel opponent is still not
    // helped.
    return !(IsInDuel() && DuelOpponentID == Target.RoleID);
}

// Range is measured with the highest learned rank, but the request names the art that was asked
// for. Nothing is sent when the target is out of range.
bool FZkFightMgr::SendAtTarget(BYTE Request, WORD WogonID, DWORD TargetID, WORD AdvancedID,
                               WogonDataType* Advanced, bool bShowMsg)
{
    if (!IsFitDistanceToTriggerKungfu(AdvancedID, Advanced, bShowMsg))
        return false;
    if (UZKNet* N = Net())
        N->Send_KungfuAttack(Request, WogonID, TargetID, 0, 0);
    return true;
}

// Sends no attack request itself; once the range fits, the art is handed to SkillMoveToTarget.
bool FZkFightMgr::MoveToTarget(WORD WogonID, WORD AdvancedID, WogonDataType* Advanced, bool bShowMsg)
{
    if (!IsFitDistanceToTriggerKungfu(AdvancedID, Advanced, bShowMsg))
        return false;
    ZkGame::SkillMoveToTarget(WogonID);
    return true;
}

// Ground and self kinds are settled before the selected target matters, then a missing target,
// then the actor's type. In the actor branches a move-to art is handled ahead of the helpful and
// target kind tests, so those do not restrict it.
bool FZkFightMgr::SendKungfuToTarget(WORD WogonID, const WogonDataType& Art, WORD AdvancedID,
                                     WogonDataType* Advanced, bool bShowMsg, bool bAtTargetGround)
{
    const BYTE T = Art.TargetKind;
    AActor* Target = ZkGame::Target();
    UZKNet* N = Net();
    if (T == TargetGround)
    {
        // The first call only arms the click and returns false, as nothing is cast yet. The cast
        // itself needs a second call with bAtTargetGround set, when the target actor marks the
        // chosen spot.
        if (!bAtTargetGround)
        {
            if (ZkGame::MyPlayer()->IsActivatingInnerKungfu() && N)
                N->Send_KungfuAttack(RQ_Cancel, 0, 0, 0, 0);
            SetClickGroundStatus(CLICKGROUND_Waiting, WogonID, 0, 0);
            return false;
        }
        if (!Target || !IsFitDistanceToTriggerKungfu(AdvancedID, Advanced, bShowMsg))
            return false;
        FVector Start(0, 0, 0), End(0, 0, 0);
        if (CI_ZKGameMapDataManager* Map = ZkGame::Map())
            Map->GetStartEnd(Start, End);
        // The spot is sent as an offset from the map's start, with the fraction cut off: a target
        // X of 1500.7 on a map starting at -2000 gives 3500. Each offset has to lie within 0 to
        // 65535 to fit the WORD. Without map data the start counts as 0.
        if (N)
            N->Send_KungfuAttack(RQ_Ground, WogonID, 0,
                                 static_cast<WORD>(static_cast<INT>(Target->Location.X - Start.X)),
                                 static_cast<WORD>(static_cast<INT>(Target->Location.Y - Start.Y)));
        return true;
    }
    if (T >= SelfFirst && T <= SelfLast)
    {
        if (N)
            N->Send_KungfuAttack(RQ_Self, WogonID, 0, 0, 0);
        return true;
    }
    if (!Target)
    {
        // These kinds fall back to the caster when nothing is selected; the remaining kinds need a
        // target.
        if (T == 21 || T == 22 || T == 28)
            return SelfCast(WogonID, Art);
        return Refuse(bShowMsg, "未選擇施展目標"), false;
    }
    const bool bMoveTo = Art.Type == WT_MoveTo;
    auto TargetKindIs = [T](std::initializer_list<BYTE> Kinds)
    {
        for (BYTE K : Kinds)
            if (K == T)
                return true;
        return false;
    };
    const char* WrongKind = "施展目標類型錯誤";
    if (Target->IsAZkNpcPawn())
    {
        FZkNpc* Npc = ZkNpcOf(Target);
        if (!Npc)
            return false;
        if (bMoveTo)
            return MoveToTarget(WogonID, AdvancedID, Advanced, bShowMsg);
        if (Art.bHelpful)
        {
            const BYTE OwnCamp = ZkGame::MyPlayer()->Camp;
            // Camp 0 on either side never matches, so two camps of 0 do not make an ally. An NPC
            // that is no ally sends the helpful art back to the caster.
            if (Npc->GetNPCMode() == FriendlyNpcMode || (Npc->Camp && OwnCamp && Npc->Camp == OwnCamp))
                return SendAtTarget(RQ_Npc, WogonID, Npc->NpcID, AdvancedID, Advanced, bShowMsg);
            return SelfCast(WogonID, Art);
        }
        // Comes before the kind test, so a guard is refused with the PK text even if the art's
        // kind is wrong as well.
        if (IsGuard(Npc->GetNPCMode()) && ZkGame::Ui()->PKSwitch != 1)
            return Refuse(bShowMsg, "未開啟PK狀態，無法攻擊守衛"), false;
        if (!TargetKindIs({23, 24, 27}))
            return Refuse(bShowMsg, WrongKind), false;
        return SendAtTarget(RQ_Npc, WogonID, Npc->NpcID, AdvancedID, Advanced, bShowMsg);
    }
    if (Cast<AZkDevicePawn>(Target))
    {
        // A device is never sent as a target: a helpful art goes to the caster and everything
        // else, move-to arts included, is refused.
        if (Art.bHelpful)
            return SelfCast(WogonID, Art);
        return Refuse(bShowMsg, WrongKind), false;
    }
    if (Target->IsAZkBasePawn())
    {
        FZkPlayer* Player = ZkPlayerOf(Target);
        if (!Player)
            return false;
        if (bMoveTo)
            return MoveToTarget(WogonID, AdvancedID, Advanced, bShowMsg);
        // A role that may be helped still has to pass the kind test below.
        if (Art.bHelpful && !HelpsRole(*Player))
            return SelfCast(WogonID, Art);
        if (!TargetKindIs({22, 23, 24, 26, 28}))
            return Refuse(bShowMsg, WrongKind), false;
        return SendAtTarget(T == TargetOwnPet ? RQ_Pet : RQ_Role, WogonID, Player->RoleID, AdvancedID,
                            Advanced, bShowMsg);
    }
    if (Cast<ATotem>(Target))
    {
        FTotem* Totem = ZkTotemOf(Target);
        if (!Totem)
            return false;
        if (bMoveTo)
            return MoveToTarget(WogonID, AdvancedID, Advanced, bShowMsg);
        // A totem is judged by its owner. If the owner can't be found, the art goes on to the kind
        // test instead of back to the caster.
        if (Art.bHelpful)
            if (FZkPlayer* Owner = SearchPlayer(Totem->MasterID); Owner && !HelpsRole(*Owner))
                return SelfCast(WogonID, Art);
        if (T != 23)
            return Refuse(bShowMsg, WrongKind), false;
        return SendAtTarget(RQ_Totem, WogonID, Totem->TotemID, AdvancedID, Advanced, bShowMsg);
    }
    if (Target->IsAZkPetPawn())
    {
        FTzPet* Pet = ZkPetOf(Target);
        if (!Pet)
            return false;
        if (bMoveTo)
            return MoveToTarget(WogonID, AdvancedID, Advanced, bShowMsg);
        // Judged by the master, as totems are by their owner; a pet without one goes on to the
        // kind test.
        if (Art.bHelpful && Pet->Master && !HelpsRole(*Pet->Master))
            return SelfCast(WogonID, Art);
        if (!TargetKindIs({21, 23, 28}))
            return Refuse(bShowMsg, WrongKind), false;
        return SendAtTarget(RQ_Pet, WogonID, Pet->PetID, AdvancedID, Advanced, bShowMsg);
    }
    return Refuse(bShowMsg, WrongKind), false;
}
