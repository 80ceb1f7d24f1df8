// The engine core: everything the game's code includes.
#pragma once

#include "CoreTypes.h"
#include "Guard.h"
#include "CoreString.h"
#include "TArray.h"
#include "TMap.h"
#include "FString.h"
#include "FName.h"
#include "UnMath.h"
#include "OutputDevice.h"
#include "CoreApp.h"
#include "CodePage.h"
#include "FileManager.h"
#include "Config.h"
#include "UObject.h"
