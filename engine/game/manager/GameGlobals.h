// Globals shared by the launcher and the engine module: the record of the
// login and the machine, and the engine object.
#pragma once

#include "Core.h"

class UGameEngine;

// A display size that CheckRes accepts.
struct FZkDisplayMode
{
    INT Width;
    INT Height;
};

struct _ZK_GlobalData
{
    INT MapAngles;                       // written by level load, shown by the statistics overlay
    char AccountID[13];                  // the login's account
    char Password[13];                   // the login's password, scrambled in place when sent
    BYTE bSilhouette;                    // console "SILHOUETTE"; cleared by the settings
    BYTE bKeyMoveGame;                   // the level's game info is "ZkGameInfoASWD"
    BYTE bMgrFlag;                       // cleared by the game manager
    INT RandomPick;                      // 0..4, chosen by the game manager
    INT BlockWorldInput;                 // while set, touches and left clicks on the world hold back
    BYTE bWeakChip;                      // low-end graphics chip (the launcher)
    BYTE bSiSChip;                       // SiS graphics chip (the launcher)
    TArray<FZkDisplayMode> DisplayModes; // the supported display sizes
};

extern ENGINE_API _ZK_GlobalData GZK_GlobalData;
// The engine object, set by its Init.
extern ENGINE_API UGameEngine* GGameEngine;
