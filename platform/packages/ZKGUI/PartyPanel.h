// The party panel "ZKGUI.ZK_TeamMemberStatus" in the play log: each member
// with the values its place shows (name, level, scene, HP, MP, online or
// how long offline, a new portrait) and the team's values (members, the
// experience mode, the small window, the private mode, joining accepted, a
// request waiting, the member followed, the offline removal time). A line
// is written when what it shows changed: when the game refreshes the panel
// and when the player used it.
#pragma once

#include "Core.h"

class UZK_GUIController;

class FPartyPanel
{
public:
    static const TCHAR* const PageName;

    void Updated(UZK_GUIController& GUI, const FString& Page);
    void Show(UZK_GUIController& GUI);
    // The member place holding that role, or -1.
    static INT PlaceOf(UZK_GUIController& GUI, INT RoleID);

private:
    FString Shown[7];
};
