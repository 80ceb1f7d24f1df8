/*
 * Defines the class object of USystem and registers it at module load.
 */
#include "USystem.h"

#include "CoreApp.h"

IMPLEMENT_CLASS(USystem)
