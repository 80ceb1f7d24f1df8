// Society: friends, masters and pupils, guilds and alliances, as the
// receive handlers report them.
#pragma once

#include "Core.h"

// A guild member's call for help.
struct FXQ_GuildSOSDatum
{
    DWORD RoleID;
    WORD SceneNo;
    WORD X;
    WORD Y;
};

class ENGINE_API FXqSocietyMgr
{
public:
    FXqSocietyMgr();
    ~FXqSocietyMgr();
    FXqSocietyMgr(const FXqSocietyMgr&) = delete;
    FXqSocietyMgr& operator=(const FXqSocietyMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Whether the king-alliance activity runs.
    bool CheckInKingAllyActivity(INT Kind);

    DWORD PupilID{};
    DWORD MasterID{};
    WORD PupilRespect{}; // set and read as a byte
    DOUBLE MasterTeachTime{};
    TArray<FXQ_GuildSOSDatum> GuildSOS;
    BYTE bKingAllyActivity{};
};
