// A world for the event and teleport-call messages: the game manager with a
// recording network and GUI, the own role (its ID and player), roles online
// by name, event texts set by ID, and the handlers' log lines captured.
// Event messages go to RCV_EventMisc; teleport-call messages through the
// item dispatcher (151/1, payload byte 0 = 5).
#pragma once

#include "../GameRig.h"
#include "RcvLogLines.h"
#include "WireBytes.h"

#include "RecordingGUI.h"
#include "data/OnlineRecord.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "events/FZkEventStr.h"
#include "net/NetCodes.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string>
#include <vector>

class EventNetWorld : public GameRig
{
protected:
    static constexpr DWORD OWN_ID = 7001;
    static constexpr DWORD OTHER_ID = 7002;
    static constexpr DWORD THIRD_ID = 7003;
    static constexpr DWORD UNKNOWN_ID = 7999;
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        Mgr->GetMyRoleLobbyData()->RoleID = OWN_ID;
        Own = new FZkPlayer();
        Own->RoleID = OWN_ID;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        GUI->Log.clear();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        GameRig::TearDown();
    }

    void Event(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_EventMisc, Sub, Payload);
        Rcv.RCV_EventMisc(P);
    }
    void TranCall(BYTE Family, BYTE Step, const std::string& Rest)
    {
        FSMessagePacket P =
            Wire::Packet(ZKMSG_ItemMisc, 1, Wire::B(5) + Wire::B(Family) + Wire::B(Step) + Rest);
        Rcv.RCV_ItemMisc(P);
    }
    void AddOnline(DWORD ID, const char* Name)
    {
        auto* R = new _ZK_RoleOnlineData{};
        R->RoleID = ID;
        std::strncpy(R->Name, Name, sizeof(R->Name));
        if (!Mgr->m_FZkRoleMgr->InsertOnline(R))
            delete R;
    }
    void SetText(WORD ID, const char* Big5)
    {
        Mgr->m_FZkEventMgr->EventStr->SetEventString(ID, appBig5ToString(Big5));
    }
    // A yes/no box shows now, as the GUI answers.
    void BoxOpen() { GUI->OpenPages.push_back("ZKGUI.ZK_YNBox"); }
    // The player answers the yes/no box: it closes and its button's
    // callback runs.
    void Answer(bool bYes)
    {
        std::erase(GUI->OpenPages, std::string("ZKGUI.ZK_YNBox"));
        FZkGUIDataMgr::FAnswerProc Proc = bYes ? Data().MsgBoxYes : Data().MsgBoxNo;
        ASSERT_NE(Proc, nullptr);
        Proc();
    }

    FZkGUIDataMgr& Data() { return *Mgr->m_FZkGUIDataMgr; }
    std::vector<std::string> ChatTexts() const { return GUI->ChatLines(); }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> Out = GUI->Log;
        for (const std::string& Line : ChatTexts())
            Out.push_back("chat " + Line);
        return Out;
    }
    void Clear()
    {
        GUI->Log.clear();
        GUI->ChatCalls.clear();
        GUI->Chat.clear();
        GUI->HudColours.clear();
        Net->Calls.clear();
    }

    FZKNetRcv Rcv;
    URecordingGUI* GUI = nullptr;
    FZkPlayer* Own = nullptr;
    FRcvLogLines Log;
};
