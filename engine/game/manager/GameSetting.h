// The player's display, sound and behaviour choices: section [ZKGameSetting]
// of the ini "UserSetting". The engine object fills the record at start-up;
// the game manager keeps it and every subsystem reads its fields. The GUI
// package reads and writes the same record, so its layout is fixed: 54
// consecutive 32-bit fields.
#pragma once

#include "Core.h"

// All fields are 32 bits wide, so the natural layout has no padding.
struct _GameSetting
{
    // TABOrder: the players (then the pets and totems) before the NPCs, the
    // players only.
    enum : INT
    {
        TAB_PlayersFirst = 1,
        TAB_PlayersOnly = 2,
    };

    INT Performance; // 0 (best) .. 3 (weakest machine)
    UBOOL LightBloom;
    INT SceneDetail;   // 0..4
    INT DetailRange;   // 0..4
    INT TextureDetail; // 0 "Low", 1 "Lower", 2 "UltraHigh"; not clamped
    INT LightEffect;   // 0..1
    INT PlayerShadows; // 0..2
    INT ViewRange;     // 0..4; the sight range is one more
    INT RippleEffect;  // 0..4
    UBOOL BumpMapping;
    FLOAT Brightness; // 0..1
    FLOAT Contrast;   // 0..1
    INT ShowPlayer;   // 0..2
    UBOOL ShowPlayerName;
    UBOOL ShowPlayerTitle;
    UBOOL ShowPlayerNick;
    UBOOL ShowOrganInfo;
    UBOOL ShowNPCName;
    UBOOL ShowPetName;
    UBOOL ShowBloodNum;
    UBOOL MinerStone;
    UBOOL Ribbon; // always 0 on a SiS or low-end chip
    UBOOL Vibrate;
    UBOOL OrganInfoType;
    FLOAT CameraDist; // 0..1
    UBOOL ShowGetValue;
    UBOOL DealConfirm;
    UBOOL OrganApplicationMsg;
    UBOOL ShowTeamGetValue;
    UBOOL FriendConfirm;
    UBOOL GuildConfirm;
    UBOOL TeamConfirm;
    INT TeamLevelLowerBound;
    INT TeamLevelUpperBound;
    UBOOL FightSound;
    FLOAT MusicVolume; // 0..1
    FLOAT SoundVolume; // 0..1
    INT TABOrder;      // the target cycling's order, a TAB_ value (0: every kind at once)
    UBOOL RightClickSelect;
    UBOOL ClickFriendlyPlayer;
    UBOOL LeftHandMouse;
    UBOOL ChaseCam;
    UBOOL bAutoReconnecting; // the player's answer to the relogin question; not stored
    UBOOL StopRestoreFromMinimized;
    FLOAT CameraSpeed; // 0..1
    UBOOL LockHotKey;
    INT CallPet;
    INT PetFX;
    UBOOL SynthFilter;
    INT Reserved50; // not stored; cleared when the own role enters the world
    UBOOL StoreChatMsg;
    INT UpgradeCueState; // 1 or 2
    UBOOL bAutoMinTime;  // [AutoMin] "Time" exists
    INT AutoMinTime;     // seconds
};
static_assert(sizeof(_GameSetting) == 54 * 4, "_GameSetting is 54 32-bit fields");

// The record types of the game manager's player records travel with this
// header, which the game manager's header includes.
#include "game/manager/PlayerRecordTypes.h"
