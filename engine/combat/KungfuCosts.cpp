// The resource and distance checks of the skill gate: HP, MP, rage, fate
// points and fighting points against the art's costs, and the target's
// distance against the art's reach.
#include "combat/FZkFightMgr.h"
#include "combat/FightRequests.h"

#include "Engine.h"
#include "game/manager/GameMgrRecords.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// What differs between the resource checks. CheckCost does the common work and takes one of these
// rules.
struct FCostRule
{
    // The column of the art's record that holds the ID of the cost formula, not the cost itself.
    WORD WogonDataType::*Factor;
    const char* Refusal;
    // When false, Covered may be handed a null role and must not read it.
    bool bNeedsRole; // the own role record must exist
    // Whether what the role has covers the cost.
    bool (*Covered)(const _ZK_RoleDataType* Role, INT Cost, const WogonDataType& Art);
};

// Compared as doubles, so that a signed cost is not converted to an unsigned type.
const FCostRule HPRule{&WogonDataType::CostHPFactor, "氣血不足無法使用", true,
                       [](const _ZK_RoleDataType* R, INT Cost, const WogonDataType&)
                       { return static_cast<double>(R->Attrib.HP) >= Cost; }};
// The MP are read as a signed 16-bit number: a stored 0xFFFF counts as −1 and does not even cover
// a cost of 0.
const FCostRule MPRule{&WogonDataType::CostMPFactor, "內力不足無法使用", true,
                       [](const _ZK_RoleDataType* R, INT Cost, const WogonDataType&)
                       { return static_cast<INT>(static_cast<SWORD>(R->Attrib.MP)) >= Cost; }};
// An art of type WT_Rage asks only for some rage and ignores the cost; the others need the full
// amount. With 20 rage and a cost of 50, the first kind passes and the second is refused.
const FCostRule SPRule{&WogonDataType::CostSPFactor, "怒氣不足無法使用", true,
                       [](const _ZK_RoleDataType* R, INT Cost, const WogonDataType& Art)
                       {
                           const BYTE Rage = R->Attrib.Rage;
                           return Art.Type == WT_Rage ? Rage > 0 : Rage >= Cost;
                       }};
// The cost formula is taken from LinkedID, the same field that the tooltips use as a key into the
// totem and ultra attack tables.
const FCostRule KDRule{&WogonDataType::LinkedID, "善緣不足無法使用", true,
                       [](const _ZK_RoleDataType* R, INT Cost, const WogonDataType&)
                       { return R->Attrib.FatePoints >= Cost; }};
// The fighting points come from the interface's data manager, not from the role record. Without
// that manager they count as 0, so only a cost of 0 or less passes.
const FCostRule FPRule{&WogonDataType::CostFPFactor, "鬥氣不足無法使用", false,
                       [](const _ZK_RoleDataType*, INT Cost, const WogonDataType&)
                       {
                           const FZkGUIDataMgr* Gui = ZkGame::Ui();
                           return (Gui ? Gui->FightingPoint[0] : 0) >= Cost;
                       }};

// Returns true only when the cost is covered. A zero ID, an unknown art or a missing role gives
// false without a message, even with bShowMsg set; the refusal text is for a real shortage.
bool CheckCost(FZkFightMgr& Fight, WORD WogonID, WogonDataType* Record, bool bShowMsg, const FCostRule& Rule)
{
    if (!WogonID || !ZkGame::Root())
        return false;
    // Record is an optional shortcut for callers that already hold it; with null the art is looked
    // up by its ID.
    if (!Record && !(Record = Fight.GetWogonData(WogonID)))
        return false;
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    if (Rule.bNeedsRole && !Role)
        return false;
    // Evaluates the formula for the art as it is, with no added level; the whole-number result is
    // used, so no output pointer is passed.
    const INT Cost =
        Fight.CountMartialValue(WogonID, Record->*Rule.Factor, 0, false, EPNT_SummonPet, nullptr);
    if (Rule.Covered(Role, Cost, *Record))
        return true;
    if (bShowMsg && ZkUi::Present())
        ZkUi::LatestHudMsg(FColor(255, 0, 0, 255), 5.f, appBig5ToString(Rule.Refusal));
    return false;
}
} // namespace

// Record may be null here and in the four checks below, but if given it has to be the record of
// WogonID, since the cost is computed from both.
bool FZkFightMgr::IsHPEnoughToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg)
{
    return CheckCost(*this, WogonID, Record, bShowMsg, HPRule);
}

bool FZkFightMgr::IsMPEnoughToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg)
{
    return CheckCost(*this, WogonID, Record, bShowMsg, MPRule);
}

bool FZkFightMgr::IsSPEnoughToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg)
{
    return CheckCost(*this, WogonID, Record, bShowMsg, SPRule);
}

bool FZkFightMgr::IsKDEnoughToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg)
{
    return CheckCost(*this, WogonID, Record, bShowMsg, KDRule);
}

bool FZkFightMgr::IsFPEnoughToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg)
{
    return CheckCost(*this, WogonID, Record, bShowMsg, FPRule);
}

// Checks the selected target against the art's reach. Without a target or an own pawn it gives
// false and shows nothing.
bool FZkFightMgr::IsFitDistanceToTriggerKungfu(WORD WogonID, WogonDataType* Record, bool bShowMsg)
{
    if (!WogonID || !ZkGame::Root())
        return false;
    if (!Record && !(Record = GetWogonData(WogonID)))
        return false;
    const AActor* Target = ZkGame::Target();
    const APawn* Pawn = ZkGame::MyPawn();
    if (!Target || !Pawn)
        return false;
    // Horizontal distance between the two centres: neither height nor the collision radius counts.
    const double D = std::hypot(Target->Location.X - Pawn->Location.X, Target->Location.Y - Pawn->Location.Y);
    const char* Refusal = nullptr;
    const INT Max = CountMartialValue(WogonID, Record->MaxDistanceFactor, 0, false, EPNT_SummonPet, nullptr);
    const INT Min = CountMartialValue(WogonID, Record->MinDistanceFactor, 0, false, EPNT_SummonPet, nullptr);
    // A maximum of 0 means no upper limit. Both bounds are inclusive: with 100 and 300, distances
    // of 100 and 300 pass, while 99.5 is too near and 300.5 too far.
    if (Max && Max < D)
        Refusal = "距離過遠無法使用";
    else if (Min > D)
        Refusal = "距離過近無法使用";
    if (!Refusal)
        return true;
    if (bShowMsg && ZkUi::Present())
        ZkUi::LatestHudMsg(FColor(255, 0, 0, 255), 5.f, appBig5ToString(Refusal));
    return false;
}

namespace
{
// The ground arts with a request of their own, one row per art: art 944's,
// 970's, 974's (also 975's), 976's (and the later ground arts').
enum class EGroundRequest : BYTE
{
    Art944,
    Art970,
    Art974,
    Art976,
};
// An art missing here is sent by one of the two general requests in SendClickGroundKungfu. A new
// ground art with a request of its own needs a row.
const struct
{
    WORD ArtID;
    EGroundRequest Request;
} GroundArtRows[] = {
    {944, EGroundRequest::Art944}, {970, EGroundRequest::Art970}, {974, EGroundRequest::Art974},
    {975, EGroundRequest::Art974}, {976, EGroundRequest::Art976}, {977, EGroundRequest::Art976},
    {978, EGroundRequest::Art976}, {979, EGroundRequest::Art976}, {983, EGroundRequest::Art976},
    {985, EGroundRequest::Art976},
};
// Art 976 goes by art 974's request in this scene (taken from its use).
constexpr WORD Art976By974Scene = 1017;
// Only this art has the scene exception; 977 and the later arts share its request but keep it in
// every scene.
constexpr WORD GroundArt976ID = 976;

// Request picks the message, while ID still travels with it, so arts that share a request remain
// distinguishable.
void SendGroundArt(UZKNet& N, WORD ID, EGroundRequest Request, WORD X, WORD Y)
{
    switch (Request)
    {
    case EGroundRequest::Art944:
        return N.Send_GroundKungfu944(ID, X, Y);
    case EGroundRequest::Art970:
        return N.Send_GroundKungfu970(ID, X, Y);
    case EGroundRequest::Art974:
        return N.Send_GroundKungfu974(ID, X, Y);
    case EGroundRequest::Art976:
        // Root is tested before the scene number is asked for; without it art 976 takes its usual
        // request.
        if (ID == GroundArt976ID && ZkGame::Root() && ZkGame::SceneNo() == Art976By974Scene)
            return N.Send_GroundKungfu974(ID, X, Y);
        return N.Send_GroundKungfu976(ID, ZkFightRequest::GroundPointMode, 0, X, Y);
    }
}
} // namespace

// Sends the art that was waiting for a click on the ground to the point X, Y and then ends the
// waiting.
void FZkFightMgr::SendClickGroundKungfu(WORD X, WORD Y)
{
    guard(FZkFightMgr::SendClickGroundKungfu);
    UZKNet* N = ZkGame::Net();
    const WORD ID = ClickGroundKungfuID;
    if (N)
    {
        // The table goes first, so a listed art keeps its own request even when ClickGroundLevel
        // is 1.
        const auto* Row = std::find_if(std::begin(GroundArtRows), std::end(GroundArtRows),
                                       [&](const auto& R) { return R.ArtID == ID; });
        if (Row != std::end(GroundArtRows))
            SendGroundArt(*N, ID, Row->Request, X, Y);
        else if (ClickGroundLevel == 1)
            N->Send_GroundKungfuAlt(ClickGroundActivityID, ZkFightRequest::GroundPointMode, 0, X, Y);
        else
            N->Send_KungfuAttack(ZkFightRequest::RQ_Ground, ID, 0, X, Y);
    }
    // Done last, because the choice above still reads the click-ground fields. It also runs
    // without a connection, so a click uses up the waiting art either way.
    SetClickGroundStatus(0, 0, 0, 0);
    unguard;
}
