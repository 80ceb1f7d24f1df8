// The one face of the game's managers to the subsystems: the root game
// manager and a getter for each manager it owns, the network object, the own
// player and the level. Every getter answers null while there is no root
// manager (before start-up and after shut-down) and otherwise what the root
// holds, itself null until that manager is built; callers check it once.
// The game core, which orders and fills the managers, and the few receive
// handlers that write the root's own state (.ci/root-includes) still use
// FZkGameMgr itself.
#pragma once

#include <cstdio>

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
struct FI_Positioner;
class FTzPet;
class AZkPetPawn;
class FPetPathMove;
class AZKDynamicProjector;
struct FZkServerClock;
struct _ZK_RoleAttribData;
struct FVector;
struct VORN_TitleEffect;
struct R_MapJumpClient;
namespace ZkMap
{
struct FI_PathTurn;
}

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

// The server's clock and the date of the login (ServerClock, LoginDate),
// null without a root.
FZkServerClock* ServerClock();
FZkServerClock* LoginDate();
// Switches of the root the rooms read, each false (0) without a root: the
// ground click forced (bForceClickGround), the light bloom (bLightBloomActive),
// a map travel in progress (bTravelling), the name plates of players, NPCs
// and pets (bShowPlayerName, bShowNPCName, bShowPetName), which players show
// (ShowPlayerMode), how far the player sees (SightRange), the NPCs hidden in
// cut scenes (GetbHideNPCInMatinee).
bool ForceClickGround();
bool LightBloomActive();
bool Travelling();
bool ShowPlayerNames();
bool ShowNpcNames();
bool ShowPetNames();
unsigned char ShowPlayerMode();
int SightRange();
bool HideNpcsInMatinee();
// The kind of the selected target and of the clicked actor
// (GetTargetActorType, LClickActorType), 0 without a root.
int TargetActorType();
int LClickActorType();
// The own role's attributes (GetMyRoleAttriData), null without a root.
_ZK_RoleAttribData* MyRoleAttr();
// The block of the event table the player stands in (m_EvtBlockNo), the
// data's edition (GetVornVersion) and the region mask (RegionValue), each 0
// without a root; whether a region holds for that edition (CheckRegion).
unsigned short EvtBlockNo();
unsigned char VornVersion();
unsigned char RegionValue();
bool CheckRegion(unsigned short Region, unsigned char Version, bool AnyVersion);
// The own role's state: married (GetMarried), a mate (HaveMate), the treasure
// bag full (CheckTreasureBagBeFull), the rest of a prison term
// (GetRestImprisonedTime); each false (0) without a root.
bool Married();
bool HaveMate();
bool TreasureBagFull();
float RestImprisonedTime();
// The count of item 39999 the bag holds (Item39999Count), 0 without a root.
unsigned short Item39999Count();
void SetItem39999Count(unsigned short Count);
// Whether the item of that kind may call one here (CanBeTranCallHere), false
// without a root.
bool CanBeTranCallHere(unsigned short Kind);
// Texts the root makes, null without a root: an amount of money
// (f_FormatMoneyStr), a text with full-width letters made half-width
// (TransferHoloAlphabetToHalf), the current map's music (GetNowMapMusic).
char16_t* FormatMoney(unsigned int Amount, bool WithUnit);
char16_t* HalfWidth(const char16_t* Text);
char16_t* NowMapMusic();
// The fight music started or stopped (PerformFightingMusic), nothing without a root.
void PerformFightingMusic(bool bFighting);
// The device log while open (DeviceLog), null without a root.
std::FILE* DeviceLog();
// A world point on the screen (WorldToScreenPos), the origin without a root.
FVector WorldToScreen(const FVector& World);
// The own player and its pawn set (SetMyPlayer, SetMyPawn), nothing without a root.
void SetMyPlayer(FZkPlayer* Player);
void SetMyPawn(APawn* Pawn);
// The water ripples: being updated (GetUpdateRipple), and whether this pawn
// may have one (CheckCanAddRipple); false without a root.
bool UpdateRipple();
bool CanAddRipple(APawn* Pawn);
// The skill bar's length (SkillBarLimit) and whether the item shop is open
// (bItemShopOpened), 0 without a root; the purpose of the gold-key command
// sent (GoldKeyPurpose, sent by address), null without a root.
unsigned short SkillBarLimit();
bool ItemShopOpened();
unsigned char* GoldKeyPurpose();
// The title effects' steps (TitleEffects): how many, and one of them (null
// past the last or without a root).
int TitleEffectCount();
const VORN_TitleEffect* TitleEffect(int Index);
// The event block the player stands in (CurEvtBlockTableIndex, -1 without a
// root) and a block of the current map's list (CurEvtBlock; null out of range).
int CurEvtBlockTableIndex();
const R_MapJumpClient* CurEvtBlock(int Place);
// The own pet and its pawn set for the root and the pet's path
// (MyPet, MyPetPawn, PetPathMove's pawn), nothing without a root.
void SetMyPet(FTzPet* Pet, AZkPetPawn* Pawn);
// The own player's clicks, each false (nothing) without a root: whether the
// player may click now (CanbeLeftClick), a click on the map or at an NPC
// (UILeftClickMove), a walk to a world point (SimLeftClick), a walk to a
// turn with the queued turns dropped first (QueuedTurnCount = 0, then
// LeftClickMove), the walk an art needs to reach its target (SkillMove and
// SkillMoveID set, FollowTargetActor, CheckSendLeftClick while it is
// wanted), the cursor over an actor (CheckHitActorCursor, 0 without a root),
// and the actor the camera looks at (SetNearlookTarget).
bool CanBeLeftClick();
bool UILeftClickMove(int MapX, int MapY, const FVector& World, int NpcType, bool ToNpc,
                     bool UseMapCoordinates);
bool SimLeftClick(const FVector& Dest);
void WalkToTurn(ZkMap::FI_PathTurn& Dest, bool SendToServer);
void SkillMoveToTarget(unsigned short SkillID);
int CheckHitActorCursor(AActor* Actor, int HitType);
void SetNearlookTarget(APawn* Pawn);
// A cut scene begins or ends (SetInMatinee) and everything hidden for it
// shows again (MatineeShowAll); nothing without a root.
void SetInMatinee(bool InMatinee, bool HideGUI, bool HideOtherPlayers, bool HideNPC);
void MatineeShowAll();
// The click path's state the roles and the fights touch, each false (0,
// nothing) without a root: a reply to a move pending (MoveReplyPending1 or
// 2), the turns of a click still queued (QueuedTurnCount) and the walk on
// from its last one (LeftClickMove, not sent), the queued steps held back
// until the next click move (SendSuppressed), the revival pending
// (bRebornPending) cleared.
bool MoveReplyPending();
int QueuedTurnCount();
void ResumeLastQueuedTurn();
void SuppressQueuedSends();
void ClearRebornPending();
// The NPC a click of the map page walks to: its layout (UIMoveNpcType), the
// click pending (UIMoveNpcPending) and the clicked point (UIMoveNpcLocation);
// 0, false and the origin without a root.
int UIMoveNpcType();
bool UIMoveNpcPending();
FVector UIMoveNpcLocation();
// The target chosen (UpdateTargetActor) and the touch distance measured
// again (ZkSetMyTouchPawnDist); nothing without a root.
void UpdateTargetActor(AActor* Actor, int TargetType);
void SetMyTouchPawnDist();
// The ground target's ring (GroundMark, null without a root) and its reach
// (GroundMarkOuterRadius, GroundMarkInnerRadius); the most arts the role
// may learn (MaxMartialNum, 0 without a root).
AZKDynamicProjector* GroundMark();
void SetGroundMarkRadii(float Outer, float Inner);
unsigned int MaxMartialNum();
// A point of the own click's route as sent (ClickPath: its grid X and Y;
// false past MAX_CLICK_PATH or without a root), the queued steps held back (SendSuppressed), the forced
// move over (bForcedMove cleared), and how near the player walks up to its
// target (TouchPawnDist, 0 without a root).
bool ClickPathPoint(int Index, unsigned short& X, unsigned short& Y);
bool SendSuppressed();
void ClearForcedMove();
int TouchPawnDist();
// What the receive handlers ask of the root beyond its managers, each
// nothing (null) without a root: a title's name (GetTitle), a number's
// Chinese name (GetChineseNumberName), another's attack on the own player or
// pet looked at (CheckOtherAttackMe), the mate's record set, its names' IDs
// set and the record cleared (SetMateData, SetMateNameID, ClearMateData),
// the positioners' count and one of them set (SetPositionerNum,
// SetPositionerData), and the queued steps sent again (SendSuppressed
// cleared, the pair of SuppressQueuedSends).
const char16_t* TitleName(unsigned short TitleID);
char16_t* ChineseNumberName(int N);
void CheckOtherAttackMe(unsigned char AttackerKind, unsigned int AttackerID, unsigned int TargetID);
void SetMateData(FI_MateData& Data);
void SetMateNameID(unsigned int A, unsigned int B);
void ClearMateData();
void SetPositionerNum(int Num);
void SetPositionerData(int Index, FI_Positioner& Data);
void AllowQueuedSends();
} // namespace ZkGame
