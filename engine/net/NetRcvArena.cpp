// The arena family: the arena's sign-up result (acknowledged to the server),
// its entry notice, values, message page and floating scores, and the
// battlefield's flags. Every sub but 6 and 10 runs in a guard frame of its
// own, "FZKNetRcv::RCV_ArenaCASE<sub>", inside the family's.
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvActivityParts.h"
#include "net/NetRcvArenaSubs.h"
#include "net/NetRcvFamily.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"

#include <iterator>

namespace ZkArena
{
void ShowSignUpLine(const char* Big5Text)
{
    ZkUi::HudMsg(ZkActivity::Yellow, 5.f, ZkActivity::Big5(Big5Text));
}

FString Decimal(INT Number)
{
    return FString::Printf(TEXT("%d"), Number);
}
} // namespace ZkArena

namespace
{
using namespace ZkActivity;
using namespace ZkArena;

// Indexed by the result; later results show nothing.
constexpr char SignUpTexts[][20] = {"報名成功，等待配對", "已報名該項活動", "該場次已滿，請稍候"};

// Every result is acknowledged, shown or not.
bool SignUp(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    const BYTE State = In.Byte();
    if (!In.Ok())
        return false;
    Activity().ArenaState = State;
    ShowSignUpText(SignUpTexts, Result);
    if (UZKNet* N = ZkGuildAlly::Net())
        N->Send_ArenaSignUpAck();
    return true;
}

bool EntryNotice(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Number = In.Byte();
    const WORD Seconds = In.Word();
    const BYTE State = In.Byte();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    Act.ArenaNumber = Number;
    Act.ArenaEntryCountDown = Seconds;
    Act.ArenaState = State;
    Open(TEXT("ZKGUI.JQ_ArenaMsg"), *Decimal(Number));
    Refresh(SmallMapPage, SmallMapArena);
    return true;
}

// Kinds 1 and 2 set their value; others are read and kept nowhere.
bool Value(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(1);
    const BYTE Kind = In.Byte();
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    if (Kind >= 1 && Kind <= std::size(Activity().ArenaValues))
        Activity().ArenaValues[Kind - 1] = Number;
    return true;
}

bool ServerBattleFlag(FZkGameMgr&, FPacketReader& In)
{
    BYTE Flags[6];
    In.Bytes(Flags, sizeof(Flags), sizeof(Flags));
    if (!In.Ok())
        return false;
    if (ZkGame::Ui())
        ZkGame::Ui()->SetServerBattleFlag(Flags);
    return true;
}

bool MessageTime(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(1);
    const BYTE Seconds = In.Byte();
    if (!In.Ok())
        return false;
    Activity().MessageTimeCountDown = Seconds;
    Open(TEXT("ZKGUI.ZK_MessageTime"));
    return true;
}

// A number rising over the player, in the last gain look.
bool FloatingScore(FZkGameMgr&, FPacketReader& In)
{
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    APawn* Pawn = ZkGame::MyPawn();
    if (Pawn && ZkGame::Effects())
        ZkGame::Effects()->AddDamageValueEffect(Number, DVT_LastGain, true, Pawn->Location);
    return true;
}

bool BattlefieldByte(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Value_ = In.Byte();
    if (!In.Ok())
        return false;
    Activity().BattlefieldByte = Value_;
    return true;
}

// A sub's own guard frame, named with its id.
template <FZkRcvHandler Handler> bool Framed(FZkGameMgr& Mgr, FPacketReader& In)
{
    try
    {
        return Handler(Mgr, In);
    }
    catch (...)
    {
        appUnwindThrow(*FString::Printf(TEXT("FZKNetRcv::RCV_ArenaCASE%d"), In.SubID()));
        appRethrow();
    }
}

using S = EArenaSub;
const FZkRcvCase ArenaCases[] = {
    {S::SignUp, &Framed<SignUp>},
    {S::EntryNotice, &Framed<EntryNotice>},
    {S::Roster, &Framed<ZkRcvArenaRoster>},
    {S::TopList, &Framed<ZkRcvArenaTopList>},
    {S::Value, &Framed<Value>},
    {S::ServerBattleFlag, &ServerBattleFlag},
    {S::MessageTime, &Framed<MessageTime>},
    {S::FloatingScore, &Framed<FloatingScore>},
    {S::BattlefieldByte, &Framed<BattlefieldByte>},
    {S::StrongholdLists, &ZkRcvArenaStrongholdLists},
    {S::StrongholdStates, &Framed<ZkRcvArenaStrongholdStates>},
    {S::DevilSignUp, &Framed<ZkRcvDevilArenaSignUp>},
    {S::DevilPage, &Framed<ZkRcvDevilArenaPage>},
    {S::DevilEnd, &Framed<ZkRcvDevilArenaEnd>},
    {S::DevilOpening, &Framed<ZkRcvDevilArenaOpening>},
};

const FZkRcvFamily ArenaFamily{TEXT("FZKNetRcv::RCV_Arena"), ArenaCases, &ZkAllyChallenge::HasActivity};
} // namespace

void FZKNetRcv::RCV_Arena(FSMessagePacket& Packet)
{
    ZkRcvDispatch(ArenaFamily, Packet);
}
