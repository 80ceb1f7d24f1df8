// The one face of the game's managers to the subsystems: the root game
// manager and a getter for each manager it owns, the network object, the own
// player and the level. Every getter answers null while there is no root
// manager (before start-up and after shut-down) and otherwise what the root
// holds, itself null until that manager is built; callers check it once.
// The receive handlers and the game core, which order and fill the managers,
// still use FZkGameMgr itself.
#pragma once

class AActor;
class APawn;
class ULevel;
class UGameEngine;
class UZKNet;
class FZkGameMgr;
class FZkPlayer;
class CI_ZKGameMapDataManager;
struct _ZK_RoleDataType;
struct _ZK_RoleLobbyData;
struct _ZK_RoleObjType;
struct _ZK_BankType;
class CI_ZkSceneMgr;
class FZkRoleLobby;
class FZkRoleMgr;
class FZkNpcMgr;
class FZkDeviceMgr;
class FZkItemMgr;
class FZkChatMgr;
class FZkEventMgr;
class FZkFightMgr;
class FZkChaseMgr;
class FZkPhantomMgr;
class FTotemMgr;
class FZkGUIDataMgr;
class CI_ZkEffectMgr;
class CI_TimeThreadMgr;
class Marquee;
class FTzActivity;
class FJqRoleAttrMgr;
class VORN_EquipEffMainTable;
class VORN_EquipDigTable;
class VORN_EquipAddPointAtkDefTable;
class VORN_EquipAddPointForceTable;
class VORN_EquipAddPointEffTable;
class VORN_EquipEffLimitTable;
class XQ_RookieGuideMgr;
class RibbonEffectMgr;
class VORN_ScenePathMgr;
class FTzPetMgr;
class FVornPetAttrMgr;
class FZkSimulator;
class FXqSocietyMgr;
class FJqClosetMgr;
class FXqExtractMgr;
class FXqConGameMgr;
class FXqQAGameMgr;
class VORN_AuctionMgr;
class FVornDeliveryMgr;
class FVORN_AchievementMgr;
class CZkSlotMgr;
class VORN_HenshinMgr;
class FWTreasureMgr;
struct SceneAttrRecord;

namespace ZkGame
{
// The root game manager (GZkGameMgr).
FZkGameMgr* Root();

// The managers and tables, in the root's order.
// The scenes and their actors.
CI_ZkSceneMgr* Scene();
// The role lobby of the login.
FZkRoleLobby* Lobby();
// The players in sight.
FZkRoleMgr* Roles();
FZkNpcMgr* Npcs();
// The scene devices.
FZkDeviceMgr* Devices();
FZkItemMgr* Items();
FZkChatMgr* Chat();
// Quests and events.
FZkEventMgr* Events();
FZkFightMgr* Fight();
FZkChaseMgr* Chase();
FZkPhantomMgr* Phantoms();
FTotemMgr* Totems();
// The UI model of the pages.
FZkGUIDataMgr* Ui();
CI_ZkEffectMgr* Effects();
CI_TimeThreadMgr* TimeThread();
// The marquee.
Marquee* Banner();
FTzActivity* Activity();
FJqRoleAttrMgr* RoleAttr();
VORN_EquipEffMainTable* EquipEffMain();
VORN_EquipDigTable* EquipDig();
VORN_EquipAddPointAtkDefTable* EquipAddPointAtkDef();
VORN_EquipAddPointForceTable* EquipAddPointForce();
VORN_EquipAddPointEffTable* EquipAddPointEff();
VORN_EquipEffLimitTable* EquipEffLimit();
// The new-player guide.
XQ_RookieGuideMgr* Guide();
RibbonEffectMgr* Ribbons();
VORN_ScenePathMgr* ScenePaths();
FTzPetMgr* Pets();
FVornPetAttrMgr* PetAttr();
// The automatic play.
FZkSimulator* Simulator();
FXqSocietyMgr* Society();
FJqClosetMgr* Closet();
FXqExtractMgr* Extract();
FXqConGameMgr* ConGame();
FXqQAGameMgr* QAGame();
VORN_AuctionMgr* Auction();
FVornDeliveryMgr* Delivery();
FVORN_AchievementMgr* Achievements();
// The slot machine.
CZkSlotMgr* Slots();
VORN_HenshinMgr* Henshin();
FWTreasureMgr* Treasure();
// The current scene's attributes.
SceneAttrRecord* SceneAttr();

// The engine object and what it holds: the network object, the level and
// the run-time map data.
UGameEngine* Engine();
UZKNet* Net();
ULevel* Level();
CI_ZKGameMapDataManager* Map();

// The own player, its pawn and its role record, and the selected target.
FZkPlayer* MyPlayer();
APawn* MyPawn();
_ZK_RoleDataType* MyRoleData();
_ZK_RoleLobbyData* MyRoleLobbyData();
_ZK_RoleObjType* MyObjData();
_ZK_BankType* MyBankData();
AActor* Target();

// The current scene's number (0 without a root) and whether a cut scene plays.
unsigned short SceneNo();
bool InMatinee();
} // namespace ZkGame
