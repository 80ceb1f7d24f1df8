// The autopilot's "skills" step group: the player opens the martial-art
// window (the page reads the trees, the books and the ribbons), drops the
// attack art on the automatic cast list and takes it off again, then looks
// at the skill bar until the self art the server has set cooling shows its
// sweep and the skill shop the server opens has come, reads the bar's
// tooltips and closes the shop.
#include "Autopilot.h"

#include "MartialPages.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"

namespace
{
constexpr DOUBLE CoolingSeconds = 10.0;
} // namespace

void FAutopilot::BeginSkills()
{
    bSkillsWindowRead = false;
    Step = STEP_Skills;
}

void FAutopilot::Skills(UZK_GUIController& GUI)
{
    FMartialPages& Pages = GUI.MartialPages;
    if (!bSkillsWindowRead)
    {
        Say(TEXT("opens the martial-art window"));
        GUI.OpenPage(FMartialPages::WindowPage, FString(), FString());
        for (const INT Art : Settings.Arts)
            if (Pages.CoolingSeconds(GUI, Art) <= 0.f)
            {
                Say(TEXT("drops an art on the automatic cast list, then again to take it off"));
                Pages.ShowAutoCast(GUI, Art);
                Pages.ShowAutoCast(GUI, Art);
                break;
            }
        GUI.ClosePage(FMartialPages::WindowPage);
        bSkillsWindowRead = true;
        SkillsUntil = appSeconds() + CoolingSeconds;
        return;
    }
    bool bCooling = false;
    for (const INT Art : Settings.Arts)
        bCooling = bCooling || Pages.CoolingSeconds(GUI, Art) > 0.f;
    const bool bShop = GUI.IsPageOpen(FMartialPages::SkillShopPage);
    if (!(bCooling && bShop) && appSeconds() < SkillsUntil)
        return;
    Say(bCooling ? TEXT("points at the skill bar's arts while one cools down")
                 : TEXT("no art of the skill bar cools down"));
    Pages.ShowTooltips(GUI);
    if (bShop)
        GUI.ClosePage(FMartialPages::SkillShopPage);
    else
        Say(TEXT("no skill shop opens"));
    NextGroup();
}
