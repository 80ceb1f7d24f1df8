// What the tests of the friend, enemy, blacklist and fate messages share: a
// communication message by sub-family and kind, the chat lines posted and the
// society the handlers fill.
#pragma once

#include "../ui/ChatFixture.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "society/FXqSocietyMgr.h"

#include <string>
#include <vector>

class ComuTest : public ChatTest
{
protected:
    void Comu(BYTE Sub, BYTE Kind, const std::string& Data)
    {
        FSMessagePacket P = Packet(ZKMSG_ComuMisc, Sub, std::string(1, char(Kind)) + Data);
        Rcv_.RCV_ComuMisc(P);
    }
    std::vector<std::string> ChatTexts() const
    {
        std::vector<std::string> Out;
        for (const auto& Call : GUI->ChatCalls)
            Out.push_back(Call.Text);
        return Out;
    }
    FXqSocietyMgr& Soc() { return *Mgr->m_FXqSocietyMgr; }
    FZKNetRcv Rcv_;
};
