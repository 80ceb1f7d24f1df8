// The guild action family: the street battle's block, head, info, phase and
// marks, the dragon's state, the massacre's values and the football match's
// scores. Several messages store their fields in another order than they
// arrive; the pages read them in the stored order.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "net/NetRcvActivityParts.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvGuildActionSubs.h"
#include "society/activity/ActivityCodes.h"
#include "society/activity/FTzActivity.h"

#include <cstring>
#include <iterator>

namespace
{
using namespace ZkActivity;

const TCHAR* const MassacrePage = TEXT("ZKGUI.JQ_ChinatownMassacre");
const TCHAR* const MassacreIIPage = TEXT("ZKGUI.JQ_ChinatownMassacreII");

FGuildActionState& State()
{
    return Activity().GuildAction;
}

bool Block(FZkGameMgr&, FPacketReader& In)
{
    BYTE Bytes[sizeof(FGuildActionState::StreetBattleBlock)];
    In.Bytes(Bytes, sizeof(Bytes), sizeof(Bytes));
    if (!In.Ok())
        return false;
    std::memcpy(State().StreetBattleBlock, Bytes, sizeof(Bytes));
    Refresh(MassacrePage, 0);
    return true;
}

// The head, then values A, B, C kept as V3, V1, V2.
bool Head(FZkGameMgr&, FPacketReader& In)
{
    BYTE HeadBytes[sizeof(FGuildActionState::StreetBattleHead)];
    In.Bytes(HeadBytes, sizeof(HeadBytes), sizeof(HeadBytes));
    const WORD A = In.Word();
    const WORD B = In.Word();
    const WORD C = In.Word();
    if (!In.Ok())
        return false;
    FGuildActionState& S = State();
    std::memcpy(S.StreetBattleHead, HeadBytes, sizeof(HeadBytes));
    S.TeamValues[0] = B;
    S.TeamValues[1] = C;
    S.TeamValues[2] = A;
    Refresh(MassacrePage, 0);
    return true;
}

// 18 bytes, then the sides X, Y, Z kept as Y, Z, X.
bool Info(FZkGameMgr&, FPacketReader& In)
{
    constexpr INT HeadBytes = 18;
    constexpr INT SideBytes = 9;
    BYTE Bytes[HeadBytes + 3 * SideBytes];
    In.Bytes(Bytes, sizeof(Bytes), sizeof(Bytes));
    if (!In.Ok())
        return false;
    BYTE* Info_ = State().StreetBattleInfo;
    std::memcpy(Info_, Bytes, HeadBytes);
    std::memcpy(Info_ + HeadBytes, Bytes + HeadBytes + SideBytes, SideBytes);
    std::memcpy(Info_ + HeadBytes + SideBytes, Bytes + HeadBytes + 2 * SideBytes, SideBytes);
    std::memcpy(Info_ + HeadBytes + 2 * SideBytes, Bytes + HeadBytes, SideBytes);
    Refresh(TEXT("ZKGUI.JQ_ChinatownMassacreInfo"), 0);
    return true;
}

// The server's phases 3, 4 and 5 are the pages' 5, 3 and 4.
bool Phase(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Phase_ = In.Byte();
    if (!In.Ok())
        return false;
    BYTE Shown = Phase_;
    for (const ActivityCode::FPhasePair& Pair : ActivityCode::StreetBattlePhases)
        if (Pair.Server == Phase_)
            Shown = Pair.Page;
    State().StreetBattlePhase = Shown;
    return true;
}

bool Dragon(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    State().DragonState = Value;
    Open(TEXT("ZKGUI.JQ_DragonGate_GG"));
    return true;
}

bool Massacre(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    State().MassacreValues[Kind == ActivityCode::MassacreFirst ? 0 : 1] = Value;
    Refresh(TEXT("ZKGUI.JQ_DragonGate_Massacre"), 0);
    return true;
}

// Marks A, B, C, D kept as M4, M1, M3, M2; the value is V3.
bool Marks(FZkGameMgr&, FPacketReader& In)
{
    const BYTE A = In.Byte();
    const BYTE B = In.Byte();
    const BYTE C = In.Byte();
    const BYTE D = In.Byte();
    const WORD Value = In.Word();
    if (!In.Ok())
        return false;
    FGuildActionState& S = State();
    S.StreetBattleMarks[3] = A;
    S.StreetBattleMarks[0] = B;
    S.StreetBattleMarks[2] = C;
    S.StreetBattleMarks[1] = D;
    S.TeamValues[2] = Value;
    Refresh(MassacreIIPage, 0);
    return true;
}

// The head, four bytes it overwrites, then E and F kept as V2 and V1.
bool Reloaded(FZkGameMgr&, FPacketReader& In)
{
    BYTE HeadBytes[sizeof(FGuildActionState::StreetBattleHead)];
    In.Bytes(HeadBytes, sizeof(HeadBytes), sizeof(HeadBytes));
    In.Skip(4);
    const WORD E = In.Word();
    const WORD F = In.Word();
    if (!In.Ok())
        return false;
    FGuildActionState& S = State();
    std::memcpy(S.StreetBattleHead, HeadBytes, sizeof(HeadBytes));
    S.TeamValues[0] = F;
    S.TeamValues[1] = E;
    Open(TEXT("ZKGUI.JQ_ChinatownMassacre_Reloaded"));
    return true;
}

// Marks 1 to 4 clear M4, M1, M3 and M2.
bool MarkCleared(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Mark = In.Byte();
    if (!In.Ok())
        return false;
    constexpr INT Stored[] = {3, 0, 2, 1};
    if (Mark >= 1 && Mark <= std::size(Stored))
        State().StreetBattleMarks[Stored[Mark - 1]] = 0;
    Refresh(MassacreIIPage, 0);
    return true;
}

bool MatchScores(FZkGameMgr&, FPacketReader& In)
{
    if (!ReadTeamScores(In))
        return false;
    Refresh(TEXT("ZKGUI.JQ_Soccer"), 0);
    return true;
}

const FZkRcvCase GuildActionCases[] = {
    {EGuildActionSub::StreetBattleBlock, &Block},
    {EGuildActionSub::StreetBattleHead, &Head},
    {EGuildActionSub::StreetBattleInfo, &Info},
    {EGuildActionSub::StreetBattlePhase, &Phase},
    {EGuildActionSub::PointList, &ZkRcvGuildActionPointList},
    {EGuildActionSub::PointOwner, &ZkRcvGuildActionPointOwner},
    {EGuildActionSub::DragonState, &Dragon},
    {EGuildActionSub::MassacreValue, &Massacre},
    {EGuildActionSub::StreetBattleMarks, &Marks},
    {EGuildActionSub::StreetBattleReloaded, &Reloaded},
    {EGuildActionSub::MarkCleared, &MarkCleared},
    {EGuildActionSub::MatchScores, &MatchScores},
    {EGuildActionSub::Goal, &ZkRcvGuildActionGoal},
    {EGuildActionSub::PlayerList, &ZkRcvGuildActionPlayerList},
};

const FZkRcvFamily GuildActionFamily{TEXT("FZKNetRcv::RCV163(111)_GuildAction"), GuildActionCases,
                                     &HasActivity};
} // namespace

void FZKNetRcv::RCV62_GuildAction(FSMessagePacket& Packet)
{
    ZkRcvDispatch(GuildActionFamily, Packet);
}
