// The receive dispatch: messages reach their family's handler by main id;
// a message whose fields do not fit is dropped with one log line per pair of
// ids, a family not built yet logs each pair of ids once, and a handler's
// error names its family's guard frame. Every built family drops its short
// messages without a change.
#include "../LoginFixture.h"
#include "RcvLogLines.h"
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetCodes.h"
#include "net/NetDispatch.h"
#include "net/NetRcvFamily.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace NetRcvDispatchTestLocal
{
class NetRcvDispatchTest : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        LoginTest::TearDown();
    }
    void Dispatch(BYTE Main, BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(Main, Sub, Payload);
        ZkNetDispatch(Rcv, P);
    }
    static std::string Dropped(const char* Handler, int Main, int Sub, int Bytes)
    {
        return std::string(Handler) + ": message " + std::to_string(Main) + "/" + std::to_string(Sub) +
               " of " + std::to_string(Bytes) + " bytes dropped";
    }
    static std::string Unhandled(int Main, int Sub)
    {
        return "unhandled message main " + std::to_string(Main) + " sub " + std::to_string(Sub);
    }

    FZKNetRcv Rcv;
    FRcvLogLines Log;
};

using FLines = std::vector<std::string>;

TEST_F(NetRcvDispatchTest, ADroppedMessageIsLoggedOncePerPairOfIds)
{
    Dispatch(ZKMSG_Login, 1, "");
    Dispatch(ZKMSG_Login, 1, "");
    Dispatch(ZKMSG_Login, 5, "");
    Dispatch(ZKMSG_SystemMisc, 1, "");
    EXPECT_EQ(Log.Lines,
              (FLines{Dropped("FZKNetRcv::RCV_Login", 1, 1, 0), Dropped("FZKNetRcv::RCV_Login", 1, 5, 0),
                      Dropped("FZKNetRcv::RCV_SystemMisc", 2, 1, 0)}));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(NetRcvDispatchTest, AFamilyNotBuiltLogsEachPairOfIdsOnce)
{
    // What the least body of a handler not built yet does with its messages.
    for (const auto& [Sub, Payload] : {std::pair{3, "abc"}, std::pair{3, ""}, std::pair{4, ""}})
    {
        FSMessagePacket P = Packet(201, BYTE(Sub), Payload);
        ZkRcvUnhandled(P);
    }
    EXPECT_EQ(Log.Lines, (FLines{Unhandled(201, 3), Unhandled(201, 4)}));
}

TEST_F(NetRcvDispatchTest, IdsWithoutAHandlerAreIgnoredWithoutAWord)
{
    EXPECT_FALSE(ZkNetHandles(200));
    EXPECT_TRUE(ZkNetHandles(ZKMSG_Activity));
    Dispatch(200, 1, "");
    Dispatch(ZKMSG_Login, 14, "");      // no case in a built family
    Dispatch(ZKMSG_PetBank, 1, "\x01"); // the pet bank's handler is empty
    EXPECT_TRUE(Log.Lines.empty());
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Net->Calls.empty());
}

bool Fails(FZkGameMgr&, FPacketReader&)
{
    appErrorf(TEXT("Broken handler"));
}

bool TakesKey(FZkGameMgr& Mgr, FPacketReader& In)
{
    Mgr.SmallMapClock = In.Byte();
    return In.Ok();
}

enum class ETestSub : BYTE
{
    Fails = 1,
    Keyed = 9,
};
const FZkRcvCase TestCases[] = {{ETestSub::Fails, &Fails}, {ETestSub::Keyed, &TakesKey}};

TEST_F(NetRcvDispatchTest, AHandlersErrorPassesTheFamilysGuardFrame)
{
    const FZkRcvFamily Family{TEXT("FZKNetRcv::RCV_Test"), TestCases};
    FSMessagePacket P = Packet(90, 1, "");
    GIsCriticalError = 0;
    GErrorHist[0] = 0;
    EXPECT_THROW(ZkRcvDispatch(Family, P), FFatalError);
    EXPECT_THAT(appToUtf8(GErrorHist), ::testing::EndsWith("Broken handler <- FZKNetRcv::RCV_Test"));
    GIsCriticalError = 0;
    GErrorHist[0] = 0;
}

TEST_F(NetRcvDispatchTest, AFamilyMayTakeItsCaseFromAPayloadByte)
{
    const FZkRcvFamily Family{TEXT("FZKNetRcv::RCV_Test"), TestCases, nullptr, 1};
    FSMessagePacket P = Packet(90, 1, std::string("\x00\x09\x2A", 3));
    ZkRcvDispatch(Family, P);
    EXPECT_EQ(Mgr->SmallMapClock, 42u);
    P = Packet(90, 1, std::string("\x00\x09", 2));
    ZkRcvDispatch(Family, P);
    EXPECT_EQ(Log.Lines, (FLines{Dropped("FZKNetRcv::RCV_Test", 90, 1, 2)}));
}

TEST_F(NetRcvDispatchTest, EveryBuiltFamilyDropsItsShortMessagesOnceAndChangesNothing)
{
    using FHandler = void (FZKNetRcv::*)(FSMessagePacket&);
    struct FCase
    {
        BYTE Main;
        std::vector<BYTE> Subs;
        std::string Payload; // too short for each of the subs
        const char* Handler;
        FHandler Direct = nullptr; // a handler no main id reaches
    };
    const FCase Cases[] = {
        {ZKMSG_Login,
         {1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 16, 19, 20,
          22, 24, 26, 27, 29, 30, 31, 32, 33, 34, 42, 44, 45},
         "",
         "FZKNetRcv::RCV_Login"},
        {ZKMSG_Login, {21}, "\x01", "FZKNetRcv::RCV_Login"}, // the bonus without its interval
        {ZKMSG_SystemMisc, {1, 2, 3, 6, 7, 8, 9, 10, 13, 15, 17, 22}, "", "FZKNetRcv::RCV_SystemMisc"},
        {ZKMSG_SystemMisc, {5}, "\x0B\x00", "FZKNetRcv::RCV_SystemMisc"}, // a card cut in its seller ID
        {ZKMSG_SystemMisc, {14}, "\x01", "FZKNetRcv::RCV_SystemMisc"},    // the hours are missing
        {ZKMSG_AreaInfo, {1, 2, 3, 4, 7, 8, 9, 10, 11, 13, 15, 16, 17}, "", "FZKNetRcv::RCV_AreaInfo"},
        {ZKMSG_SceneInfo, {5}, "\x01\x02", "FZKNetRcv::RCV_SceneInfo"},
        {ZKMSG_Move,
         {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20, 21, 22},
         "",
         "FZKNetRcv::RCV_Move"},
        {ZKMSG_ItemMisc, {4, 5, 7, 13, 22, 41}, "", "FZKNetRcv::RCV_ItemMisc"},
        {ZKMSG_Pet,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 18, 19, 20, 21, 22},
         "",
         "FZKNetRcv::RCV_Pet"},
        {ZKMSG_ItemMisc, {1}, "\x03\x01", "FZKNetRcv::RCV_Mount", &FZKNetRcv::RCV_Mount},
        {ZKMSG_ItemMisc, {2}, "\x03\x02", "FZKNetRcv::RCV_Mount", &FZKNetRcv::RCV_Mount},
        {ZKMSG_ItemMisc, {3}, "\x03\x03", "FZKNetRcv::RCV_Mount", &FZKNetRcv::RCV_Mount},
        {ZKMSG_ItemMisc, {4}, "\x03\x04", "FZKNetRcv::RCV_Mount", &FZKNetRcv::RCV_Mount},
        // A use's success cut in its item ID; after the direct cases, which
        // forget the logged pair 151/1.
        {ZKMSG_ItemMisc, {1}, "\x02\x00", "FZKNetRcv::RCV_ItemMisc_Item"},
    };
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Connecting;
    for (const FCase& Case : Cases)
        for (BYTE Sub : Case.Subs)
        {
            Log.Lines.clear();
            for (int Time = 0; Time < 2; Time++)
            {
                // Mount messages are all of sub id 1 with the action inside.
                FSMessagePacket P = Packet(Case.Main, Case.Direct ? 1 : Sub, Case.Payload);
                if (Case.Direct)
                    (Rcv.*Case.Direct)(P);
                else
                    ZkNetDispatch(Rcv, P);
            }
            const int LoggedSub = Case.Direct ? 1 : Sub;
            EXPECT_EQ(Log.Lines,
                      (FLines{Dropped(Case.Handler, Case.Main, LoggedSub, int(Case.Payload.size()))}))
                << Case.Handler << " " << int(Sub);
            if (Case.Direct)
                ZkRcvForgetLoggedMessages();
        }
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_Connecting);
}
} // namespace NetRcvDispatchTestLocal
