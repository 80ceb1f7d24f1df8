// Automatic play: the server notes where the role stands (its move
// requests); when the client switches automatic play on, four training
// dummies stand around that place, three inside the hunting square and one
// outside it. A dummy the role fights (a fight request or the attack art)
// takes the role's hits and hits back, the role's HP told after each hit;
// the HP medicine raises the HP and takes one from its stack. When the three
// inside have died the sword breaks, and the client's upkeep request is
// logged. At the switch the server also puts ten rags into the bag, which
// the clearing rule sells: each batch the client sends is sold item by item
// (every slot emptied), and the selling art cools down before the next.
// Every request of the road is logged.
#include "PayloadBuilder.h"
#include "RoleRecords.h"
#include "ScenarioSteps.h"
#include "SceneSpots.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "mkinstall/SampleArts.h"
#include "mkinstall/SampleAutoPlay.h"
#include "mkinstall/SampleBag.h"
#include "mkinstall/SampleNpcs.h"
#include "net/NetCodes.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace AutoPlayScenarioLocal
{
using ZkSampleAutoPlay::DummyHP;
using ZkSampleAutoPlay::Medicine;

constexpr BYTE Hostile = 3;
constexpr double PlaceAfter = 1.0;
constexpr double FirstHitAfter = 0.5;
constexpr WORD HitSpeedMs = 1000;
constexpr DWORD HitDamage = 25;
constexpr double HitBackAfter = 0.8;
constexpr WORD HitBackSpeedMs = 1500;
constexpr DWORD HitBackDamage = 70;
constexpr DWORD ArtDamage = 40;
constexpr double ArtCastAfter = 1.5;
constexpr DWORD ArtCooldownMs = 6000;
constexpr double LeaveAfterDeath = 8.0;
constexpr double BreakAfter = 4.0; // after the last dummy inside died

// The messages' ids and kinds the road speaks in.
constexpr BYTE FightStart = 1, FightStop = 3;
constexpr BYTE AttackerPlayer = 1, AttackerNpc = 2;
constexpr BYTE InnerPlayerOnNpc = 1, InnerAttackCast = 5, InnerCooldown = 47;
constexpr BYTE CastOnNpc = 2;
constexpr WORD EffectScale = 256;
constexpr BYTE AttributeSub = 1, OwnHPKind = 4;
constexpr BYTE BagSub = 2, BagChanged = 2, EquipWear = 6;
constexpr BYTE WearDurability = 1, SwordPart = 1, SwordLimit = 100;
constexpr BYTE UseAnswerSub = 1, UseDone = 2;
constexpr BYTE MoveStopped = 3, MoveReached = 10;
constexpr int PointSize = 8;

struct FDummy
{
    ZkSampleAutoPlay::FDummy Sample;
    DWORD HP = DummyHP;
    bool bDead = false;
    bool bHitsBack = false;
    int Series = 0; // each fight request starts a new series of the role's hits
};

// What the server keeps of one connection's automatic play.
struct FAutoPlay
{
    FSpot Where = NearStart(0, 0);
    std::vector<FDummy> Dummies;
    DWORD HP = RoleHP;
    std::uint16_t Medicines = ZkSampleAutoPlay::MedicineCount;
    bool bBroken = false;
    std::map<int, WORD> Rags; // bag slot (1-based) to item, while unsold
};
std::map<int, FAutoPlay>& Plays()
{
    static std::map<int, FAutoPlay> Map;
    return Map;
}

DWORD OwnID(FZkServer& Server, int Client)
{
    const FServerRole* Role = Server.RoleOf(Client);
    return Role ? Role->RoleID : 0;
}

FDummy* Find(int Client, DWORD ID)
{
    for (FDummy& D : Plays()[Client].Dummies)
        if (D.Sample.ID == ID)
            return &D;
    return nullptr;
}

WORD WordAt(const std::string& Bytes, size_t Offset)
{
    return Offset + 1 < Bytes.size() ? static_cast<WORD>(static_cast<BYTE>(Bytes[Offset]) |
                                                         static_cast<BYTE>(Bytes[Offset + 1]) << 8)
                                     : 0;
}

void Reset(FZkServer&, int Client, const FServerRole&)
{
    Plays()[Client] = FAutoPlay();
}

// A stop or a reached point is where the role stands; a route's last point
// is where it goes.
void NoteMove(FZkServer&, int Client, const std::vector<FSendValue>& Values)
{
    if (Values.size() < 3 || Values[2].Bytes.size() < PointSize)
        return;
    const std::string& Points = Values[2].Bytes;
    const DWORD Kind = Values[0].Number;
    const size_t At =
        Kind == MoveStopped || Kind == MoveReached ? 0 : (Points.size() / PointSize - 1) * PointSize;
    Plays()[Client].Where = FSpot{WordAt(Points, At), WordAt(Points, At + 2)};
}

void SendOwnHP(FZkServer& Server, int Client)
{
    Server.Send(Client, ZKMSG_PlayerInfo, AttributeSub,
                FPayload().U8(OwnHPKind).U32(Plays()[Client].HP).U32(ZkSampleRole::MaxHP).Get());
}

void PlaceDummies(FZkServer& Server, int Client)
{
    FAutoPlay& Play = Plays()[Client];
    if (!Play.Dummies.empty())
        return;
    for (const ZkSampleAutoPlay::FDummy& Sample : ZkSampleAutoPlay::Dummies)
    {
        const WORD X = static_cast<WORD>(Play.Where.X + Sample.DX),
                   Y = static_cast<WORD>(Play.Where.Y + Sample.DY);
        FPayload P;
        P.U32(Sample.ID).U16(ZkSampleNpcs::MonsterLayout).U8(0).U16(X).U16(Y).U8(0).U16(0).U8(Hostile);
        P.U8(0).U16(0).U8(0).U8(0); // standing, no statuses
        Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::NpcEnters), P.Get());
        Play.Dummies.push_back(FDummy{Sample});
        ScenarioLog(Server, "autoplay dummy " + std::to_string(Sample.ID) + " placed at " +
                                std::to_string(X) + "," + std::to_string(Y) +
                                (Sample.bInside ? " inside" : " outside") + " the square");
    }
}

// The rags, once a connection: one bag change for all ten slots.
void GiveRags(FZkServer& Server, int Client)
{
    FAutoPlay& Play = Plays()[Client];
    if (!Play.Rags.empty())
        return;
    using namespace ZkSampleAutoPlay;
    FPayload Bag;
    Bag.U8(BagChanged).U8(RagCount);
    for (std::uint8_t i = 0; i < RagCount; i++)
    {
        const std::uint8_t Slot = static_cast<std::uint8_t>(FirstRagSlot + i);
        PutItemSlot(ZkSampleBag::FBagSlot{Slot, Rag, 1}, Bag);
        Play.Rags[Slot] = Rag;
    }
    Server.Send(Client, ZKMSG_PlayerInfo, BagSub, Bag.Get());
    ScenarioLog(Server, "autoplay puts " + std::to_string(RagCount) + " rags (item " + std::to_string(Rag) +
                            ") into bag slots " + std::to_string(FirstRagSlot) + "-" +
                            std::to_string(FirstRagSlot + RagCount - 1));
}

void OnSwitchOn(FZkServer& Server, int Client, const std::vector<FSendValue>&)
{
    const FSpot Where = Plays()[Client].Where;
    ScenarioLog(Server,
                "automatic play switched on at " + std::to_string(Where.X) + "," + std::to_string(Where.Y));
    Server.After(PlaceAfter,
                 [Client](FZkServer& S)
                 {
                     PlaceDummies(S, Client);
                     GiveRags(S, Client);
                 });
}

// A batch of the clearing rule: its count, then that many bag positions (a
// byte each), then that many item IDs (16 bits each). The art cools down
// first, then each item still in its slot is sold and the slot emptied; a
// slot sold already is passed over.
void OnSellBatch(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const size_t Count = ValueAt(Values, 0);
    if (Values.size() < 3 || Values[1].Bytes.size() < Count || Values[2].Bytes.size() < 2 * Count)
        return ScenarioLog(Server,
                           "autoplay sale of " + std::to_string(Count) + " items without their places");
    Server.Send(Client, ZKMSG_InnerKungfuAttack, InnerCooldown,
                FPayload().U16(ZkSampleAutoPlay::SellArt).U32(ZkSampleAutoPlay::SellCooldownMs).Get());
    FAutoPlay& Play = Plays()[Client];
    for (size_t i = 0; i < Count; i++)
    {
        const int Slot = static_cast<BYTE>(Values[1].Bytes[i]);
        const WORD ItemID = WordAt(Values[2].Bytes, 2 * i);
        const auto Held = Play.Rags.find(Slot);
        if (Held == Play.Rags.end() || Held->second != ItemID)
            continue;
        Play.Rags.erase(Held);
        FPayload Bag;
        Bag.U8(BagChanged).U8(1);
        PutItemSlot(ZkSampleBag::FBagSlot{static_cast<std::uint8_t>(Slot), 0, 0}, Bag);
        Server.Send(Client, ZKMSG_PlayerInfo, BagSub, Bag.Get());
        ScenarioLog(Server, "sells bag slot " + std::to_string(Slot) + ": item " + std::to_string(ItemID));
    }
}

// Once the three inside are dead the sword breaks: its durability 0.
void BreakSwordWhenDone(FZkServer& Server, int Client)
{
    FAutoPlay& Play = Plays()[Client];
    const bool bAllDead = std::all_of(Play.Dummies.begin(), Play.Dummies.end(),
                                      [](const FDummy& D) { return !D.Sample.bInside || D.bDead; });
    if (!bAllDead || Play.bBroken)
        return;
    Play.bBroken = true;
    Server.After(
        BreakAfter,
        [Client](FZkServer& S)
        {
            S.Send(Client, ZKMSG_PlayerInfo, BagSub,
                   FPayload().U8(EquipWear).U8(SwordPart).U8(WearDurability).U8(SwordLimit).U8(0).Get());
            ScenarioLog(S, "the sword of equipment slot " + std::to_string(SwordPart) + " breaks");
        });
}

void Dies(FZkServer& Server, int Client, FDummy& Dummy)
{
    Dummy.bDead = true;
    const DWORD ID = Dummy.Sample.ID;
    Server.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::Death), FPayload().U32(ID).Get());
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::PlayerStops),
                FPayload().U32(OwnID(Server, Client)).Get());
    ScenarioLog(Server, "autoplay dummy " + std::to_string(ID) + " dies");
    Server.After(
        LeaveAfterDeath, [Client, ID](FZkServer& S)
        { S.Send(Client, ZKMSG_NPC, static_cast<BYTE>(ENpcSub::NpcLeaves), FPayload().U32(ID).Get()); });
    BreakSwordWhenDone(Server, Client);
}

// Takes damage off a dummy; true when that killed it.
bool Damage(FDummy& Dummy, DWORD Amount)
{
    Dummy.HP = Amount >= Dummy.HP ? 0 : Dummy.HP - Amount;
    return Dummy.HP == 0;
}

// The dummy's hits on the role while it lives.
void HitBack(FZkServer& Server, int Client, DWORD ID)
{
    FDummy* Dummy = Find(Client, ID);
    if (!Server.RoleOf(Client) || !Dummy || Dummy->bDead)
        return;
    FAutoPlay& Play = Plays()[Client];
    Play.HP = Play.HP > HitBackDamage ? Play.HP - HitBackDamage : 1;
    FPayload P;
    P.U32(OwnID(Server, Client)).U32(HitBackDamage).U8(AttackerNpc).U32(ID).U8(0).U16(HitBackSpeedMs).U8(0);
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::HitOnPlayer), P.Get());
    SendOwnHP(Server, Client);
    ScenarioLog(Server,
                "autoplay dummy " + std::to_string(ID) + " hits the role: HP " + std::to_string(Play.HP));
    Server.After(HitBackSpeedMs * 0.001, [Client, ID](FZkServer& S) { HitBack(S, Client, ID); });
}

void StartHittingBack(FZkServer& Server, int Client, FDummy& Dummy)
{
    if (Dummy.bHitsBack)
        return;
    Dummy.bHitsBack = true;
    const DWORD ID = Dummy.Sample.ID;
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::NpcAttacksPlayer),
                FPayload().U32(ID).U32(OwnID(Server, Client)).Get());
    Server.After(HitBackAfter, [Client, ID](FZkServer& S) { HitBack(S, Client, ID); });
}

void Hit(FZkServer& Server, int Client, DWORD ID, int Series)
{
    FDummy* Dummy = Find(Client, ID);
    if (!Server.RoleOf(Client) || !Dummy || Dummy->bDead || Dummy->Series != Series)
        return;
    const bool bKilled = Damage(*Dummy, HitDamage);
    FPayload P;
    P.U32(ID).U32(HitDamage).U8(AttackerPlayer).U32(OwnID(Server, Client)).U8(0).U16(HitSpeedMs).U8(0);
    P.U32(Dummy->HP);
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::HitOnNpc), P.Get());
    if (bKilled)
        return Dies(Server, Client, *Dummy);
    Server.After(HitSpeedMs * 0.001, [Client, ID, Series](FZkServer& S) { Hit(S, Client, ID, Series); });
}

void OnFightCommand(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD Kind = ValueAt(Values, 0), ID = ValueAt(Values, 1);
    ScenarioLog(Server,
                "autoplay fight request kind " + std::to_string(Kind) + " target " + std::to_string(ID));
    FDummy* Dummy = Find(Client, ID);
    if (Kind == FightStop)
        for (FDummy& D : Plays()[Client].Dummies)
            ++D.Series;
    if (Kind != FightStart || !Dummy || Dummy->bDead)
        return;
    const int Series = ++Dummy->Series;
    Server.Send(Client, ZKMSG_BasicAttack, static_cast<BYTE>(EBasicAttackSub::PlayerAttacksNpc),
                FPayload().U32(OwnID(Server, Client)).U32(ID).U32(Dummy->HP).U32(DummyHP).Get());
    Server.After(FirstHitAfter, [Client, ID, Series](FZkServer& S) { Hit(S, Client, ID, Series); });
    StartHittingBack(Server, Client, *Dummy);
}

void CastArt(FZkServer& Server, int Client, DWORD ID)
{
    FDummy* Dummy = Find(Client, ID);
    if (!Server.RoleOf(Client) || !Dummy || Dummy->bDead)
        return;
    const bool bKilled = Damage(*Dummy, ArtDamage);
    FPayload P;
    P.U8(AttackerPlayer).U32(OwnID(Server, Client)).U16(ZkSampleArts::Attack).U8(CastOnNpc);
    P.U8(1).U8(0).U8(0).U8(0).U8(0).U16(EffectScale);
    P.U32(ID).U32(ArtDamage).U8(0);
    P.U32(Dummy->HP);
    Server.Send(Client, ZKMSG_InnerKungfuAttack, InnerAttackCast, P.Get());
    Server.Send(Client, ZKMSG_InnerKungfuAttack, InnerCooldown,
                FPayload().U16(ZkSampleArts::Attack).U32(ArtCooldownMs).Get());
    ScenarioLog(Server,
                "autoplay art cast on dummy " + std::to_string(ID) + ": HP " + std::to_string(Dummy->HP));
    if (bKilled)
        Dies(Server, Client, *Dummy);
}

void OnKungfuAttack(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD Kind = ValueAt(Values, 0), Art = ValueAt(Values, 1), ID = ValueAt(Values, 2);
    ScenarioLog(Server, "autoplay art request kind " + std::to_string(Kind) + " art " + std::to_string(Art) +
                            " target " + std::to_string(ID));
    FDummy* Dummy = Find(Client, ID);
    if (Art != ZkSampleArts::Attack || !Dummy || Dummy->bDead)
        return;
    Server.Send(Client, ZKMSG_InnerKungfuAttack, InnerPlayerOnNpc,
                FPayload().U32(OwnID(Server, Client)).U32(ID).U16(Art).U32(Dummy->HP).U32(DummyHP).Get());
    Server.After(ArtCastAfter, [Client, ID](FZkServer& S) { CastArt(S, Client, ID); });
    StartHittingBack(Server, Client, *Dummy);
}

// The medicine: one less in its slot, 300 HP more.
void OnItemCommand(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD Slot = ValueAt(Values, 2), ItemID = ValueAt(Values, 4);
    ScenarioLog(Server, "autoplay item request " + std::to_string(ValueAt(Values, 0)) + "," +
                            std::to_string(ValueAt(Values, 1)) + " slot " + std::to_string(Slot) + " item " +
                            std::to_string(ItemID));
    FAutoPlay& Play = Plays()[Client];
    if (ItemID != Medicine || Slot != ZkSampleAutoPlay::MedicineSlot || !Play.Medicines)
        return;
    --Play.Medicines;
    const DWORD Before = Play.HP;
    Play.HP = std::min<DWORD>(Play.HP + ZkSampleAutoPlay::MedicineAmount, ZkSampleRole::MaxHP);
    Server.Send(Client, ZKMSG_ItemMisc, UseAnswerSub, FPayload().U8(UseDone).U8(0).U16(Medicine).Get());
    const ZkSampleBag::FBagSlot Left =
        Play.Medicines ? ZkSampleBag::FBagSlot{ZkSampleAutoPlay::MedicineSlot, Medicine, Play.Medicines}
                       : ZkSampleBag::FBagSlot{ZkSampleAutoPlay::MedicineSlot, 0, 0};
    FPayload Bag;
    Bag.U8(BagChanged).U8(1);
    PutItemSlot(Left, Bag);
    Server.Send(Client, ZKMSG_PlayerInfo, BagSub, Bag.Get());
    SendOwnHP(Server, Client);
    ScenarioLog(Server, "autoplay medicine used: HP " + std::to_string(Before) + " to " +
                            std::to_string(Play.HP) + ", " + std::to_string(Play.Medicines) + " left");
}

// The 7-byte upkeep record: paying bag slot, paying item, part, worn item,
// owner.
void OnChangeEquip(FZkServer& Server, int, const std::vector<FSendValue>& Values)
{
    const std::string Record = Values.empty() ? std::string() : Values[0].Bytes;
    if (Record.size() < 7)
        return ScenarioLog(Server, "autoplay upkeep request of " + std::to_string(Record.size()) + " bytes");
    ScenarioLog(Server, "autoplay upkeep request: bag slot " + std::to_string(static_cast<BYTE>(Record[0])) +
                            " paying item " + std::to_string(WordAt(Record, 1)) + " part " +
                            std::to_string(static_cast<BYTE>(Record[3])) + " worn item " +
                            std::to_string(WordAt(Record, 4)) + " owner " +
                            std::to_string(static_cast<BYTE>(Record[6])));
}
} // namespace AutoPlayScenarioLocal

void ZkInstallAutoPlayScenario(FZkServer& Server)
{
    Server.OnEnterWorld.push_back(&AutoPlayScenarioLocal::Reset);
    Server.OnRequest(ESendSlot::Move, &AutoPlayScenarioLocal::NoteMove);
    Server.OnRequest(ESendSlot::SimulatorOn, &AutoPlayScenarioLocal::OnSwitchOn);
    Server.OnRequest(ESendSlot::FightCommand, &AutoPlayScenarioLocal::OnFightCommand);
    Server.OnRequest(ESendSlot::KungfuAttack, &AutoPlayScenarioLocal::OnKungfuAttack);
    Server.OnRequest(ESendSlot::ItemCommand, &AutoPlayScenarioLocal::OnItemCommand);
    Server.OnRequest(ESendSlot::ChangeEquip, &AutoPlayScenarioLocal::OnChangeEquip);
    Server.OnRequest(ESendSlot::ContinuousSellItem, &AutoPlayScenarioLocal::OnSellBatch);
}
