// The event family's pages, talks, cut-scenes and sounds (subs 6, 9 and 19):
// the page each kind opens with the values it passes, the kinds that read
// their value and do nothing, the matinee named after its number that tells
// the server its end, and the event sound and music, which need a flag.
#include "EventNetFixture.h"

#include "Audio.h"
#include "SceneManager.h"
#include "world/CI_ZkSceneMgr.h"

#include <gtest/gtest.h>

namespace NetRcvEventPagesTestLocal
{
using namespace Wire;

class EventPages : public EventNetWorld
{
protected:
    void SetUp() override
    {
        EventNetWorld::SetUp();
        Audio = ConstructObject<UAudioSubsystem>();
        Audio->Init();
        Engine->Audio = Audio;
        UPackage* Sounds = CreatePackage(nullptr, TEXT("NewSound"));
        ConstructObject<USound>(USound::StaticClass(), Sounds, FName(TEXT("7z")));
    }
    void TearDown() override
    {
        Engine->Audio = nullptr;
        EventNetWorld::TearDown();
    }
    UAudioSubsystem* Audio = nullptr;
};

using FLines = std::vector<std::string>;

TEST_F(EventPages, EachKindOpensItsPageWithItsValues)
{
    const struct
    {
        BYTE Kind;
        std::string Rest;
        FLines Shown;
        FLines Sent;
    } Cases[] = {
        {7, W(300), {"open ZKGUI.ZK_GuildWar_AskAtk 300 "}, {}},
        {8,
         B(3),
         {"open ZKGUI.ZK_ListBoxForm 場景選擇 請選擇要進入的場景", "update ZKGUI.ZK_ListBoxForm 3"},
         {}},
        {9, "", {"open ZKGUI.XQ_Top  "}, {"Send_EventClose"}},
        {10, W(65535), {"close ZKGUI.VORN_TopRank", "open ZKGUI.VORN_TopRank 1 65535"}, {}},
        {12,
         "",
         {"open ZKGUI.XQ_RCVPrize 封測活動領獎 請輸入封測帳號:syslnyc", "update ZKGUI.XQ_RCVPrize 0"},
         {}},
        {14, "", {"open ZKGUI.XQ_ChangeName 2 "}, {}},
        {15, "", {"open ZKGUI.XQ_ChangeName 1 "}, {}},
        {37, "", {"open ZKGUI.XQ_ChangeName 3 "}, {}},
        {31, "", {"open ZKGUI.XQ_Mission_Hunter  "}, {}},
        {36, "", {"open ZKGUI.XQ_Mission_Seller  "}, {}},
        {4, "", {}, {"Send_EventOpenUI4"}},
        // Kind 19 reads its word and does nothing; kind 5 and the kinds
        // past the table are nothing.
        {19, W(12), {}, {}},
        {5, "", {}, {}},
        {38, "", {}, {}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Kind));
        Clear();
        Mgr->m_FZkEventMgr->bEventRunning = 1;
        Event(6, B(C.Kind) + C.Rest);
        EXPECT_EQ(GUI->Log, C.Shown);
        EXPECT_EQ(Net->Names(), C.Sent);
        EXPECT_EQ(Mgr->m_FZkEventMgr->bEventRunning, C.Kind == 9 ? 0 : 1)
            << "only the top page ends the event";
    }
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(EventPages, AKindWithoutItsValueIsDropped)
{
    Event(6, B(7) + B(1));
    Event(6, B(19));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Log.Lines, FLines{"FZKNetRcv::RCV_EventMisc: message 7/6 of 2 bytes dropped"});
}

TEST_F(EventPages, TheCutSceneIsNamedAfterItsNumberAndItsEndIsTold)
{
    ASceneManager* Zero = Spawn<ASceneManager>(FVector(0, 0, 0), FName(TEXT("0_MAT")));
    ASceneManager* Twelve = Spawn<ASceneManager>(FVector(0, 0, 0), FName(TEXT("12_MAT")));
    Event(9, W(0));
    EXPECT_TRUE(Zero->bIsRunning);
    EXPECT_FALSE(Twelve->bIsRunning);
    EXPECT_TRUE(Net->Calls.empty());
    Mgr->m_CI_ZkSceneMgr->ExecuteMatineeEndProc(Zero);
    EXPECT_EQ(Net->Names(), FLines{"Send_MatineeFinished"});
}

TEST_F(EventPages, SoundsAndMusicNeedTheFlag)
{
    Event(19, B(7) + B(0));
    Event(19, B(1) + B(0));
    EXPECT_EQ(Audio->Played.Num(), 0);
    EXPECT_EQ(Data().bEventMusic, 0);

    Event(19, B(7) + B(1));
    ASSERT_EQ(Audio->Played.Num(), 1);
    const UAudioSubsystem::FPlayRecord& Play = Audio->Played(0);
    EXPECT_EQ(ZkTest::Big5(Play.Sound->GetName()), "7z");
    EXPECT_EQ(Play.Actor, nullptr);
    EXPECT_EQ(Play.Id, 7);
    EXPECT_EQ(Play.Radius, 4096.f);
    EXPECT_EQ(Play.Flags, 16u);
    Event(19, B(8) + B(1));
    EXPECT_EQ(Audio->Played.Num(), 1) << "a sound that does not load plays nothing";

    // The event's music starts once and keeps its time while it plays.
    Event(19, B(1) + B(30));
    EXPECT_EQ(Data().bEventMusic, 1);
    EXPECT_EQ(Data().EventMusicTime, 30.f);
    Event(19, B(1) + B(60));
    EXPECT_EQ(Data().EventMusicTime, 30.f);
}
} // namespace NetRcvEventPagesTestLocal
