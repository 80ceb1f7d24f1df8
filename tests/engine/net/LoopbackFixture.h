// The login tests against the real network package and the local server on
// loopback: the server runs a scenario on an address of this process's own,
// and the package, loaded by class name, is the engine's network object.
#pragma once

#include "../LoginFixture.h"
#include "ZkServer.h"

#include <memory>
#include <string>
#include <vector>

class LoopbackTest : public LoginTest
{
protected:
    // Starts the server with Scenario on 127.x.y.<Octet> (x.y from the
    // process id, so that parallel test programs keep apart; the client
    // always uses the game port) and the network package with its receiver.
    void StartLoopback(const char* Scenario, unsigned Octet);
    // Disconnects and drops the package and the receiver; again does nothing.
    void StopLoopback();
    void TearDown() override;
    // Whether the server logged the line.
    bool Logged(const std::string& Line) const;

    char Address[32]{};
    UZKNet* Package = nullptr;
    std::vector<std::string> ServerLog;
    std::unique_ptr<FZkServer> Server;
};
