// The scene family: which scene copy the player is in and the scene whose
// map it loads.
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "net/PacketReader.h"

void FZKNetRcv::RCV_SceneInfo(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_SceneInfo);
    FZkGameMgr* Mgr = GZkGameMgr;
    if (!Mgr || Packet.SubID != 5)
        return;
    FPacketReader In(Packet);
    const WORD CopyScene = In.Word();
    const WORD LoadScene = In.Word();
    if (!In.Ok())
        return ZkLogDroppedMessage(TEXT("FZKNetRcv::RCV_SceneInfo"), Packet);
    Mgr->m_CopySceneNo = CopyScene;
    Mgr->m_LoadSceneNo = LoadScene;
    unguard;
}
