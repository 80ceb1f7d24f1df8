/*
 * Registers the headless viewport and client classes with the object system.
 */
#include "WindowsClient.h"

IMPLEMENT_CLASS(UWindowsViewport)
IMPLEMENT_CLASS(UWindowsClient)
