// The question-and-answer mini-game: its questions and the time to answer.
#pragma once

#include "Core.h"

class ENGINE_API FXqQAGameMgr
{
public:
    FXqQAGameMgr();
    ~FXqQAGameMgr();
    FXqQAGameMgr(const FXqQAGameMgr&) = delete;
    FXqQAGameMgr& operator=(const FXqQAGameMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
};
