// The adapter identity and memory that Direct3D 8, DirectDraw and WMI
// report come from the stand-in's ini section.
#include "Core.h"
#include "WinDirect3D8.h"
#include "WinDirectDraw.h"
#include "WinWmi.h"

#include <gtest/gtest.h>
#include <string>

// The settings live in GConfig, which outlasts a single test, so the section is emptied on both
// sides: a test starts from the defaults whatever ran before it, and leaves none of its values to
// later tests. Each test sets its keys first and only then creates the interface that should
// report them.
class HardwareTest : public ::testing::Test
{
protected:
    void SetUp() override { GConfig->EmptySection(Section); }
    void TearDown() override { GConfig->EmptySection(Section); }
    void Set(const TCHAR* Key, const TCHAR* Value) { GConfig->SetString(Section, Key, Value); }

    static constexpr const TCHAR* Section = TEXT("StandIn.Hardware");
};

TEST_F(HardwareTest, Direct3DReportsTheAdapterAndItsCapabilities)
{
    Set(TEXT("Description"), TEXT("Intel(R) 82852/82855 GM/GME Graphics Controller"));
    // One id is given in hexadecimal and the next in decimal, so the checks below cover both ways
    // of writing a number: 0x8086 and 13698 must each come back as the same value.
    Set(TEXT("VendorId"), TEXT("0x8086"));
    Set(TEXT("DeviceId"), TEXT("13698"));
    Set(TEXT("HardwareTL"), TEXT("False"));
    Set(TEXT("MaxSimultaneousTextures"), TEXT("2"));
    Set(TEXT("DXT3"), TEXT("False"));
    IDirect3D8* D3D = Direct3DCreate8(D3D_SDK_VERSION);
    ASSERT_TRUE(D3D);
    D3DADAPTER_IDENTIFIER8 Id;
    ASSERT_EQ(D3D->GetAdapterIdentifier(D3DADAPTER_DEFAULT, D3DENUM_NO_WHQL_LEVEL, &Id), S_OK);
    EXPECT_STREQ(Id.Description, "Intel(R) 82852/82855 GM/GME Graphics Controller");
    EXPECT_EQ(Id.VendorId, 0x8086u);
    EXPECT_EQ(Id.DeviceId, 13698u);
    D3DCAPS8 Caps;
    ASSERT_EQ(D3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &Caps), S_OK);
    // A switch set to False has to clear its capability bit, while a count such as the 2 textures
    // is passed on as a number.
    EXPECT_FALSE(Caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT);
    EXPECT_EQ(Caps.MaxSimultaneousTextures, 2u);
    // The DXT3 switch shows up in the format query and not in the caps: the texture format must be
    // refused on a 32-bit display mode.
    EXPECT_TRUE(FAILED(D3D->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0,
                                              D3DRTYPE_TEXTURE, D3DFMT_DXT3)));
    // D3DADAPTER_DEFAULT is 0, so index 1 asks for a second adapter, which must not exist.
    EXPECT_TRUE(FAILED(D3D->GetAdapterIdentifier(1, 0, &Id)));
    D3D->Release();

    // The first creation succeeded in this same test, so the switch has to be read again at a
    // later creation, not once for the whole run.
    Set(TEXT("Direct3D"), TEXT("False"));
    EXPECT_FALSE(Direct3DCreate8(D3D_SDK_VERSION));
}

TEST_F(HardwareTest, DirectDrawReportsTheVideoMemory)
{
    Set(TEXT("VideoMemoryMB"), TEXT("128"));
    IDirectDraw* DD = nullptr;
    ASSERT_EQ(DirectDrawCreate(nullptr, &DD, nullptr), S_OK);
    IDirectDraw7* DD7 = nullptr;
    ASSERT_EQ(DD->QueryInterface(IID_IDirectDraw7, reinterpret_cast<void**>(&DD7)), S_OK);
    // Only the first member carries flags: they ask for the local video memory usable for
    // textures. The other three caps words stay 0.
    DDSCAPS2 Caps{DDSCAPS_LOCALVIDMEM | DDSCAPS_VIDEOMEMORY | DDSCAPS_TEXTURE, 0, 0, 0};
    DWORD Total = 0, Free = 0;
    ASSERT_EQ(DD7->GetAvailableVidMem(&Caps, &Total, &Free), S_OK);
    // The setting is in megabytes and the answer in bytes: 128 << 20 is 134217728.
    EXPECT_EQ(Total, 128u << 20);
    DD7->Release();
    DD->Release();

    Set(TEXT("DirectDraw"), TEXT("False"));
    // DD still holds the pointer released above, so the check after this one proves that a failed
    // call sets the output to null.
    EXPECT_TRUE(FAILED(DirectDrawCreate(nullptr, &DD, nullptr)));
    EXPECT_FALSE(DD);
}

TEST_F(HardwareTest, WmiReportsTheAdapterRam)
{
    // Unlike VideoMemoryMB, this value is already in bytes: 67108864 is 64 << 20, the number
    // expected from the query.
    Set(TEXT("AdapterRAM"), TEXT("67108864"));
    // COM has to be initialised before the locator is created. The matching CoUninitialize comes
    // only after the interfaces obtained in between are released.
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    IWbemLocator* Locator = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                               reinterpret_cast<void**>(&Locator)),
              S_OK);
    IWbemServices* Services = nullptr;
    ASSERT_EQ(Locator->ConnectServer(TEXT("root\\cimv2"), nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                     &Services),
              S_OK);
    ASSERT_EQ(CoSetProxyBlanket(Services, RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                                RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE),
              S_OK);
    IEnumWbemClassObject* Enum = nullptr;
    ASSERT_EQ(Services->ExecQuery(TEXT("WQL"), TEXT("SELECT * FROM Win32_VideoController"),
                                  WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr, &Enum),
              S_OK);
    IWbemClassObject* Object = nullptr;
    ULONG Returned = 0;
    ASSERT_EQ(Enum->Next(WBEM_INFINITE, 1, &Object, &Returned), S_OK);
    ASSERT_EQ(Returned, 1u);
    VARIANT Value;
    ASSERT_EQ(Object->Get(TEXT("AdapterRAM"), 0, &Value, nullptr, nullptr), S_OK);
    EXPECT_EQ(Value.ulVal, 64u << 20);
    VariantClear(&Value);
    // The query yields exactly one adapter: a second request for one object must not return S_OK,
    // or code that loops over the results would not end.
    EXPECT_NE(Enum->Next(WBEM_INFINITE, 1, &Object, &Returned), S_OK);
    Object->Release();
    Enum->Release();
    Services->Release();
    Locator->Release();
    CoUninitialize();

    Set(TEXT("WMI"), TEXT("False"));
    EXPECT_TRUE(FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                        reinterpret_cast<void**>(&Locator))));
}
