#include "ForcedBindings.h"

#include "CoreString.h"

namespace
{
struct FForcedBinding
{
    const TCHAR* Key;
    const TCHAR* Binding;
};

const FForcedBinding ForcedBindings[] = {
    {TEXT("LeftMouse"), TEXT("LMouseClk")},
    {TEXT("RightMouse"), TEXT("RMouseClk | RMousePress | OnRelease RMouseRelease")},
    {TEXT("MouseWheelDown"), TEXT("MouseWheelRollDown")},
    {TEXT("MouseWheelUp"), TEXT("MouseWheelRollUp")},
    {TEXT("MouseX"), TEXT("Count bXAxis | Axis aMouseX Speed=2.0")},
    {TEXT("MouseY"), TEXT("Count bYAxis | Axis aMouseY Speed=2.0")},
    {TEXT("PrintScrn"), TEXT("shot")},
};
} // namespace

const TCHAR* appForcedBinding(const TCHAR* Key)
{
    for (const FForcedBinding& F : ForcedBindings)
        if (appStricmp(Key, F.Key) == 0)
            return F.Binding;
    return nullptr;
}
