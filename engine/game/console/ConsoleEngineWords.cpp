// The game's last word of the base engine's command chain: "HWT" with the
// weather of the own pawn's scene, or the thunder effect of the own player.
#include "Engine.h"

#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/player/FZkPlayer.h"

namespace
{
struct FWeatherWord
{
    const TCHAR* Word;
    INT Kind;
};

const FWeatherWord WeatherWords[] = {
    {TEXT("NONE"), -1},
    {TEXT("RAIN"), 0},
    {TEXT("SNOW"), 1},
};

void Weather(const TCHAR* Str)
{
    APawn* Pawn = GZkGameMgr->GetMyPawn();
    for (const FWeatherWord& Word : WeatherWords)
    {
        const TCHAR* Arg = Str;
        if (ParseCommand(&Arg, Word.Word))
        {
            if (GZkGameMgr->m_CI_ZkEffectMgr)
                GZkGameMgr->m_CI_ZkEffectMgr->SetWeather(Word.Kind, Pawn);
            return;
        }
    }
    if (ParseCommand(&Str, TEXT("THUNDER")))
        GZkGameMgr->GetMyPlayer()->SetDisappearEffect(EPLAYER_DISAPPEAR_Thunder, nullptr, 0.f);
}
} // namespace

UBOOL UEngine::GameEngineExec(const TCHAR* Cmd, FOutputDevice&)
{
    guard(UEngine::GameEngineExec);
    const TCHAR* Str = Cmd;
    if (!ParseCommand(&Str, TEXT("HWT")))
        return 0;
    if (GZkGameMgr && GZkGameMgr->GetMyPawn() && GZkGameMgr->GetMyPlayer())
        Weather(Str);
    return 1;
    unguard;
}
