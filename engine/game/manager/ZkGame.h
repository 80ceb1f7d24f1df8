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
struct VORN_Title;
struct _GameSetting;
struct FI_MateData;
class FTzPet;
class AZkPetPawn;
class FPetPathMove;
class AZKDynamicProjector;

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

// What many rooms read of the root's own state: the light-effect setting
// (LightEffectMode, 0 without a root), a title's record (GetTitleEx), the
// gold-leaf balance (GetGoldLeafBalance, 0 without a root) and a text with
// its dirty words masked (MaskDirtyWords, null without a root; Found tells
// whether any was).
unsigned char LightEffectMode();
VORN_Title* Title(unsigned short TitleID);
unsigned int GoldLeafBalance();
char16_t* MaskDirtyWords(const char16_t* Text, bool& Found);

// The root's operations the rooms call; each does nothing without a root:
// the stop sent to the server (SendStopToServer), the screen shake
// (ZkSetShake), a pawn's base glow (SetPawnBrightness) and an actor dropped
// from every selection and mark (PurgeSelectActor).
void SendStop(unsigned char Kind, bool StopLocally);
void Shake();
void SetPawnBrightness(AActor* Actor);
void PurgeSelectActor(AActor* Actor);

// The client's stage (m_eZkGameStage): in the world, in the role lobby, at
// the server selection; each false without a root.
bool InWorld();
bool InRoleLobby();
bool AtServerSelect();
// The player's own settings (UserSetting), null without a root.
const _GameSetting* Settings();
// The actor the player clicked last (LClickActor), null without a root;
// whether that actor is lit up by the cursor now (HoveredActor while
// HoverTime runs); and the click mark moved onto an actor (UpdateLClickMark,
// nothing without a root).
AActor* LClickActor();
bool Hovered(const AActor* Actor);
void UpdateLClickMark(AActor* Actor, int HitType);

// The own pet, its pawn and its path (MyPet, MyPetPawn, PetPathMove), the
// rings under the selected actor and the pending spell's actor (SelectMark,
// SpellMark), and a player in sight by id (GetPlayerbyID); each null
// without a root.
FTzPet* MyPet();
AZkPetPawn* MyPetPawn();
FPetPathMove* PetPathMove();
AZKDynamicProjector* SelectMark();
AZKDynamicProjector* SpellMark();
FZkPlayer* PlayerByID(unsigned int RoleID);
// The own player follows the clicked actor (FollowTargetActor); the spell
// ring moves (UpdateSpellMark); the mate's record is read (GetMateData);
// each does nothing without a root.
void FollowTargetActor();
void UpdateSpellMark(AActor* Actor, unsigned short SkillID, unsigned short MapX, unsigned short MapY);
void GetMateData(FI_MateData& Data);
// Whether the art may be used in this scene (CanBeUsetheMartialHere), a
// Big5 name is acceptable (NameIsValid), the other players hide during cut
// scenes (GetbHideOtherPlayerInMatinee); each false without a root. The
// most money a role may hold (GetRoleMaxMoney), 0 without a root.
bool CanBeUsetheMartialHere(unsigned short SkillID);
bool NameIsValid(char* Name);
bool HideOtherPlayersInMatinee();
unsigned int RoleMaxMoney();

// The symmetric scrambling of the packed data files' text fields
// (FZkGameMgr::DataEnDeCode); it needs no root.
void DataEnDeCode(unsigned char* Data, int Length);
} // namespace ZkGame
