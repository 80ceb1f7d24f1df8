// The face's getters: each reads the root manager through one guard.
#include "game/manager/ZkGame.h"

#include "GameEngine.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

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
} // namespace ZkGame
