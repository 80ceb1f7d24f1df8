/*
 * Runs a login test against a server living in the same process and reached through loopback.
 * StartLoopback has the server listening before it creates and initialises the client package, and
 * StopLoopback takes the client side apart again. TearDown does that first, while the base fixture
 * still holds.
 */
#include "LoopbackFixture.h"

#include "../../platform/packages/StandInFixture.h"
#include "data/ZKNetRcv.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

void LoopbackTest::StartLoopback(const char* Scenario, unsigned Octet)
{
    FServerConfig Config;
    std::string Error;
    ASSERT_TRUE(ParseServerConfig(Scenario, Config, Error)) << Error;
    Server = std::make_unique<FZkServer>(std::move(Config));
    Server->Log = [this](const std::string& Line) { ServerLog.push_back(Line); };
    // The low 16 bits of the process id fill the two middle octets: 0x1234 with Octet 5 gives
    // 0x7F123405, printed as 127.18.52.5.
    const unsigned Host = 0x7F000000u | ((static_cast<unsigned>(getpid()) & 0xFFFF) << 8) | Octet;
    ASSERT_TRUE(Server->Listen(6877, Host));
    snprintf(Address, sizeof(Address), "127.%u.%u.%u", (Host >> 16) & 0xFF, (Host >> 8) & 0xFF, Octet);

    UClass* Class =
        ZkTest::LoadStandInClass("ZKNethandle", TEXT("ZKNethandle.ZKNetwork"), UZKNet::StaticClass());
    ASSERT_TRUE(Class);
    Package = ConstructObject<UZKNet>(Class);
    Engine->ZKNet = Package;
    Engine->NetRcv = new FZKNetRcv();
    Package->Init();
}

void LoopbackTest::StopLoopback()
{
    if (Package)
        Package->Disconnect();
    Engine->ZKNet = nullptr;
    delete Engine->NetRcv;
    Engine->NetRcv = nullptr;
    if (Package)
        Package->ConditionalDestroy();
    Package = nullptr;
}

void LoopbackTest::TearDown()
{
    StopLoopback();
    LoginTest::TearDown();
}

bool LoopbackTest::Logged(const std::string& Line) const
{
    return std::find(ServerLog.begin(), ServerLog.end(), Line) != ServerLog.end();
}
