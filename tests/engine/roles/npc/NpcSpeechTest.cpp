// The NPC's automatic speech from its layout's talks: common texts in turn
// every five seconds, the combat texts by the life's band, the forced texts
// and their times, and the viewer's distance.
#include "../NpcFixture.h"

namespace
{
const DWORD CommonTalk = 501, FightTalk = 502;

// Layout 1: a single NPC of type 1 with both talks, texts in turn.
class NpcSpeechTest : public NpcWorld
{
protected:
    void WriteFiles() override
    {
        NpcWorld::WriteFiles();
        NpcTest::FEventNpcFiles Files;
        R_NPCSingle S = NpcTest::Single(1);
        // The NPC reports this value as its SpeechOrder; with it the texts come in list order.
        S.TalkMode = 3;
        S.CmnTalkNo = CommonTalk;
        S.CmbtTalkNo = FightTalk;
        Files.Singles = {S};
        Files.Layouts = {NpcTest::Layout(LAYOUT_Single, 1)};
        Files.Write();
        NpcTest::FTalkFiles Talk;
        Talk.AddTalk(CommonTalk, {"Hello", "Bye"});
        // Five texts, one for each life band from 0 to 4.
        Talk.AddTalk(FightTalk, {"Ouch", "Help", "Run", "Oh", "No"});
        Talk.AddString(40, "Short");
        // 25 characters, long enough for the length to add to the show time.
        Talk.AddString(41, std::string(25, 'x'));
        Talk.Write();
    }
    FZkNpc* Speaker()
    {
        _ZK_NpcAttribData R = NpcTest::Record(10, 1, 10, 10);
        R.LayoutMember = 0;
        Npcs->PutNpctoQue(&R);
        FZkNpc* Npc = Npcs->GetNpcbyID(10);
        EXPECT_NE(Npc, nullptr);
        return Npc;
    }
    static std::string Said(const FZkNpc* Npc) { return appToUtf8(*Npc->Pawn->SpeechText); }
};

TEST_F(NpcSpeechTest, CommonTextsComeInTurnEveryFiveSeconds)
{
    FZkNpc* Npc = Speaker();
    EXPECT_EQ(Npc->CommonSpeechCount, 2);
    EXPECT_EQ(Npc->FightSpeechCount, 5);
    EXPECT_EQ(Npc->SpeechOrder, 3);
    // Exactly five seconds is not enough; the extra 0.1 below passes the limit.
    Npc->UpdateSpeech(5.f);
    EXPECT_EQ(Said(Npc), "") << "not before five seconds have passed";
    Npc->UpdateSpeech(0.1f);
    EXPECT_EQ(Said(Npc), "Hello");
    EXPECT_TRUE(Npc->Pawn->bSpeechDirty);
    Npc->UpdateSpeech(5.1f);
    EXPECT_EQ(Said(Npc), "Bye");
    // With two texts the third turn wraps round to the first.
    Npc->UpdateSpeech(5.1f);
    EXPECT_EQ(Said(Npc), "Hello");

    Npc->Pawn->ViewDistance = 1001.f;
    Npc->UpdateSpeech(5.1f);
    // The old text is cleared as well, not just left standing.
    EXPECT_EQ(Said(Npc), "") << "nothing new for a far viewer";
    Npc->ServerForceSpeech(40);
    EXPECT_EQ(Said(Npc), "Short") << "a forced text still shows";
    // 2 marks a text forced by the server; an automatic text leaves 1, as the length test shows.
    EXPECT_EQ(Npc->Pawn->SpeechForce, 2);
}

TEST_F(NpcSpeechTest, CombatTextsFollowTheLifesBand)
{
    FZkNpc* Npc = Speaker();
    Npc->MaxHP = 100;
    Npc->CurHP = 95;
    Npc->PerformSetFightingStatus(true, 0);
    EXPECT_EQ(Said(Npc), "") << "95 % says nothing";
    Npc->CurHP = 69;
    // The step is far below five seconds, so it is the change of band that brings the text, not
    // the timer.
    Npc->UpdateSpeech(0.01f);
    EXPECT_EQ(Said(Npc), "Help") << "69 % says the second combat text at once";
    EXPECT_EQ(Npc->SpeechIndex, 1);

    // The pairs sit on the edges of the bands: 90 % and more is silent (-1), 89 is band 0, 40 is
    // still band 1 and 39 is band 2. A maximum of 0 also gives -1. In the last case 30000000 * 100
    // exceeds 32 bits, while the right result is 75 %, band 0.
    const struct
    {
        INT Cur, Max, Band;
    } Bands[] = {{0, 0, -1},   {90, 100, -1}, {89, 100, 0}, {40, 100, 1},
                 {39, 100, 2}, {10, 100, 3},  {9, 100, 4},  {30000000, 40000000, 0}};
    for (const auto& B : Bands)
    {
        Npc->CurHP = B.Cur;
        Npc->MaxHP = B.Max;
        EXPECT_EQ(Npc->GetFightingSpeechIdx(), B.Band) << B.Cur << " of " << B.Max << " (a 64-bit product)";
    }
}

TEST_F(NpcSpeechTest, AForcedTextStaysByItsLength)
{
    FZkNpc* Npc = Speaker();
    Npc->ServerForceSpeech(41);
    // The 25 characters are 15 more than ten, and every five of those add a second to the basic
    // three.
    EXPECT_EQ(Npc->SpeechShowTime, 6.f) << "3 + 15 / 5";
    // The cycle runs two seconds longer than the show time; the 3-second text below gives 5 in the
    // same way.
    EXPECT_EQ(Npc->SpeechCycleTime, 8.f);
    Npc->UpdateSpeech(7.9f);
    // The pawn keeps the string after the show time of 6 has passed; only the end of the cycle
    // replaces it.
    EXPECT_EQ(Said(Npc), std::string(25, 'x'));
    Npc->UpdateSpeech(0.2f);
    // The forced text took no turn, so the common texts begin with their first.
    EXPECT_EQ(Said(Npc), "Hello") << "the next change after eight seconds";
    EXPECT_EQ(Npc->Pawn->SpeechForce, 1);

    Npc->ServerForceSpeech(TEXT("?"), 3.f);
    EXPECT_EQ(Npc->SpeechCycleTime, 5.f);
    // Only strings 40 and 41 were written, so 99 is not found and the "?" stays.
    Npc->ServerForceSpeech(99);
    EXPECT_EQ(Said(Npc), "?") << "an unknown string changes nothing";
}
} // namespace
