// What the client works out of the own alliance's record on request: its
// reputation, the guilds' donation sums, the level table's row, and the
// order of a ranking.
#include "society/FXqSocietyMgr.h"
#include "society/SocietySort.h"

namespace
{
// Alliance levels 0 to 10; row 0 is all zero. The interface gives the
// columns their meaning.
FXQ_AllyLevelInfo LevelTable[ALLY_MAX_LEVEL + 1] = {
    {0, 0, 0, 0, 0, 0, 0},
    {5, 0, 100000, 10000000, 60, 50, 1},
    {6, 300, 300000, 20000000, 60, 100, 1},
    {6, 600, 600000, 40000000, 60, 150, 2},
    {7, 1200, 1000000, 60000000, 60, 200, 2},
    {7, 2400, 1500000, 80000000, 60, 250, 3},
    {8, 4800, 2000000, 120000000, 120, 300, 3},
    {8, 9600, 2500000, 150000000, 120, 350, 4},
    {9, 19200, 3000000, 250000000, 120, 400, 4},
    {9, 38400, 4000000, 500000000, 120, 450, 4},
    {10, 76800, 5000000, 999990000, 120, 500, 5},
};

bool IsLevel(INT Level)
{
    return Level >= 1 && Level <= ALLY_MAX_LEVEL;
}
} // namespace

void FXqSocietyMgr::UpdateAllyReputation()
{
    DWORD Sum = 0;
    for (INT i = 1; i <= ALLY_MAX_GUILDS; i++)
        if (RoleAlly.Guild[i].GuildID)
            Sum += RoleAlly.Guild[i].Reputation;
    RoleAlly.Reputation = Sum / 10;
}

DWORD FXqSocietyMgr::GetAllyReputation()
{
    UpdateAllyReputation();
    return RoleAlly.Reputation;
}

void FXqSocietyMgr::UpdateAllyMemberDonateSum()
{
    for (INT i = 1; i <= ALLY_MAX_GUILDS; i++)
    {
        FXQ_AllyGuildDatum& Guild = RoleAlly.Guild[i];
        if (!Guild.GuildID)
            continue;
        Guild.DonateSum1 = Guild.DonateSum2 = Guild.DonateSum3 = 0;
        for (INT m = 1; m <= ALLY_MAX_MEMBERS; m++)
        {
            Guild.DonateSum1 += Guild.Member[m].Donate1;
            Guild.DonateSum2 += Guild.Member[m].Donate2;
            Guild.DonateSum3 += Guild.Member[m].Donate3;
        }
    }
}

FXQ_AllyLevelInfo* FXqSocietyMgr::GetAllyLevelInfo(INT Level)
{
    return IsLevel(RoleAlly.Level) && IsLevel(Level) ? &LevelTable[Level] : nullptr;
}

void FXqSocietyMgr::SortAllyInfoData(JQ_AllySort* Rows, INT Count, INT Descending)
{
    SortSocietyRows(Rows, Count, Descending, [](const JQ_AllySort& Row) { return Row.SortKey; });
}
