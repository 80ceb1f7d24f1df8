/*
 * Builds and frees the wardrobe's two tables and answers whether costume changes are allowed now.
 * The constructor clears the own wardrobe before it loads the tables, and the destructor deletes
 * them. The item check compares a caller's state with the lock state taken from the GUI data,
 * while the wear check depends on the own player alone.
 */
#include "items/FJqClosetMgr.h"

#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

FJqClosetMgr::FJqClosetMgr()
{
    guard(FJqClosetMgr::FJqClosetMgr);
    ClearAllMyClothIDData();
    LoadClosetEffectTable();
    LoadTransformRideTable();
    unguard;
}

FJqClosetMgr::~FJqClosetMgr()
{
    guard(FJqClosetMgr::~FJqClosetMgr);
    delete m_ClosetEffectTable;
    delete m_TransformRideTable;
    m_ClosetEffectTable = nullptr;
    m_TransformRideTable = nullptr;
    unguard;
}

void FJqClosetMgr::Tick(FLOAT) {}

void FJqClosetMgr::LoadClosetEffectTable()
{
    m_ClosetEffectTable = new ClosetEffectTable("Closet.dat", DataFolder, EMS_LargestID);
}

void FJqClosetMgr::LoadTransformRideTable()
{
    m_TransformRideTable = new TransformRideTable("Closet_Trans.dat", DataFolder, EMS_LargestID);
    // Nothing else sizes the completion flags: one a ride set, from the start.
    SuitCompleteFlags.Empty();
    SuitCompleteFlags.Add(GetDTRecNum());
}

BYTE FJqClosetMgr::GetClosetTimeLockState() const
{
    const FZkGUIDataMgr* GUIData = ZkGame::Ui();
    // 255 stands for no hour to report: no GUI data yet, or bit 0 of Kinds set.
    if (!GUIData || (GUIData->ItemLockState.Kinds & 1))
        return 255;
    return GUIData->ItemLockState.Hours[0];
}

bool FJqClosetMgr::CheckClosetItemHandleLimit(WORD ItemID, BYTE Flag, BYTE State) const
{
    if (Flag != 0 || !CheckItemClosetType(ItemID))
        return false;
    // With Hours[0] at 3 and that bit clear, only State 3 passes; without GUI data only 255 does.
    return State == GetClosetTimeLockState();
}

bool FJqClosetMgr::CheckCanSendWearCloth() const
{
    guard(FJqClosetMgr::CheckCanSendWearCloth);
    const FZkPlayer* Player = ZkGame::MyPlayer();
    if (!Player)
        return false;
    const char* Refusal = nullptr;
    // The first state that matches picks the message, so a dead player who was also mounted reads
    // only the death text.
    if (Player->IsDead())
        Refusal = "此功能無法在死亡時使用";
    else if (Player->IsCollecting())
        Refusal = "資源採集中，無法穿脫裝備";
    else if (Player->IsMounting())
        Refusal = "騎乘中無法穿脫裝備。";
    else if (Player->IsFlying())
        Refusal = "飛行中無法使用此功能";
    else if (Player->GetSitStatus() != ZST_Stand)
        Refusal = "調息、坐下中無法更換裝備";
    if (!Refusal)
        return true;
    ZkUi::HudMsg(FColor(255, 0, 0, 255), 5.0f, appBig5ToString(Refusal));
    return false;
    unguard;
}
