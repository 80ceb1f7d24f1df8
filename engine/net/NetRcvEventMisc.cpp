// The event family: the server ends the event it ran (closing its talk and
// skill shop pages when it asks) and marks one as running; the family's
// other messages come with their pages and are logged as not handled.
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetRcvFamily.h"
#include "net/PacketReader.h"

namespace
{
enum class EEventMiscSub : BYTE
{
    EventEnded = 1,
    EventStarted = 2,
};
// An ending that asks for the event's pages to be closed first.
const BYTE EndingClosesPages = 2;

bool EventEnded(FZkGameMgr& Mgr, FPacketReader& In)
{
    BYTE Ending = In.Byte();
    if (!In.Ok())
        return false;
    if (Ending == EndingClosesPages)
    {
        ZkClosePageIfOpen(TEXT("ZKGUI.XQ_SkillShop"));
        ZkClosePageIfOpen(TEXT("ZKGUI.XQ_QuestTalk"));
        Ending = 0;
    }
    if (Mgr.m_FZkEventMgr)
        Mgr.m_FZkEventMgr->RCV_Event_EvtEnding(Ending);
    Mgr.SetNearlookTarget(nullptr);
    return true;
}

bool EventStarted(FZkGameMgr& Mgr, FPacketReader&)
{
    if (Mgr.m_FZkEventMgr)
        Mgr.m_FZkEventMgr->RCV_Event_EvtSetting();
    return true;
}

const FZkRcvCase EventMiscCases[] = {
    {EEventMiscSub::EventEnded, &EventEnded},
    {EEventMiscSub::EventStarted, &EventStarted},
};
const FZkRcvFamily EventMiscFamily{TEXT("FZKNetRcv::RCV_EventMisc"), EventMiscCases};
} // namespace

void FZKNetRcv::RCV_EventMisc(FSMessagePacket& Packet)
{
    for (const FZkRcvCase& Case : EventMiscCases)
        if (Case.Sub == Packet.SubID)
        {
            ZkRcvDispatch(EventMiscFamily, Packet);
            return;
        }
    ZkRcvUnhandled(Packet);
}
