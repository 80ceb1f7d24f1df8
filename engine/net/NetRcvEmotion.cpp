// The emotion messages of the communication family: a player's emotion
// toward another (its animation and its sentence in the chat window),
// sitting down and standing up, and one effect on a player.
#include "combat/CI_ZkEffectMgr.h"
#include "combat/RelayLookups.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvFamily.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/EmotionTable.h"
#include "ui/FZkChatMgr.h"

namespace
{
enum class EEmotionSub : BYTE
{
    Emotion = 5,
    Posture = 7,
    PlayerEffect = 8,
};

// The form byte each sub's fields follow.
const BYTE EmotionForm = 3;
const BYTE PostureForm = 1;
const BYTE EffectForm = 1;
// Emotion IDs from here on are animations of their own.
const BYTE FirstDirectAnimation = 250;
const BYTE EffectOn = 1;

// An emotion message of another form carries no fields: it would show the
// emotion 0 of role 0, which is nobody's, so it shows nothing.
bool Emotion(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Form = In.Byte();
    if (!In.Ok())
        return false;
    if (Form != EmotionForm)
        return true;
    const DWORD RoleID = In.Dword();
    const DWORD TargetID = In.Dword();
    const BYTE EmotionID = In.Byte();
    if (!In.Ok())
        return false;
    if (GNull)
        GNull->Logf(
            *appBig5ToString("3.通知同場景玩家a對b使用情感動作 = RoleID:%d + TragetID:%d+動作代號:%d"),
            RoleID, TargetID, EmotionID);
    if (EmotionID >= FirstDirectAnimation)
    {
        ZkGame::Roles()->PlayerPlayEmotion(RoleID, EmotionID);
        return true;
    }
    FZkChatMgr* Chat = ZkGame::Chat();
    const BYTE Action =
        Chat && Chat->m_EmotionTable ? Chat->m_EmotionTable->GetEmotionActionID(EmotionID, false) : 0;
    if (Action)
        ZkGame::Roles()->PlayerPlayEmotion(RoleID, Action);
    if (Chat)
        Chat->ShowEmotionStr(EmotionID, 0, RoleID, TargetID);
    return true;
}

bool Posture(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Form = In.Byte();
    if (!In.Ok())
        return false;
    if (Form != PostureForm)
        return true;
    const DWORD RoleID = In.Dword();
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    ZkGame::Roles()->PlayerSetSitStatus(RoleID, Value);
    if (ZkRelay::IsOwn(RoleID) && ZkGame::Lobby())
        ZkGame::Lobby()->AskReLogin(FZkRoleLobby::RESUME_Meditation);
    return true;
}

bool PlayerEffect(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Form = In.Byte();
    if (!In.Ok())
        return false;
    if (Form != EffectForm)
        return true;
    const DWORD RoleID = In.Dword();
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    FZkPlayer* Player = ZkGame::Roles()->GetPlayerHashbyID(RoleID);
    if (Value != EffectOn || !Player || !Player->Pawn || !ZkGame::Effects())
        return true;
    const TCHAR* Name = Player->GetCurrentLook()->Gender ? TEXT("L502b") : TEXT("L501b");
    ZkGame::Effects()->AddEffect(Name, Player->Pawn, FVector(0, 0, 0), true);
    return true;
}

bool HasRoles(const FZkGameMgr&)
{
    return ZkGame::Roles() != nullptr;
}

const FZkRcvCase EmotionCases[] = {
    {EEmotionSub::Emotion, &Emotion},
    {EEmotionSub::Posture, &Posture},
    {EEmotionSub::PlayerEffect, &PlayerEffect},
};

const FZkRcvFamily EmotionFamily{TEXT("FZKNetRcv::RCV_Emotion"), EmotionCases, &HasRoles};
} // namespace

void FZKNetRcv::RCV_Emotion(FSMessagePacket& Packet)
{
    ZkRcvDispatch(EmotionFamily, Packet);
}
