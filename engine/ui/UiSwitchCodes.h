// The switches and settings of the GUI data model that the own role's
// messages read or write: the upgrade cue setting that opens its page, the
// role's level kept among the settings, and the alliance's experience bonus.
#pragma once

#include "CoreTypes.h"

namespace ZkUiSwitch
{
// FZkGUIDataMgr::UpgradeCueSetting: a risen level opens the upgrade cue.
constexpr BYTE UpgradeCueOpens = 1;

// The UI setting that keeps the role's level (SetUISetting's index).
constexpr WORD SettingRoleLevel = 55;

// The alliance's experience bonus is on (with its interval); any other
// value clears it.
constexpr BYTE AllyExpBonusOn = 1;
} // namespace ZkUiSwitch
