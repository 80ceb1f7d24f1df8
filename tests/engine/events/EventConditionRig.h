// A game for the tests of the condition rows: its event manager loads one
// touch whose condition rows a test gives (written as the event files hold
// them), the own role record stands ready to be filled, and the GUI answers
// the bag counts a test sets.
#pragma once

#include "EventScriptFixture.h"

#include <map>

class UBagCountGUI : public URecordingGUI
{
    DECLARE_CLASS(UBagCountGUI, URecordingGUI, ZkTest)
public:
    std::map<INT, INT> Bag; // item ID -> count
    INT FindObjByID(INT ItemID) override
    {
        const auto Found = Bag.find(ItemID);
        return Found == Bag.end() ? 0 : Found->second;
    }
};

class ConditionRig : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<UBagCountGUI>();
        AddNet();
        WriteTables();
        AddMgr();
        Events = Mgr->m_FZkEventMgr;
    }
    // Writes the data files the game manager's managers are to read.
    virtual void WriteTables() {}
    _ZK_RoleDataType& Role() { return *Mgr->GetMyRoleData(); }

    // Loads a touch (touch 1, rows from 1) with these condition rows and
    // makes it the current one.
    void Load(const FScriptRows& Conds)
    {
        FEventScript Script;
        Script.Touch(Conds, {{999}});
        Script.Write(ZkTest::InstallRoot() + "/Data/EventData/");
        ASSERT_TRUE(Events->ReadEventData(FString(TEXT("..\\Data\\EventData\\"))));
        Events->CurEventIndex = 0;
        Events->CurTouch = 1;
        Events->TraceText = FString();
        Events->TraceLines = 0;
    }
    // The condition state of a pass over the rows.
    DWORD StateOf(const FScriptRows& Conds)
    {
        Load(Conds);
        Events->ConditionProcess();
        return Events->CondState;
    }
    // The verdict of one row's handler (row 1), with its sentences traced.
    INT Verdict(const FScriptRow& Row)
    {
        Load({Row});
        return Events->JudgeCondition(1, true);
    }
    std::vector<std::string> Trace() const { return EventTraceLines(*Events); }

    UBagCountGUI* GUI = nullptr;
    FZkEventMgr* Events = nullptr;
};

// The verdicts of a handler.
enum : INT
{
    V_False = 0,
    V_True = 1,
    V_Server = 2,
    V_Malformed = 4,
};
// The condition states of a pass.
enum : DWORD
{
    S_AllTrue = 0,
    S_False = 1,
    S_Error = 2,
    S_Server = 3,
};
