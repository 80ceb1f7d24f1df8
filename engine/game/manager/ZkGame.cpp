// The face's getters: each reads the root manager through one guard.
#include "game/manager/ZkGame.h"

#include "GameEngine.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/pawns/AZkPetPawn.h"

namespace ZkGame
{
namespace
{
// The member of the root, or null without a root.
template <class T> T* Of(T* FZkGameMgr::*Member)
{
    return GZkGameMgr ? GZkGameMgr->*Member : nullptr;
}
} // namespace

FZkGameMgr* Root()
{
    return GZkGameMgr;
}

CI_ZkSceneMgr* Scene()
{
    return Of(&FZkGameMgr::m_CI_ZkSceneMgr);
}

FZkRoleLobby* Lobby()
{
    return Of(&FZkGameMgr::m_FZkRoleLobby);
}

FZkRoleMgr* Roles()
{
    return Of(&FZkGameMgr::m_FZkRoleMgr);
}

FZkNpcMgr* Npcs()
{
    return Of(&FZkGameMgr::m_FZkNpcMgr);
}

FZkDeviceMgr* Devices()
{
    return Of(&FZkGameMgr::m_FZkDeviceMgr);
}

FZkItemMgr* Items()
{
    return Of(&FZkGameMgr::m_FZkItemMgr);
}

FZkChatMgr* Chat()
{
    return Of(&FZkGameMgr::m_FZkChatMgr);
}

FZkEventMgr* Events()
{
    return Of(&FZkGameMgr::m_FZkEventMgr);
}

FZkFightMgr* Fight()
{
    return Of(&FZkGameMgr::m_FZkFightMgr);
}

FZkChaseMgr* Chase()
{
    return Of(&FZkGameMgr::m_FZkChaseMgr);
}

FZkPhantomMgr* Phantoms()
{
    return Of(&FZkGameMgr::m_FZkPhantomMgr);
}

FTotemMgr* Totems()
{
    return Of(&FZkGameMgr::m_FTotemMgr);
}

FZkGUIDataMgr* Ui()
{
    return Of(&FZkGameMgr::m_FZkGUIDataMgr);
}

CI_ZkEffectMgr* Effects()
{
    return Of(&FZkGameMgr::m_CI_ZkEffectMgr);
}

CI_TimeThreadMgr* TimeThread()
{
    return Of(&FZkGameMgr::m_CI_TimeThreadMgr);
}

Marquee* Banner()
{
    return Of(&FZkGameMgr::m_Marquee);
}

FTzActivity* Activity()
{
    return Of(&FZkGameMgr::m_FTzActivity);
}

FJqRoleAttrMgr* RoleAttr()
{
    return Of(&FZkGameMgr::m_FJqRoleAttrMgr);
}

VORN_EquipEffMainTable* EquipEffMain()
{
    return Of(&FZkGameMgr::m_VORN_EquipEffMainTable);
}

VORN_EquipDigTable* EquipDig()
{
    return Of(&FZkGameMgr::m_VORN_EquipDigTable);
}

VORN_EquipAddPointAtkDefTable* EquipAddPointAtkDef()
{
    return Of(&FZkGameMgr::m_VORN_EquipAddPointAtkDefTable);
}

VORN_EquipAddPointForceTable* EquipAddPointForce()
{
    return Of(&FZkGameMgr::m_VORN_EquipAddPointForceTable);
}

VORN_EquipAddPointEffTable* EquipAddPointEff()
{
    return Of(&FZkGameMgr::m_VORN_EquipAddPointEffTable);
}

VORN_EquipEffLimitTable* EquipEffLimit()
{
    return Of(&FZkGameMgr::m_VORN_EquipEffLimitTable);
}

XQ_RookieGuideMgr* Guide()
{
    return Of(&FZkGameMgr::m_XQ_RookieGuideMgr);
}

RibbonEffectMgr* Ribbons()
{
    return Of(&FZkGameMgr::m_RibbonEffectMgr);
}

VORN_ScenePathMgr* ScenePaths()
{
    return Of(&FZkGameMgr::m_VORN_ScenePathMgr);
}

FTzPetMgr* Pets()
{
    return Of(&FZkGameMgr::m_FTzPetMgr);
}

FVornPetAttrMgr* PetAttr()
{
    return Of(&FZkGameMgr::m_FVornPetAttrMgr);
}

FZkSimulator* Simulator()
{
    return Of(&FZkGameMgr::m_FZkSimulator);
}

FXqSocietyMgr* Society()
{
    return Of(&FZkGameMgr::m_FXqSocietyMgr);
}

FJqClosetMgr* Closet()
{
    return Of(&FZkGameMgr::m_FJqClosetMgr);
}

FXqExtractMgr* Extract()
{
    return Of(&FZkGameMgr::m_FXqExtractMgr);
}

FXqConGameMgr* ConGame()
{
    return Of(&FZkGameMgr::m_FXqConGameMgr);
}

FXqQAGameMgr* QAGame()
{
    return Of(&FZkGameMgr::m_FXqQAGameMgr);
}

VORN_AuctionMgr* Auction()
{
    return Of(&FZkGameMgr::m_VORN_AuctionMgr);
}

FVornDeliveryMgr* Delivery()
{
    return Of(&FZkGameMgr::m_FVornDeliveryMgr);
}

FVORN_AchievementMgr* Achievements()
{
    return Of(&FZkGameMgr::m_FVORN_AchievementMgr);
}

CZkSlotMgr* Slots()
{
    return Of(&FZkGameMgr::m_CZkSlotMgr);
}

VORN_HenshinMgr* Henshin()
{
    return Of(&FZkGameMgr::m_VORN_HenshinMgr);
}

FWTreasureMgr* Treasure()
{
    return Of(&FZkGameMgr::m_FWTreasureMgr);
}

SceneAttrRecord* SceneAttr()
{
    return Of(&FZkGameMgr::m_SceneAttr);
}

UGameEngine* Engine()
{
    return GGameEngine;
}

UZKNet* Net()
{
    return GGameEngine ? GGameEngine->GetZKNet() : nullptr;
}

ULevel* Level()
{
    return GGameEngine ? GGameEngine->GLevel : nullptr;
}

CI_ZKGameMapDataManager* Map()
{
    return GGameEngine ? GGameEngine->MapDataManager : nullptr;
}

FZkPlayer* MyPlayer()
{
    return GZkGameMgr ? GZkGameMgr->GetMyPlayer() : nullptr;
}

APawn* MyPawn()
{
    return GZkGameMgr ? GZkGameMgr->GetMyPawn() : nullptr;
}

_ZK_RoleDataType* MyRoleData()
{
    return GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
}

_ZK_RoleLobbyData* MyRoleLobbyData()
{
    return GZkGameMgr ? GZkGameMgr->GetMyRoleLobbyData() : nullptr;
}

_ZK_RoleObjType* MyObjData()
{
    return GZkGameMgr ? GZkGameMgr->GetMyObjData() : nullptr;
}

_ZK_BankType* MyBankData()
{
    return GZkGameMgr ? GZkGameMgr->GetMyBankData() : nullptr;
}

unsigned short SceneNo()
{
    return GZkGameMgr ? GZkGameMgr->m_SceneNo : 0;
}

bool InMatinee()
{
    return GZkGameMgr && GZkGameMgr->IsInMatinee();
}

AActor* Target()
{
    return GZkGameMgr ? GZkGameMgr->GetTargetActor() : nullptr;
}

unsigned char LightEffectMode()
{
    return GZkGameMgr ? GZkGameMgr->LightEffectMode : 0;
}

VORN_Title* Title(unsigned short TitleID)
{
    return GZkGameMgr ? GZkGameMgr->GetTitleEx(TitleID) : nullptr;
}

unsigned int GoldLeafBalance()
{
    return GZkGameMgr ? GZkGameMgr->GetGoldLeafBalance() : 0;
}

char16_t* MaskDirtyWords(const char16_t* Text, bool& Found)
{
    return GZkGameMgr ? GZkGameMgr->MaskDirtyWords(Text, Found) : nullptr;
}

void SendStop(unsigned char Kind, bool StopLocally)
{
    if (GZkGameMgr)
        GZkGameMgr->SendStopToServer(Kind, StopLocally);
}

void Shake()
{
    if (GZkGameMgr)
        GZkGameMgr->ZkSetShake();
}

void SetPawnBrightness(AActor* Actor)
{
    if (GZkGameMgr)
        GZkGameMgr->SetPawnBrightness(Actor);
}

void PurgeSelectActor(AActor* Actor)
{
    if (GZkGameMgr)
        GZkGameMgr->PurgeSelectActor(Actor);
}

bool InWorld()
{
    return GZkGameMgr && GZkGameMgr->m_eZkGameStage == FZkGameMgr::STAGE_InWorld;
}

bool InRoleLobby()
{
    return GZkGameMgr && GZkGameMgr->m_eZkGameStage == FZkGameMgr::STAGE_RoleLobby;
}

bool AtServerSelect()
{
    return GZkGameMgr && GZkGameMgr->m_eZkGameStage == FZkGameMgr::STAGE_ServerSelect;
}

const _GameSetting* Settings()
{
    return GZkGameMgr ? &GZkGameMgr->UserSetting : nullptr;
}

AActor* LClickActor()
{
    return GZkGameMgr ? GZkGameMgr->LClickActor : nullptr;
}

bool Hovered(const AActor* Actor)
{
    return GZkGameMgr && GZkGameMgr->HoveredActor == Actor && GZkGameMgr->HoverTime > 0.f;
}

void UpdateLClickMark(AActor* Actor, int HitType)
{
    if (GZkGameMgr)
        GZkGameMgr->UpdateLClickMark(Actor, HitType);
}

FTzPet* MyPet()
{
    return GZkGameMgr ? GZkGameMgr->MyPet : nullptr;
}

AZkPetPawn* MyPetPawn()
{
    return GZkGameMgr ? GZkGameMgr->MyPetPawn : nullptr;
}

FPetPathMove* PetPathMove()
{
    return GZkGameMgr ? &GZkGameMgr->PetPathMove : nullptr;
}

AZKDynamicProjector* SelectMark()
{
    return GZkGameMgr ? GZkGameMgr->SelectMark : nullptr;
}

AZKDynamicProjector* SpellMark()
{
    return GZkGameMgr ? GZkGameMgr->SpellMark : nullptr;
}

FZkPlayer* PlayerByID(unsigned int RoleID)
{
    return GZkGameMgr ? GZkGameMgr->GetPlayerbyID(RoleID) : nullptr;
}

void FollowTargetActor()
{
    if (GZkGameMgr)
        GZkGameMgr->FollowTargetActor();
}

void UpdateSpellMark(AActor* Actor, unsigned short SkillID, unsigned short MapX, unsigned short MapY)
{
    if (GZkGameMgr)
        GZkGameMgr->UpdateSpellMark(Actor, SkillID, MapX, MapY);
}

void GetMateData(FI_MateData& Data)
{
    if (GZkGameMgr)
        GZkGameMgr->GetMateData(Data);
}

bool CanBeUsetheMartialHere(unsigned short SkillID)
{
    return GZkGameMgr && GZkGameMgr->CanBeUsetheMartialHere(SkillID);
}

bool NameIsValid(char* Name)
{
    return GZkGameMgr && GZkGameMgr->NameIsValid(Name);
}

bool HideOtherPlayersInMatinee()
{
    return GZkGameMgr && GZkGameMgr->GetbHideOtherPlayerInMatinee();
}

unsigned int RoleMaxMoney()
{
    return GZkGameMgr ? GZkGameMgr->GetRoleMaxMoney() : 0;
}

void DataEnDeCode(unsigned char* Data, int Length)
{
    FZkGameMgr::DataEnDeCode(Data, Length);
}

FZkServerClock* ServerClock()
{
    return GZkGameMgr ? &GZkGameMgr->ServerClock : nullptr;
}

FZkServerClock* LoginDate()
{
    return GZkGameMgr ? &GZkGameMgr->LoginDate : nullptr;
}

bool ForceClickGround()
{
    return GZkGameMgr && GZkGameMgr->bForceClickGround;
}

bool LightBloomActive()
{
    return GZkGameMgr && GZkGameMgr->bLightBloomActive;
}

bool Travelling()
{
    return GZkGameMgr && GZkGameMgr->bTravelling;
}

bool ShowPlayerNames()
{
    return GZkGameMgr && GZkGameMgr->bShowPlayerName;
}

bool ShowNpcNames()
{
    return GZkGameMgr && GZkGameMgr->bShowNPCName;
}

bool ShowPetNames()
{
    return GZkGameMgr && GZkGameMgr->bShowPetName;
}

unsigned char ShowPlayerMode()
{
    return GZkGameMgr ? GZkGameMgr->ShowPlayerMode : 0;
}

int SightRange()
{
    return GZkGameMgr ? GZkGameMgr->SightRange : 0;
}

bool HideNpcsInMatinee()
{
    return GZkGameMgr && GZkGameMgr->GetbHideNPCInMatinee();
}

int TargetActorType()
{
    return GZkGameMgr ? GZkGameMgr->GetTargetActorType() : 0;
}

int LClickActorType()
{
    return GZkGameMgr ? GZkGameMgr->LClickActorType : 0;
}

_ZK_RoleAttribData* MyRoleAttr()
{
    return GZkGameMgr ? GZkGameMgr->GetMyRoleAttriData() : nullptr;
}

unsigned short EvtBlockNo()
{
    return GZkGameMgr ? GZkGameMgr->m_EvtBlockNo : 0;
}

unsigned char VornVersion()
{
    return GZkGameMgr ? GZkGameMgr->GetVornVersion() : 0;
}

unsigned char RegionValue()
{
    return GZkGameMgr ? GZkGameMgr->RegionValue : 0;
}

bool CheckRegion(unsigned short Region, unsigned char Version, bool AnyVersion)
{
    return GZkGameMgr && GZkGameMgr->CheckRegion(Region, Version, AnyVersion);
}

bool Married()
{
    return GZkGameMgr && GZkGameMgr->GetMarried();
}

bool HaveMate()
{
    return GZkGameMgr && GZkGameMgr->HaveMate();
}

bool TreasureBagFull()
{
    return GZkGameMgr && GZkGameMgr->CheckTreasureBagBeFull();
}

float RestImprisonedTime()
{
    return GZkGameMgr ? GZkGameMgr->GetRestImprisonedTime() : 0.f;
}

unsigned short Item39999Count()
{
    return GZkGameMgr ? GZkGameMgr->Item39999Count : 0;
}

void SetItem39999Count(unsigned short Count)
{
    if (GZkGameMgr)
        GZkGameMgr->Item39999Count = Count;
}

bool CanBeTranCallHere(unsigned short Kind)
{
    return GZkGameMgr && GZkGameMgr->CanBeTranCallHere(Kind);
}

char16_t* FormatMoney(unsigned int Amount, bool WithUnit)
{
    return GZkGameMgr ? GZkGameMgr->f_FormatMoneyStr(Amount, WithUnit) : nullptr;
}

char16_t* HalfWidth(const char16_t* Text)
{
    return GZkGameMgr ? GZkGameMgr->TransferHoloAlphabetToHalf(Text) : nullptr;
}

char16_t* NowMapMusic()
{
    return GZkGameMgr ? GZkGameMgr->GetNowMapMusic() : nullptr;
}

void PerformFightingMusic(bool bFighting)
{
    if (GZkGameMgr)
        GZkGameMgr->PerformFightingMusic(bFighting);
}

std::FILE* DeviceLog()
{
    return GZkGameMgr ? GZkGameMgr->DeviceLog : nullptr;
}

FVector WorldToScreen(const FVector& World)
{
    return GZkGameMgr ? GZkGameMgr->WorldToScreenPos(World) : FVector(0, 0, 0);
}

void SetMyPlayer(FZkPlayer* Player)
{
    if (GZkGameMgr)
        GZkGameMgr->SetMyPlayer(Player);
}

void SetMyPawn(APawn* Pawn)
{
    if (GZkGameMgr)
        GZkGameMgr->SetMyPawn(Pawn);
}

bool UpdateRipple()
{
    return GZkGameMgr && GZkGameMgr->GetUpdateRipple();
}

bool CanAddRipple(APawn* Pawn)
{
    return GZkGameMgr && GZkGameMgr->CheckCanAddRipple(Pawn);
}

unsigned short SkillBarLimit()
{
    return GZkGameMgr ? GZkGameMgr->SkillBarLimit : 0;
}

bool ItemShopOpened()
{
    return GZkGameMgr && GZkGameMgr->bItemShopOpened;
}

unsigned char* GoldKeyPurpose()
{
    return GZkGameMgr ? &GZkGameMgr->GoldKeyPurpose : nullptr;
}

int TitleEffectCount()
{
    return GZkGameMgr ? GZkGameMgr->TitleEffects.Num() : 0;
}

const VORN_TitleEffect* TitleEffect(int Index)
{
    if (Index < 0 || Index >= TitleEffectCount())
        return nullptr;
    return &GZkGameMgr->TitleEffects(Index);
}

int CurEvtBlockTableIndex()
{
    return GZkGameMgr ? GZkGameMgr->CurEvtBlockTableIndex() : -1;
}

const R_MapJumpClient* CurEvtBlock(int Place)
{
    const TArray<R_MapJumpClient*>* List = GZkGameMgr ? GZkGameMgr->CurEvtBlock : nullptr;
    if (Place < 0 || !List || Place >= List->Num())
        return nullptr;
    return (*List)(Place);
}

void SetMyPet(FTzPet* Pet, AZkPetPawn* Pawn)
{
    if (!GZkGameMgr)
        return;
    GZkGameMgr->MyPetPawn = Pawn;
    GZkGameMgr->MyPet = Pet;
    GZkGameMgr->PetPathMove.SetPawn(Pawn);
}

bool CanBeLeftClick()
{
    return GZkGameMgr && GZkGameMgr->CanbeLeftClick();
}

bool UILeftClickMove(int MapX, int MapY, const FVector& World, int NpcType, bool ToNpc,
                     bool UseMapCoordinates)
{
    return GZkGameMgr && GZkGameMgr->UILeftClickMove(MapX, MapY, World, NpcType, ToNpc, UseMapCoordinates);
}

bool SimLeftClick(const FVector& Dest)
{
    return GZkGameMgr && GZkGameMgr->SimLeftClick(Dest);
}

void WalkToTurn(ZkMap::FI_PathTurn& Dest, bool SendToServer)
{
    if (!GZkGameMgr)
        return;
    GZkGameMgr->QueuedTurnCount = 0;
    GZkGameMgr->LeftClickMove(Dest, SendToServer);
}

void SkillMoveToTarget(unsigned short SkillID)
{
    if (!GZkGameMgr)
        return;
    GZkGameMgr->SkillMove = 1;
    GZkGameMgr->SkillMoveID = SkillID;
    GZkGameMgr->FollowTargetActor();
    if (GZkGameMgr->SkillMove)
    {
        GZkGameMgr->CheckSendLeftClick(1.f);
        GZkGameMgr->SkillMove = 0;
    }
}

int CheckHitActorCursor(AActor* Actor, int HitType)
{
    return GZkGameMgr ? GZkGameMgr->CheckHitActorCursor(Actor, HitType) : 0;
}

void SetNearlookTarget(APawn* Pawn)
{
    if (GZkGameMgr)
        GZkGameMgr->SetNearlookTarget(Pawn);
}

void SetInMatinee(bool InMatinee, bool HideGUI, bool HideOtherPlayers, bool HideNPC)
{
    if (GZkGameMgr)
        GZkGameMgr->SetInMatinee(InMatinee, HideGUI, HideOtherPlayers, HideNPC);
}

void MatineeShowAll()
{
    if (GZkGameMgr)
        GZkGameMgr->MatineeShowAll();
}

bool MoveReplyPending()
{
    return GZkGameMgr && (GZkGameMgr->MoveReplyPending1 || GZkGameMgr->MoveReplyPending2);
}

int QueuedTurnCount()
{
    return GZkGameMgr ? GZkGameMgr->QueuedTurnCount : 0;
}

void ResumeLastQueuedTurn()
{
    if (!GZkGameMgr || GZkGameMgr->QueuedTurnCount <= 0)
        return;
    ZkMap::FI_PathTurn Pending = GZkGameMgr->QueuedTurns[GZkGameMgr->QueuedTurnCount - 1];
    GZkGameMgr->LeftClickMove(Pending, false);
}

void SuppressQueuedSends()
{
    if (GZkGameMgr)
        GZkGameMgr->SendSuppressed = 1;
}

void ClearRebornPending()
{
    if (GZkGameMgr)
        GZkGameMgr->bRebornPending = 0;
}

int UIMoveNpcType()
{
    return GZkGameMgr ? GZkGameMgr->UIMoveNpcType : 0;
}

bool UIMoveNpcPending()
{
    return GZkGameMgr && GZkGameMgr->UIMoveNpcPending == 1;
}

FVector UIMoveNpcLocation()
{
    return GZkGameMgr ? GZkGameMgr->UIMoveNpcLocation : FVector(0, 0, 0);
}

void UpdateTargetActor(AActor* Actor, int TargetType)
{
    if (GZkGameMgr)
        GZkGameMgr->UpdateTargetActor(Actor, TargetType);
}

void SetMyTouchPawnDist()
{
    if (GZkGameMgr)
        GZkGameMgr->ZkSetMyTouchPawnDist();
}

AZKDynamicProjector* GroundMark()
{
    return GZkGameMgr ? GZkGameMgr->GroundMark : nullptr;
}

void SetGroundMarkRadii(float Outer, float Inner)
{
    if (!GZkGameMgr)
        return;
    GZkGameMgr->GroundMarkOuterRadius = Outer;
    GZkGameMgr->GroundMarkInnerRadius = Inner;
}

unsigned int MaxMartialNum()
{
    return GZkGameMgr ? GZkGameMgr->MaxMartialNum : 0;
}

bool ClickPathPoint(int Index, unsigned short& X, unsigned short& Y)
{
    if (!GZkGameMgr || Index < 0 || Index >= FZkGameMgr::MAX_CLICK_PATH)
        return false;
    X = GZkGameMgr->ClickPath[Index].X;
    Y = GZkGameMgr->ClickPath[Index].Y;
    return true;
}

bool SendSuppressed()
{
    return GZkGameMgr && GZkGameMgr->SendSuppressed;
}

void ClearForcedMove()
{
    if (GZkGameMgr)
        GZkGameMgr->bForcedMove = 0;
}

int TouchPawnDist()
{
    return GZkGameMgr ? GZkGameMgr->TouchPawnDist : 0;
}
const char16_t* TitleName(unsigned short TitleID)
{
    return GZkGameMgr ? GZkGameMgr->GetTitle(TitleID) : nullptr;
}

char16_t* ChineseNumberName(int N)
{
    return GZkGameMgr ? GZkGameMgr->GetChineseNumberName(N) : nullptr;
}

void CheckOtherAttackMe(unsigned char AttackerKind, unsigned int AttackerID, unsigned int TargetID)
{
    if (GZkGameMgr)
        GZkGameMgr->CheckOtherAttackMe(AttackerKind, AttackerID, TargetID);
}

void SetMateData(FI_MateData& Data)
{
    if (GZkGameMgr)
        GZkGameMgr->SetMateData(Data);
}

void SetMateNameID(unsigned int A, unsigned int B)
{
    if (GZkGameMgr)
        GZkGameMgr->SetMateNameID(A, B);
}

void ClearMateData()
{
    if (GZkGameMgr)
        GZkGameMgr->ClearMateData();
}

void SetPositionerNum(int Num)
{
    if (GZkGameMgr)
        GZkGameMgr->SetPositionerNum(Num);
}

void SetPositionerData(int Index, FI_Positioner& Data)
{
    if (GZkGameMgr)
        GZkGameMgr->SetPositionerData(Index, Data);
}

void AllowQueuedSends()
{
    if (GZkGameMgr)
        GZkGameMgr->SendSuppressed = 0;
}
} // namespace ZkGame
