// The fight in the first scene: once the client reports the map loaded, a
// training dummy (the sample monster's layout, attackable) stands a few
// steps from the own role's start. The client's fight request on it starts
// the fight (the dummy's HP with it); hits follow at the attack speed until
// the dummy's HP is spent, then its death, the stop of the fight and, later,
// its leaving. The attack art on it starts its preparation, casts after the
// art's preparation time with one hit, and starts the art's cooldown.
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleArts.h"
#include "mkinstall/SampleNpcs.h"
#include "mkinstall/SampleScenes.h"
#include "net/NetCodes.h"

#include <map>
#include <memory>
#include <string>

namespace FightScenarioLocal
{
constexpr DWORD DummyID = 3101;
constexpr BYTE Hostile = 3;
constexpr DWORD DummyHP = 200;
constexpr DWORD HitDamage = 30;
constexpr DWORD ArtDamage = 55;
constexpr WORD AttackSpeedMs = 1000;
constexpr double EnterAfter = 1.0;
constexpr double FirstHitAfter = 0.5;
constexpr double ArtCastAfter = 1.5; // the attack art's preparation
constexpr DWORD ArtCooldownMs = 6000;
// While the client's 3-second fade of the body goes on (it follows the
// one-second death animation): the leave must not bring the body back.
constexpr double LeaveAfterDeath = 3.0;

// The client's fight command kinds, and the family's ids of the other
// families the fight speaks in.
constexpr BYTE FightStart = 1;
constexpr BYTE FightStop = 3;
constexpr BYTE InnerPlayerOnNpc = 1;
constexpr BYTE InnerAttackCast = 5;
constexpr BYTE InnerCooldown = 47;
constexpr BYTE CasterPlayer = 1;
constexpr BYTE CastOnNpc = 2;
constexpr WORD EffectScale = 256;

// What the server keeps of the fight of one connection.
struct FFight
{
    DWORD HP = DummyHP;
    bool bPlaced = false;
    bool bFighting = false;
    bool bDead = false;
    int HitSeries = 0; // a new fight request starts a new series of hits
};
std::map<int, FFight>& Fights()
{
    static std::map<int, FFight> Map;
    return Map;
}

DWORD OwnID(FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    return Role ? Role->RoleID : 0;
}

// The dummy's grid point: a few steps from the own role's start.
void DummySpot(WORD& X, WORD& Y)
{
    const ZkSampleScenes::FSampleScene& Scene = ZkSampleScenes::Scenes().front();
    const ZkMapPack::FMapSceneSpec Ground = ZkSampleScenes::FieldGround();
    X = static_cast<WORD>(Scene.StartX - Ground.StartX + 150);
    Y = static_cast<WORD>(Scene.StartY - Ground.StartY - 120);
}

void DummyEnters(FZkServer& Server, int Client)
{
    WORD X = 0, Y = 0;
    DummySpot(X, Y);
    FPayload P;
    P.U32(DummyID).U16(ZkSampleNpcs::MonsterLayout).U8(0).U16(X).U16(Y).U8(0).U16(0).U8(Hostile).U8(0).U16(0);
    P.U8(0).U8(0); // standing, no statuses
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::NpcEnters), P.Get());
    Fights()[Client] = FFight();
    Fights()[Client].bPlaced = true;
    ScenarioLog(Server, "training dummy " + std::to_string(DummyID) + " placed at " + std::to_string(X) +
                            "," + std::to_string(Y) + " with " + std::to_string(DummyHP) + " HP");
}

// Takes damage off the dummy; true when that killed it.
bool Damage(FFight& Fight, DWORD Amount)
{
    Fight.HP = Amount >= Fight.HP ? 0 : Fight.HP - Amount;
    return Fight.HP == 0;
}

void DummyDies(FZkServer& Server, int Client)
{
    FFight& Fight = Fights()[Client];
    Fight.bDead = true;
    Fight.bFighting = false;
    const DWORD Own = OwnID(Server, Client);
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::Death), FPayload().U32(DummyID).Get());
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::PlayerStops),
                FPayload().U32(Own).Get());
    ScenarioLog(Server, "training dummy " + std::to_string(DummyID) + " dies; the fight stops");
    Server.After(LeaveAfterDeath,
                 [Client](FZkServer& S)
                 {
                     S.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::NpcLeaves),
                            FPayload().U32(DummyID).Get());
                     ScenarioLog(S, "training dummy " + std::to_string(DummyID) + " is gone");
                 });
}

// One hit of the own role's basic attack, and the next one at the attack
// speed while the series goes on.
void Hit(FZkServer& Server, int Client, int Series)
{
    FFight& Fight = Fights()[Client];
    if (!Server.RoleOf(Client) || !Fight.bFighting || Fight.bDead || Fight.HitSeries != Series)
        return;
    const bool bKilled = Damage(Fight, HitDamage);
    FPayload P;
    P.U32(DummyID).U32(HitDamage).U8(CasterPlayer).U32(OwnID(Server, Client)).U8(0).U16(AttackSpeedMs).U8(0);
    P.U32(Fight.HP);
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::HitOnNpc), P.Get());
    ScenarioLog(Server,
                "hit on the dummy: " + std::to_string(HitDamage) + " damage, HP " + std::to_string(Fight.HP));
    if (bKilled)
        return Server.After(AttackSpeedMs * 0.001, [Client](FZkServer& S) { DummyDies(S, Client); });
    Server.After(AttackSpeedMs * 0.001, [Client, Series](FZkServer& S) { Hit(S, Client, Series); });
}

void StartFight(FZkServer& Server, int Client, DWORD Target)
{
    FFight& Fight = Fights()[Client];
    if (Target != DummyID || !Fight.bPlaced || Fight.bDead || Fight.bFighting)
        return;
    Fight.bFighting = true;
    const int Series = ++Fight.HitSeries;
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::PlayerAttacksNpc),
                FPayload().U32(OwnID(Server, Client)).U32(DummyID).U32(Fight.HP).U32(DummyHP).Get());
    ScenarioLog(Server,
                "fight starts on the dummy, HP " + std::to_string(Fight.HP) + "/" + std::to_string(DummyHP));
    Server.After(FirstHitAfter, [Client, Series](FZkServer& S) { Hit(S, Client, Series); });
}

void StopFight(FZkServer& Server, int Client)
{
    FFight& Fight = Fights()[Client];
    if (!Fight.bFighting)
        return;
    Fight.bFighting = false;
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::PlayerStops),
                FPayload().U32(OwnID(Server, Client)).Get());
    ScenarioLog(Server, "fight stops");
}

void OnFightCommand(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    if (Values.size() < 2)
        return;
    ScenarioLog(Server, "fight request kind " + std::to_string(Values[0].Number) + " target " +
                            std::to_string(Values[1].Number));
    if (Values[0].Number == FightStart)
        StartFight(Server, Client, Values[1].Number);
    else if (Values[0].Number == FightStop)
        StopFight(Server, Client);
}

// The attack art's cast: one hit with the HP after, then its cooldown.
void CastArt(FZkServer& Server, int Client)
{
    FFight& Fight = Fights()[Client];
    if (!Server.RoleOf(Client) || Fight.bDead)
        return;
    const bool bKilled = Damage(Fight, ArtDamage);
    FPayload P;
    P.U8(CasterPlayer).U32(OwnID(Server, Client)).U16(ZkSampleArts::Attack).U8(CastOnNpc);
    P.U8(1).U8(0).U8(0).U8(0).U8(0).U16(EffectScale);
    P.U32(DummyID).U32(ArtDamage).U8(0);
    P.U32(Fight.HP);
    Server.Send(Client, ZKMSG_InnerKungfuAttack, InnerAttackCast, P.Get());
    Server.Send(Client, ZKMSG_InnerKungfuAttack, InnerCooldown,
                FPayload().U16(ZkSampleArts::Attack).U32(ArtCooldownMs).Get());
    ScenarioLog(Server, "art " + std::to_string(ZkSampleArts::Attack) +
                            " cast on the dummy: " + std::to_string(ArtDamage) + " damage, HP " +
                            std::to_string(Fight.HP) + "; cooldown " + std::to_string(ArtCooldownMs) + " ms");
    if (bKilled)
        DummyDies(Server, Client);
}

void OnKungfuAttack(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    if (Values.size() < 3 || Values[1].Number != ZkSampleArts::Attack || Values[2].Number != DummyID)
        return;
    FFight& Fight = Fights()[Client];
    if (!Fight.bPlaced || Fight.bDead)
        return;
    Server.Send(Client, ZKMSG_InnerKungfuAttack, InnerPlayerOnNpc,
                FPayload()
                    .U32(OwnID(Server, Client))
                    .U32(DummyID)
                    .U16(ZkSampleArts::Attack)
                    .U32(Fight.HP)
                    .U32(DummyHP)
                    .Get());
    ScenarioLog(Server, "art " + std::to_string(ZkSampleArts::Attack) + " prepares on the dummy");
    Server.After(ArtCastAfter, [Client](FZkServer& S) { CastArt(S, Client); });
}

void Schedule(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    if (!Server.RoleOf(Client))
        return;
    Server.After(EnterAfter, [Client](FZkServer& S) { DummyEnters(S, Client); });
}
} // namespace FightScenarioLocal

void ZkInstallFightScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::MapLoadDone, &FightScenarioLocal::Schedule);
    Server.OnRequest(ESendSlot::FightCommand, &FightScenarioLocal::OnFightCommand);
    Server.OnRequest(ESendSlot::KungfuAttack, &FightScenarioLocal::OnKungfuAttack);
}
