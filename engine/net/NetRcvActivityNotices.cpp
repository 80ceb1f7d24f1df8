// The activity family's notices: a refused join, a gift's result, the
// closed bets, an effect that cannot be used, the gains of an activity, the
// week's count, a new title and the guild's fame and contribution.
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvActivityParts.h"
#include "net/NetRcvActivitySubs.h"
#include "net/NetRcvActivityTexts.h"
#include "society/activity/FTzActivity.h"

using namespace ZkActivity;

namespace
{
using ZkActivityTexts::Entry;
using ZkActivityTexts::NoticeBytes;
using ZkActivityTexts::Notices;

// Shared by the two guild notices, which differ only in their text. Format must hold exactly one
// %d, filled with the word that follows two unread bytes: 50 ends the line in "+50".
bool GuildGain(FPacketReader& In, const char* Format)
{
    In.Skip(2);
    const WORD N = In.Word();
    if (!In.Ok())
        return false;
    ZkUi::ChatLine(FString::Printf(*Big5(Format), N));
    return true;
}
} // namespace

// A reason beyond the table's refusals shows nothing but still returns true; false is kept for a
// payload too short to read.
bool ZkRcvActivityRefused(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(2);
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    if (Reason <= ZkActivityTexts::LastRefusal)
        ZkUi::ChatAndHud(Yellow, 5.f, Entry(Notices[Reason], NoticeBytes));
    return true;
}

// The result is the very first byte here, with no leading word to skip as in the refusal above.
bool ZkRcvActivityGiftResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result < ZkActivityTexts::GiftCount)
        ZkUi::ChatAndHud(Yellow, 5.f,
                         Entry(ZkActivityTexts::GiftResults[Result], ZkActivityTexts::GiftBytes));
    return true;
}

// Nothing is read from the payload, so this handler cannot fail on a short one.
bool ZkRcvActivityBetClosed(FZkGameMgr&, FPacketReader&)
{
    ZkUi::LatestHudMsg(Yellow, 5.f, Big5("非下注時間"));
    return true;
}

// Refusals and effect reasons share the Notices table: refusals fill 0 to LastRefusal, and the
// reasons follow. Reason 1 would thus select entry LastRefusal + 1, so changing the number of
// refusals moves these texts too.
bool ZkRcvActivityEffectRefused(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    if (Reason >= ZkActivityTexts::FirstReason && Reason <= ZkActivityTexts::LastReason)
        ZkUi::HudMsg(Yellow, 3.f, Entry(Notices[ZkActivityTexts::LastRefusal + Reason], NoticeBytes));
    return true;
}

// The three values are checked together, so a payload shorter than 14 bytes changes nothing in the
// manager.
bool ZkRcvActivityExperience(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(2);
    const DWORD Experience = In.Dword();
    const DWORD MartialPoints = In.Dword();
    const DWORD Money = In.Dword();
    if (!In.Ok())
        return false;
    Activity().refreshEXP(Experience, MartialPoints, Money);
    return true;
}

bool ZkRcvActivityWeek(FZkGameMgr&, FPacketReader& In)
{
    const WORD Week = In.Word();
    if (!In.Ok())
        return false;
    Activity().refreshWeek(Week);
    return true;
}

bool ZkRcvActivityNewTitle(FZkGameMgr&, FPacketReader& In)
{
    In.Skip(2);
    const WORD TitleID = In.Word();
    if (!In.Ok())
        return false;
    // A title without a name counts as handled and gives no notice, which also keeps a null
    // pointer out of the Printf below.
    const TCHAR* Name = ZkGame::TitleName(TitleID);
    if (!Name || !*Name)
        return true;
    const FString Text = FString::Printf(*Big5("您獲得了新稱號\"%s\""), Name);
    ZkUi::HudAndChat(Yellow, 5.f, Text);
    return true;
}

bool ZkRcvActivityGuildFame(FZkGameMgr&, FPacketReader& In)
{
    return GuildGain(In, "幫會聲望+%d");
}

bool ZkRcvActivityGuildContribution(FZkGameMgr&, FPacketReader& In)
{
    return GuildGain(In, "幫會貢獻+%d");
}
