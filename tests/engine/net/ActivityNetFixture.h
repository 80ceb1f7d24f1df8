// The activity and guild action families' tests: a fresh activity manager
// with no activity running, nothing shown, and the receive log captured;
// Send delivers one message of the family.
#pragma once

#include "../ui/ChatFixture.h"
#include "RcvLogLines.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "society/activity/FTzActivity.h"

#include <string>

class ActivityNetTest : public ChatTest
{
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        Clear();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        ChatTest::TearDown();
    }
    void Send(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_Activity, Sub, Payload);
        Rcv.RCV_Activity(P);
    }
    void SendGuildAction(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_GuildAction, Sub, Payload);
        Rcv.RCV62_GuildAction(P);
    }
    void Clear()
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        GUI->HudColours.clear();
        Log.Lines.clear();
    }
    // The receive log's line for a message of the family that was dropped.
    static std::string Dropped(const char* Family, int Main, int Sub, size_t Bytes)
    {
        return std::string(Family) + ": message " + std::to_string(Main) + "/" + std::to_string(Sub) +
               " of " + std::to_string(Bytes) + " bytes dropped";
    }
    FTzActivity& Act() { return *Mgr->m_FTzActivity; }
    // Bytes First, First + 1, ... of a board or a record.
    static std::string Counting(int Count, int First = 1)
    {
        std::string S;
        for (int i = 0; i < Count; i++)
            S += char(First + i);
        return S;
    }
    // Size bytes of a stored record, to compare with what was sent.
    static std::string Bytes(const void* Data, size_t Size)
    {
        return std::string(static_cast<const char*>(Data), Size);
    }
    FRcvLogLines Log;
    FZKNetRcv Rcv;
};
