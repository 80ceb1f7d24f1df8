// The item world of ItemNetFixture.h with what the life-skill and book
// messages read besides: a synthesis product, a collector (kind 48 whose
// first effect word is its look), a martial-art book and a charm of the
// head wear's kept kind; the messages go through the life-skill family (8)
// and the miscellaneous family (32) as the network delivers them, and the
// handlers' log lines are kept.
#pragma once

#include "ItemNetFixture.h"
#include "RcvLogLines.h"

#include "combat/FZkFightMgr.h"

#include <gtest/gtest.h>

class LifeSkillNetWorld : public ItemNetWorld
{
protected:
    enum : WORD
    {
        PRODUCT = 45001,
        COLLECTOR = 48001,
        COLLECTOR_LOOK = 0x0203,
        BOOK = 57001,
        CHARM_19 = 31019, // kind 19: a head wear look that stays visible
        HAT = 31020,      // kind 20
    };
    void SetUp() override
    {
        ItemNetWorld::SetUp();
        Fight = Mgr->m_FZkFightMgr;
        Clear();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        ItemNetWorld::TearDown();
    }
    void AddItems(std::vector<_ZK_ItemDataType>& Records) const override
    {
        Records.push_back(Item(PRODUCT, "玄鐵", 40));
        Records.push_back(Item(COLLECTOR, "採礦鎬", 48, 0, COLLECTOR_LOOK));
        Records.push_back(Item(BOOK, "太極拳譜", 57));
        for (auto [ID, Kind] : {std::pair{CHARM_19, 19}, std::pair{HAT, 20}})
        {
            _ZK_ItemDataType R = Item(ID, "頭飾", 20);
            R.EquipPos = static_cast<BYTE>(Kind);
            Records.push_back(R);
        }
    }
    void LifeSkill(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_LifeSkill, Sub, Payload);
        FZKNetRcv().RCV_LifeSkill(P);
    }
    void Misc(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_OtherMisc, Sub, Payload);
        FZKNetRcv().RCV_OtherMisc(P);
    }
    // Chat lines as "<kind> <text>".
    std::vector<std::string> Chat() const { return GUI->ChatLines(); }
    void Clear()
    {
        GUI->Log.clear();
        GUI->ChatCalls.clear();
        GUI->HudColours.clear();
        GUI->HudTexts.clear();
        Net->Calls.clear();
        Log.Lines.clear();
        ZkRcvForgetLoggedMessages();
    }
    // The cast bar: shown with its seconds, or -1 while closing or hidden.
    FLOAT CastBar() const { return Fight->bBarVisible && !Fight->bBarClosing ? Fight->BarTotal : -1.f; }
    bool Dropped() const
    {
        for (const std::string& Line : Log.Lines)
            if (Line.find("dropped") != std::string::npos)
                return true;
        return false;
    }

    FZkFightMgr* Fight = nullptr;
    FRcvLogLines Log;
};
