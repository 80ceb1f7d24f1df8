// Construction and destruction of the game manager, and its forwarding
// accessors.
#include "game/manager/FZkGameMgr.h"

#include "Actor.h"
#include "Level.h"
#include "Sound.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameManagers.h"
#include "roles/player/FZkPlayer.h"
#include "world/FZkPathMove.h"

#include <new>

// Builds, owns and takes down the client's managers and data tables, and passes a few calls on to
// them. The constructor fills the member pointers through Create, sets the start values and then
// loads the word lists, the device log and the titles. DestroyGameMgr frees the objects in its own
// order and nulls the pointers, so the destructor may call it again after an explicit shut-down.
// The forwarding calls at the end need live role and scene managers, so they belong between
// construction and DestroyGameMgr.
FZkGameMgr* GZkGameMgr = nullptr;

namespace
{
// Every manager is made through the engine allocator; a failed allocation
// leaves the member null and construction goes on.
template <class T, class... A> T* Create(A&&... Args)
{
    // The cast passes each argument on as the lvalue or rvalue it came in as. Only a failed
    // allocation gives null; an exception from T's own constructor still reaches the caller.
    return new (std::nothrow) T(static_cast<A&&>(Args)...);
}

// Frees an owned object and leaves its pointer null; null is skipped.
template <class T> void Free(T*& Object)
{
    // T must be a complete type here, or its destructor would not run; that is why the managers'
    // full headers are included. The pointer is nulled only afterwards, so code run by the
    // destructor still sees the member set.
    delete Object;
    Object = nullptr;
}

} // namespace

FZkGameMgr::FZkGameMgr()
{
    guard(FZkGameMgr::FZkGameMgr);
    m_CI_ZkSceneMgr = Create<CI_ZkSceneMgr>();
    m_FZkRoleLobby = Create<FZkRoleLobby>();
    m_FZkRoleMgr = Create<FZkRoleMgr>();
    m_FZkNpcMgr = Create<FZkNpcMgr>();
    m_FZkDeviceMgr = Create<FZkDeviceMgr>();
    m_FZkItemMgr = Create<FZkItemMgr>();
    m_FZkEventMgr = Create<FZkEventMgr>();
    m_FZkFightMgr = Create<FZkFightMgr>();
    m_FZkChaseMgr = Create<FZkChaseMgr>();
    m_FZkPhantomMgr = Create<FZkPhantomMgr>();
    m_FTotemMgr = Create<FTotemMgr>();
    m_FZkGUIDataMgr = Create<FZkGUIDataMgr>();
    m_Marquee = Create<Marquee>();
    // The empty braces value-initialise the record, so its plain fields do not start with whatever
    // the heap held.
    MyRoleData = new (std::nothrow) _ZK_RoleDataType{};
    MyBankData = new (std::nothrow) _ZK_BankType{};
    m_FZkChatMgr = Create<FZkChatMgr>();
    m_CI_TimeThreadMgr = Create<CI_TimeThreadMgr>();
    m_FJqRoleAttrMgr = Create<FJqRoleAttrMgr>();
    m_FZkSimulator = Create<FZkSimulator>();
    m_FTzActivity = Create<FTzActivity>();
    m_XQ_RookieGuideMgr = Create<XQ_RookieGuideMgr>();
    m_RibbonEffectMgr = Create<RibbonEffectMgr>();
    m_VORN_ScenePathMgr = Create<VORN_ScenePathMgr>();
    m_FTzPetMgr = Create<FTzPetMgr>();
    m_FVornPetAttrMgr = Create<FVornPetAttrMgr>();
    PetShowValue = 0;
    SimulatorValue = 0;
    m_FXqSocietyMgr = Create<FXqSocietyMgr>();
    m_FJqClosetMgr = Create<FJqClosetMgr>();
    m_FXqExtractMgr = Create<FXqExtractMgr>();
    m_FXqConGameMgr = Create<FXqConGameMgr>();
    m_FXqQAGameMgr = Create<FXqQAGameMgr>();
    m_FWTreasureMgr = Create<FWTreasureMgr>();
    m_VORN_AuctionMgr = Create<VORN_AuctionMgr>();
    m_FVornDeliveryMgr = Create<FVornDeliveryMgr>();
    m_FVORN_AchievementMgr = Create<FVORN_AchievementMgr>();
    m_CZkSlotMgr = Create<CZkSlotMgr>();
    m_VORN_HenshinMgr = Create<VORN_HenshinMgr>();

    m_eZkGameStage = STAGE_Idle;
    TradeBagCount = 0;
    ClearTreasureBag();
    InitUpdateRipple();
    GZK_GlobalData.bMgrFlag = 0;

    // Each table is given its file name and the common data folder.
    m_VORN_EquipEffMainTable = Create<VORN_EquipEffMainTable>("Effect_All.dat", DataFolder);
    m_VORN_EquipDigTable = Create<VORN_EquipDigTable>("Effect_Dig.dat", DataFolder);
    m_VORN_EquipAddPointAtkDefTable = Create<VORN_EquipAddPointAtkDefTable>("AtkRank_Val.dat", DataFolder);
    m_VORN_EquipAddPointForceTable = Create<VORN_EquipAddPointForceTable>("AtkRank_Val_2.dat", DataFolder);
    m_VORN_EquipAddPointEffTable = Create<VORN_EquipAddPointEffTable>("Effect_Add.dat", DataFolder);
    m_VORN_EquipEffLimitTable = Create<VORN_EquipEffLimitTable>("Effect_Obj.dat", DataFolder);

    // The remainder gives 0 to 4, for example 17 gives 2; it is drawn once per construction.
    GZK_GlobalData.RandomPick = appRand() % 5;

    // The settings blocks, the system values, the showed pawns and the
    // brightened actor start zeroed (member initialisers).
    m_CI_ZkEffectMgr = Create<CI_ZkEffectMgr>();

    // The left-click mark's sound, kept from collection for the whole run.
    UObject* Sound =
        StaticLoadObject(USound::StaticClass(), nullptr, TEXT("effect_s2.157z"), nullptr, LOAD_NoWarn);
    // The cast gives null when nothing was loaded or the object is no sound, hence the test before
    // it is rooted.
    SelectSound = Cast<USound>(Sound);
    if (SelectSound)
        SelectSound->AddToRoot();

    DestFlags[0].bSet = 0;
    DestFlags[1].bSet = 0;
    MapFlag = nullptr;
    LoadDirtyWords();
    LoadDirtyNames();
    ClearTeamerPosByServer();

    // Set by hand because the zero of the member initialiser would be a usable index; -1 means no
    // block.
    CurEvtBlockIndex = -1;
    m_MapName[0] = 0;
    RoleFlags[0] = 1;
    SightRange = 3;
    TouchPawnDist = 90;
    bHasFocus = 1;

    ClearMateData();
    // A failed opening is not final: PrintCheckLog tries again whenever the handle is still null.
    OpenDeviceLog();
    LoadMH();

    bLightBloomActive = 1;
    RegionValue = 1;
    GameVersion = GAME_VERSION;

    LoadTitle();

    // The login map: 0 to 3; anything else is 0.
    OpeningType = 0;
    // The value is preset because a missing key leaves it unchanged.
    if (GConfig)
        GConfig->GetInt(TEXT("URL"), TEXT("Opening"), OpeningType, TEXT("Main"));
    // 3 is kept, while 4 or -1 falls back to 0.
    if (OpeningType < 0 || OpeningType > 3)
        OpeningType = 0;
    unguard;
}

FZkGameMgr::~FZkGameMgr()
{
    guard(FZkGameMgr::~FZkGameMgr);
    // The managers are gone after this call, so the block clean-up that follows must not depend on
    // them.
    DestroyGameMgr();
    // The block rectangles are the manager's own; nothing else frees them.
    FreeEvtBlockAreas();
    unguard;
}

// The members are raw pointers, so an object added to the constructor needs its own line here as
// well. The order is not the reverse of creation; the role lobby, for instance, goes first.
void FZkGameMgr::DestroyGameMgr()
{
    guard(FZkGameMgr::DestroyGameMgr);
    Free(m_FZkRoleLobby);
    Free(m_FZkRoleMgr);
    Free(m_FTzPetMgr);
    Free(m_FVornPetAttrMgr);
    Free(m_FZkNpcMgr);
    Free(m_FZkDeviceMgr);
    // The flag is an actor that belongs to its level, so it is removed through the level and not
    // with Free.
    DestroyMapFlag();
    Free(m_CI_ZkSceneMgr);
    Free(m_Marquee);
    Free(MyRoleData);
    Free(MyBankData);
    Free(m_FZkItemMgr);
    Free(m_FZkEventMgr);
    Free(m_FZkFightMgr);
    Free(m_FZkChaseMgr);
    Free(m_FZkPhantomMgr);
    Free(m_FTotemMgr);
    Free(m_FJqRoleAttrMgr);
    Free(m_VORN_EquipEffMainTable);
    Free(m_VORN_EquipDigTable);
    Free(m_VORN_EquipAddPointAtkDefTable);
    Free(m_VORN_EquipAddPointForceTable);
    Free(m_VORN_EquipAddPointEffTable);
    Free(m_VORN_EquipEffLimitTable);
    Free(m_XQ_RookieGuideMgr);
    Free(m_RibbonEffectMgr);
    Free(m_VORN_ScenePathMgr);
    Free(m_FZkGUIDataMgr);
    Free(m_FZkChatMgr);
    Free(m_CI_TimeThreadMgr);
    Free(m_FZkSimulator);
    Free(m_CI_ZkEffectMgr);
    Free(m_FWTreasureMgr);
    Free(m_FXqSocietyMgr);
    Free(m_FJqClosetMgr);
    Free(m_FXqExtractMgr);
    Free(m_FXqConGameMgr);
    Free(m_FXqQAGameMgr);
    Free(m_FTzActivity);
    Free(m_FVornDeliveryMgr);
    // The original leaves the file handle, the auction and transformation
    // managers dangling; they are cleared here like every other freed pointer.
    if (DeviceLog)
    {
        fclose(DeviceLog);
        // PrintCheckLog decides by this pointer whether a log is open; a stale handle would make
        // it write to a closed file.
        DeviceLog = nullptr;
    }
    Free(m_VORN_AuctionMgr);
    // The map holds plain pointers and does not delete its values, so they are deleted here first.
    // Replacing the map then drops the dead entries, and a second call finds nothing to delete.
    for (auto& Pair : Titles)
        delete Pair.Value;
    Titles = TMap<WORD, VORN_Title*>(8);
    Free(m_FVORN_AchievementMgr);
    Free(m_CZkSlotMgr);
    Free(m_VORN_HenshinMgr);
    unguard;
}

// SyncMyPlayertoWorld: WorldEntry.cpp.

void FZkGameMgr::DestroyMapFlag()
{
    guard(FZkGameMgr::DestroyMapFlag);
    if (!MapFlag)
        return;
    // A flag without a level is only forgotten, since there is no level to destroy it through.
    if (MapFlag->XLevel)
        MapFlag->XLevel->DestroyActor(MapFlag);
    MapFlag = nullptr;
    unguard;
}

void FZkGameMgr::InsertMapFlag(FVector) {}

FZkPlayer* FZkGameMgr::GetPlayerbyID(DWORD RoleID)
{
    return m_FZkRoleMgr->GetPlayerbyID(RoleID);
}

FZkPlayer* FZkGameMgr::InsertPlayer(_ZK_RoleLookData* Look)
{
    return m_FZkRoleMgr->InsertPlayer(Look);
}

void FZkGameMgr::RemovePlayer(DWORD RoleID)
{
    m_FZkRoleMgr->RemovePlayer(RoleID);
}

bool FZkGameMgr::PlayerSetMove(DWORD RoleID, BYTE Speed, WORD X, WORD Y)
{
    return m_FZkRoleMgr->PlayerSetMove(RoleID, Speed, X, Y);
}

FLOAT FZkGameMgr::SetZkVelocity(BYTE Index)
{
    // Needs no manager object, since the speed comes from the path mover's static function.
    return FZkPathMove::VelocityOf(Index);
}

FZkPathMove* FZkGameMgr::GetMyPathMove()
{
    // The player's own pawn takes precedence, and MyPawn stands in while the player has none.
    // Without a player the result is null even if MyPawn is set.
    APawn* Pawn = MyPlayer && MyPlayer->Pawn ? MyPlayer->Pawn : MyPawn;
    if (!MyPlayer || !Pawn)
        return nullptr;
    // Binds the path again only when the pawn has changed, so repeated calls leave a current
    // binding alone.
    if (MyPlayer->PathMove.GetPawn() != Pawn)
        MyPlayer->PathMove.SetPawn(Pawn);
    // Points into the player object, so it must not be kept beyond that player's life.
    return &MyPlayer->PathMove;
}

void FZkGameMgr::SetSightRange(INT Range)
{
    // The number is cast without a range test, so the caller must pass a valid ZkViewRange value.
    // The SightRange member is not updated here.
    m_CI_ZkSceneMgr->SetSightRange(static_cast<ZkViewRange>(Range));
}

FLOAT FZkGameMgr::GetSightRangeCoeff()
{
    return m_CI_ZkSceneMgr->GetSightRangeCoeff();
}
