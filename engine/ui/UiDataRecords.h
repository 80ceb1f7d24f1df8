// The records of the UI data model's own files under "..\Data\" (each file:
// a word not used, a 16-bit record count, then the packed records), and the
// world-cup record the activity handler fills.
#pragma once

#include "CoreTypes.h"

// The functions that cost gold leaves, as the callers name them; any other
// number the GUI package asks for is looked up the same way.
enum eGLeafFunc : INT
{
    EGLF_None = 0,
    EGLF_MissionLink = 1,       // the mission link's transfer
    EGLF_GuildRescue = 12,      // the guild's rescue call
    EGLF_AutoRevive = 13,       // automatic revival
    EGLF_AutoEquipPrepare = 15, // automatic equipment preparation
};

#pragma pack(push, 1)
// "Bonus.dat": the amount of an item a bonus needs.
struct BonusNeedRecord
{
    WORD ItemID;
    WORD Need;
};
static_assert(sizeof(BonusNeedRecord) == 4);

// "Mission.DAT": a mission, addressed by its position in the file; the
// prizes and texts after the society rule are the GUI package's.
struct MissionPrizeRecord
{
    enum
    {
        SOCIETY_Guild = 1,
        SOCIETY_Ally = 2,
        SOCIETY_Both = 3,
    };
    BYTE Head[5];
    WORD RangeLow;  // 5
    WORD RangeHigh; // 7: never below RangeLow in a valid file
    BYTE Unread9[6];
    BYTE SocietyKind; // 15
    WORD GuildFlag;   // 16: a guild flag that must be set, 0 = none
    BYTE GuildLevel;  // 18: the least guild level, 0 = none
    WORD AllyFlag;    // 19
    BYTE AllyLevel;   // 21
    BYTE PartyRule;   // 22
    BYTE Rest[2185];
};
static_assert(sizeof(MissionPrizeRecord) == 2208);

// "RQGleaf.dat": what one function costs in gold leaves.
struct sCostGleafData
{
    WORD FuncID; // eGLeafFunc
    WORD Cost;
    BYTE GuiData[22];
};
static_assert(sizeof(sCostGleafData) == 26);

// "RookieGuideTitle.dat" and "RookieGuideContent.dat": the new-player
// guide; the bodies are the GUI package's.
struct RookieGuideTitleDataType
{
    WORD ID;
    BYTE Body[25];
};
static_assert(sizeof(RookieGuideTitleDataType) == 27);

struct RookieGuideContentDataType
{
    WORD ID;
    BYTE Body[2001];
};
static_assert(sizeof(RookieGuideContentDataType) == 2003);

// "RandomTips.dat": a loading-screen tip, Big5 with colour codes.
struct RandomTipsDataType
{
    WORD ID;
    char Text[200];
};
static_assert(sizeof(RandomTipsDataType) == 202);

// "UIPos.dat": a window's default position for each screen class 1 to 4.
struct UIPosRecord
{
    struct FPoint
    {
        WORD X;
        WORD Y;
    };
    WORD WindowID;
    FPoint Pos[4];
};
static_assert(sizeof(UIPosRecord) == 18);

// One match of the world cup, as the activity handler receives it.
struct Soccer_WorldCup
{
    BYTE Head[2];
    BYTE DateID; // 2
    BYTE Rest[29];
};
static_assert(sizeof(Soccer_WorldCup) == 32);
#pragma pack(pop)
