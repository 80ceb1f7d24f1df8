// A game manager with an engine object (no level yet) that holds a
// recording network object, and a GUI controller that keeps the pages, HUD
// lines and page updates the login code asked for.
#pragma once

#include "GameRig.h"
#include "RecordingGUI.h"
#include "data/MessagePacket.h"
#include "game/login/FZkRoleLobby.h"

#include <cstring>
#include <string>

class LoginTest : public GameRig
{
protected:
    LoginTest() { bWithLevel = false; }
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        Lobby = Mgr->m_FZkRoleLobby;
        ASSERT_NE(Lobby, nullptr);
        std::memset(&GZK_GlobalData.AccountID, 0, sizeof(GZK_GlobalData.AccountID));
        std::memset(&GZK_GlobalData.Password, 0, sizeof(GZK_GlobalData.Password));
    }

    // A message of the given ids and payload bytes.
    static FSMessagePacket Packet(BYTE Main, BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P;
        P.MainID = Main;
        P.SubID = Sub;
        P.Length = static_cast<WORD>(Payload.size());
        std::memcpy(P.Payload, Payload.data(), Payload.size());
        return P;
    }
    // A text as Big5 bytes, the form of the tests' own literals.
    static std::string Ansi(const FString& Text) { return ZkTest::Big5(Text); }

    URecordingGUI* GUI = nullptr;
    FZkRoleLobby* Lobby = nullptr;
};
