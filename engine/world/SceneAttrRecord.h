// The rules of one scene: a record of "SceneAttr.dat" as stored there,
// packed, keyed by the scene number; SceneAttrTable of CI_ZkSceneMgr reads
// them and the game manager keeps the current scene's. A non-zero flag
// refuses what it names. Bytes named Unread are not used by the client.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct SceneAttrRecord
{
    WORD ID;        // the scene number
    char Name[32];  // Big5
    BYTE SceneKind; // 4: a copy of the scene RealSceneNo, whose events and paths it uses
    BYTE PKMode;    // 1 to 3 colour the NPC name plates; 1 also changes the attack cursor
    BYTE Unread36[2];
    BYTE NoPK;
    BYTE NoTeam;
    BYTE NoMount;
    BYTE NoItemKinds[5];    // item kinds that cannot be used here; 0 = empty slot
    WORD NoItemIDs[10];     // item IDs that cannot be used here; 0 = empty slot
    BYTE NoKungfuKinds[10]; // martial-art kinds refused here
    WORD NoKungfuIDs[10];   // martial-art IDs refused here
    WORD RealSceneNo;
    char MapFile[12];      // Big5
    char MapTexture[12];   // the world-map texture, Big5
    WORD MapTextureWidth;  // pixels
    WORD MapTextureHeight; // pixels
    WORD MapWorldWidth;    // world units the texture covers
    WORD MapWorldHeight;
    BYTE NoSmallMap;
    BYTE NoMediumMap;
    BYTE NoWorldMap;
    BYTE BattleSuit; // activity battle suits are worn
    // The five map music names (Big5) fill the 60 bytes before the gathering
    // flag.
    char MapMusic[5][12];
    BYTE NoCollect;
    BYTE NoDivineBeast; // 1: divine beasts cannot be summoned
    BYTE Unread196;
    BYTE NoTeleportIn; // with NoTeleport also set: no teleport or convening into the scene
    BYTE NoTeleport;   // 1: no teleport out of the scene
    char EnvMusic[12]; // Big5; used only when it starts with '_'
    BYTE NoSimulator;  // automatic play refused
    BYTE FightMusic;   // music "F<n>" while fighting; 0 = none
    BYTE Unread213[3];
    BYTE PlayerDisplay; // 1: other players hidden; 2: the player-hiding setting is not applied
    BYTE Unread217;
    BYTE NoGuildLeave; // guild invitation and leaving refused
    BYTE Unread219[2];
    BYTE NoDistanceCull; // distance culling off for every actor of the level
    BYTE Unread222[2];
    BYTE NoAchievementPopup;
    BYTE Unread225;
};
#pragma pack(pop)

static_assert(sizeof(SceneAttrRecord) == 226);
static_assert(offsetof(SceneAttrRecord, SceneKind) == 34);
static_assert(offsetof(SceneAttrRecord, NoPK) == 38);
static_assert(offsetof(SceneAttrRecord, NoMount) == 40);
static_assert(offsetof(SceneAttrRecord, NoItemKinds) == 41);
static_assert(offsetof(SceneAttrRecord, NoKungfuKinds) == 66);
static_assert(offsetof(SceneAttrRecord, NoKungfuIDs) == 76);
static_assert(offsetof(SceneAttrRecord, RealSceneNo) == 96);
static_assert(offsetof(SceneAttrRecord, MapFile) == 98);
static_assert(offsetof(SceneAttrRecord, MapTexture) == 110);
static_assert(offsetof(SceneAttrRecord, MapWorldHeight) == 128);
static_assert(offsetof(SceneAttrRecord, NoSmallMap) == 130);
static_assert(offsetof(SceneAttrRecord, BattleSuit) == 133);
static_assert(offsetof(SceneAttrRecord, NoCollect) == 194);
static_assert(offsetof(SceneAttrRecord, NoTeleportIn) == 197);
static_assert(offsetof(SceneAttrRecord, EnvMusic) == 199);
static_assert(offsetof(SceneAttrRecord, NoSimulator) == 211);
static_assert(offsetof(SceneAttrRecord, FightMusic) == 212);
static_assert(offsetof(SceneAttrRecord, PlayerDisplay) == 216);
static_assert(offsetof(SceneAttrRecord, NoGuildLeave) == 218);
static_assert(offsetof(SceneAttrRecord, NoDistanceCull) == 221);
static_assert(offsetof(SceneAttrRecord, NoAchievementPopup) == 224);

// The value of a scene's teleport bans (NoTeleport, NoTeleportIn) that bans:
// the checks compare with it.
constexpr BYTE SCENE_TeleportBanned = 1;
