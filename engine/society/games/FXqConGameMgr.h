// One of the activities' mini-games.
#pragma once

#include "Core.h"

class ENGINE_API FXqConGameMgr
{
public:
    FXqConGameMgr();
    ~FXqConGameMgr();
    FXqConGameMgr(const FXqConGameMgr&) = delete;
    FXqConGameMgr& operator=(const FXqConGameMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // A new session's fresh start of the mini-game.
    void Reset(INT Kind);
};
