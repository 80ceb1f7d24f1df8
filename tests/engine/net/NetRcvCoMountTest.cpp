// The shared-mount and emotion messages: an invitation reaches its box, the
// own player's view follows the mount, the refusals are told, emotions play
// and are told, the posture asks the relogin question of the own player, and
// a message shorter than its fields is dropped before anything changes.
#include "../ui/UiFileFixture.h"
#include "FightNetFixture.h"
#include "RcvLogLines.h"

#include "Controller.h"
#include "Emitter.h"
#include "data/OnlineRecord.h"
#include "data/ZKNetRcv.h"
#include "game/login/FZkRoleLobby.h"
#include "net/NetCodes.h"
#include "roles/player/FightQueueData.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/_EMOTION_INFO.h"

#include <gtest/gtest.h>

namespace NetRcvCoMountTestLocal
{
using FightNetTest::Le;

// BOW_ACTION differs from BOW on purpose: a handler that played the emotion's ID instead of the
// action in its record would be caught.
enum : BYTE
{
    BOW = 3,   // an emotion with an animation
    SHRUG = 4, // an emotion without one
    BOW_ACTION = 103,
};

// Has the signature appRegisterClass expects of a class's factory.
UObject* MakeEmitter()
{
    return new AEmitter();
}

// "ZkEffect.<Name>" as a plain emitter, once.
void RegisterEffect(const TCHAR* Name)
{
    // The lookup by full name makes a repeated call do nothing, so a test can ask for the class
    // without knowing whether it is already registered.
    if (!appFindClass(*(FString(TEXT("ZkEffect.")) + Name)))
        appRegisterClass(TEXT("ZkEffect"), Name, AEmitter::StaticClass(), &MakeEmitter, sizeof(AEmitter));
}

// The record starts zeroed, so the texts that are not set stay empty. The sentence is copied
// without a length check and has to fit its field.
_EMOTION_INFO Emotion(BYTE ID, BYTE Action, const char* OtherAtMe)
{
    _EMOTION_INFO E{};
    E.ID = ID;
    E.ActionID = Action;
    std::strcpy(E.Texts[_EMOTION_INFO::TEXT_OtherAtMe], OtherAtMe);
    return E;
}

// Feeds raw payloads to RCV_CoMount and RCV_ComuMisc in a world with two players, OWN and OTHER,
// and checks the view target, the fight queue, the recorded GUI calls and the captured log lines.
class CoMountEmotion : public FightNetWorld
{
protected:
    void WriteFiles() override
    {
        FightNetWorld::WriteFiles();
        // ^S stands for the name of the role that plays the emotion: with OTHER acting, "^S向你鞠躬"
        // is told as "阿明向你鞠躬".
        UiFiles::Write("emotion.dat", std::vector<_EMOTION_INFO>{Emotion(BOW, BOW_ACTION, "^S向你鞠躬"),
                                                                 Emotion(SHRUG, 0, "^S對你聳肩")});
    }
    void SetUp() override
    {
        FightNetWorld::SetUp();
        auto* Online = new _ZK_RoleOnlineData{};
        Online->RoleID = OTHER;
        std::strcpy(Online->Name, "阿明");
        // The manager keeps the record once it accepts it; the test frees it only when the
        // insertion is refused.
        if (!Mgr->m_FZkRoleMgr->InsertOnline(Online))
            delete Online;
        // Capturing starts last, so lines logged while the world is set up do not count in a test.
        Log.Capture();
    }
    void TearDown() override
    {
        // The capture ends before the world is taken down, and the emotion file is removed after
        // it, so that neither reaches into the next test.
        Log.Release();
        FightNetWorld::TearDown();
        ManagerTables::RemoveFile("emotion.dat");
    }
    // Length is what tells a handler how much of the payload counts, which is how the tests make
    // short messages. The copy is not bounded, so a payload has to fit P.Payload.
    static FSMessagePacket Packet(BYTE Main, BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P;
        P.MainID = Main;
        P.SubID = Sub;
        P.Length = static_cast<WORD>(Payload.size());
        std::memcpy(P.Payload, Payload.data(), Payload.size());
        return P;
    }
    void CoMount(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_CoMount, Sub, Payload);
        Rcv.RCV_CoMount(P);
    }
    // Emotion messages come with the communication family's main id.
    void Comu(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_ComuMisc, Sub, Payload);
        Rcv.RCV_ComuMisc(P);
    }
    static std::string Emote(DWORD Role, DWORD Target, BYTE ID)
    {
        // Form 3, the acting role, the target and the emotion: 1 + 4 + 4 + 1 = 10 bytes.
        return "\x03" + Le(Role, 4) + Le(Target, 4) + char(ID);
    }
    std::vector<std::string> Chats() const
    {
        std::vector<std::string> Out;
        for (const auto& Call : GUI->ChatCalls)
            Out.push_back(Call.Text);
        return Out;
    }
    // The animation the role was last given, 0 for none.
    static BYTE Played(const FZkPlayer* Player)
    {
        const ZkFightQueueData* Entry = Last(Player);
        // Looks at the newest queue entry only. An empty queue and a last entry of another kind
        // both give 0, so a test has to empty the queue between cases.
        return Entry && Entry->Kind == FQ_Emotion ? BYTE(Entry->Value) : 0;
    }
    INT Effects(const TCHAR* ClassName) const
    {
        INT N = 0;
        // Level->Actors may hold null entries, and actors already marked for deletion; neither is
        // counted. The class name is compared without regard to case.
        for (AActor* Actor : Level->Actors)
            N += Actor && !Actor->bDeleteMe && appStricmp(Actor->GetClass()->GetName(), ClassName) == 0;
        return N;
    }

    FZKNetRcv Rcv;
    FRcvLogLines Log;
};

TEST_F(CoMountEmotion, AnInvitationAsksWithTheInvitersName)
{
    CoMount(1, Le(OTHER, 4));
    const std::string Box = std::string("open ") + ZkTest::Big5(FZkGUIDataMgr::MessageBoxPage(0)) + " " +
                            ZkTest::Big5(appBig5ToString("阿明 邀請你共乘")) + "|10 ";
    EXPECT_TRUE(GUI->Saw(Box)) << testing::PrintToString(GUI->Log);
}

TEST_F(CoMountEmotion, TheOwnPassengersViewFollowsTheRiderAndComesBack)
{
    APlayerController* View = Cast<APlayerController>(Viewport->Actor);
    // The cast gives null for another kind of actor, and the checks below read ViewTarget through
    // it.
    ASSERT_NE(View, nullptr);
    // The first ID is the passenger, the second the rider.
    CoMount(2, Le(OTHER, 4) + Le(OWN, 4)); // the own player is the rider: the view stays
    EXPECT_NE(View->ViewTarget, Other->Pawn);
    CoMount(2, Le(OWN, 4) + Le(OTHER, 4));
    EXPECT_EQ(View->ViewTarget, Other->Pawn);
    // Getting off carries both IDs, two words and a byte, 13 bytes in all. The view then returns
    // to the own pawn.
    CoMount(3, Le(OWN, 4) + Le(OTHER, 4) + Le(10, 2) + Le(12, 2) + char(0));
    EXPECT_EQ(View->ViewTarget, Own->Pawn);
}

TEST_F(CoMountEmotion, ResultCodesShowTheirTextOnlyInsideTheTable)
{
    // The rows sit on both edges of the table: 1 and 14 are its first and last codes, 0 and 15 lie
    // just outside, and 255 is the largest value the byte can hold.
    const struct
    {
        BYTE Code;
        const char* Text; // null: nothing is shown
    } Cases[] = {{0, nullptr},
                 {1, "對象騎乘中無法搭載"},
                 {14, "此場景僅能邀請隊友共乘"},
                 {15, nullptr},
                 {255, nullptr}};
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        GUI->ChatCalls.clear();
        CoMount(4, std::string(1, char(C.Code)));
        if (!C.Text)
        {
            EXPECT_TRUE(GUI->Log.empty()) << int(C.Code);
            EXPECT_TRUE(GUI->ChatCalls.empty()) << int(C.Code);
            continue;
        }
        ASSERT_EQ(GUI->ChatCalls.size(), 1u) << int(C.Code);
        EXPECT_EQ(GUI->ChatCalls[0].Text, C.Text);
        EXPECT_EQ(GUI->ChatCalls[0].Kind, 0);
        // The same text goes to the HUD and, as kind 0, to the chat.
        EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{std::string("hud ") + C.Text + " 5"})
            << int(C.Code);
    }
}

TEST_F(CoMountEmotion, EmotionsPlayTheirAnimationAndTellTheirSentence)
{
    // ID 250 is played as it stands, without a record, while a recorded emotion plays the action
    // from its record. Sentence and animation are independent: SHRUG has only the first, 250 only
    // the second.
    const struct
    {
        BYTE ID;
        BYTE Animation; // what the role plays, 0 for nothing
        const char* Chat;
    } Cases[] = {
        {BOW, BOW_ACTION, "阿明向你鞠躬"},
        {SHRUG, 0, "阿明對你聳肩"}, // no action in its record
        {250, 250, nullptr},        // a direct animation has no sentence
        {77, 0, nullptr},           // no record at all
    };
    for (const auto& C : Cases)
    {
        // The queue holds pointers, so each entry is freed before the array is emptied. Without
        // this reset SHRUG would still find the 103 left by BOW.
        for (INT i = 0; i < Other->FightQueue.Num(); i++)
            ZkFreeFightQueueData(Other->FightQueue(i));
        Other->FightQueue.Empty();
        GUI->ChatCalls.clear();
        Comu(5, Emote(OTHER, OWN, C.ID));
        EXPECT_EQ(Played(Other), C.Animation) << int(C.ID);
        EXPECT_EQ(Chats(), C.Chat ? std::vector<std::string>{C.Chat} : std::vector<std::string>{})
            << int(C.ID);
    }
}

TEST_F(CoMountEmotion, AnEmotionOfAnotherFormShowsNothing)
{
    // The fields are those of Emote with form 1 in place of 3, so the form byte alone decides.
    Comu(5, "\x01" + Le(OTHER, 4) + Le(OWN, 4) + char(BOW));
    EXPECT_EQ(Played(Other), 0);
    EXPECT_TRUE(GUI->ChatCalls.empty());
}

TEST_F(CoMountEmotion, StandingUpAsksTheOwnPlayerTheReloginQuestion)
{
    // Both refused messages come before the accepted one because the GUI log is not cleared in
    // between. Each differs from the last message in one field: first the role, then the form.
    Comu(7, "\x01" + Le(OTHER, 4) + char(2));
    EXPECT_TRUE(GUI->Of("open").empty()) << "another player is not asked";
    Comu(7, "\x02" + Le(OWN, 4) + char(2));
    EXPECT_TRUE(GUI->Of("open").empty()) << "another form does nothing";
    Comu(7, "\x01" + Le(OWN, 4) + char(2));
    const std::vector<std::string> Opened = GUI->Of("open");
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_NE(Opened[0].find("調息"), std::string::npos) << Opened[0];
}

TEST_F(CoMountEmotion, ThePlayerEffectFollowsTheLookAndOnlyForValueOne)
{
    // The effects are looked up by class name, so both classes must exist before the first
    // message.
    RegisterEffect(TEXT("L501b"));
    RegisterEffect(TEXT("L502b"));
    // Each of these three breaks a single condition: the value, the form, or a role that is
    // present.
    Comu(8, "\x01" + Le(OTHER, 4) + char(2));
    Comu(8, "\x02" + Le(OTHER, 4) + char(1));
    Comu(8, "\x01" + Le(99, 4) + char(1)); // not loaded
    EXPECT_EQ(Effects(TEXT("L501b")) + Effects(TEXT("L502b")), 0);
    Comu(8, "\x01" + Le(OTHER, 4) + char(1));
    EXPECT_EQ(Effects(TEXT("L501b")), 1);
    // The effect's class depends on the look at the time the message arrives: L501b before this
    // change, L502b once Gender is 1.
    Other->GetCurrentLook()->Gender = 1;
    Comu(8, "\x01" + Le(OTHER, 4) + char(1));
    EXPECT_EQ(Effects(TEXT("L502b")), 1);
}

TEST_F(CoMountEmotion, AShortMessageIsDroppedWithALineBeforeAnythingChanges)
{
    // Apart from the empty emotion, each payload lacks just its last byte. Sub 3, for instance,
    // has 4 + 4 + 4 = 12 of its 13 bytes, where Le(10, 4) fills the two words and leaves no final
    // byte.
    const struct
    {
        BYTE Main, Sub;
        std::string Payload;
        const char* Handler;
    } Cases[] = {
        {ZKMSG_CoMount, 1, Le(OTHER, 3), "FZKNetRcv::RCV_CoMount"},
        {ZKMSG_CoMount, 2, Le(OWN, 4) + Le(OTHER, 3), "FZKNetRcv::RCV_CoMount"},
        {ZKMSG_CoMount, 3, Le(OWN, 4) + Le(OTHER, 4) + Le(10, 4), "FZKNetRcv::RCV_CoMount"},
        {ZKMSG_CoMount, 4, "", "FZKNetRcv::RCV_CoMount"},
        {ZKMSG_ComuMisc, 5, "", "FZKNetRcv::RCV_Emotion"},
        {ZKMSG_ComuMisc, 5, Emote(OTHER, OWN, 250).substr(0, 9), "FZKNetRcv::RCV_Emotion"},
        {ZKMSG_ComuMisc, 7, "\x01" + Le(OWN, 4), "FZKNetRcv::RCV_Emotion"},
        {ZKMSG_ComuMisc, 8, "\x01" + Le(OTHER, 4), "FZKNetRcv::RCV_Emotion"},
    };
    APlayerController* View = Cast<APlayerController>(Viewport->Actor);
    const AActor* Viewed = View ? View->ViewTarget : nullptr;
    for (const auto& C : Cases)
    {
        // Sub 5 appears twice in the table; forgetting what was logged lets each case write its
        // own line again.
        ZkRcvForgetLoggedMessages();
        Log.Lines.clear();
        FSMessagePacket P = Packet(C.Main, C.Sub, C.Payload);
        if (C.Main == ZKMSG_CoMount)
            Rcv.RCV_CoMount(P);
        else
            Rcv.RCV_ComuMisc(P);
        // Comparing the whole list also rules out a second line for the same message.
        EXPECT_EQ(Log.Lines,
                  std::vector<std::string>{std::string(C.Handler) + ": message " + std::to_string(C.Main) +
                                           "/" + std::to_string(C.Sub) + " of " +
                                           std::to_string(C.Payload.size()) + " bytes dropped"});
    }
    // Nothing recorded by the GUI or the net is cleared inside the loop, so these checks after it
    // cover all the cases at once.
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(GUI->ChatCalls.empty());
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_EQ(Played(Other), 0);
    EXPECT_EQ(View ? View->ViewTarget : nullptr, Viewed);
}
} // namespace NetRcvCoMountTestLocal
