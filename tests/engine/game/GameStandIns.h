// Stand-ins of the run-time packages for the game's start-up tests, made in
// the test program itself (a package whose classes are registered counts as
// loaded): the network object "ZKNethandle.ZKNetwork" and the GUI controller
// "ZKGUI.ZK_GUIController". Both write what the game asked of them into one
// shared journal, so that tests can check the order of a frame.
#pragma once

#include "Engine.h"
#include "TestEnv.h"
#include "data/ZKNet.h"
#include "game/hooks/BaseGUIController.h"

#include <string>
#include <vector>

namespace GameTest
{
// What the stand-ins were asked, in order ("net.Tick", "gui.OpenMenu ZKGUI.X" ...).
std::vector<std::string>& Journal();
// The journal's entries that start with Prefix.
std::vector<std::string> JournalOf(const std::string& Prefix);
std::string Utf8(const FString& Text);
} // namespace GameTest

namespace GameStandIn
{
class UZKNetwork : public UZKNet
{
    DECLARE_CLASS(UZKNetwork, UZKNet, ZKNethandle)
public:
    BYTE ConnectState = 0;

    void Tick(FLOAT) override;
    void Init() override;
    BYTE GetConnectState() override { return ConnectState; }
    void Send_BackToServerSelect() override;
    void Send_Mount(BYTE Action, BYTE BagSlot, WORD ItemID) override;
    void Send_EventClose() override;
};

class UZK_GUIController : public UBaseGUIController
{
    DECLARE_CLASS(UZK_GUIController, UBaseGUIController, ZKGUI)
public:
    // The answer of "CheckUI": the pointer is over the user interface.
    UBOOL bOverUI = 0;
    // The pages open now.
    std::vector<std::string> OpenPages;
    INT MoveRoleSaves = 0;
    // What "GetSlot" answers: the bag slot that takes an item, 0 none.
    INT FreeBagSlot = 1;

    void AddHUDMsg(FColor Color, FLOAT Seconds, FString Text) override;
    INT GetSlot(INT) override { return FreeBagSlot; }
    void AddHUDMsg_CheckLatestMsg(FColor Color, FLOAT Seconds, FString Text) override;
    void MoveRoleSave() override { MoveRoleSaves++; }
};
} // namespace GameStandIn
