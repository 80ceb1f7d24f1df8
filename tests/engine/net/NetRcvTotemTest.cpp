// The totem messages through the receive handler: each sub reaches the
// totem manager with the fields of its layout, and a payload that does not
// hold its fields or its records changes nothing.
#include "../roles/devices/TotemFixture.h"
#include "WireBytes.h"

#include "data/MessagePacket.h"
#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
using namespace TotemTest;

using Wire::Le;

// A totem record of subs 1 and 2 (13 bytes).
std::string Entry(DWORD Master, WORD ID, WORD Type)
{
    // The last three values are the same in every record, so the tests tell totems apart by
    // master, ID and type alone.
    return Le(Master, 4) + Le(ID, 2) + Le(Type, 2) + Le(100, 2) + Le(200, 2) + Le(0, 1);
}

// Rcv builds a packet for a sub and passes it to the handler, which acts on the totem manager. The
// tests then look at the manager's totems, a target player's health, the live effects and the GUI
// log.
class NetRcvTotem : public TotemFixture
{
protected:
    void Rcv(ETotemSub Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_Totem, static_cast<BYTE>(Sub), Payload);
        Handler.RCV_Totem(P);
    }
    // Counts the effects of class L078b that are alive, which the tests take as the sign that a
    // cast was carried out.
    INT CastEffects() const { return LiveEffects(TEXT("L078b")); }
    FZKNetRcv Handler;
};

TEST_F(NetRcvTotem, TotemsArePresentPlantedAndTakenAway)
{
    Rcv(ETotemSub::TotemsPresent, Le(0, 1));
    EXPECT_EQ(Totems->Totems.Num(), 0);
    // Two records are promised, and the bytes after them are ignored.
    Rcv(ETotemSub::TotemsPresent, Le(2, 1) + Entry(2001, 5, Staff) + Entry(2002, 6, Missing) + "extra");
    EXPECT_NE(Totems->GetTotemByID(5), nullptr);
    EXPECT_EQ(Totems->Totems.Num(), 1) << "a type without record is dropped, the others stay";
    // ID 5 comes back with another type. The count stays at 1, and Look 7 shows that the totem now
    // uses the record of the new type.
    Rcv(ETotemSub::Planted, Entry(2001, 5, Bomb));
    ASSERT_EQ(Totems->Totems.Num(), 1) << "the same ID replaces";
    EXPECT_EQ(Totems->GetTotemByID(5)->Record->Look, 7);
    // The totem is only marked as dying, so the lookup by ID still finds it.
    Rcv(ETotemSub::TakenAway, Le(2001, 4) + Le(5, 2));
    EXPECT_TRUE(Totems->GetTotemByID(5)->bDying);
}

TEST_F(NetRcvTotem, CastsChooseTheirFormAndStatusCastsHitWithNothing)
{
    FZkPlayer* Target = AddPlayer(3001);
    Target->MaxHP = Target->CurHP = 100;
    Rcv(ETotemSub::Planted, Entry(2001, 5, Caster));
    // Sub 5: counts 0/1/0, hit kind, form byte, scale, then (ID, value).
    const auto Area = [](BYTE Form)
    {
        return Le(5, 2) + Le(0, 1) + Le(1, 1) + Le(0, 1) + Le(0, 1) + Le(Form, 1) + Le(256, 2) + Le(3001, 4) +
               Le(10, 4);
    };
    // Half health leaves room for the heal of 10 to show. The byte in the message is one higher
    // than the form: 2 selects form 1 and leaves 50, 1 selects form 0 and gives 60.
    Target->CurHP = 50;
    Rcv(ETotemSub::AreaCast, Area(2));
    EXPECT_EQ(Target->CurHP, 50) << "form 1 (kind 18) shows an amount";
    Rcv(ETotemSub::AreaCast, Area(1));
    EXPECT_EQ(Target->CurHP, 60) << "form 0 (kind 17) heals";
    // Full health again, so that the result of 70 below can only come from the 30 of the damage
    // cast. The status cast carries no values.
    Target->CurHP = 100;
    // Sub 6: counts, scale, hit kind, then IDs only.
    Rcv(ETotemSub::StatusCast,
        Le(5, 2) + Le(0, 1) + Le(1, 1) + Le(0, 1) + Le(256, 2) + Le(0, 1) + Le(3001, 4));
    // Sub 9: counts, hit kind, scale, then (ID, value): damage.
    Rcv(ETotemSub::DamageCast,
        Le(5, 2) + Le(0, 1) + Le(1, 1) + Le(0, 1) + Le(0, 1) + Le(256, 2) + Le(3001, 4) + Le(30, 4));
    EXPECT_EQ(Target->CurHP, 70);
    // Two area casts, one status cast and one damage cast leave one effect each.
    EXPECT_EQ(CastEffects(), 4);
}

TEST_F(NetRcvTotem, TheSceneFullNoticeShowsForFlagOneOnly)
{
    // Flag 2 and a payload without a flag must both stay silent.
    Rcv(ETotemSub::SceneFull, Le(2, 1));
    Rcv(ETotemSub::SceneFull, "");
    EXPECT_TRUE(GUI->Of("latest").empty());
    Rcv(ETotemSub::SceneFull, Le(1, 1));
    EXPECT_EQ(GUI->Of("latest"),
              std::vector<std::string>{"latest 場景可容納之結界法杖已達上限，請稍候再施放 5"});
}

// Each sub with its whole payload does its part; one byte less (a field or
// a record cut short) does nothing, and no target list is left behind.
TEST_F(NetRcvTotem, ShortPayloadsChangeNothing)
{
    FZkPlayer* Target = AddPlayer(3001);
    Rcv(ETotemSub::Planted, Entry(2001, 5, Caster));
    FTotem* Totem = Totems->GetTotemByID(5);
    ASSERT_NE(Totem, nullptr);
    // Totem 5 with counts 0, 2 and 0, so two target entries follow. Cutting the last byte then
    // leaves the first entry whole and damages only the second.
    const std::string Counts = Le(5, 2) + Le(0, 1) + Le(2, 1) + Le(0, 1);
    // Done reads the live state, so it can be asked before and after the whole message. The order
    // matters: "taken away" comes last because it marks the totem that the other cases use as
    // dying. New totems get IDs 8 to 10 to leave totem 5 alone.
    const struct
    {
        const char* Name;
        ETotemSub Sub;
        std::string Payload;
        std::function<bool()> Done;
    } Cases[] = {
        {"present", ETotemSub::TotemsPresent, Le(2, 1) + Entry(2001, 8, Staff) + Entry(2001, 9, Staff),
         [&] { return Totems->GetTotemByID(8) != nullptr; }},
        {"planted", ETotemSub::Planted, Entry(2001, 10, Staff),
         [&] { return Totems->GetTotemByID(10) != nullptr; }},
        {"count-down", ETotemSub::CountDown, Le(5, 2) + Le(3, 1),
         [&] { return Totem->CountDownEmitter != nullptr; }},
        {"strike", ETotemSub::Strike, Le(5, 2) + Le(1, 1) + Le(3001, 4) + Le(0, 1) + Le(1, 4),
         [&] { return Target->CurHP != 100; }},
        {"area", ETotemSub::AreaCast,
         Counts + Le(0, 1) + Le(0, 1) + Le(256, 2) + Le(3001, 4) + Le(1, 4) + Le(3001, 4) + Le(1, 4),
         [&] { return CastEffects() != 0; }},
        {"status", ETotemSub::StatusCast, Counts + Le(256, 2) + Le(0, 1) + Le(3001, 4) + Le(3001, 4),
         [&] { return CastEffects() != 0; }},
        {"damage", ETotemSub::DamageCast,
         Counts + Le(0, 1) + Le(256, 2) + Le(3001, 4) + Le(1, 4) + Le(3001, 4) + Le(1, 4),
         [&] { return CastEffects() != 0; }},
        {"taken away", ETotemSub::TakenAway, Le(2001, 4) + Le(5, 2), [&] { return Totem->bDying != 0; }},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // The strike case takes any health other than 100 as its sign, so each case starts at full
        // health.
        Target->MaxHP = Target->CurHP = 100;
        Totem->BombCountDown(10);
        // Effects left by an earlier case would make Done true too soon. They are gathered first
        // and destroyed in a second loop, so that the actor list is not changed while it is being
        // walked.
        std::vector<AActor*> Casts;
        for (AActor* Actor : Level->Actors)
            if (Actor && !Actor->bDeleteMe && FString(Actor->GetClass()->GetName()) == TEXT("L078b"))
                Casts.push_back(Actor);
        for (AActor* Cast : Casts)
            Level->DestroyActor(Cast);
        // The short payload goes first, while nothing has happened yet. The whole one then proves
        // that the missing byte was the reason. In "present", totem 8 must not appear although its
        // own record is complete.
        Rcv(C.Sub, C.Payload.substr(0, C.Payload.size() - 1));
        EXPECT_FALSE(C.Done()) << "one byte short";
        Rcv(C.Sub, C.Payload);
        EXPECT_TRUE(C.Done()) << "whole";
    }
}
} // namespace
