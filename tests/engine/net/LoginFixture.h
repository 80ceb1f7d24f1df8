// A game manager with an engine object that holds a recording network
// object, and a GUI controller that keeps the pages, HUD lines and page
// updates the login code asked for.
#pragma once

#include "Engine.h"
#include "RecordingNet.h"
#include "data/MessagePacket.h"
#include "game/BaseGUIController.h"
#include "game/FZkGameMgr.h"
#include "game/FZkRoleLobby.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ULoginTestGUI : public UBaseGUIController
{
    DECLARE_CLASS(ULoginTestGUI, UBaseGUIController, ZkTest)
public:
    // "open <page> <param1> <param2>", "close <page>", "closeall",
    // "update <page> <n>", "hud <text> <seconds>", "modal <page> <over>", in
    // order (texts as Big5).
    std::vector<std::string> Log;
    std::vector<std::string> OpenPages;

    void AddHUDMsg(FColor Color, FLOAT Seconds, FString Text) override;
    void UpDateUI(FString Page, INT Value) override;
    // The log entries that start with Prefix.
    std::vector<std::string> Of(const std::string& Prefix) const;
};

class LoginTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A message of the given ids and payload bytes.
    static FSMessagePacket Packet(BYTE Main, BYTE Sub, const std::string& Payload);
    // A text as Big5 bytes, the form of the tests' own literals.
    static std::string Ansi(const FString& Text);

    UGameEngine* Engine = nullptr;
    URecordingNet* Net = nullptr;
    ULoginTestGUI* GUI = nullptr;
    FZkGameMgr* Mgr = nullptr;
    FZkRoleLobby* Lobby = nullptr;
};
