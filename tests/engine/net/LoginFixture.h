// A game manager with an engine object (no level yet) that holds a
// recording network object, and a GUI controller that keeps the pages, HUD
// lines and page updates the login code asked for.
#pragma once

#include "../GameRig.h"
#include "RecordingGUI.h"
#include "data/MessagePacket.h"
#include "game/login/FZkRoleLobby.h"

#include <string>

class LoginTest : public GameRig
{
protected:
    LoginTest() { bWithLevel = false; }
    void SetUp() override;

    // A message of the given ids and payload bytes.
    static FSMessagePacket Packet(BYTE Main, BYTE Sub, const std::string& Payload);
    // A text as Big5 bytes, the form of the tests' own literals.
    static std::string Ansi(const FString& Text) { return ZkTest::Big5(Text); }

    URecordingGUI* GUI = nullptr;
    FZkRoleLobby* Lobby = nullptr;
};
