// A world for the martial-art, inner-art and status messages: the fight
// messages' world with a second built NPC (11), HP on the players and NPCs,
// a few statuses (100 plain, 101 listed by the player, 102 of the activity
// kind 16, 103 of the long reach's kind 24, 1810 the marking one) and arts (201 an attack art of a 1.5-second
// preparation, 230 of a 30-second cooldown, 300 an area art of effect 123 and
// art value 55).
#pragma once

#include "../FightDataFiles.h"
#include "../roles/RoleFixture.h"
#include "FightNetFixture.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"

#include <cstring>
#include <string>

namespace KungfuNetTest
{
using FightNetTest::Le;
} // namespace KungfuNetTest

class KungfuNetWorld : public FightNetWorld
{
protected:
    enum : DWORD
    {
        NPC2 = 11,
        STATUS_PLAIN = 100,
        STATUS_LISTED = 101,
        STATUS_ACTIVITY = 102,
        STATUS_REACH = 103,
        STATUS_MARK = 1810,
        ART_ATTACK = 201,
        ART_LONG = 230,
        ART_AREA = 300,
        AREA_EFFECT = 123,
        AREA_ART_VALUE = 55,
    };
    void SetUp() override
    {
        FightNetWorld::SetUp();
        Own->CurHP = Own->MaxHP = 500;
        Other->CurHP = Other->MaxHP = 1000;
        Dummy2 = Built(NPC2, 1, 12, 12);
        for (FZkNpc* N : {Dummy, Dummy2})
        {
            N->bPlayingAnim = 1;
            N->CurHP = N->MaxHP = 1000;
        }
    }
    void WriteFiles() override
    {
        NpcWorld::WriteFiles();
        StatusDataType Listed = RoleTest::Visual(STATUS_LISTED, SVM_Listed, 0);
        RoleTest::WriteStatusFile({RoleTest::Def(STATUS_PLAIN), Listed, RoleTest::Def(STATUS_ACTIVITY, 16),
                                   RoleTest::Def(STATUS_REACH, 24), RoleTest::Def(STATUS_MARK)});
        using namespace FightDataFiles;
        WogonDataType Attack = Art(ART_ATTACK);
        Attack.PrepareTimeFactor = 2;
        WogonDataType Long = Art(ART_LONG);
        Long.IndependentCDFactor = 1;
        WogonDataType Area = Art(ART_AREA);
        Area.AreaFlag = 2;
        Area.HitEffects[0] = AREA_ART_VALUE;
        Area.HitEffects[1] = AREA_EFFECT;
        WriteArts({Attack, Long, Area});
        WriteFormulas({Formula(1, 1, 30), Formula(2, 1, 1500)});
    }
    // A message of the family through its top-level handler.
    template <class ESub> void Send(ESub Sub, const std::string& Payload)
    {
        FSMessagePacket P;
        P.SubID = static_cast<BYTE>(Sub);
        P.Length = static_cast<WORD>(Payload.size());
        std::memcpy(P.Payload, Payload.data(), Payload.size());
        if constexpr (std::is_same_v<ESub, EKungfuAttackSub>)
            P.MainID = ZKMSG_KungfuAttack, FZKNetRcv().RCV_KungfuAttack(P);
        else if constexpr (std::is_same_v<ESub, EInnerKungfuSub>)
            P.MainID = ZKMSG_InnerKungfuAttack, FZKNetRcv().RCV_InnerKungfuAttack(P);
        else
            P.MainID = ZKMSG_Status, FZKNetRcv().RCV_Status(P);
    }
    // The HUD texts shown, as Big5, of either kind.
    std::vector<std::string> Huds() const
    {
        std::vector<std::string> Out;
        for (const std::string& Line : GUI->Log)
            if (Line.rfind("hud ", 0) == 0 || Line.rfind("latest ", 0) == 0)
                Out.push_back(Line);
        return Out;
    }

    FZkNpc* Dummy2 = nullptr;
};
