// The face's getters: each reads the root manager through one guard. Each
// is defined by its qualified name, so that a definition the header does not
// declare does not compile.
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
    // The pointer to member lets one null test serve the manager getters below. They give null
    // both without a root and while the root's own pointer is null, so callers need a single test.
    return GZkGameMgr ? GZkGameMgr->*Member : nullptr;
}
} // namespace
} // namespace ZkGame

// For code that needs more of the root than the getters offer; the caller tests for null itself.
FZkGameMgr* ZkGame::Root()
{
    return GZkGameMgr;
}

// Hands out the root's pointer without passing ownership, as do the other manager getters.
CI_ZkSceneMgr* ZkGame::Scene()
{
    return Of(&FZkGameMgr::m_CI_ZkSceneMgr);
}

FZkRoleLobby* ZkGame::Lobby()
{
    return Of(&FZkGameMgr::m_FZkRoleLobby);
}

FZkRoleMgr* ZkGame::Roles()
{
    return Of(&FZkGameMgr::m_FZkRoleMgr);
}

FZkNpcMgr* ZkGame::Npcs()
{
    return Of(&FZkGameMgr::m_FZkNpcMgr);
}

FZkDeviceMgr* ZkGame::Devices()
{
    return Of(&FZkGameMgr::m_FZkDeviceMgr);
}

FZkItemMgr* ZkGame::Items()
{
    return Of(&FZkGameMgr::m_FZkItemMgr);
}

FZkChatMgr* ZkGame::Chat()
{
    return Of(&FZkGameMgr::m_FZkChatMgr);
}

FZkEventMgr* ZkGame::Events()
{
    return Of(&FZkGameMgr::m_FZkEventMgr);
}

FZkFightMgr* ZkGame::Fight()
{
    return Of(&FZkGameMgr::m_FZkFightMgr);
}

FZkChaseMgr* ZkGame::Chase()
{
    return Of(&FZkGameMgr::m_FZkChaseMgr);
}

FZkPhantomMgr* ZkGame::Phantoms()
{
    return Of(&FZkGameMgr::m_FZkPhantomMgr);
}

FTotemMgr* ZkGame::Totems()
{
    return Of(&FZkGameMgr::m_FTotemMgr);
}

FZkGUIDataMgr* ZkGame::Ui()
{
    return Of(&FZkGameMgr::m_FZkGUIDataMgr);
}

CI_ZkEffectMgr* ZkGame::Effects()
{
    return Of(&FZkGameMgr::m_CI_ZkEffectMgr);
}

CI_TimeThreadMgr* ZkGame::TimeThread()
{
    return Of(&FZkGameMgr::m_CI_TimeThreadMgr);
}

Marquee* ZkGame::Banner()
{
    return Of(&FZkGameMgr::m_Marquee);
}

FTzActivity* ZkGame::Activity()
{
    return Of(&FZkGameMgr::m_FTzActivity);
}

FJqRoleAttrMgr* ZkGame::RoleAttr()
{
    return Of(&FZkGameMgr::m_FJqRoleAttrMgr);
}

VORN_EquipEffMainTable* ZkGame::EquipEffMain()
{
    return Of(&FZkGameMgr::m_VORN_EquipEffMainTable);
}

VORN_EquipDigTable* ZkGame::EquipDig()
{
    return Of(&FZkGameMgr::m_VORN_EquipDigTable);
}

VORN_EquipAddPointAtkDefTable* ZkGame::EquipAddPointAtkDef()
{
    return Of(&FZkGameMgr::m_VORN_EquipAddPointAtkDefTable);
}

VORN_EquipAddPointForceTable* ZkGame::EquipAddPointForce()
{
    return Of(&FZkGameMgr::m_VORN_EquipAddPointForceTable);
}

VORN_EquipAddPointEffTable* ZkGame::EquipAddPointEff()
{
    return Of(&FZkGameMgr::m_VORN_EquipAddPointEffTable);
}

VORN_EquipEffLimitTable* ZkGame::EquipEffLimit()
{
    return Of(&FZkGameMgr::m_VORN_EquipEffLimitTable);
}

XQ_RookieGuideMgr* ZkGame::Guide()
{
    return Of(&FZkGameMgr::m_XQ_RookieGuideMgr);
}

RibbonEffectMgr* ZkGame::Ribbons()
{
    return Of(&FZkGameMgr::m_RibbonEffectMgr);
}

VORN_ScenePathMgr* ZkGame::ScenePaths()
{
    return Of(&FZkGameMgr::m_VORN_ScenePathMgr);
}

FTzPetMgr* ZkGame::Pets()
{
    return Of(&FZkGameMgr::m_FTzPetMgr);
}

FVornPetAttrMgr* ZkGame::PetAttr()
{
    return Of(&FZkGameMgr::m_FVornPetAttrMgr);
}

FZkSimulator* ZkGame::Simulator()
{
    return Of(&FZkGameMgr::m_FZkSimulator);
}

FXqSocietyMgr* ZkGame::Society()
{
    return Of(&FZkGameMgr::m_FXqSocietyMgr);
}

FJqClosetMgr* ZkGame::Closet()
{
    return Of(&FZkGameMgr::m_FJqClosetMgr);
}

FXqExtractMgr* ZkGame::Extract()
{
    return Of(&FZkGameMgr::m_FXqExtractMgr);
}

FXqConGameMgr* ZkGame::ConGame()
{
    return Of(&FZkGameMgr::m_FXqConGameMgr);
}

FXqQAGameMgr* ZkGame::QAGame()
{
    return Of(&FZkGameMgr::m_FXqQAGameMgr);
}

VORN_AuctionMgr* ZkGame::Auction()
{
    return Of(&FZkGameMgr::m_VORN_AuctionMgr);
}

FVornDeliveryMgr* ZkGame::Delivery()
{
    return Of(&FZkGameMgr::m_FVornDeliveryMgr);
}

FVORN_AchievementMgr* ZkGame::Achievements()
{
    return Of(&FZkGameMgr::m_FVORN_AchievementMgr);
}

CZkSlotMgr* ZkGame::Slots()
{
    return Of(&FZkGameMgr::m_CZkSlotMgr);
}

VORN_HenshinMgr* ZkGame::Henshin()
{
    return Of(&FZkGameMgr::m_VORN_HenshinMgr);
}

FWTreasureMgr* ZkGame::Treasure()
{
    return Of(&FZkGameMgr::m_FWTreasureMgr);
}

SceneAttrRecord* ZkGame::SceneAttr()
{
    return Of(&FZkGameMgr::m_SceneAttr);
}

// Comes from the engine's global and not from the root, so it can be there before or without a
// game manager.
UGameEngine* ZkGame::Engine()
{
    return GGameEngine;
}

// Depends on the engine alone, so a missing root does not hide the connection.
UZKNet* ZkGame::Net()
{
    return GGameEngine ? GGameEngine->GetZKNet() : nullptr;
}

ULevel* ZkGame::Level()
{
    return GGameEngine ? GGameEngine->GLevel : nullptr;
}

// The map data hangs on the engine, unlike the scene manager, which hangs on the root. One can be
// null while the other is not.
CI_ZKGameMapDataManager* ZkGame::Map()
{
    return GGameEngine ? GGameEngine->MapDataManager : nullptr;
}

// The own role's getters call the root's methods instead of reading a member, so what they return
// is decided there.
FZkPlayer* ZkGame::MyPlayer()
{
    return GZkGameMgr ? GZkGameMgr->GetMyPlayer() : nullptr;
}

APawn* ZkGame::MyPawn()
{
    return GZkGameMgr ? GZkGameMgr->GetMyPawn() : nullptr;
}

_ZK_RoleDataType* ZkGame::MyRoleData()
{
    return GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
}

_ZK_RoleLobbyData* ZkGame::MyRoleLobbyData()
{
    return GZkGameMgr ? GZkGameMgr->GetMyRoleLobbyData() : nullptr;
}

_ZK_RoleObjType* ZkGame::MyObjData()
{
    return GZkGameMgr ? GZkGameMgr->GetMyObjData() : nullptr;
}

_ZK_BankType* ZkGame::MyBankData()
{
    return GZkGameMgr ? GZkGameMgr->GetMyBankData() : nullptr;
}

// 0 is also the answer without a root, so a caller can't tell that case from a stored 0.
unsigned short ZkGame::SceneNo()
{
    return GZkGameMgr ? GZkGameMgr->m_SceneNo : 0;
}

// The yes-or-no getters answer false without a root, so code that asks needs no test of its own.
bool ZkGame::InMatinee()
{
    return GZkGameMgr && GZkGameMgr->IsInMatinee();
}

AActor* ZkGame::Target()
{
    return GZkGameMgr ? GZkGameMgr->GetTargetActor() : nullptr;
}

unsigned char ZkGame::LightEffectMode()
{
    return GZkGameMgr ? GZkGameMgr->LightEffectMode : 0;
}

VORN_Title* ZkGame::Title(unsigned short TitleID)
{
    return GZkGameMgr ? GZkGameMgr->GetTitleEx(TitleID) : nullptr;
}

unsigned int ZkGame::GoldLeafBalance()
{
    return GZkGameMgr ? GZkGameMgr->GetGoldLeafBalance() : 0;
}

// Without a root the result is null and Found is not written, so the caller should set Found
// beforehand.
char16_t* ZkGame::MaskDirtyWords(const char16_t* Text, bool& Found)
{
    return GZkGameMgr ? GZkGameMgr->MaskDirtyWords(Text, Found) : nullptr;
}

// Without a root the request is dropped silently; nothing tells the caller that no stop was sent.
void ZkGame::SendStop(unsigned char Kind, bool StopLocally)
{
    if (GZkGameMgr)
        GZkGameMgr->SendStopToServer(Kind, StopLocally);
}

void ZkGame::Shake()
{
    if (GZkGameMgr)
        GZkGameMgr->ZkSetShake();
}

void ZkGame::SetPawnBrightness(AActor* Actor)
{
    if (GZkGameMgr)
        GZkGameMgr->SetPawnBrightness(Actor);
}

void ZkGame::PurgeSelectActor(AActor* Actor)
{
    if (GZkGameMgr)
        GZkGameMgr->PurgeSelectActor(Actor);
}

// This and the next two compare the same stage value, so at most one of them is true. During
// another stage, or without a root, the three are false.
bool ZkGame::InWorld()
{
    return GZkGameMgr && GZkGameMgr->m_eZkGameStage == FZkGameMgr::STAGE_InWorld;
}

bool ZkGame::InRoleLobby()
{
    return GZkGameMgr && GZkGameMgr->m_eZkGameStage == FZkGameMgr::STAGE_RoleLobby;
}

bool ZkGame::AtServerSelect()
{
    return GZkGameMgr && GZkGameMgr->m_eZkGameStage == FZkGameMgr::STAGE_ServerSelect;
}

// Points at the live settings inside the root, not at a copy: later changes show through it, and
// it must not be kept beyond the root's life. The const keeps callers from changing them here.
const _GameSetting* ZkGame::Settings()
{
    return GZkGameMgr ? &GZkGameMgr->UserSetting : nullptr;
}

AActor* ZkGame::LClickActor()
{
    return GZkGameMgr ? GZkGameMgr->LClickActor : nullptr;
}

// The actor must be the hovered one and the hover time must still be above zero; a HoveredActor
// left over with no time does not count.
bool ZkGame::Hovered(const AActor* Actor)
{
    return GZkGameMgr && GZkGameMgr->HoveredActor == Actor && GZkGameMgr->HoverTime > 0.f;
}

void ZkGame::UpdateLClickMark(AActor* Actor, int HitType)
{
    if (GZkGameMgr)
        GZkGameMgr->UpdateLClickMark(Actor, HitType);
}

// The pet's data and its pawn (MyPetPawn) are separate pointers, set together by SetMyPet. Test
// the one you use.
FTzPet* ZkGame::MyPet()
{
    return GZkGameMgr ? GZkGameMgr->MyPet : nullptr;
}

AZkPetPawn* ZkGame::MyPetPawn()
{
    return GZkGameMgr ? GZkGameMgr->MyPetPawn : nullptr;
}

// The path mover is a part of the root and not a pointer, so this is null just when there is no
// root, even if no pet is out.
FPetPathMove* ZkGame::PetPathMove()
{
    return GZkGameMgr ? &GZkGameMgr->PetPathMove : nullptr;
}

AZKDynamicProjector* ZkGame::SelectMark()
{
    return GZkGameMgr ? GZkGameMgr->SelectMark : nullptr;
}

AZKDynamicProjector* ZkGame::SpellMark()
{
    return GZkGameMgr ? GZkGameMgr->SpellMark : nullptr;
}

// Null can mean that there is no root or that the root's lookup gave null; the two look alike to
// the caller.
FZkPlayer* ZkGame::PlayerByID(unsigned int RoleID)
{
    return GZkGameMgr ? GZkGameMgr->GetPlayerbyID(RoleID) : nullptr;
}

void ZkGame::FollowTargetActor()
{
    if (GZkGameMgr)
        GZkGameMgr->FollowTargetActor();
}

void ZkGame::UpdateSpellMark(AActor* Actor, unsigned short SkillID, unsigned short MapX, unsigned short MapY)
{
    if (GZkGameMgr)
        GZkGameMgr->UpdateSpellMark(Actor, SkillID, MapX, MapY);
}

// Data is left as the caller passed it when there is no root, so it should be initialised first.
void ZkGame::GetMateData(FI_MateData& Data)
{
    if (GZkGameMgr)
        GZkGameMgr->GetMateData(Data);
}

bool ZkGame::CanBeUsetheMartialHere(unsigned short SkillID)
{
    return GZkGameMgr && GZkGameMgr->CanBeUsetheMartialHere(SkillID);
}

bool ZkGame::NameIsValid(char* Name)
{
    return GZkGameMgr && GZkGameMgr->NameIsValid(Name);
}

bool ZkGame::HideOtherPlayersInMatinee()
{
    return GZkGameMgr && GZkGameMgr->GetbHideOtherPlayerInMatinee();
}

// Without a root the limit reads as 0, so a caller that compares amounts with it finds any
// positive amount too large.
unsigned int ZkGame::RoleMaxMoney()
{
    return GZkGameMgr ? GZkGameMgr->GetRoleMaxMoney() : 0;
}

// Static in the manager, so it works without a root. It reverses the bytes in place, and the same
// call undoes it.
void ZkGame::DataEnDeCode(unsigned char* Data, int Length)
{
    FZkGameMgr::DataEnDeCode(Data, Length);
}

// The clock inside the root, open to writing: a change through this pointer is seen by the other
// readers at once.
FZkServerClock* ZkGame::ServerClock()
{
    return GZkGameMgr ? &GZkGameMgr->ServerClock : nullptr;
}

// Kept apart from ServerClock in the same type, so mind which of the two a comparison needs.
FZkServerClock* ZkGame::LoginDate()
{
    return GZkGameMgr ? &GZkGameMgr->LoginDate : nullptr;
}

bool ZkGame::ForceClickGround()
{
    return GZkGameMgr && GZkGameMgr->bForceClickGround;
}

// The running state that AdjustToLowSystemQuality clears, not the saved LightBloom choice in
// Settings().
bool ZkGame::LightBloomActive()
{
    return GZkGameMgr && GZkGameMgr->bLightBloomActive;
}

bool ZkGame::Travelling()
{
    return GZkGameMgr && GZkGameMgr->bTravelling;
}

bool ZkGame::ShowPlayerNames()
{
    return GZkGameMgr && GZkGameMgr->bShowPlayerName;
}

bool ZkGame::ShowNpcNames()
{
    return GZkGameMgr && GZkGameMgr->bShowNPCName;
}

bool ZkGame::ShowPetNames()
{
    return GZkGameMgr && GZkGameMgr->bShowPetName;
}

unsigned char ZkGame::ShowPlayerMode()
{
    return GZkGameMgr ? GZkGameMgr->ShowPlayerMode : 0;
}

// Not the user's ViewRange setting: the quality lowering pairs SightRange 3 with ViewRange 2.
int ZkGame::SightRange()
{
    return GZkGameMgr ? GZkGameMgr->SightRange : 0;
}

bool ZkGame::HideNpcsInMatinee()
{
    return GZkGameMgr && GZkGameMgr->GetbHideNPCInMatinee();
}

int ZkGame::TargetActorType()
{
    return GZkGameMgr ? GZkGameMgr->GetTargetActorType() : 0;
}

int ZkGame::LClickActorType()
{
    return GZkGameMgr ? GZkGameMgr->LClickActorType : 0;
}

_ZK_RoleAttribData* ZkGame::MyRoleAttr()
{
    return GZkGameMgr ? GZkGameMgr->GetMyRoleAttriData() : nullptr;
}

unsigned short ZkGame::EvtBlockNo()
{
    return GZkGameMgr ? GZkGameMgr->m_EvtBlockNo : 0;
}

unsigned char ZkGame::VornVersion()
{
    return GZkGameMgr ? GZkGameMgr->GetVornVersion() : 0;
}

unsigned char ZkGame::RegionValue()
{
    return GZkGameMgr ? GZkGameMgr->RegionValue : 0;
}

bool ZkGame::CheckRegion(unsigned short Region, unsigned char Version, bool AnyVersion)
{
    return GZkGameMgr && GZkGameMgr->CheckRegion(Region, Version, AnyVersion);
}

bool ZkGame::Married()
{
    return GZkGameMgr && GZkGameMgr->GetMarried();
}

bool ZkGame::HaveMate()
{
    return GZkGameMgr && GZkGameMgr->HaveMate();
}

bool ZkGame::TreasureBagFull()
{
    return GZkGameMgr && GZkGameMgr->CheckTreasureBagBeFull();
}

float ZkGame::RestImprisonedTime()
{
    return GZkGameMgr ? GZkGameMgr->GetRestImprisonedTime() : 0.f;
}

unsigned short ZkGame::Item39999Count()
{
    return GZkGameMgr ? GZkGameMgr->Item39999Count : 0;
}

// Stores the number in the root and does nothing else; Item39999Count reads the same value back.
void ZkGame::SetItem39999Count(unsigned short Count)
{
    if (GZkGameMgr)
        GZkGameMgr->Item39999Count = Count;
}

bool ZkGame::CanBeTranCallHere(unsigned short Kind)
{
    return GZkGameMgr && GZkGameMgr->CanBeTranCallHere(Kind);
}

// An amount of 0 gives an empty text, a missing root gives null. The text lies in a rotating
// static buffer, so copy it to keep it.
char16_t* ZkGame::FormatMoney(unsigned int Amount, bool WithUnit)
{
    return GZkGameMgr ? GZkGameMgr->f_FormatMoneyStr(Amount, WithUnit) : nullptr;
}

// Null comes back just without a root; a null Text gives an empty text. The result is a copy in a
// static buffer and the input stays unchanged.
char16_t* ZkGame::HalfWidth(const char16_t* Text)
{
    return GZkGameMgr ? GZkGameMgr->TransferHoloAlphabetToHalf(Text) : nullptr;
}

char16_t* ZkGame::NowMapMusic()
{
    return GZkGameMgr ? GZkGameMgr->GetNowMapMusic() : nullptr;
}

void ZkGame::PerformFightingMusic(bool bFighting)
{
    if (GZkGameMgr)
        GZkGameMgr->PerformFightingMusic(bFighting);
}

// The root's own file pointer, which can be null. Test it before writing, since the C file
// functions don't accept a null stream.
std::FILE* ZkGame::DeviceLog()
{
    return GZkGameMgr ? GZkGameMgr->DeviceLog : nullptr;
}

// The zero vector given without a root looks like a real position, so test Root() first where the
// difference matters.
FVector ZkGame::WorldToScreen(const FVector& World)
{
    return GZkGameMgr ? GZkGameMgr->WorldToScreenPos(World) : FVector(0, 0, 0);
}

void ZkGame::SetMyPlayer(FZkPlayer* Player)
{
    if (GZkGameMgr)
        GZkGameMgr->SetMyPlayer(Player);
}

void ZkGame::SetMyPawn(APawn* Pawn)
{
    if (GZkGameMgr)
        GZkGameMgr->SetMyPawn(Pawn);
}

bool ZkGame::UpdateRipple()
{
    return GZkGameMgr && GZkGameMgr->GetUpdateRipple();
}

bool ZkGame::CanAddRipple(APawn* Pawn)
{
    return GZkGameMgr && GZkGameMgr->CheckCanAddRipple(Pawn);
}

unsigned short ZkGame::SkillBarLimit()
{
    return GZkGameMgr ? GZkGameMgr->SkillBarLimit : 0;
}

bool ZkGame::ItemShopOpened()
{
    return GZkGameMgr && GZkGameMgr->bItemShopOpened;
}

// Gives the address so that callers can set the value as well as read it. It stays valid as long
// as the root does.
unsigned char* ZkGame::GoldKeyPurpose()
{
    return GZkGameMgr ? &GZkGameMgr->GoldKeyPurpose : nullptr;
}

int ZkGame::TitleEffectCount()
{
    return GZkGameMgr ? GZkGameMgr->TitleEffects.Num() : 0;
}

const VORN_TitleEffect* ZkGame::TitleEffect(int Index)
{
    // The count is 0 without a root, so each index is refused here and the access below needs no
    // root test of its own.
    if (Index < 0 || Index >= TitleEffectCount())
        return nullptr;
    // Points into the array itself; adding or removing title effects can move the entries and
    // leave the pointer stale.
    return &GZkGameMgr->TitleEffects(Index);
}

// The fallback is -1 and not 0, because 0 is a possible table index.
int ZkGame::CurEvtBlockTableIndex()
{
    return GZkGameMgr ? GZkGameMgr->CurEvtBlockTableIndex() : -1;
}

const R_MapJumpClient* ZkGame::CurEvtBlock(int Place)
{
    // A missing root and a missing block list both end as a null List, so one test below covers
    // them.
    const TArray<R_MapJumpClient*>* List = GZkGameMgr ? GZkGameMgr->CurEvtBlock : nullptr;
    if (Place < 0 || !List || Place >= List->Num())
        return nullptr;
    // The list holds pointers, so this hands out the stored entry itself and not a copy.
    return (*List)(Place);
}

// Pet, pawn and path mover are changed together, so that the mover does not go on steering the
// former pawn. The former pet and pawn are not freed here. Passing null for both clears the pair.
void ZkGame::SetMyPet(FTzPet* Pet, AZkPetPawn* Pawn)
{
    if (!GZkGameMgr)
        return;
    GZkGameMgr->MyPetPawn = Pawn;
    GZkGameMgr->MyPet = Pet;
    GZkGameMgr->PetPathMove.SetPawn(Pawn);
}

bool ZkGame::CanBeLeftClick()
{
    return GZkGameMgr && GZkGameMgr->CanbeLeftClick();
}

bool ZkGame::UILeftClickMove(int MapX, int MapY, const FVector& World, int NpcType, bool ToNpc,
                             bool UseMapCoordinates)
{
    return GZkGameMgr && GZkGameMgr->UILeftClickMove(MapX, MapY, World, NpcType, ToNpc, UseMapCoordinates);
}

bool ZkGame::SimLeftClick(const FVector& Dest)
{
    return GZkGameMgr && GZkGameMgr->SimLeftClick(Dest);
}

// Starts a fresh walk: the queued turns are dropped before the move, so ResumeLastQueuedTurn can't
// return to a turn of the former path.
void ZkGame::WalkToTurn(ZkMap::FI_PathTurn& Dest, bool SendToServer)
{
    if (!GZkGameMgr)
        return;
    GZkGameMgr->QueuedTurnCount = 0;
    GZkGameMgr->LeftClickMove(Dest, SendToServer);
}

void ZkGame::SkillMoveToTarget(unsigned short SkillID)
{
    if (!GZkGameMgr)
        return;
    // The flag and the skill must be in place before the follow call, so that the move it starts
    // can see that it serves a skill.
    GZkGameMgr->SkillMove = 1;
    GZkGameMgr->SkillMoveID = SkillID;
    GZkGameMgr->FollowTargetActor();
    // A flag cleared during the follow call means that nothing is left to send. Otherwise the
    // click is sent here and the flag cleared, so that the next ordinary move is not taken for a
    // skill move.
    if (GZkGameMgr->SkillMove)
    {
        GZkGameMgr->CheckSendLeftClick(1.f);
        GZkGameMgr->SkillMove = 0;
    }
}

int ZkGame::CheckHitActorCursor(AActor* Actor, int HitType)
{
    return GZkGameMgr ? GZkGameMgr->CheckHitActorCursor(Actor, HitType) : 0;
}

void ZkGame::SetNearlookTarget(APawn* Pawn)
{
    if (GZkGameMgr)
        GZkGameMgr->SetNearlookTarget(Pawn);
}

void ZkGame::SetInMatinee(bool InMatinee, bool HideGUI, bool HideOtherPlayers, bool HideNPC)
{
    if (GZkGameMgr)
        GZkGameMgr->SetInMatinee(InMatinee, HideGUI, HideOtherPlayers, HideNPC);
}

void ZkGame::MatineeShowAll()
{
    if (GZkGameMgr)
        GZkGameMgr->MatineeShowAll();
}

// Two replies are tracked separately; either one still outstanding is enough.
bool ZkGame::MoveReplyPending()
{
    return GZkGameMgr && (GZkGameMgr->MoveReplyPending1 || GZkGameMgr->MoveReplyPending2);
}

int ZkGame::QueuedTurnCount()
{
    return GZkGameMgr ? GZkGameMgr->QueuedTurnCount : 0;
}

// Without queued turns nothing happens. The count itself is not lowered here.
void ZkGame::ResumeLastQueuedTurn()
{
    if (!GZkGameMgr || GZkGameMgr->QueuedTurnCount <= 0)
        return;
    // The last turn sits at count minus one: with 3 queued it is entry 2. It is copied because
    // LeftClickMove takes a reference it may write to, and the queue's entry should not change
    // under it.
    ZkMap::FI_PathTurn Pending = GZkGameMgr->QueuedTurns[GZkGameMgr->QueuedTurnCount - 1];
    GZkGameMgr->LeftClickMove(Pending, false);
}

// Stays in force until AllowQueuedSends or the root itself resets it; SendSuppressed reads the
// flag.
void ZkGame::SuppressQueuedSends()
{
    if (GZkGameMgr)
        GZkGameMgr->SendSuppressed = 1;
}

void ZkGame::ClearRebornPending()
{
    if (GZkGameMgr)
        GZkGameMgr->bRebornPending = 0;
}

int ZkGame::UIMoveNpcType()
{
    return GZkGameMgr ? GZkGameMgr->UIMoveNpcType : 0;
}

bool ZkGame::UIMoveNpcPending()
{
    // Compared with exactly 1, so another non-zero value does not count as pending.
    return GZkGameMgr && GZkGameMgr->UIMoveNpcPending == 1;
}

// The zero vector is also the fallback without a root, so ask UIMoveNpcPending before relying on
// the place.
FVector ZkGame::UIMoveNpcLocation()
{
    return GZkGameMgr ? GZkGameMgr->UIMoveNpcLocation : FVector(0, 0, 0);
}

void ZkGame::UpdateTargetActor(AActor* Actor, int TargetType)
{
    if (GZkGameMgr)
        GZkGameMgr->UpdateTargetActor(Actor, TargetType);
}

void ZkGame::SetMyTouchPawnDist()
{
    if (GZkGameMgr)
        GZkGameMgr->ZkSetMyTouchPawnDist();
}

AZKDynamicProjector* ZkGame::GroundMark()
{
    return GZkGameMgr ? GZkGameMgr->GroundMark : nullptr;
}

// Sets the two radii in one call, so the mark is not left with a new outer and an old inner one.
// Their order is not checked.
void ZkGame::SetGroundMarkRadii(float Outer, float Inner)
{
    if (!GZkGameMgr)
        return;
    GZkGameMgr->GroundMarkOuterRadius = Outer;
    GZkGameMgr->GroundMarkInnerRadius = Inner;
}

unsigned int ZkGame::MaxMartialNum()
{
    return GZkGameMgr ? GZkGameMgr->MaxMartialNum : 0;
}

// X and Y are written just when the result is true.
bool ZkGame::ClickPathPoint(int Index, unsigned short& X, unsigned short& Y)
{
    // The index is held against the room of the path array, not against the number of points in
    // use, so true does not prove that the point belongs to the current path.
    if (!GZkGameMgr || Index < 0 || Index >= FZkGameMgr::MAX_CLICK_PATH)
        return false;
    X = GZkGameMgr->ClickPath[Index].X;
    Y = GZkGameMgr->ClickPath[Index].Y;
    return true;
}

bool ZkGame::SendSuppressed()
{
    return GZkGameMgr && GZkGameMgr->SendSuppressed;
}

void ZkGame::ClearForcedMove()
{
    if (GZkGameMgr)
        GZkGameMgr->bForcedMove = 0;
}

int ZkGame::TouchPawnDist()
{
    return GZkGameMgr ? GZkGameMgr->TouchPawnDist : 0;
}
const char16_t* ZkGame::TitleName(unsigned short TitleID)
{
    // The text is const because it is the root's; FormatMoney and ChineseNumberName instead hand
    // out buffers.
    return GZkGameMgr ? GZkGameMgr->GetTitle(TitleID) : nullptr;
}

// Numbers outside 0 to 10 give an empty text; null means that there is no root.
char16_t* ZkGame::ChineseNumberName(int N)
{
    return GZkGameMgr ? GZkGameMgr->GetChineseNumberName(N) : nullptr;
}

void ZkGame::CheckOtherAttackMe(unsigned char AttackerKind, unsigned int AttackerID, unsigned int TargetID)
{
    if (GZkGameMgr)
        GZkGameMgr->CheckOtherAttackMe(AttackerKind, AttackerID, TargetID);
}

void ZkGame::SetMateData(FI_MateData& Data)
{
    if (GZkGameMgr)
        GZkGameMgr->SetMateData(Data);
}

void ZkGame::SetMateNameID(unsigned int A, unsigned int B)
{
    if (GZkGameMgr)
        GZkGameMgr->SetMateNameID(A, B);
}

void ZkGame::ClearMateData()
{
    if (GZkGameMgr)
        GZkGameMgr->ClearMateData();
}

void ZkGame::SetPositionerNum(int Num)
{
    if (GZkGameMgr)
        GZkGameMgr->SetPositionerNum(Num);
}

void ZkGame::SetPositionerData(int Index, FI_Positioner& Data)
{
    if (GZkGameMgr)
        GZkGameMgr->SetPositionerData(Index, Data);
}

// Undoes SuppressQueuedSends. The flag is a plain switch and not a counter, so one call lifts any
// number of suppressions.
void ZkGame::AllowQueuedSends()
{
    if (GZkGameMgr)
        GZkGameMgr->SendSuppressed = 0;
}
