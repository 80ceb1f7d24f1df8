// The scene family: which scene copy the player is in and the scene whose
// map it loads.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"

namespace
{
bool SceneCopy(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD CopyScene = In.Word();
    const WORD LoadScene = In.Word();
    if (!In.Ok())
        return false;
    Mgr.m_CopySceneNo = CopyScene;
    Mgr.m_LoadSceneNo = LoadScene;
    return true;
}

const FZkRcvCase SceneInfoCases[] = {
    {ESceneInfoSub::SceneCopy, &SceneCopy},
};

const FZkRcvFamily SceneInfoFamily{TEXT("FZKNetRcv::RCV_SceneInfo"), SceneInfoCases};
} // namespace

void FZKNetRcv::RCV_SceneInfo(FSMessagePacket& Packet)
{
    ZkRcvDispatch(SceneInfoFamily, Packet);
}
