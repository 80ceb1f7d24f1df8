// The guild and alliance family's tests: each starts with an empty society,
// no message sent and nothing shown; Send delivers one message of the family.
#pragma once

#include "../ui/ChatFixture.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "society/FXqSocietyMgr.h"

#include <string>

class GuildAllyTest : public ChatTest
{
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        Society().Reset();
        Net->Calls.clear();
        GUI->Log.clear();
    }
    void Send(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_GuildAlly, Sub, Payload);
        Rcv.Rcv_GuildAlly(P);
    }
    FXqSocietyMgr& Society() { return *Mgr->m_FXqSocietyMgr; }
    FZKNetRcv Rcv;
};
