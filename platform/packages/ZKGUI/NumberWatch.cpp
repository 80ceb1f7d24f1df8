/*
 * Turns the HUD's list of numbers and its banner timer into log lines for what is new. Numbers are
 * recognised by kind, value and age against the previous call's list, and one without a partner
 * there is logged. Both the list and the timer carry over to the next call.
 */
#include "NumberWatch.h"

#include "PlayLog.h"
#include "game/hooks/GUIEventRecords.h"

#include <string>

namespace NumberWatchLocal
{
// Gains are drawn only from their first second on.
constexpr INT FirstGain = 23, LastGain = 25;

bool Shown(const FGUINativeEffectHUD::FNumber& N)
{
    // Kind 24 at age 0.9 is held back and passes at 1.0; kind 22 passes at once.
    return N.Type < FirstGain || N.Type > LastGain || N.Age >= 1.f;
}

FString BannerText(const FGUINativeEffectHUD& HUD)
{
    switch (HUD.BannerState)
    {
    case 1:
        return TEXT("banner: activity start");
    case 2:
        return FString::Printf(TEXT("banner: activity stage %d"), INT(HUD.BannerStage));
    case 3:
        return TEXT("banner: activity end");
    default:
        return FString();
    }
}
} // namespace NumberWatchLocal

void FNumberWatch::Tick(const FGUINativeEffectHUD& HUD)
{
    std::vector<FGUINativeEffectHUD::FNumber> Now;
    std::vector<bool> Matched(Last.size(), false);
    for (INT i = 0; i < HUD.NumNumbers; i++)
    {
        const FGUINativeEffectHUD::FNumber& N = HUD.Numbers[i];
        if (!NumberWatchLocal::Shown(N))
            continue;
        Now.push_back(N);
        // The same number a frame older is the one already logged.
        bool bKnown = false;
        // An old number can account for one new one only: two 50s of one kind against a single old
        // 50 log one line.
        for (size_t j = 0; j < Last.size() && !bKnown; j++)
            if (!Matched[j] && Last[j].Type == N.Type && Last[j].Value == N.Value && Last[j].Age <= N.Age)
                bKnown = Matched[j] = true;
        if (!bKnown)
            FPlayLog::Get().Line(FString::Printf(TEXT("number: %s (kind %d)"),
                                                 *FString(std::to_string(N.Value).c_str()), N.Type));
    }
    Last = Now;
    // A banner starts when its timer starts again.
    if (HUD.BannerTimer >= 0.f && (LastBannerTimer < 0.f || HUD.BannerTimer < LastBannerTimer))
        if (const FString Text = NumberWatchLocal::BannerText(HUD); Text.Len())
            FPlayLog::Get().Line(Text);
    // With a banner state of 1 to 3, timers of 0.5, 2.0 and 0.1 log at 0.5, following the initial
    // -1, and again at 0.1.
    LastBannerTimer = HUD.BannerTimer;
}
