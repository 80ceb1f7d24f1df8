// The floating numbers and activity banners in the play log, as a player
// sees them: a line when a number first shows (its value and kind; a gain
// only once it is drawn, a second after it came) and one when a banner
// starts.
#pragma once

#include "Core.h"

#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include <vector>

class FNumberWatch
{
public:
    // Once a frame, with what the effect manager's HUD pass told.
    void Tick(const FGUINativeEffectHUD& HUD);

private:
    std::vector<FGUINativeEffectHUD::FNumber> Last; // the numbers shown last frame
    FLOAT LastBannerTimer = -1.f;
};
