// Emotions: found by either typed name, and told in the chat window from
// the player's side with the actors' names filled in.
#include "ChatFixture.h"

#include "UiFileFixture.h"

#include <gtest/gtest.h>

namespace
{
// Loads a table of two emotions and checks which of an emotion's five texts ShowEmotionStr picks
// and how the table is searched. The choice depends on whether actor and target are the player,
// someone else or nobody; ^S then takes the actor's name and ^T the target's, from the characters
// put on line in SetUp.
const DWORD OTHER = 8001;
const DWORD THIRD = 8002;

_EMOTION_INFO Emotion(BYTE ID, const char* Name, const char* Name2, const char* Texts[5])
{
    _EMOTION_INFO E{};
    E.ID = ID;
    std::strcpy(E.Name, Name);
    std::strcpy(E.Name2, Name2);
    // Fixed offsets from the ID show which record answered: emotion 9 gives action 109 and icon
    // 59.
    E.ActionID = BYTE(ID + 100);
    E.IconID = BYTE(ID + 50);
    std::strcpy(E.Hint, "hint");
    for (INT i = 0; i < _EMOTION_INFO::TEXTS; i++)
        std::strcpy(E.Texts[i], Texts[i]);
    return E;
}

class Emotions : public ChatTest
{
protected:
    void WriteFiles() override
    {
        // In order: the player alone, the player to another, another to the player, another alone,
        // another to another.
        const char* Bow[5] = {"你鞠躬", "你向^T鞠躬^S", "^S向你鞠躬", "^S鞠躬", "^S向^T鞠躬"};
        const char* Odd[5] = {"^X^S", "^X^S", "^X^S", "^S笑^X^S", "^X^S"};
        WriteData("emotion.dat", UiFiles::Bytes(std::vector<_EMOTION_INFO>{Emotion(3, "鞠躬", "bow", Bow),
                                                                           Emotion(9, "笑", "laugh", Odd)}));
    }
    void SetUp() override
    {
        ChatTest::SetUp();
        AddOnline(OTHER, "阿明");
        AddOnline(THIRD, "阿華");
    }
    // Takes the newest line and clears the record, so that "(none)" means the last call printed
    // nothing.
    std::string Shown()
    {
        if (GUI->ChatCalls.empty())
            return "(none)";
        const auto Call = GUI->ChatCalls.back();
        GUI->ChatCalls.clear();
        EXPECT_EQ(Call.Kind, 3);
        return Call.Text;
    }
    VORN_EmotionStrDataTable& Table() { return *Chat().m_EmotionTable; }
};

TEST_F(Emotions, EachSideHasItsText)
{
    const struct
    {
        DWORD Actor, Target;
        const char* Expected;
    } Cases[] = {
        {OWN_ID, 0, "你鞠躬"},  {OWN_ID, OTHER, "你向阿明鞠躬"},  {OTHER, OWN_ID, "阿明向你鞠躬"},
        {OTHER, 0, "阿明鞠躬"}, {OTHER, THIRD, "阿明向阿華鞠躬"}, {0, OWN_ID, "(none)"},
        {0, THIRD, "(none)"},
    };
    for (const auto& C : Cases)
    {
        Chat().ShowEmotionStr(3, 0, C.Actor, C.Target);
        EXPECT_EQ(Shown(), C.Expected) << C.Actor << " at " << C.Target;
    }
}

TEST_F(Emotions, ACaretBeforeAnotherLetterEndsTheFilling)
{
    // The second argument chooses the lookup: 1 takes the number as a position, here emotion 9,
    // and 0 takes it as an ID.
    Chat().ShowEmotionStr(1, 1, OTHER, 0); // by position
    EXPECT_EQ(Shown(), "阿明笑^X^S");
    Chat().ShowEmotionStr(4, 0, OTHER, 0); // no such ID
    EXPECT_EQ(Shown(), "(none)");
}

TEST_F(Emotions, EitherNameFindsTheEmotion)
{
    EXPECT_EQ(Table().GetEmotionIndex("鞠躬"), 0);
    EXPECT_EQ(Table().GetEmotionIndex("laugh"), 1);
    EXPECT_EQ(Table().GetEmotionEID("bow"), 3);
    // An empty name or a mere beginning matches nothing. A failed search gives index -1 but ID 0.
    EXPECT_EQ(Table().GetEmotionIndex(""), -1);
    EXPECT_EQ(Table().GetEmotionIndex("bo"), -1);
    EXPECT_EQ(Table().GetEmotionEID("nothing"), 0);
    EXPECT_EQ(Table().GetEmotionActionID(9, 0), 109);
    EXPECT_EQ(Table().GetEmotionIconID(1, 1), 59);
    EXPECT_STREQ(Table().GetEmotionHint(7, 0), "");
    EXPECT_EQ(Chat().GetEmotion(9)->ActionID, 109);
}
} // namespace
