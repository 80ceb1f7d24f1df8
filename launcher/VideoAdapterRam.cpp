#include "HardwareDetection.h"

#include "WinWmi.h"

namespace
{
// Releases a COM interface when the scope ends.
template <class T> struct TReleaser
{
    T* Object = nullptr;
    ~TReleaser()
    {
        if (Object)
            Object->Release();
    }
};

DWORD ReadAdapterRam(IWbemClassObject* Controller)
{
    VARIANT Value{};
    DWORD Ram = 0;
    if (SUCCEEDED(Controller->Get(TEXT("AdapterRAM"), 0, &Value, nullptr, nullptr)) &&
        (Value.vt == VT_UI4 || Value.vt == VT_I4))
        Ram = Value.ulVal;
    VariantClear(&Value);
    return Ram;
}
} // namespace

// Every failing step answers 0, silently.
DWORD QueryVideoAdapterRam()
{
    TReleaser<IWbemLocator> Locator;
    if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                reinterpret_cast<void**>(&Locator.Object))) ||
        !Locator.Object)
        return 0;
    TReleaser<IWbemServices> Services;
    if (FAILED(Locator.Object->ConnectServer(TEXT("root\\cimv2"), nullptr, nullptr, nullptr, 0, nullptr,
                                             nullptr, &Services.Object)) ||
        !Services.Object)
        return 0;
    if (FAILED(CoSetProxyBlanket(Services.Object, RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                                 RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE)))
        return 0;
    TReleaser<IEnumWbemClassObject> Controllers;
    if (FAILED(Services.Object->ExecQuery(TEXT("WQL"), TEXT("SELECT * FROM Win32_VideoController"),
                                          WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr,
                                          &Controllers.Object)) ||
        !Controllers.Object)
        return 0;
    TReleaser<IWbemClassObject> Controller;
    ULONG Returned = 0;
    if (FAILED(Controllers.Object->Next(WBEM_INFINITE, 1, &Controller.Object, &Returned)) || !Returned ||
        !Controller.Object)
        return 0;
    return ReadAdapterRam(Controller.Object);
}
