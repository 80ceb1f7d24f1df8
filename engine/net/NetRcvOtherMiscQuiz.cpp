// The miscellaneous family's picture quiz against automated play (the
// announcement, the picture and the answer's result), the martial-art
// deletion's lock code and result, the karma exchange, the event flags and
// the black-hole escape count.
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "GameEngine.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvOtherMiscParts.h"
#include "net/NetRcvShow.h"
#include "ui/AccountServiceCodes.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"
#include "ui/SystemAskCodes.h"

#include <string_view>

namespace ZkOtherMiscRcv
{
namespace
{
// Runs the client's side of the picture quiz and of martial-art deletion, next to some small
// result messages. The quiz comes in three steps that share the SystemAsk fields of the UI
// manager: the announcement resets them and starts the clock, the picture fills in the question,
// and the result either clears them or sets up another try. Deletion relies on values already
// stored in the UI manager: the lock code's answer sends them on and clears them, and a later
// message tells the outcome.
const TCHAR QuizPage[] = TEXT("ZKGUI.XQ_SystemAsk");
// The quiz picture: 48 rows of 192 pixels of two bytes.
const INT QuizPictureBytes = 48 * 192 * 2;
// The answer time runs this many seconds short of the server's.
const DOUBLE QuizAnswerMargin = 5.0;
const INT RewardPerLevel = 3;

// The deletion books' item-use modes and the mode each sends.
struct FDeletionBook
{
    INT ItemUseMode;
    WORD SendMode;
    // When false, 0 is sent in place of the stored third value.
    bool bKeepsC;
};
// Modes 38143 and 2 send the same mode, 38142, but only the first passes on KungfuDeleteC.
const FDeletionBook DeletionBooks[] = {
    {38143, 38142, true},
    {38773, 38772, true},
    {2, 38142, false},
};

using ZkGame::Net;

// The book in use is found by the GUI's current item-use mode. If no entry matches, or there is no
// GUI controller, which counts as mode 0, nothing is sent.
void SendDeletion(const FZkGUIDataMgr& Data)
{
    const INT Mode = GGUIController ? GGUIController->ItemUseMode : 0;
    for (const FDeletionBook& Book : DeletionBooks)
        if (Book.ItemUseMode == Mode)
        {
            if (UZKNet* N = Net())
                N->Send_DeleteKungfu(Data.KungfuDeleteA, Data.KungfuDeleteB,
                                     Book.bKeepsC ? Data.KungfuDeleteC : BYTE(0), Book.SendMode);
            return;
        }
}

void ChatBig5(const char* Text)
{
    Chat(appBig5ToString(Text));
}
} // namespace

bool KarmaExchange(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    static const char* const Texts[] = {"兌換成功。", "善緣不足，無法兌換物品。", "空間或負重不足。"};
    // The result is the index into the texts, 0 to 2; a higher one says nothing.
    if (Result < std::size(Texts))
        ChatBig5(Texts[Result]);
    return true;
}

bool DeletionLockCode(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    const BYTE Confirm = In.Byte();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* Data = ZkGame::Ui();
    // A wrong code is told to the player. A right one sends the deletion only if the server also
    // confirms it.
    if (Result == ZkSystemAskCode::LockCodeWrong)
        ChatBig5("暗碼錯誤，無法刪除");
    else if (Result == ZkSystemAskCode::LockCodeRight && Confirm == ZkSystemAskCode::DeletionConfirmed &&
             Data)
        SendDeletion(*Data);
    // Cleared whatever the result, so a later answer cannot send the same choice again. This must
    // come after SendDeletion, which reads the three values.
    if (Data)
    {
        Data->KungfuDeleteA = 0;
        Data->KungfuDeleteB = 0;
        Data->KungfuDeleteC = 0;
    }
    return true;
}

bool DeletionResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result == ZkSystemAskCode::ArtDeleted)
    {
        ChatBig5("刪除武功成功。");
        ZkRcvShow::UpdatePage(TEXT("ZKGUI.XQ_SkillShop"), ZkSkillShopPage::ArtDeleted);
    }
    else if (Result == ZkSystemAskCode::ArtNotDeleted)
        ChatBig5("刪除武功失敗。");
    return true;
}

bool EventFlags(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Flag = In.Byte();
    if (!In.Ok())
        return false;
    if (FZkGUIDataMgr* Data = ZkGame::Ui())
    {
        // Flags are only ever set here; another value leaves both as they were.
        if (Flag == ZkAccountCode::EventFlagA)
            Data->EventFlagA = 1;
        else if (Flag == ZkAccountCode::EventFlagB)
            Data->EventFlagB = 1;
    }
    return true;
}

bool EscapeCount(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    // Only the last digit is kept: 23 becomes 3.
    Mgr.EscapeCount = Count % 10;
    return true;
}

bool QuizAnnounced(FZkGameMgr&, FPacketReader& In)
{
    const DWORD TimeLimit = In.Dword();
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* Data = ZkGame::Ui();
    // The reset comes before the new limit and start are written, so it cannot touch them.
    if (Data)
        Data->ResetSystemAsk();
    ZkRcvShow::ClosePage(QuizPage);
    if (Data)
    {
        Data->SystemAskLimit = DOUBLE(TimeLimit);
        // The start is taken from the local clock on arrival, as the message carries only the
        // limit.
        Data->SystemAskStart = appSeconds();
    }
    return true;
}

// The picture must be whole: a shorter one is dropped before anything is
// kept.
bool QuizPicture(FZkGameMgr&, FPacketReader& In)
{
    const WORD Seconds = In.Word();
    const BYTE Tries = In.Byte();
    const WORD Word = In.Word();
    const std::string_view Picture = In.Rest();
    // SetSystemAskData receives a pointer without a length, so all 18,432 bytes must be present.
    if (static_cast<INT>(Picture.size()) < QuizPictureBytes)
        In.Fail();
    if (!In.Ok())
        return false;
    if (FZkGUIDataMgr* Data = ZkGame::Ui())
    {
        // With 60 seconds from the server the player gets 55.
        Data->SystemAskAnswerTime = DOUBLE(Seconds) - QuizAnswerMargin;
        Data->SetSystemAskData(Tries, Word, Picture.data());
    }
    return true;
}

bool QuizResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    // The tries byte follows only a wrong answer; it is not looked for after other results.
    const BYTE Tries = Result == ZkSystemAskCode::QuizWrong ? In.Byte() : 0;
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* Data = ZkGame::Ui();
    if (Result == ZkSystemAskCode::QuizRight)
    {
        if (Data)
            Data->ResetSystemAsk();
        ZkRcvShow::ClosePage(QuizPage);
        const _ZK_RoleLobbyData* Own = ZkGame::MyRoleLobbyData();
        // The amount is worked out locally for the text. Level 50 gives 150, shown as 00兩01貫50文;
        // without a lobby record it is 0.
        const INT Reward = (Own ? INT(Own->Level) : 0) * RewardPerLevel;
        ZkUi::RedHud(FString::Printf(*appBig5ToString("獲得獎勵 %02d兩%02d貫%02d文"), Reward / 10000,
                                     (Reward % 10000) / 100, Reward % 100),
                     3.f);
    }
    else if (Result == ZkSystemAskCode::QuizWrong && Data)
    {
        // Tested before the new value is stored: the notice to try again appears only if the
        // earlier kind was not 0.
        if (Data->SystemAskKind != 0)
            ZkUi::RedHud("答案錯誤請重新輸入", 3.f);
        Data->SystemAskKind = Tries;
        ZkRcvShow::UpdatePage(QuizPage, ZkSystemAskPage::Retry);
    }
    return true;
}
} // namespace ZkOtherMiscRcv
