// The answers of the trace questions: no drops the request; yes (not while
// fighting) takes the card from its bag slot, or the gold leaf, and sends
// the request of its mode, writing the payment into the trace area's
// destination or name block where the mode sends one.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/hooks/TraceAreaRecord.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"
#include "society/SocietyTrace.h"

#include <cstring>

namespace SocietyTrace
{
namespace
{
enum EBlockKind : BYTE
{
    BLOCK_Destination = 1,
    BLOCK_Destination3 = 3,
    BLOCK_Destination4 = 4,
};
enum ETraceKind : BYTE
{
    TRACE_Friend = 1,
    TRACE_Enemy = 2,
};
const BYTE AskTeleportToRole = 11;

// The payment as it travels: the 1-based bag slot (0 for none) and the
// item ID, or the gold-leaf function.
struct FPayment
{
    BYTE PayKind;
    WORD BagIndex;
    WORD ItemID;
};

// The payment fields after a destination block's data: pay kind, bag slot
// (one byte, the block's size leaves no more) and item ID.
void WritePayment(BYTE* Block, INT DataBytes, const FPayment& Pay)
{
    Block[DataBytes] = Pay.PayKind;
    Block[DataBytes + 1] = static_cast<BYTE>(Pay.BagIndex);
    std::memcpy(Block + DataBytes + 2, &Pay.ItemID, sizeof(WORD));
}

using ZkGame::Society;

using ZkGame::Net;

bool IsFighting()
{
    const FZkPlayer* Me = ZkGame::MyPlayer();
    return Me && Me->IsFighting();
}

// The card to spend: the chosen slot when it still holds one of the two
// cards counted, else none and the second card's ID.
FPayment Payment(const FXQ_TraceDatum& Trace)
{
    if (Trace.PayKind == PAY_GoldLeaf)
        return {PAY_GoldLeaf, static_cast<WORD>(Trace.BagIndex + 1), static_cast<WORD>(Trace.ItemID1)};
    const _ZK_RoleObjType* Bag = ZkGame::MyObjData();
    if (Bag && Trace.BagIndex < Bag->Capacity && Trace.BagIndex < _ZK_RoleObjType::PLACES)
    {
        const WORD Held = Bag->Items[Trace.BagIndex].ItemID;
        if (Held && (Held == Trace.ItemID1 || Held == Trace.ItemID2))
            return {PAY_Items, static_cast<WORD>(Trace.BagIndex + 1), Held};
    }
    return {PAY_Items, 0, static_cast<WORD>(Trace.ItemID2)};
}

// What both answers check first; false when the answer sends nothing.
bool StartAnswer(FXqSocietyMgr*& Out, FPayment& Pay)
{
    Out = Society();
    if (!Out)
        return false;
    if (IsFighting())
    {
        ZkUi::HudMsg(FColor(255, 0, 0, 255), 5.f, appBig5ToString("戰鬥中無法使用。"));
        Out->ClearTrace();
        return false;
    }
    Pay = Payment(Out->TraceData);
    return true;
}

void SendNameTrace(const FPayment& Pay, UZKNet& N)
{
    if (!ZkUi::TraceArea())
        return;
    FTraceNameBlock& Name = ZkUi::TraceArea()->Name;
    Name.PayKind = Pay.PayKind;
    Name.BagIndex = Pay.BagIndex;
    Name.ItemID = Pay.ItemID;
    N.Send_TeleportToRole(AskTeleportToRole, Name.Target, 0);
}

void SendDestination(BYTE Kind, INT DataBytes, const FPayment& Pay, UZKNet& N)
{
    if (!ZkUi::TraceArea())
        return;
    BYTE* Block = ZkUi::TraceArea()->Destination;
    WritePayment(Block, DataBytes, Pay);
    N.Send_TraceTeleportBlock(Kind, Block);
}

// The block of kind 4: the target's low half, then the payment (the rest
// of the block the send reads stays zero).
void SendTargetBlock(DWORD Target, const FPayment& Pay, UZKNet& N)
{
    BYTE Block[FTraceArea::DESTINATION_BYTES] = {};
    const WORD Low = static_cast<WORD>(Target);
    std::memcpy(Block, &Low, sizeof(Low));
    Block[2] = Pay.PayKind;
    std::memcpy(Block + 3, &Pay.BagIndex, sizeof(WORD));
    std::memcpy(Block + 5, &Pay.ItemID, sizeof(WORD));
    N.Send_TraceTeleportBlock(BLOCK_Destination4, Block);
}

// A trace of a friend or an enemy, alone (party flag 0) or with the party.
void SendFriendOrEnemy(const FXQ_TraceDatum& Trace, bool bFriend, BYTE PartyFlag, const FPayment& Pay,
                       UZKNet& N)
{
    N.Send_TraceTeleport(bFriend ? TRACE_Friend : TRACE_Enemy, Trace.Target, PartyFlag, Pay.PayKind,
                         Pay.BagIndex, Pay.ItemID);
}

void SendAlone(const FXQ_TraceDatum& Trace, const FPayment& Pay, UZKNet& N)
{
    switch (Trace.Mode)
    {
    case MODE_FriendAlone:
    case MODE_EnemyAlone:
        SendFriendOrEnemy(Trace, Trace.Mode == MODE_FriendAlone, 0, Pay, N);
        break;
    case MODE_Destination:
        SendDestination(BLOCK_Destination, 11, Pay, N);
        break;
    case MODE_NameAlone:
        SendNameTrace(Pay, N);
        break;
    case MODE_Destination3:
        SendDestination(BLOCK_Destination3, 9, Pay, N);
        break;
    case MODE_Destination4:
        SendTargetBlock(Trace.Target, Pay, N);
        break;
    case MODE_TeamMember:
        N.Send_TeleportToTeamMember(Trace.Target, static_cast<BYTE>(Pay.BagIndex), Pay.ItemID);
        break;
    case MODE_CallToSide:
        N.Send_CallToSide(Trace.Target, Pay.PayKind, Pay.BagIndex, Pay.ItemID);
        break;
    default:
        break;
    }
}

void SendParty(const FXQ_TraceDatum& Trace, const FPayment& Pay, UZKNet& N)
{
    switch (Trace.Mode)
    {
    case MODE_FriendParty:
    case MODE_EnemyParty:
        SendFriendOrEnemy(Trace, Trace.Mode == MODE_FriendParty, 1, Pay, N);
        break;
    case MODE_NameParty:
        SendNameTrace(Pay, N);
        break;
    default:
        break;
    }
}

void Answer(void (*Send)(const FXQ_TraceDatum&, const FPayment&, UZKNet&))
{
    FXqSocietyMgr* S = nullptr;
    FPayment Pay{};
    if (!StartAnswer(S, Pay))
        return;
    if (UZKNet* N = Net())
        Send(S->TraceData, Pay, *N);
    S->ClearTrace();
}
} // namespace

void AloneAction()
{
    Answer(SendAlone);
}

void PartyAction()
{
    Answer(SendParty);
}

void NoAction()
{
    if (FXqSocietyMgr* S = Society())
        S->ClearTrace();
}
} // namespace SocietyTrace
