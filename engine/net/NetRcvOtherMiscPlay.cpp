// The miscellaneous family's messages about play: the instance entry
// question and its failure, the rebirth point, a busy player, challenge
// timers, the lucky draw, resets and the activity's end and value; and the
// family's ways of showing a text.
#include "combat/CI_ZkEffectMgr.h"
#include "data/PacketReader.h"
#include "events/FZkEventMgr.h"
#include "events/FZkEventStr.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "net/NetRcvEventParts.h"
#include "net/NetRcvOtherMiscParts.h"
#include "net/NetRcvShow.h"
#include "roles/PlayerNoticeCodes.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/ActivityChallengeScenes.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"
#include "Engine.h"
#include "GameEngine.h"
#include "game/manager/GameGlobals.h"
#include "data/ZKNet.h"
#include "world/SceneMessageCodes.h"

#include <cstring>
#include <string>

namespace ZkOtherMiscRcv
{
// Handles messages about instances, rebirth, challenges and activities, mostly by showing a text.
// Each handler with a payload reads its fields first and returns false if they are not all there;
// a value it does not know is passed over with true. The instance question is the one exchange
// that answers the server: InstanceAsk either refuses at once or opens a box whose two callbacks,
// at the end of the code, send the reply through SendEnterReply. Chat serves the family's other
// handlers as well.
void Chat(const FString& Text)
{
    ZkEventRcv::ChatLine(Text, 0);
}

namespace
{
enum : BYTE
{
    EnterReplyYes = 1,
    EnterReplyNo = 2,
};
// The instance box: its seconds and its page kind.
const INT InstanceBoxSeconds = 20;
const INT InstanceBoxKind = 77;

// Without a connection object the answer is dropped silently.
void SendEnterReply(BYTE Answer)
{
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_EnterInstanceReply(Answer);
}

void LatestHud(const FColor& Colour, FLOAT Seconds, const FString& Text)
{
    ZkUi::LatestHudMsg(Colour, Seconds, Text);
}

FString InstanceName(WORD StringNumber)
{
    FZkEventMgr* Events = ZkGame::Events();
    // The name stays empty when the event texts are not loaded.
    const FString Name =
        Events && Events->EventStr ? Events->EventStr->GetEventString(StringNumber) : FString();
    // The UI manager's TransStr gets the raw text first; without that manager the raw text is
    // shown as it is.
    return ZkGame::Ui() ? ZkGame::Ui()->TransStr(Name, false, 0, 0) : Name;
}

// Lowered to the feet of the pawn.
FVector Feet(const APawn& Pawn)
{
    return Pawn.Location - FVector(0, 0, Pawn.CollisionHeight);
}
} // namespace

// Once the mode is accepted, the server gets a refusal from here or an answer from the box's
// callbacks.
bool InstanceAsk(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Mode = In.Byte();
    const WORD StringNumber = In.Word();
    if (!In.Ok())
        return false;
    // A mode beyond the last known one is dropped without any reply.
    if (Mode > ZkSceneCode::InstanceAskLastMode)
        return true;
    const FString Name = InstanceName(StringNumber);
    // A player busy collecting is not asked; the refusal goes out at once.
    if (ZkGame::MyPlayer() && ZkGame::MyPlayer()->IsCollecting())
    {
        SendEnterReply(EnterReplyNo);
        return true;
    }
    const FString Text = FString::Printf(*appBig5ToString("是否進入 %s？|《 普通模式 》"), *Name);
    FZkGUIDataMgr* Data = ZkGame::Ui();
    // If the box cannot be shown, neither callback could run, so the refusal is sent here.
    if (!Data ||
        !Data->OpenMessageBox(Text, &RCV_OtherMisc_OnEnterInstanceYes, &RCV_OtherMisc_OnEnterInstanceNo,
                              InstanceBoxSeconds, InstanceBoxKind, false))
        SendEnterReply(EnterReplyNo);
    return true;
}

bool InstanceFailed(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result == ZkSceneCode::InstanceEntryFailed)
        ZkUi::RedHud("進入Vorn傳失敗");
    return true;
}

bool RebirthPoint(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    // Zero is success here; every other value counts as failure.
    if (Result != 0)
    {
        ZkUi::RedHud("設定重生點失敗");
        return true;
    }
    APawn* Pawn = ZkGame::MyPawn();
    FZkPlayer* Player = ZkGame::MyPlayer();
    // The effect is optional: without a pawn, player or effect manager the success text still
    // appears.
    if (Pawn && Player && ZkGame::Effects())
        if (AEmitter* Emitter = ZkGame::Effects()->AddEffect(TEXT("L7295z"), Feet(*Pawn), Pawn->Rotation,
                                                             Player->GetScaleFactor(), false))
            Emitter->SetBase(Pawn);
    ZkUi::HudMsg(ZkRcvShow::White, 5.f, appBig5ToString("設定重生點成功"));
    return true;
}

bool PlayerBusy(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    FZkPlayer* Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerHashbyID(RoleID) : nullptr;
    // A reason other than these two leaves Why null, and nothing is shown.
    const char* Why = Reason == ZkPlayerCode::PlayerBusy            ? "目前正在忙碌中"
                      : Reason == ZkPlayerCode::PlayerInClosedScene ? "所在場景無法進入"
                                                                    : nullptr;
    // The player must be known on this client, since the message carries only an ID and the name
    // comes from the player record. The name's length is bounded by its field in case it fills it
    // without a terminator.
    if (Player && Why)
        ZkUi::RedHud(
            FString::Printf(*appBig5ToString("玩家%s %s"),
                            *appBig5ToString(Player->Name, INT(strnlen(Player->Name, sizeof(Player->Name)))),
                            *appBig5ToString(Why)));
    return true;
}

bool ChallengeTime(FZkGameMgr&, FPacketReader& In)
{
    const WORD Seconds = In.Word();
    if (!In.Ok())
        return false;
    // Split into minutes and seconds: 125 shows as 02分05秒.
    ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f,
                 FString::Printf(*appBig5ToString("挑戰時間：%02u分%02u秒"), unsigned(Seconds / 60),
                                 unsigned(Seconds % 60)));
    return true;
}

bool ChallengeMinutes(FZkGameMgr&, FPacketReader& In)
{
    const WORD Minutes = In.Word();
    if (!In.Ok())
        return false;
    // Zero minutes is a valid message that shows nothing.
    if (Minutes == 0)
        return true;
    LatestHud(ZkRcvShow::Yellow, 3.f,
              FString::Printf(*appBig5ToString("挑戰時間剩餘%d分鐘！"), INT(Minutes)));
    // The countdown starts only at the last minute, and only in scenes that ask for it.
    if (Minutes == 1 && ZkGame::Activity() && ZkActivityScene::CountsDownLastMinute(ZkGame::SceneNo()))
        ZkGame::Activity()->CountDown(120.f, true, 60.f);
    return true;
}

// The payload is not read, so the notice appears whatever it holds.
bool FunctionClosed(FZkGameMgr&, FPacketReader&)
{
    ZkUi::MessageBox("此功能暫時關閉");
    return true;
}

bool NoSuchPlayer(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result == ZkPlayerCode::NoSuchPlayer)
        ZkUi::HudMsg(ZkRcvShow::Yellow, 3.f, appBig5ToString("無此玩家!"));
    return true;
}

// The draw is announced only when it can be told in full: a winner's name, and both items known
// and named. Otherwise it is dropped quietly, as the message itself was well formed.
bool LuckyDraw(FZkGameMgr&, FPacketReader& In)
{
    char Name[256]{};
    In.Text(Name, sizeof(Name));
    const WORD BoxItem = In.Word();
    const WORD PrizeItem = In.Word();
    const WORD Count = In.Word();
    if (!In.Ok())
        return false;
    const FZkItemMgr* Items = ZkGame::Items();
    const _ZK_ItemDataType* Box = Items ? Items->GetItemData(BoxItem) : nullptr;
    const _ZK_ItemDataType* Prize = Items ? Items->GetItemData(PrizeItem) : nullptr;
    if (!Name[0] || !Box || !Prize || !Box->Name[0] || !Prize->Name[0])
        return true;
    // Measures at most Size bytes, so a fixed field filled to its end without a terminator is not
    // read past.
    const auto Text16 = [](const char* Big5Text, INT Size)
    { return appBig5ToString(Big5Text, INT(strnlen(Big5Text, Size))); };
    const FString Text = FString::Printf(*appBig5ToString("恭喜 %s 從 %s 中抽中<%s>%d個！ "),
                                         *Text16(Name, sizeof(Name)), *Text16(Box->Name, sizeof(Box->Name)),
                                         *Text16(Prize->Name, sizeof(Prize->Name)), INT(Count));
    ZkUi::RedHud(Text);
    Chat(Text);
    return true;
}

bool ResetResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Left = In.Byte();
    if (!In.Ok())
        return false;
    // Left is the number of resets still open today; zero picks the text for the reached limit.
    const FString Text = Left ? FString::Printf(*appBig5ToString("重置成功，今天尚可以重置%d次"), INT(Left))
                              : appBig5ToString("重置成功，今天重置次數已達上限");
    ZkUi::HudMsg(ZkRcvShow::Yellow, 5.f, Text);
    Chat(Text);
    return true;
}

bool ActivityEnding(FZkGameMgr&, FPacketReader& In)
{
    (void)In.Byte();
    // The byte's value is not used, but it has to be present for the message to count.
    if (!In.Ok())
        return false;
    LatestHud(ZkRcvShow::Yellow, 2.f, appBig5ToString("本活動即將結束，請各位玩家把握時間！"));
    if (ZkGame::Activity())
        ZkGame::Activity()->CountDown(60.f, true, 0.f);
    return true;
}

bool ActivityValue(FZkGameMgr&, FPacketReader& In)
{
    (void)In.Byte();
    const DWORD Value = In.Dword();
    // The rate travels as whole thousandths: 1250 becomes 1.25.
    const WORD Thousandths = In.Word();
    if (!In.Ok())
        return false;
    if (ZkGame::Activity())
    {
        ZkGame::Activity()->ActivityValue = Value;
        ZkGame::Activity()->ActivityRate = FLOAT(Thousandths) * 0.001f;
    }
    return true;
}
} // namespace ZkOtherMiscRcv

// Defined outside the namespace to match its declaration in the header; InstanceAsk passes it to
// the message box as a plain function pointer.
void RCV_OtherMisc_OnEnterInstanceYes()
{
    ZkOtherMiscRcv::SendEnterReply(ZkOtherMiscRcv::EnterReplyYes);
}

// The counterpart for a refusal, sending the same reply as InstanceAsk's own refusals.
void RCV_OtherMisc_OnEnterInstanceNo()
{
    ZkOtherMiscRcv::SendEnterReply(ZkOtherMiscRcv::EnterReplyNo);
}
