// A game manager for the chat code's tests: a recording network object and
// GUI controller, the data files a test writes before the managers read
// them, the own role with its ID and name, and roles online by name.
#pragma once

#include "../GameRig.h"
#include "../ManagerTables.h"

#include "RecordingGUI.h"
#include "data/MessagePacket.h"
#include "data/OnlineRecord.h"
#include "game/login/FZkRoleLobby.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkChatMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string>
#include <vector>

class ChatTest : public GameRig
{
protected:
    enum
    {
        OWN_ID = 7001,
    };
    ChatTest() { bWithLevel = false; }
    void SetUp() override
    {
        GameRig::SetUp();
        WriteFiles();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        SetOwnRole(OWN_ID, "我自己");
    }
    // The data files the managers read at construction.
    virtual void WriteFiles() {}
    // "Pim_Title.dat" of titles by ID and name: 189-byte records, the name
    // at byte 3.
    void WriteTitles(const std::vector<std::pair<WORD, std::string>>& Titles)
    {
        std::string Bytes(4, '\0');
        Bytes[2] = char(Titles.size());
        for (const auto& [ID, Name] : Titles)
        {
            std::string Record(189, '\0');
            std::memcpy(&Record[0], &ID, sizeof(ID));
            std::memcpy(&Record[3], Name.data(), Name.size());
            Bytes += Record;
        }
        WriteData("Pim_Title.dat", Bytes);
    }
    // A data file the test writes; removed again after it.
    void WriteData(const char* File, const std::string& Bytes)
    {
        ZkTest::WriteFile(ManagerTables::DataPath(File), Bytes);
        Written.push_back(File);
    }
    void TearDown() override
    {
        GameRig::TearDown();
        for (const std::string& File : Written)
            ManagerTables::RemoveFile(File.c_str());
    }
    std::vector<std::string> Written;

    void SetOwnRole(DWORD ID, const char* Name)
    {
        _ZK_RoleLobbyData* Own = Mgr->GetMyRoleLobbyData();
        Own->RoleID = ID;
        std::memset(Own->Name, 0, sizeof(Own->Name));
        std::strncpy(Own->Name, Name, sizeof(Own->Name) - 1);
    }
    void AddOnline(DWORD ID, const char* Name)
    {
        auto* R = new _ZK_RoleOnlineData{};
        R->RoleID = ID;
        std::strncpy(R->Name, Name, sizeof(R->Name) - 1);
        if (!Mgr->m_FZkRoleMgr->InsertOnline(R))
            delete R;
    }
    static FSMessagePacket Packet(BYTE Main, BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P;
        P.MainID = Main;
        P.SubID = Sub;
        P.Length = static_cast<WORD>(Payload.size());
        std::memcpy(P.Payload, Payload.data(), Payload.size());
        return P;
    }
    // Little-endian bytes of a number, and a length-prefixed text.
    static std::string Le(unsigned long long V, int Bytes)
    {
        std::string Out;
        for (int i = 0; i < Bytes; i++)
            Out += static_cast<char>((V >> (8 * i)) & 0xFF);
        return Out;
    }
    static std::string Named(const std::string& Text) { return std::string(1, char(Text.size())) + Text; }
    // The calls of the network object's slot Send_<Name>.
    std::vector<FNetCall> SentCalls(const std::string& Name) const
    {
        std::vector<FNetCall> Found;
        for (const FNetCall& Call : Net->Calls)
            if (Call.Name == "Send_" + Name)
                Found.push_back(Call);
        return Found;
    }
    // All chat windows show every channel.
    void ShowAllChannels() { std::memset(Data().ChatWindowFlags, 1, sizeof(Data().ChatWindowFlags)); }

    FZkChatMgr& Chat() { return *Mgr->m_FZkChatMgr; }
    FZkGUIDataMgr& Data() { return *Mgr->m_FZkGUIDataMgr; }
    static std::string Big5(const FString& Text) { return ZkTest::Big5(Text); }
    URecordingGUI* GUI = nullptr;
};
