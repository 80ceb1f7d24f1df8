/*
 * Sets up the login tests' world: network object and recording GUI come before the manager, whose
 * role lobby is then kept for the tests, and the global account and password are blanked.
 */
#include "LoginFixture.h"

#include <cstring>

void LoginTest::SetUp()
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

FSMessagePacket LoginTest::Packet(BYTE Main, BYTE Sub, const std::string& Payload)
{
    FSMessagePacket P;
    P.MainID = Main;
    P.SubID = Sub;
    P.Length = static_cast<WORD>(Payload.size());
    std::memcpy(P.Payload, Payload.data(), Payload.size());
    return P;
}
