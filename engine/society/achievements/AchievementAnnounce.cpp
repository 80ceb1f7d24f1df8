// Another player's achievement told in the chat window, from the template of
// the achievement's channel: "^R" his name, "^N" the achievement, "^G" his
// guild.
#include "society/achievements/AchievementWorld.h"
#include "society/achievements/FVORN_AchievementMgr.h"

#include "game/manager/ZkGame.h"
#include "society/FXqSocietyMgr.h"

#include <cstring>

namespace
{
// Builds the chat line for another player's achievement by walking the channel's template once and
// replacing each caret code with its text. The result is empty when the achievement or its channel
// is not found. GuildText supplies the guild part: nothing for guild 0, and brackets around an
// empty name when the guild's name is not known.
FString GuildText(WORD GuildID)
{
    FXqSocietyMgr* Society = ZkGame::Society();
    if (GuildID == 0)
        return FString();
    const TCHAR* Name = Society ? Society->GetGuildName(GuildID) : nullptr;
    return FString::Printf(*appBig5ToString("【%s】幫會"), Name ? Name : TEXT(""));
}
} // namespace

FString FVORN_AchievementMgr::TransAchieveChannelStr(WORD AchieveID, WORD GuildID, const TCHAR* RoleName)
{
    guard(FVORN_AchievementMgr::TransAchieveChannelStr);
    const AchievementDataType* R = Record(AchieveID);
    const AchieveChannelType* Channel =
        R && ChannelTable ? ChannelTable->GetRecordByID(R->ChannelID) : nullptr;
    if (!Channel)
        return FString();
    // strnlen stops at the array's end, so a template filling all 100 bytes needs no terminator.
    const FString Template = appBig5ToString(
        Channel->Template, static_cast<INT>(strnlen(Channel->Template, sizeof(Channel->Template))));
    const FString Name = appBig5ToString(R->Texts, static_cast<INT>(strnlen(R->Texts, sizeof(R->Texts))));
    FString Text;
    for (INT i = 0; i < Template.Len(); i++)
    {
        const TCHAR C = Template[i];
        // A caret at the very end has no code after it and is kept as text.
        if (C != '^' || i + 1 == Template.Len())
        {
            Text += FString::Chr(C);
            continue;
        }
        // Advancing i consumes the code too. An unknown code loses just its caret: "^X" gives "X"
        // and "^^" gives "^".
        const TCHAR Code = Template[++i];
        if (Code == 'G')
            Text += GuildText(GuildID);
        else if (Code == 'R')
            Text += RoleName ? RoleName : TEXT("");
        else if (Code == 'N')
            Text += Name;
        else
            Text += FString::Chr(Code);
    }
    return Text;
    unguard;
}
