// A game with the team's code in reach: the own role, roles online by name,
// a scene whose rules a test sets, and members added as the team messages
// add them.
#pragma once

#include "../ui/ChatFixture.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "world/SceneAttrRecord.h"

#include <cstring>
#include <string>
#include <vector>

class TeamTest : public ChatTest
{
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        Mgr->m_SceneAttr = &Scene;
    }
    void TearDown() override
    {
        Mgr->m_SceneAttr = nullptr;
        ChatTest::TearDown();
    }
    FZkFightMgr& Fight() { return *Mgr->m_FZkFightMgr; }
    void Add(DWORD ID, const char* Name, bool bOnline = true, WORD RoleLevel = 10)
    {
        char Copy[128];
        std::strncpy(Copy, Name, sizeof(Copy) - 1);
        Copy[sizeof(Copy) - 1] = 0;
        Fight().AddTeamMember(ID, 0, Copy, bOnline, 100, 200, RoleLevel, 3, 40, 50, _ZK_TeamMemberLook{});
    }
    // The chat lines' texts, in order.
    std::vector<std::string> ChatTexts() const
    {
        std::vector<std::string> Texts;
        for (const auto& Call : GUI->ChatCalls)
            Texts.push_back(Call.Text);
        return Texts;
    }
    std::vector<FNetCall> Team() const { return SentCalls("TeamMisc"); }
    static FNetCall TeamCall(long long Op, long long Value, long long Param, long long Flag)
    {
        return {"Send_TeamMisc", {Op, Value, Param, Flag}};
    }
    void Clear()
    {
        GUI->Log.clear();
        GUI->ChatCalls.clear();
        Net->Calls.clear();
    }
    SceneAttrRecord Scene{};
};
