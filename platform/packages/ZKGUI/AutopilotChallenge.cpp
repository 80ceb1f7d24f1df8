// The autopilot's "challenge": the server opens the guild challenge's
// sign-up, signs the guild up and passes on another guild's invitation to
// an arranged battle, which the player turns down; the road waits until
// that step is past, counted from arrival.
#include "Autopilot.h"

namespace
{
// Seconds after arrival by which the invitation has come and been
// answered, with a little spare.
constexpr DOUBLE InvitationAnsweredAfter = 54.0;
} // namespace

void FAutopilot::BeginChallenge()
{
    AwaitServerRoadFor(TEXT("waits for the guild challenge's news and the invitation"),
                       InvitationAnsweredAfter);
}

INT FAutopilot::AnswerTo(const FString& Question) const
{
    // The player does not take up another guild's arranged battle.
    if (Question.InStr(TEXT("約戰")) != INDEX_NONE)
        return 0;
    // Nor another player's call to his side or his shared quest.
    if (Question.InStr(TEXT("同意被傳送")) != INDEX_NONE || Question.InStr(TEXT("分享任務")) != INDEX_NONE)
        return 0;
    // Nor an instance the server offers on the road.
    if (Question.InStr(TEXT("是否進入")) != INDEX_NONE)
        return 0;
    // Nor a relogin by itself after a lost connection (the collecting's question).
    if (Question.InStr(TEXT("若連線中斷")) != INDEX_NONE)
        return 0;
    // A lost connection is logged in again, as the player plays on.
    if (Question.InStr(TEXT("需要重新登入")) != INDEX_NONE)
        return 1;
    // Nor a seat behind another player.
    if (Question.InStr(TEXT("邀請你共乘")) != INDEX_NONE)
        return 0;
    return Settings.Answer;
}
