// The role's own folder of saved files under the selected server's save
// folder, and what the package writes there before the program ends.
#pragma once

#include "Core.h"

// "..\Save\<server folder>\<role ID>\", made when missing; empty before a
// role is in the world or when the server's folder name names no single
// folder.
FString ZkGuiRoleSavePath();
// Called before the package asks the program to end: the alliance flags
// the role has seen go to its folder.
void ZkGuiSaveBeforeExit();
