// The player's request to leave the game: refused in states that must not be
// broken off, else asked in a message box.
#include "game/manager/FZkGameMgr.h"

#include "Engine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameRequests.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
bool MustStay(const FZkGameMgr& Mgr)
{
    if (const FZkPlayer* Player = Mgr.GetMyPlayer())
    {
        const INT State = Player->RoleState;
        if (Player->IsFighting() || State == FZkPlayer::STATE_CollectA ||
            State == FZkPlayer::STATE_CollectB || State == FZkPlayer::STATE_CollectC ||
            Player->GetRobotID() != 0)
            return true;
    }
    return Mgr.m_FZkGUIDataMgr && Mgr.m_FZkGUIDataMgr->CheckUIClose();
}

// The yes-answer: a connected client says goodbye to the server, which ends
// the session; otherwise the program ends at once.
void AnswerLeave()
{
    UZKNet* Net = ZkGame::Net();
    if (Net && Net->GetConnectState() == UZKNet::CONNECT_Connected)
        Net->Send_ExitGame(ZkGameRequest::ExitGame);
    else if (GGameEngine)
        GGameEngine->Exec(TEXT("EXIT"), *GLog);
}
} // namespace

void FZkGameMgr::ProcesstoExit()
{
    guard(FZkGameMgr::ProcesstoExit);
    if (MustStay(*this))
    {
        ZkUi::HudMsg(FColor(255, 255, 255, 255), 3.f, appBig5ToString("目前狀態,無法離開遊戲!"));
        return;
    }
    if (m_FZkGUIDataMgr)
        m_FZkGUIDataMgr->OpenMessageBox(appBig5ToString("確定要離開遊戲?"), &AnswerLeave, nullptr, 0, 0,
                                        false);
    unguard;
}
