// The local server on a free loopback port, polled on the test's thread
// together with whatever client the test drives.
#pragma once

#include "TcpConnection.h"
#include "RoleRecords.h"
#include "ZkServer.h"

#include <arpa/inet.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace ZkTest
{
// One account "tester" / "Secret1" with a role in slot 1, and a second
// account whose role name a new role may not take.
inline const char* const GScenario = "[Server]\nPasswordKey=0xA55A\n"
                                     "[Account]\nID=tester\nPassword=Secret1\nRole=1,Hero,2,0,12\n"
                                     "[Account]\nID=other\nPassword=other12\nRole=1,Taken,1,1,3\n";

// The 13-byte password field the client sends: lower-cased and scrambled
// with the two-byte key.
inline std::string ScrambledPassword(const std::string& Typed, const unsigned char Key[2] = nullptr)
{
    static const unsigned char DefaultKey[2] = {0x5A, 0xA5};
    const unsigned char* K = Key ? Key : DefaultKey;
    std::string Field(13, '\0');
    for (size_t i = 0; i < Typed.size() && i < 12; i++)
        Field[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(Typed[i])) ^ K[i % 2]);
    return Field;
}

inline std::string IDField(const std::string& ID)
{
    std::string Field(13, '\0');
    Field.replace(0, ID.size(), ID);
    return Field;
}

inline sockaddr_in Loopback(int Port)
{
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_port = htons(static_cast<uint16_t>(Port));
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return A;
}

// A loopback port on which nothing listens.
inline int ClosedPort()
{
    const int S = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in A = Loopback(0);
    socklen_t Size = sizeof(A);
    bind(S, reinterpret_cast<sockaddr*>(&A), sizeof(A));
    getsockname(S, reinterpret_cast<sockaddr*>(&A), &Size);
    close(S);
    return ntohs(A.sin_port);
}

class LoopbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FServerConfig Config;
        std::string Error;
        ASSERT_TRUE(ParseServerConfig(GScenario, Config, Error)) << Error;
        Server = std::make_unique<FZkServer>(std::move(Config));
        Server->Log = [this](const std::string& Line) { ServerLog.push_back(Line); };
        ASSERT_TRUE(Server->Listen(0));
        ASSERT_GT(Server->GetPort(), 0);
    }

    // Polls the server and Client until Done holds; at most about Limit
    // milliseconds (two seconds by default).
    bool PumpUntil(const std::function<bool()>& Done, const std::function<void()>& Client, int Limit = 2000)
    {
        for (int i = 0; i < Limit; i++)
        {
            Server->Poll();
            Client();
            if (Done())
                return true;
            usleep(1000);
        }
        return false;
    }

    // The log outlives the server, which logs its last drops.
    std::vector<std::string> ServerLog;
    std::unique_ptr<FZkServer> Server;
};
} // namespace ZkTest
