// The part of COM and WMI the hardware detection uses: the locator, the
// "root\cimv2" namespace, a query of "Win32_VideoController" and the
// property "AdapterRAM" of its first object (the stand-in's adapter memory;
// VT_NULL when it has none).
#pragma once

#include "WinTypes.h"

using BSTR = TCHAR*;
using CIMTYPE = LONG;

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr LONG WBEM_INFINITE = -1;
constexpr LONG WBEM_FLAG_RETURN_IMMEDIATELY = 0x10;
constexpr LONG WBEM_FLAG_FORWARD_ONLY = 0x20;
constexpr DWORD RPC_C_AUTHN_WINNT = 10;
constexpr DWORD RPC_C_AUTHZ_NONE = 0;
constexpr DWORD RPC_C_AUTHN_LEVEL_CALL = 3;
constexpr DWORD RPC_C_IMP_LEVEL_IMPERSONATE = 3;
constexpr DWORD EOAC_NONE = 0;
constexpr HRESULT WBEM_E_NOT_FOUND = static_cast<HRESULT>(0x80041002u);
constexpr HRESULT WBEM_E_INVALID_QUERY = static_cast<HRESULT>(0x80041017u);
constexpr HRESULT WBEM_S_FALSE = 1;

enum VARENUM : WORD
{
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I4 = 3,
    VT_UI4 = 19,
};

struct VARIANT
{
    WORD vt;
    union
    {
        LONG lVal;
        ULONG ulVal;
    };
};

extern CORE_API const CLSID CLSID_WbemLocator;
extern CORE_API const IID IID_IWbemLocator;

class CORE_API IWbemClassObject
{
public:
    virtual ~IWbemClassObject() = default;
    virtual ULONG Release();
    virtual HRESULT Get(const TCHAR* Name, LONG Flags, VARIANT* Value, CIMTYPE* Type, LONG* Flavor);
};

class CORE_API IEnumWbemClassObject
{
public:
    virtual ~IEnumWbemClassObject() = default;
    virtual ULONG Release();
    // The next Count objects (only one exists); Returned gets how many came.
    virtual HRESULT Next(LONG Timeout, ULONG Count, IWbemClassObject** Objects, ULONG* Returned);

private:
    bool Taken = false;
};

class CORE_API IWbemServices
{
public:
    virtual ~IWbemServices() = default;
    virtual ULONG Release();
    virtual HRESULT ExecQuery(const TCHAR* Language, const TCHAR* Query, LONG Flags, void* Context,
                              IEnumWbemClassObject** Enum);
};

class CORE_API IWbemLocator
{
public:
    virtual ~IWbemLocator() = default;
    virtual ULONG Release();
    virtual HRESULT ConnectServer(const TCHAR* Namespace, const TCHAR* User, const TCHAR* Password,
                                  const TCHAR* Locale, LONG SecurityFlags, const TCHAR* Authority,
                                  void* Context, IWbemServices** Services);
};

CORE_API HRESULT CoInitialize(void* Reserved);
CORE_API void CoUninitialize();
// Makes the WMI locator (CLSID_WbemLocator, IID_IWbemLocator); fails when
// the machine has no WMI ([StandIn.Hardware] "WMI").
CORE_API HRESULT CoCreateInstance(const CLSID& Class, void* Outer, DWORD Context, const IID& Id,
                                  void** Object);
CORE_API HRESULT CoSetProxyBlanket(void* Proxy, DWORD AuthnSvc, DWORD AuthzSvc, TCHAR* ServerPrincName,
                                   DWORD AuthnLevel, DWORD ImpLevel, void* AuthInfo, DWORD Capabilities);
CORE_API HRESULT VariantClear(VARIANT* Value);
