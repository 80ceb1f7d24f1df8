/*
 * Builds the WMI chain step by step: CoCreateInstance gives the locator, ConnectServer the
 * services, ExecQuery the enumerator and Next the object whose Get reads the adapter memory. Each
 * step allocates a new object that its caller must release. The "WMI" switch is checked only when
 * the locator is made.
 */
#include "WinWmi.h"
#include "CoreString.h"
#include "WinHardware.h"

const CLSID CLSID_WbemLocator = {
    0x4590f811, 0x1d3a, 0x11d0, {0x89, 0x1f, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};
const IID IID_IWbemLocator = {0xdc12a687, 0x737f, 0x11cf, {0x88, 0x4d, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};

ULONG IWbemClassObject::Release()
{
    // There is no reference count: the first Release destroys the object, here and in the other
    // three classes, so call it once for each pointer received.
    delete this;
    return 0;
}

HRESULT IWbemClassObject::Get(const TCHAR* Name, LONG, VARIANT* Value, CIMTYPE*, LONG*)
{
    if (!Value || appStricmp(Name, TEXT("AdapterRAM")) != 0)
        return WBEM_E_NOT_FOUND;
    DWORD Ram = winHardware().AdapterRam;
    // The type is the signed VT_I4, so a size of 0x80000000 or more reads as negative through
    // lVal; ulVal gives the true figure.
    Value->vt = Ram ? VT_I4 : VT_NULL;
    Value->ulVal = Ram;
    return S_OK;
}

ULONG IEnumWbemClassObject::Release()
{
    delete this;
    return 0;
}

HRESULT IEnumWbemClassObject::Next(LONG, ULONG Count, IWbemClassObject** Objects, ULONG* Returned)
{
    if (!Objects || !Returned)
        return E_INVALIDARG;
    *Returned = 0;
    // WBEM_S_FALSE is 1, which SUCCEEDED accepts, so a loop must look at Returned to see the end.
    // A Count of 0 does not use up the object.
    if (Taken || Count == 0)
        return WBEM_S_FALSE;
    Taken = true;
    Objects[0] = new IWbemClassObject();
    *Returned = 1;
    return S_OK;
}

ULONG IWbemServices::Release()
{
    delete this;
    return 0;
}

HRESULT IWbemServices::ExecQuery(const TCHAR*, const TCHAR* Query, LONG, void*, IEnumWbemClassObject** Enum)
{
    if (!Enum)
        return E_INVALIDARG;
    *Enum = nullptr;
    // The query is not parsed; the class name anywhere in its text is enough.
    if (!appStrfind(Query, TEXT("Win32_VideoController")))
        return WBEM_E_INVALID_QUERY;
    *Enum = new IEnumWbemClassObject();
    return S_OK;
}

ULONG IWbemLocator::Release()
{
    delete this;
    return 0;
}

HRESULT IWbemLocator::ConnectServer(const TCHAR* Namespace, const TCHAR*, const TCHAR*, const TCHAR*, LONG,
                                    const TCHAR*, void*, IWbemServices** Services)
{
    if (!Services)
        return E_INVALIDARG;
    *Services = nullptr;
    if (appStricmp(Namespace, TEXT("root\\cimv2")) != 0)
        return WBEM_E_NOT_FOUND;
    *Services = new IWbemServices();
    return S_OK;
}

HRESULT CoInitialize(void*)
{
    return S_OK;
}

void CoUninitialize() {}

HRESULT CoCreateInstance(const CLSID& Class, void*, DWORD, const IID& Id, void** Object)
{
    if (!Object)
        return E_INVALIDARG;
    *Object = nullptr;
    if (!(Class == CLSID_WbemLocator) || !(Id == IID_IWbemLocator))
        return E_NOINTERFACE;
    if (!winHardware().Wmi)
        return E_FAIL;
    *Object = new IWbemLocator();
    return S_OK;
}

HRESULT CoSetProxyBlanket(void* Proxy, DWORD, DWORD, TCHAR*, DWORD, DWORD, void*, DWORD)
{
    return Proxy ? S_OK : E_INVALIDARG;
}

HRESULT VariantClear(VARIANT* Value)
{
    if (Value)
        Value->vt = VT_EMPTY;
    return S_OK;
}
