// The pet road's fight and follow NPC ("pets"): when the pet comes out a
// second training dummy stands beside the role. The pet's fight command on
// it starts the pet's fight, with hits at the pet's attack speed, the pet as
// the attacker (kind 5); its bite is prepared and cast on it. When the dummy
// dies the pet's fight stops and, a little later (or at the latest 40
// seconds after the dummy came), the follow NPC comes to the role for two
// minutes; it leaves again (with its leaving text) before the pet road ends. Every pet fight command and pet
// art is logged.
#include "PayloadBuilder.h"
#include "PetFightScenario.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"

#include "mkinstall/SampleArts.h"
#include "mkinstall/SampleNpcs.h"
#include "mkinstall/SamplePets.h"
#include "net/NetCodes.h"

#include <map>
#include <string>
#include <utility>

namespace PetFightScenarioLocal
{
namespace P = ZkSamplePets;

constexpr DWORD DummyID = 3102;
constexpr BYTE Hostile = 3;
constexpr DWORD DummyHP = 150;
constexpr DWORD BiteDamage = 20;
constexpr DWORD ArtDamage = 45;
constexpr WORD AttackSpeedMs = 1000;
constexpr double FirstHitAfter = 0.5;
constexpr double ArtCastAfter = 1.0;
constexpr double LeaveAfterDeath = 8.0;
constexpr double FollowerAfterDeath = 3.0;
constexpr double FollowerStays = 12.0;
constexpr double FollowerAtTheLatest = 40.0; // after the dummy came

// The client's kinds: the pet's fight command (fight family) and the pet's
// art (art family); the target kinds and the message sub ids.
constexpr BYTE RoleFightStart = 1;
constexpr BYTE PetFightStart = 12;
constexpr BYTE PetFightStop = 13;
constexpr BYTE PetArtRequest = 11;
constexpr BYTE KindNpc = 2;
constexpr BYTE AttackerPet = 5;
constexpr BYTE InnerPetAct = 37;
constexpr BYTE InnerAttackCast = 5;
constexpr WORD EffectScale = 256;
// The follow NPC's leaving byte: the client adds 1, mode 2 runs it off with
// its leaving text.
constexpr BYTE FollowerRunsOff = 1;

struct FPetFight
{
    DWORD HP = DummyHP;
    bool bPlaced = false;
    bool bFighting = false;
    bool bDead = false;
    bool bFollowerCame = false;
    int HitSeries = 0;
};
std::map<int, FPetFight>& Fights()
{
    static std::map<int, FPetFight> Map;
    return Map;
}

DWORD OwnID(FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    return Role ? Role->RoleID : 0;
}

bool Damage(FPetFight& Fight, DWORD Amount)
{
    Fight.HP = Amount >= Fight.HP ? 0 : Fight.HP - Amount;
    return Fight.HP == 0;
}

void FollowerLeaves(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::FollowerLeaves),
                FPayload().U32(OwnID(Server, Client)).U8(FollowerRunsOff).Get());
    ScenarioLog(Server, "follow NPC " + std::to_string(P::FollowNpcRow) + " leaves (mode 2)");
}

// Once: after the dummy's death, or a while after the pet came out when the
// fight does not end.
void FollowerEnters(FZkServer& Server, int Client)
{
    if (!Server.RoleOf(Client) || std::exchange(Fights()[Client].bFollowerCame, true))
        return;
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::FollowerEnters),
                FPayload().U32(OwnID(Server, Client)).U16(P::FollowNpcRow).U8(P::FollowMinutes).Get());
    ScenarioLog(Server, "follow NPC " + std::to_string(P::FollowNpcRow) + " follows the role for " +
                            std::to_string(P::FollowMinutes) + " minutes");
    Server.After(FollowerStays, [Client](FZkServer& S) { FollowerLeaves(S, Client); });
}

// Once, whether a bite or the art killed it.
void DummyDies(FZkServer& Server, int Client)
{
    FPetFight& Fight = Fights()[Client];
    if (Fight.bDead)
        return;
    Fight.bDead = true;
    Fight.bFighting = false;
    const DWORD Own = OwnID(Server, Client);
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::Death), FPayload().U32(DummyID).Get());
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::PetStops),
                FPayload().U32(Own).Get());
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::PlayerStops),
                FPayload().U32(Own).Get());
    ScenarioLog(Server, "second dummy " + std::to_string(DummyID) + " dies; the pet's fight stops");
    Server.After(LeaveAfterDeath,
                 [Client](FZkServer& S)
                 {
                     S.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::NpcLeaves),
                            FPayload().U32(DummyID).Get());
                     ScenarioLog(S, "second dummy " + std::to_string(DummyID) + " is gone");
                 });
    Server.After(FollowerAfterDeath, [Client](FZkServer& S) { FollowerEnters(S, Client); });
}

// One bite of the pet, the next at its attack speed while the series lasts.
void Hit(FZkServer& Server, int Client, int Series)
{
    FPetFight& Fight = Fights()[Client];
    if (!Server.RoleOf(Client) || !Fight.bFighting || Fight.bDead || Fight.HP == 0 ||
        Fight.HitSeries != Series)
        return;
    const bool bKilled = Damage(Fight, BiteDamage);
    FPayload Pay;
    Pay.U32(DummyID)
        .U32(BiteDamage)
        .U8(AttackerPet)
        .U32(OwnID(Server, Client))
        .U8(0)
        .U16(AttackSpeedMs)
        .U8(0);
    Pay.U32(Fight.HP);
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::HitOnNpc), Pay.Get());
    ScenarioLog(Server, "pet hit on the second dummy (attacker kind 5): " + std::to_string(BiteDamage) +
                            " damage, HP " + std::to_string(Fight.HP));
    if (bKilled)
        return Server.After(AttackSpeedMs * 0.001, [Client](FZkServer& S) { DummyDies(S, Client); });
    Server.After(AttackSpeedMs * 0.001, [Client, Series](FZkServer& S) { Hit(S, Client, Series); });
}

void StartPetFight(FZkServer& Server, int Client, DWORD Target)
{
    FPetFight& Fight = Fights()[Client];
    if (Target != DummyID || !Fight.bPlaced || Fight.bDead || Fight.bFighting)
        return;
    Fight.bFighting = true;
    const int Series = ++Fight.HitSeries;
    Server.Send(
        Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::PetAttacks),
        FPayload().U32(OwnID(Server, Client)).U8(KindNpc).U32(DummyID).U32(Fight.HP).U32(DummyHP).Get());
    ScenarioLog(Server, "pet fight starts on the second dummy, HP " + std::to_string(Fight.HP) + "/" +
                            std::to_string(DummyHP));
    Server.After(FirstHitAfter, [Client, Series](FZkServer& S) { Hit(S, Client, Series); });
}

void StopPetFight(FZkServer& Server, int Client)
{
    FPetFight& Fight = Fights()[Client];
    if (!Fight.bFighting)
        return;
    Fight.bFighting = false;
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::PetStops),
                FPayload().U32(OwnID(Server, Client)).Get());
    ScenarioLog(Server, "pet fight stops");
}

// The role's own attack on the dummy starts its fight stance; the pet does
// the damage.
void RoleAttacks(FZkServer& Server, int Client)
{
    const FPetFight& Fight = Fights()[Client];
    if (!Fight.bPlaced || Fight.bDead)
        return;
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::PlayerAttacksNpc),
                FPayload().U32(OwnID(Server, Client)).U32(DummyID).U32(Fight.HP).U32(DummyHP).Get());
    ScenarioLog(Server, "the role attacks the second dummy");
}

void OnFightCommand(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD Kind = ValueAt(Values, 0);
    if (Kind == RoleFightStart && ValueAt(Values, 1) == DummyID)
        return RoleAttacks(Server, Client);
    if (Kind != PetFightStart && Kind != PetFightStop)
        return;
    ScenarioLog(Server, "pet fight command " + std::to_string(Kind) + " target " +
                            std::to_string(ValueAt(Values, 1)) + " kind " +
                            std::to_string(ValueAt(Values, 2)));
    if (Kind == PetFightStart)
        StartPetFight(Server, Client, ValueAt(Values, 1));
    else
        StopPetFight(Server, Client);
}

// The bite art's cast: one hit with the HP after.
void CastArt(FZkServer& Server, int Client, WORD Art)
{
    FPetFight& Fight = Fights()[Client];
    if (!Server.RoleOf(Client) || Fight.bDead || Fight.HP == 0)
        return;
    const bool bKilled = Damage(Fight, ArtDamage);
    FPayload Pay;
    Pay.U8(AttackerPet).U32(OwnID(Server, Client)).U16(Art).U8(KindNpc);
    Pay.U8(1).U8(0).U8(0).U8(0).U8(0).U16(EffectScale);
    Pay.U32(DummyID).U32(ArtDamage).U8(0);
    Pay.U32(Fight.HP);
    Server.Send(Client, ZKMSG_InnerKungfuAttack, InnerAttackCast, Pay.Get());
    ScenarioLog(Server, "pet art " + std::to_string(Art) + " cast on the second dummy (caster kind 5): " +
                            std::to_string(ArtDamage) + " damage, HP " + std::to_string(Fight.HP));
    if (bKilled)
    {
        Fight.HitSeries++;
        DummyDies(Server, Client);
    }
}

void OnKungfuAttack(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    if (ValueAt(Values, 0) != PetArtRequest)
        return;
    const WORD Art = static_cast<WORD>(ValueAt(Values, 1));
    const DWORD Target = ValueAt(Values, 2);
    ScenarioLog(Server, "pet art request " + std::to_string(Art) + " target " + std::to_string(Target) +
                            " kind " + std::to_string(ValueAt(Values, 3)));
    FPetFight& Fight = Fights()[Client];
    if (Art != ZkSampleArts::PetBite || Target != DummyID || !Fight.bPlaced || Fight.bDead)
        return;
    Server.Send(Client, ZKMSG_InnerKungfuAttack, InnerPetAct,
                FPayload()
                    .U32(OwnID(Server, Client))
                    .U8(KindNpc)
                    .U32(DummyID)
                    .U16(Art)
                    .U32(Fight.HP)
                    .U32(DummyHP)
                    .Get());
    ScenarioLog(Server, "pet art " + std::to_string(Art) + " prepares on the second dummy");
    Server.After(ArtCastAfter, [Client, Art](FZkServer& S) { CastArt(S, Client, Art); });
}
} // namespace PetFightScenarioLocal

void PlacePetDummy(FZkServer& Server, int Client, FSpot Spot)
{
    if (PetFightScenarioLocal::Fights()[Client].bPlaced)
        return;
    FPayload Pay;
    Pay.U32(PetFightScenarioLocal::DummyID)
        .U16(ZkSampleNpcs::MonsterLayout)
        .U8(0)
        .U16(Spot.X)
        .U16(Spot.Y)
        .U8(0)
        .U16(0)
        .U8(PetFightScenarioLocal::Hostile);
    Pay.U8(0).U16(0).U8(0).U8(0); // standing, no statuses
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::NpcEnters), Pay.Get());
    PetFightScenarioLocal::Fights()[Client] = PetFightScenarioLocal::FPetFight();
    PetFightScenarioLocal::Fights()[Client].bPlaced = true;
    Server.After(PetFightScenarioLocal::FollowerAtTheLatest,
                 [Client](FZkServer& S) { PetFightScenarioLocal::FollowerEnters(S, Client); });
    ScenarioLog(Server, "second dummy " + std::to_string(PetFightScenarioLocal::DummyID) + " placed at " +
                            std::to_string(Spot.X) + "," + std::to_string(Spot.Y) + " with " +
                            std::to_string(PetFightScenarioLocal::DummyHP) + " HP");
}

void ZkInstallPetFightScenario(FZkServer& Server)
{
    PetFightScenarioLocal::Fights().clear();
    Server.OnRequest(ESendSlot::FightCommand, &PetFightScenarioLocal::OnFightCommand);
    Server.OnRequest(ESendSlot::KungfuAttack, &PetFightScenarioLocal::OnKungfuAttack);
}
