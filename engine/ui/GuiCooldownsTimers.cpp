// The model's other delay timers: the power-up cast, the chat flood guard,
// an event's own music, the PK cooldown and the trade-protection time.
#include "ui/FZkGUIDataMgr.h"

#include "Audio.h"
#include "BaseEngine.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/CooldownClock.h"

namespace
{
// The item worn at the power-up position that shortens the cast by a fifth.
const INT PowerUpEquipPosition = 7;
const WORD PowerUpQuickItem = 29816;
const FLOAT TalkBanSeconds = 60.f;

void TellChat(const TCHAR* Text)
{
    ZkUi::ChatLine(Text);
}

UAudioSubsystem* Audio()
{
    return GEngine ? GEngine->Audio : nullptr;
}
} // namespace

// Turns milliseconds into seconds: 5000 gives 5.0, or 4.0 with the item worn.
void FZkGUIDataMgr::SetPowerUpTotalTime(INT Milliseconds)
{
    guard(FZkGUIDataMgr::SetPowerUpTotalTime);
    PowerUpTotal = Milliseconds * 0.001f;
    if (ZkGame::MyRoleData() && ZkGame::MyRoleLobbyData()->EquipIDs[PowerUpEquipPosition] == PowerUpQuickItem)
        PowerUpTotal *= 0.8f;
    // While this is set, DelayTimeSet calls SetPowerUpTime, which clears it once the elapsed time
    // passes the total.
    bPowerUpDelay = 1;
    unguard;
}

void FZkGUIDataMgr::SetPowerUpTime(FLOAT Delta)
{
    guard(FZkGUIDataMgr::SetPowerUpTime);
    PowerUpElapsed += Delta;
    if (PowerUpElapsed <= PowerUpTotal)
        PowerUpTexIndex = CooldownPicture(PowerUpTotal - PowerUpElapsed, PowerUpTotal, 60.f);
    else
        ClearPowerUpDelay();
    unguard;
}

void FZkGUIDataMgr::ClearPowerUpDelay()
{
    PowerUpElapsed = 0.f;
    PowerUpTotal = 0.f;
    PowerUpTexIndex = 0;
    bPowerUpDelay = 0;
}

// Says whether a chat line may be sent. Of three lines within one second, the first passes, the
// second passes with a warning, and the third starts the ban and is refused. TalkWarnCount
// outlives the second, so a later burst after one warning also leads to the ban.
bool FZkGUIDataMgr::TalkSend()
{
    guard(FZkGUIDataMgr::TalkSend);
    const TCHAR* Banned = TEXT("使用頻道過於頻繁，禁用1分鐘。");
    if (!bCanTalk)
    {
        TellChat(Banned);
        return false;
    }
    if (++TalkCount <= 1)
        return true;
    if (++TalkWarnCount == 2)
    {
        bCanTalk = 0;
        TellChat(Banned);
        return false;
    }
    TellChat(TEXT("使用頻道過於頻繁，警告一次。"));
    return true;
    unguard;
}

void FZkGUIDataMgr::SetTalkTime(FLOAT Delta)
{
    guard(FZkGUIDataMgr::SetTalkTime);
    TalkSecond += Delta;
    if (TalkSecond >= 1.f)
    {
        TalkCount = 0;
        TalkSecond = 0.f;
    }
    if (bCanTalk)
        return;
    // Runs only during a ban. Its end goes through ClearTalkTime, which also forgets the warnings,
    // so the player starts afresh.
    TalkBanTime += Delta;
    if (TalkBanTime >= TalkBanSeconds)
        ClearTalkTime();
    unguard;
}

void FZkGUIDataMgr::ClearTalkTime()
{
    TalkSecond = 0.f;
    TalkCount = 0;
    TalkWarnCount = 0;
    bCanTalk = 1;
    TalkBanTime = 0.f;
}

void FZkGUIDataMgr::SetPlayEventMusic(BYTE Seconds)
{
    bEventMusic = Seconds != 0;
    EventMusicTime = Seconds;
}

void FZkGUIDataMgr::SetPlayMusicDelta(FLOAT Delta)
{
    guard(FZkGUIDataMgr::SetPlayMusicDelta);
    EventMusicTime -= Delta;
    if (EventMusicTime > 0.f)
        return;
    // The timer is switched off before the audio check, so it ends even without an audio subsystem
    // and the map's music is started again only once.
    SetPlayEventMusic(0);
    UAudioSubsystem* Sound = Audio();
    if (!Sound)
        return;
    Sound->ZkStopAllMusic(2.f);
    const TCHAR* Music = ZkGame::Root() ? ZkGame::NowMapMusic() : nullptr;
    Sound->PlayMusic(FString(Music ? Music : TEXT("")), 1.f, 1);
    Sound->PlayEnvironMusic(ZkGame::Root() ? ZkGame::SceneNo() : 0, 3.f);
    unguard;
}

void FZkGUIDataMgr::ClearPkCD()
{
    PkCDMinutes = 0;
    PkCDSecond = 0.f;
    PkCDStr = FString();
}

// Leaves out parts that are zero. For 1505 minutes, Days is 1, the 65 left give 1 hour, and 1505 %
// 60 gives 5 minutes; for 0 the text is empty.
void FZkGUIDataMgr::SetPkCDStr()
{
    guard(FZkGUIDataMgr::SetPkCDStr);
    const INT Days = PkCDMinutes / 1440;
    const INT Hours = (PkCDMinutes - Days * 1440) / 60;
    const INT Minutes = PkCDMinutes % 60;
    FString Text;
    if (Days > 0)
        Text += FString::Printf(TEXT("%d天"), Days);
    if (Hours > 0)
        Text += FString::Printf(TEXT("%d小時"), Hours);
    if (Minutes > 0)
        Text += FString::Printf(TEXT("%d分鐘"), Minutes);
    PkCDStr = Text;
    unguard;
}

// Counts seconds up to a minute, then takes one from PkCDMinutes and rebuilds the text. From 2 it
// goes to 1, and the next full minute clears the cooldown, after which DelayTimeSet no longer
// calls this.
void FZkGUIDataMgr::TickPkCD(FLOAT Delta)
{
    guard(FZkGUIDataMgr::TickPkCD);
    PkCDSecond += Delta;
    if (PkCDSecond < 60.f)
        return;
    // The last minute ends the cooldown instead of counting to 0.
    if (PkCDMinutes > 1)
    {
        PkCDMinutes--;
        SetPkCDStr();
        PkCDSecond = 0.f;
    }
    else
        ClearPkCD();
    unguard;
}

void FZkGUIDataMgr::SetTpTime(WORD Time, BYTE A, BYTE B, BYTE C, BYTE D)
{
    TpTime = Time;
    TpTimeParts[0] = A;
    TpTimeParts[1] = B;
    TpTimeParts[2] = C;
    TpTimeParts[3] = D;
}
