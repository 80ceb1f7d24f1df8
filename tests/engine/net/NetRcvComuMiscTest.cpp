// The communication family's title messages, and the banner messages of the
// miscellaneous family.
#include "../ui/ChatFixture.h"

#include "Pawn.h"
#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "ui/Marquee.h"

#include <gtest/gtest.h>

namespace NetRcvComuMiscTestLocal
{
// Title messages go through RCV_ComuMisc and banners through RCV_OtherMisc; both work on the state
// the fixture sets up.
class ComuMisc : public ChatTest
{
protected:
    // The title table holds number 12 alone, which makes any other number, such as 99, a title
    // without a name.
    void WriteFiles() override { WriteTitles({{12, "俠客"}}); }
    void Comu(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_ComuMisc, Sub, Payload);
        Rcv_.RCV_ComuMisc(P);
    }
    void Other(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_OtherMisc, Sub, Payload);
        Rcv_.RCV_OtherMisc(P);
    }
    static std::string Title(WORD Total, WORD ID, BYTE Gained)
    {
        // Five bytes: the total, the title and whether it was gained (1) or lost (0).
        return Le(Total, 2) + Le(ID, 2) + char(Gained);
    }
    FZKNetRcv Rcv_;
};

TEST_F(ComuMisc, ATitleGainedIsToldOnceButRefreshesEachTime)
{
    Comu(10, Title(3, 12, 1));
    // The title is owned by now, so no second notice appears, but both pages are refreshed again.
    // TitleCount follows the total on the wire, 4, although a single title has been received.
    Comu(10, Title(4, 12, 1));
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 恭禧你獲得－「俠客」稱號 3"});
    ASSERT_EQ(GUI->ChatCalls.size(), 1u);
    EXPECT_EQ(GUI->ChatCalls[0].Text, "恭禧你獲得－「俠客」稱號");
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_RoleAttr 2000").size(), 2u);
    EXPECT_EQ(GUI->Of("update ZKGUI.VORN_TitleEffect 0").size(), 2u);
    EXPECT_EQ(Data().TitleCount, 4);
    EXPECT_NE(Data().OwnedTitles.Find(12), nullptr);
}

TEST_F(ComuMisc, AnUnknownOrLostTitleIsNotTold)
{
    Comu(10, Title(1, 99, 1)); // not in the title table: kept, not told
    EXPECT_NE(Data().OwnedTitles.Find(99), nullptr);
    Comu(10, Title(0, 99, 0));
    // Losing a title that is not owned changes no set, yet the role page is refreshed for it,
    // which gives three updates for three messages.
    Comu(10, Title(0, 12, 0)); // not owned
    EXPECT_EQ(Data().OwnedTitles.Num(), 0);
    EXPECT_TRUE(GUI->Of("hud").empty());
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_RoleAttr 2000").size(), 3u);
}

TEST_F(ComuMisc, TitleChangeResults)
{
    const struct
    {
        // A word and a result byte. Failure is told only when both are zero: 5 with result 0 still
        // counts as a success.
        std::string Payload;
        const char* Hud;
    } Cases[] = {{Le(0, 2) + char(1), "hud 稱號資訊變更成功 3"},
                 {Le(0, 2) + char(0), "hud 稱號資訊變更失敗 3"},
                 {Le(5, 2) + char(0), "hud 稱號資訊變更成功 3"}};
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        Comu(9, C.Payload);
        EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{C.Hud});
    }
}

TEST_F(ComuMisc, OtherSubIDsDoNothing)
{
    // The payload is a valid gain of title 12, so a sub wrongly handled like sub 10 would leave a
    // title and a HUD line behind.
    for (BYTE Sub : {0, 1, 11, 15, 20, 22, 200})
        Comu(Sub, Title(1, 12, 1));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Data().OwnedTitles.Num(), 0);
}

TEST_F(ComuMisc, TheOneTimeBannerNeedsItsColourAndALengthBelowTwoHundredAndTwo)
{
    Mgr->SetMyPawn(ConstructObject<APawn>());
    const struct
    {
        // The first byte is the colour, the rest the text. The limit counts both: 1 + 201 = 202
        // bytes are refused, 1 + 200 = 201 start. The last row gives its length, 9, so that the
        // string keeps the zero byte and what follows it.
        std::string Payload;
        bool bStarts;
    } Cases[] = {{std::string(1, '\x03'), false},
                 {std::string(1, '\x11') + "news", false},
                 {std::string(1, '\x00') + "news", false},
                 {std::string(1, '\x03') + std::string(201, 'n'), false},
                 {std::string(1, '\x03') + std::string(200, 'n'), true},
                 {std::string(1, '\x03') + std::string("news\0junk", 9), true}};
    for (const auto& C : Cases)
    {
        // The banner of the previous case is stopped, freed and set to null, so a pointer found
        // afterwards was made by this message.
        Mgr->m_Marquee->StopGWMarquee(1);
        delete Mgr->m_Marquee->Once;
        Mgr->m_Marquee->Once = nullptr;
        Other(33, C.Payload);
        EXPECT_EQ(Mgr->m_Marquee->Once != nullptr, C.bStarts) << C.Payload.size();
    }
    // This is the banner left by the last row, so that row has to be one that starts. Its text
    // ends at the zero byte.
    EXPECT_TRUE(Mgr->m_Marquee->Once->Text == TEXT("news"));
    EXPECT_EQ(Mgr->m_Marquee->Once->Color, FColor(255, 45, 45, 255));
    EXPECT_FLOAT_EQ(Mgr->m_Marquee->Once->Speed, 0.5f);
}

TEST_F(ComuMisc, ARepeatingBannerStopsBySlot)
{
    Mgr->m_Marquee->StartGWMarquee(2, 5, FColor(), TEXT("war"), 1.f);
    // A number that does not match leaves the banner running. The wire counts slots from 1: 3
    // stops Repeating[2].
    Other(34, std::string(1, '\x07'));
    EXPECT_NE(Mgr->m_Marquee->Repeating[2], nullptr);
    Other(34, std::string(1, '\x03'));
    EXPECT_EQ(Mgr->m_Marquee->Repeating[2], nullptr);
}
} // namespace NetRcvComuMiscTestLocal
