// The inner-art family's notices around a use: refusals and cancels with
// their texts, the revival offer and its missing answer, auras, special
// states, combos, channelled arts, extra damage, ultimate and chopping
// attacks, cooldowns and small numbers shown over a role.
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "data/OnlineRecord.h"
#include "game/manager/ZkGame.h"
#include "net/NetCodes.h"
#include "net/NetRcvInnerKungfuParts.h"
#include "net/NetRcvInnerKungfuSubs.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstdio>
#include <iterator>

namespace
{
using namespace ZkCombatRcv;
using S = EInnerKungfuSub;

// The floating number kind of the numbers over a role.
const EDamageValueType NumberOverRole = static_cast<EDamageValueType>(8);

// The refusals of the local player's use, by reason 1 to 38 (10 has none).
const char* const RefusalTexts[] = {
    "距離過遠無法使用",
    "無效的目標",
    "對象離開無法使用",
    "氣血不足無法使用",
    "內力不足無法使用",
    "怒氣不足無法使用",
    "等級不足無法使用",
    "發招中無法使用",
    "未習得此武功",
    nullptr,
    "請先選擇使用對象",
    "周圍無使用對象",
    "冷卻中無法使用",
    "騎乘座騎才能使用",
    "無法對機關使用",
    "戰鬥中無法使用",
    "對象非死亡狀態，無法使用",
    "此場景無法使用",
    "此地點無法使用",
    "對方或你未滿40級，無法PK",
    "對方非PK狀態",
    "無法對不同PK狀態對象使用",
    "與對方所在樓層不同",
    "無法抵達對象所在場景",
    "需在隱身狀態才能使用",
    "徒弟不在線上",
    "徒弟誠敬不足",
    "徒弟不在同場景",
    "只能對徒弟施放此武功",
    "徒弟今日無法再得到此狀態",
    "非本系武功無法使用",
    "對象目前無法獲得此狀態",
    "地形阻礙施展失敗",
    "對象條件不符",
    "距離過近無法使用",
    "對方氣血低於50％才能施展",
    "氣血未低於50％無法使用",
    "鬥氣不足無法使用",
};

// The cancels past the two lists that have a text of their own.
enum class ECancelReason : BYTE
{
    // These values match the reason byte in the packet. TooClose is used for players and pets
    // alike, the two spirit reasons for players only.
    TooClose = 15,
    LowSpirit = 18,
    SpiritFull = 19,
};

// The cancels of a player's use, by reason.
const char* PlayerCancelText(BYTE Reason)
{
    static const char* const Later[] = {"武功施展範圍內無對象", "武功施展失敗", "怒氣已滿，無法再施展",
                                        "施救目標已被救援"};
    // The first seven reasons mean the same as in a refusal, so reason 4 takes RefusalTexts[3].
    // From 8 on the two numberings part, and the refusal list must not be used.
    if (Reason >= 1 && Reason <= 7)
        return RefusalTexts[Reason - 1];
    // Reason 8 is the first entry of Later and 11 the last.
    if (Reason >= 8 && Reason <= 11)
        return Later[Reason - 8];
    // Reasons without a text, such as 0, 12 or 16, give null, and the caller then shows nothing.
    switch (static_cast<ECancelReason>(Reason))
    {
    case ECancelReason::TooClose:
        return "距離過近無法使用";
    case ECancelReason::LowSpirit:
        return "鬥氣不足無法使用";
    case ECancelReason::SpiritFull:
        return "鬥氣已滿，無法再施展";
    default:
        return nullptr;
    }
}

// The cancels of the local player's pet's use, by reason.
const char* PetCancelText(BYTE Reason)
{
    static const char* const Texts[] = {
        "神獸距離目標過遠無法使用", "無效的目標",           "對象離開無法使用",
        "神獸氣血不足無法使用",     "神獸內力不足無法使用", "神獸怒氣不足無法使用",
        "神獸等級不足無法使用",     "武功施展範圍內無對象", "神獸武功施展失敗",
        "神獸怒氣已滿，無法再施展", "施救目標已被救援",
    };
    // The lower bound keeps reason 0 from indexing before the list; the upper one follows the
    // array's size when texts are added.
    if (Reason >= 1 && Reason <= std::size(Texts))
        return Texts[Reason - 1];
    return static_cast<ECancelReason>(Reason) == ECancelReason::TooClose ? "神獸距離目標過近無法使用"
                                                                         : nullptr;
}

// Does nothing without a pawn or an effect manager, so callers may pass a role's pawn without
// testing it.
void ShowNumberOver(APawn* Pawn, WORD Value)
{
    if (Pawn && ZkGame::Effects())
        ZkGame::Effects()->AddDamageValueEffect(Value, NumberOverRole, false, Pawn->Location);
}

// Clears the mark that StatusCast sets for the local player's cast, so that automatic play does
// not go on waiting for a cast that will not come.
void EndOwnCast()
{
    if (ZkGame::Simulator())
        ZkGame::Simulator()->CheckMeCastInnerKungfu(false);
}
} // namespace

namespace ZkInnerRcv
{
// The packet names no player: a refusal always concerns the local one.
bool Refused(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    // Runs for every reason, also for one without a text, since the use has ended either way.
    EndOwnCast();
    // Reasons count from 1, so 13 shows entry 12, the cooldown text. The last test skips the empty
    // slot of reason 10.
    if (Reason >= 1 && Reason <= std::size(RefusalTexts) && RefusalTexts[Reason - 1])
        LatestNotice(RefusalTexts[Reason - 1]);
    return true;
}

bool PlayerCancelled(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    In.Skip(2); // the skill
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    // Done for every player, as the preparation of others is played on this client too. Only the
    // text and the end of the own cast below are for the local player.
    ZkGame::Fight()->CancelPlayerActInnerKungfu(Player);
    if (!IsLocal(Player))
        return true;
    if (const char* Text = PlayerCancelText(Reason))
        Notice(Text);
    EndOwnCast();
    return true;
}

bool NpcCancelled(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Npc = In.Dword();
    // The reason is skipped because no text is shown for an NPC, but its byte still has to be
    // present for the packet to count as valid.
    In.Skip(1); // the reason
    if (!In.Ok())
        return false;
    ZkGame::Fight()->CancelNpcActInnerKungfu(Npc);
    return true;
}

bool PetCancelled(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Pet = In.Dword();
    In.Skip(2); // the skill
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    ZkGame::Fight()->CancelPetActInnerKungfu(Pet);
    // The pet's ID goes through the same IsLocal test as a player's. Automatic play is not told
    // here, unlike in PlayerCancelled.
    if (IsLocal(Pet))
        if (const char* Text = PetCancelText(Reason))
            Notice(Text);
    return true;
}

bool RevivalOffer(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Caster = In.Dword();
    const WORD Skill = In.Word();
    if (!In.Ok())
        return false;
    ZkGame::Fight()->PlayerResurrect(Caster, Skill);
    return true;
}

bool RevivalUnanswered(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Role = In.Dword();
    if (!In.Ok())
        return false;
    // A role without online data has no name to show, so the notice is dropped and the packet
    // still counts as handled.
    if (const _ZK_RoleOnlineData* Online = ZkGame::Fight()->SearchOnlineData(Role))
    {
        // The precision limits the copy to NAME_LEN bytes, so a name that fills its field without
        // a closing zero is not read past its end. The extra byte in the buffer holds the
        // terminator.
        char Name[_ZK_RoleOnlineData::NAME_LEN + 1] = {};
        std::snprintf(Name, sizeof(Name), "%.*s", static_cast<int>(_ZK_RoleOnlineData::NAME_LEN),
                      Online->Name);
        char Text[128];
        // A longer text would be cut to the buffer and still be terminated.
        std::snprintf(Text, sizeof(Text), "你對 %s 施展復活內功，對方無回應", Name);
        Notice(Text);
    }
    return true;
}

// Subs 11, 12, 27-29, 40 and 41: a player's state for the fight manager.
bool PlayerState(FZkGameMgr&, FPacketReader& In)
{
    // The subs share only this first field. What follows is nothing, a byte or a word, so each
    // branch reads its own rest and tests In.Ok() before calling the fight manager.
    const DWORD Player = In.Dword();
    FZkFightMgr& Fight = *ZkGame::Fight();
    const S Sub = static_cast<S>(In.SubID());
    if (Sub == S::TrueAuraStart)
    {
        if (!In.Ok())
            return false;
        Fight.PlayerStartTrueAura(Player);
        return true;
    }
    // These three subs carry one byte more. For the combos the sub itself is turned into the
    // index, 0 for the first and 1 for the second.
    if (Sub == S::TrueAuraStop || Sub == S::ComboFirst || Sub == S::ComboSecond)
    {
        const BYTE Value = In.Byte();
        if (!In.Ok())
            return false;
        if (Sub == S::TrueAuraStop)
            Fight.PlayerStopTrueAura(Player, Value);
        else
            Fight.PlayerActComboStatus(Player, Sub == S::ComboFirst ? 0 : 1, Value);
        return true;
    }
    const WORD ID = In.Word();
    if (!In.Ok())
        return false;
    // The last branch takes whatever is left, which is SpItem for the subs listed in the family's
    // table. A further sub sent here needs its own test, or it would be handled as an item.
    if (Sub == S::SpState)
        Fight.PlayerActivateSpState(Player, ID);
    else if (Sub == S::SpKungfu)
        Fight.PlayerActivateSpKungfu(Player, ID);
    else
        Fight.PlayerActivateSpItem(Player, ID);
    return true;
}

bool UnusedValue(FZkGameMgr&, FPacketReader& In)
{
    // The value is dropped, but a payload too short to hold it is still reported as a failure.
    In.Skip(2);
    return In.Ok();
}

bool ChannelStart(FZkGameMgr&, FPacketReader& In)
{
    const WORD Skill = In.Word();
    const WORD Value = In.Word();
    const BYTE CasterKind = In.Byte();
    const DWORD Caster = In.Dword();
    const BYTE Kind = In.Byte();
    const DWORD A = In.Dword();
    const DWORD B = In.Dword();
    if (!In.Ok())
        return false;
    // A channel of another caster kind is read in full and accepted, but starts nothing.
    if (CasterKind == ROLE_Player)
        ZkGame::Fight()->PlayerCastChannelKungfu(Caster, Skill, Value, Kind, A, B);
    return true;
}

bool ChannelStop(FZkGameMgr&, FPacketReader& In)
{
    const BYTE CasterKind = In.Byte();
    const DWORD Caster = In.Dword();
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    if (CasterKind == ROLE_Player)
        ZkGame::Fight()->PlayerStopChannelKungfu(Caster, Kind);
    return true;
}

bool ExtraDamage(FZkGameMgr&, FPacketReader& In)
{
    const BYTE CasterKind = In.Byte();
    const DWORD Player = In.Dword();
    const DWORD Damage = In.Dword();
    // Whether the HP follows is decided by the ID alone; the caster kind is tested only after the
    // packet has been read.
    const DWORD HPAfter = IsLocal(Player) ? In.Dword() : NoHPAfter;
    if (!In.Ok())
        return false;
    if (CasterKind == ROLE_Player)
        ZkGame::Fight()->PlayerActExtraDamage(Player, Damage, HPAfter);
    return true;
}

// Subs 43 and 56.
bool UltraOrChop(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const BYTE TargetKind = In.Byte();
    const DWORD Target = In.Dword();
    const BYTE A = In.Byte(), B = In.Byte(), C = In.Byte();
    const DWORD Damage = In.Dword();
    const BYTE D = In.Byte();
    const bool bUltra = static_cast<S>(In.SubID()) == S::UltraAttack;
    // The HP follows only in the ultimate attack, and only with a target and the local player as
    // attacker. The chopping attack ends at D.
    const DWORD HPAfter = bUltra && TargetKind != 0 && IsLocal(Player) ? In.Dword() : NoHPAfter;
    if (!In.Ok())
        return false;
    // The order of the arguments differs from the wire: A is read after the target but passed
    // before it.
    if (bUltra)
        ZkGame::Fight()->PlayerUltraAttack(Player, A, TargetKind, Target, B, C, Damage, D, HPAfter);
    else
        ZkGame::Fight()->PlayerChopAttack(Player, A, TargetKind, Target, B, C, Damage, D);
    return true;
}

bool LongCooldown(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Index = In.Byte();
    const DWORD Delay = In.Dword();
    if (!In.Ok())
        return false;
    // The index counts from 1: index 1 takes table entry 0. The range test guards the table, and
    // an index outside it sets no delay.
    if (Index >= 1 && Index <= FZkFightMgr::CONST_LONGCOOLDOWN_WOGON_MAPTABLE_ARRAYSIZE && ZkGame::Ui())
        ZkGame::Ui()->SetWugonDelay(FZkFightMgr::LongCoolDownWogonMapTable[Index - 1],
                                    FZkGUIDataMgr::WUGONDELAY_LongCooldown, Delay);
    return true;
}

// Subs 46 and 47.
bool Cooldown(FZkGameMgr&, FPacketReader& In)
{
    const WORD Skill = In.Word();
    const DWORD Value = In.Dword();
    if (!In.Ok())
        return false;
    // Both subs have the same layout and differ only in the mode under which the delay is kept.
    const BYTE Mode = static_cast<S>(In.SubID()) == S::Cooldown ? FZkGUIDataMgr::WUGONDELAY_Common
                                                                : FZkGUIDataMgr::WUGONDELAY_Own;
    if (ZkGame::Ui())
        ZkGame::Ui()->SetWugonDelay(Skill, Mode, Value);
    return true;
}

// Subs 23 and 33: the value at 6 over the local player (4 is not used).
bool OwnNumber(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Player = In.Dword();
    const bool bLocal = IsLocal(Player);
    // For another player nothing after the ID is read, so a packet that ends there is still valid.
    In.Skip(bLocal ? 2 : 0);
    const WORD Value = bLocal ? In.Word() : 0;
    if (!In.Ok())
        return false;
    if (bLocal && ZkGame::MyPlayer())
        ShowNumberOver(ZkGame::MyPlayer()->GetPawn(), Value);
    return true;
}

bool PetNumber(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Pet = In.Dword();
    const bool bLocal = IsLocal(Pet);
    In.Skip(bLocal ? 2 : 0);
    const WORD Value = bLocal ? In.Word() : 0;
    if (!In.Ok())
        return false;
    // The pet is looked up only for the local ID and may be missing even then, for instance when
    // it is not found in the lookup.
    FTzPet* Own = bLocal ? PetOf(Pet) : nullptr;
    if (Own)
        ShowNumberOver(Own->Pawn, Value);
    return true;
}

bool NpcNumber(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Npc = In.Dword();
    // Unlike the two numbers above, this one is read in full for every NPC, as there is no local
    // role to test for.
    In.Skip(2);
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    if (FZkNpc* Found = NpcOf(Npc))
        ShowNumberOver(Found->Pawn, Value);
    return true;
}
} // namespace ZkInnerRcv
