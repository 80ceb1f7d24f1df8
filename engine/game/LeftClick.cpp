// The engine object's left click: first version; the click handling of the
// game manager comes with the click code.
#include "Engine.h"

void UGameEngine::OnLeftClick() {}
