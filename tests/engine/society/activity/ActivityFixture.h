// The activity tests' world: a game manager with a recording GUI, a fixed
// server date, and the activity manager made again from the files a test
// writes (the weekly schedule, the activity scenes and skills), built from
// the records the client reads.
#pragma once

#include "../../GameRig.h"
#include "../../ManagerTables.h"

#include "RecordingGUI.h"
#include "game/manager/RoleDataRecord.h"
#include "society/activity/FTzActivity.h"

#include <cstring>
#include <string>
#include <vector>

class ActivityWorld : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        for (const char* File : {"XQ_Actions1.DAT", "ActData.dat", "ActSkill.dat"})
            ManagerTables::RemoveFile(File);
        // Sunday 27 December 2026, 20:00.
        SetClock(20, 0);
        Mgr->GetMyRoleData()->Lobby.Level = 10;
        Remake();
    }

    void SetClock(BYTE Hour, BYTE Minute, BYTE Day = 27)
    {
        Mgr->ServerClock = FZkGameMgr::FZkServerClock{2026, 12, Day, Hour, Minute};
    }

    // The manager again, from the files as they are now.
    void Remake()
    {
        delete Mgr->m_FTzActivity;
        Mgr->m_FTzActivity = new FTzActivity();
        Act = Mgr->m_FTzActivity;
        GUI->Log.clear();
    }

    static _Action_Read Action(BYTE ID, BYTE Weekday, WORD Start, WORD EntryScene = 0,
                               const char* Name = "Shoot")
    {
        _Action_Read Record{};
        Record.ActivityID = ID;
        Record.Weekday = Weekday;
        Record.StartTime = Start;
        Record.EntryScene = EntryScene;
        std::strncpy(Record.Name, Name, sizeof(Record.Name) - 1);
        return Record;
    }

    // A file of the table layout: u16 not read, u16 count, the records.
    template <class R> static void WriteRecords(const char* File, const std::vector<R>& Records)
    {
        std::string Bytes(4, '\0');
        const WORD Count = static_cast<WORD>(Records.size());
        std::memcpy(&Bytes[2], &Count, sizeof(Count));
        Bytes.append(reinterpret_cast<const char*>(Records.data()), Records.size() * sizeof(R));
        ZkTest::WriteFile(ManagerTables::DataPath(File), Bytes);
    }

    static ActData Scene(BYTE ID, WORD SceneID)
    {
        ActData Record{};
        Record.ID = ID;
        Record.SceneID = SceneID;
        return Record;
    }

    static ActSkillRecord Skill(WORD ID, WORD MarkA, WORD Slot, WORD MarkB)
    {
        ActSkillRecord Record{};
        Record.ID = ID;
        Record.MarkIDA = MarkA;
        Record.SlotIndex = Slot;
        Record.MarkIDB = MarkB;
        return Record;
    }

    // Ticks Seconds in frames of Step.
    void Run(FLOAT Seconds, FLOAT Step = 0.5f)
    {
        for (FLOAT T = 0.f; T + Step / 2 < Seconds; T += Step)
            Act->Tick(Step);
    }

    URecordingGUI* GUI = nullptr;
    FTzActivity* Act = nullptr;
};
