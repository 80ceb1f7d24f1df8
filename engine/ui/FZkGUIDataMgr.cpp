// The model's construction, in the order its pages rely on, and its
// destruction, which frees what the construction put on the heap.
#include "ui/FZkGUIDataMgr.h"

#include "Material.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
struct FUIMaterialName
{
    const TCHAR* Package;
    const TCHAR* Name;
};

// The UI pages' pictures, kept loaded for the whole run.
const FUIMaterialName UIMaterialNames[] = {
    {TEXT("UI02_RQ"), TEXT("door_pic_001b")},
    {TEXT("UI02_RQ"), TEXT("door_pic_001c")},
    {TEXT("UI02_RQ"), TEXT("door_pic_003b")},
    {TEXT("UI02_RQ"), TEXT("door_pic_003c")},
    {TEXT("UI02_RQ"), TEXT("door_pic_002b")},
    {TEXT("UI02_RQ"), TEXT("door_pic_002c")},
    {TEXT("UI04_RQ"), TEXT("door_pic_004b")},
    {TEXT("UI04_RQ"), TEXT("door_pic_004c")},
    {TEXT("UI08_RQ"), TEXT("door_pic_005b")},
    {TEXT("UI08_RQ"), TEXT("door_pic_005c")},
    {TEXT("UI06_RQ"), TEXT("h05f")},
    {TEXT("UI06_RQ"), TEXT("h06f")},
    {TEXT("UI06_RQ"), TEXT("h01f")},
    {TEXT("UI06_RQ"), TEXT("h02f")},
    {TEXT("UI06_RQ"), TEXT("h03f")},
    {TEXT("UI06_RQ"), TEXT("h04f")},
    {TEXT("UI06_RQ"), TEXT("h07f")},
    {TEXT("UI06_RQ"), TEXT("h08f")},
    {TEXT("UI09_RQ"), TEXT("h09f")},
    {TEXT("UI09_RQ"), TEXT("h10f")},
    {TEXT("UI01_RQ"), TEXT("backup_001b")},
    {TEXT("UI02"), TEXT("Bloo_fb_001b")},
    {TEXT("UI01"), TEXT("Bloo_007b")},
    {TEXT("UI01_RQ"), TEXT("boss_blood_001b")},
    {TEXT("UI09_RQ"), TEXT("boss_blood_002b")},
    {TEXT("UI02_RQ"), TEXT("sys_talk_002b")},
    {TEXT("UI02_RQ"), TEXT("sys_talk_001b")},
    {TEXT("UI04_RQ"), TEXT("war_fb_01x")},
};
static_assert(std::size(UIMaterialNames) == FZkGUIDataMgr::UI_MATERIALS);

const FUIMaterialName LateUIMaterialNames[] = {
    {TEXT("UI01_RQ"), TEXT("syn_fin_001b")},    {TEXT("UI01_RQ"), TEXT("l02f")},
    {TEXT("UI01_RQ"), TEXT("log_logo_002b")},   {TEXT("RLFS1"), TEXT("HitWater02")},
    {TEXT("Effect_Textures"), TEXT("FX_0002")}, {TEXT("HI_ParticleTest_t"), TEXT("HotBolt01aw")},
};
static_assert(std::size(LateUIMaterialNames) == FZkGUIDataMgr::UI_MATERIALS_LATE);

// A material of a UI package, rooted; null when it is not there.
UMaterial* LoadRootedMaterial(const FUIMaterialName& Name)
{
    const FString Path = FString(Name.Package) + TEXT(".") + Name.Name;
    UMaterial* Material = LoadObject<UMaterial>(nullptr, *Path, nullptr, LOAD_NoWarn);
    if (Material)
        Material->AddToRoot();
    return Material;
}

template <class T> void Zero(T& Field)
{
    std::memset(static_cast<void*>(&Field), 0, sizeof(Field));
}

// The byte of UI setting 57 (indexes 56 to 61 lie at 62 to 67).
constexpr size_t UISetting57 = 63;
} // namespace

FZkGUIDataMgr::FZkGUIDataMgr()
{
    guard(FZkGUIDataMgr::FZkGUIDataMgr);
    // 1. Defaults; the settings area is zero but for the first option.
    GUITexts1[0].Empty();
    bServerEventTalk = 1;
    GUIByte1 = 2;
    AutoOptions = 1;
    // 2. The GUI's heap lists.
    for (TArray<FGUIListRecord>*& List : HeapLists)
        List = new (std::nothrow) TArray<FGUIListRecord>();
    // 3. The scenario tree.
    ScenarioNodeTitles.Empty();
    ScenarioNodes = TMap<WORD, BYTE>(8);
    GUIFlag3 = 1;
    f_LoadScnerioFile();
    // 4. The mission prizes.
    ReadMissionPrize();
    GUIByte4 = 1;
    // 5. The menu pages.
    MenuPageNames[MENU_Target] = TEXT("ZKGUI.ZK_TargetMenu");
    MenuPageNames[MENU_Main] = TEXT("ZKGUI.ZK_MainMenu");
    MenuPageNames[MENU_Item] = TEXT("ZKGUI.XQ_Item");
    MenuPageNames[MENU_Bank] = TEXT("ZKGUI.XQ_Bank");
    MenuPageNames[MENU_SafeTrade] = TEXT("ZKGUI.XQ_SafeTrade");
    MenuPageNames[MENU_DebugList] = TEXT("ZKGUI.DebugListBox");
    // 6. The glyph cache, no pending boxes, no safe trade.
    Zero(GlyphCache);
    MsgBoxYes = nullptr;
    MsgBoxNo = nullptr;
    InitialSafeTrade(1);
    // 7. The skill shops.
    ReadPetSkillShop();
    XorPetTeacherData();
    ReadSkillShop();
    // 8. The life-experience table.
    m_LifeExpTable =
        new CExternalTable<LifeExpRecord, WORD>("LifeExp.dat", DataFolder, ETI_Index, EMS_LastRecord, 0);
    // 9. The item timers, the bag sort and the cooldowns.
    ClearItemDelay();
    ClearItemDelayII();
    ClearPowerUpDelay();
    ClearFreshDelay();
    InitialCDTime();
    InitializeCommonCD();
    // 10. The bonus and the gold-leaf costs.
    ReadBonus();
    Zero(CostGleafData);
    CostGleafCount = 0;
    ReadCostGLeafData();
    // 11.
    HUDNoticeColor = FColor(255, 240, 0, 255);
    ClearRoleBlood();
    ClearRoleMartialPt();
    // 12. Chat, the state line, the PK switch, trade protection, music.
    ClearTalkTime();
    SStateText.Empty();
    PKSwitch = 0;
    SetTpTime(0, 0, 0, 0, 0);
    bTpTime = 0;
    SetPlayEventMusic(0);
    PositionerItemID = 0;
    BoxKeySlot = BoxSlot = 0;
    BoxKeyItemID = BoxItemID = 0;
    // 13. The UI settings, the prize blocks, the positions, the hot keys.
    Zero(UISetting);
    Zero(PlotPrize);
    Zero(GUIPrizeBlock);
    LoadDefUIPos();
    InitalHotKeyPos();
    // 14. The return scroll.
    ReturnScrollSlot = 0;
    ReturnScrollTime = 0.f;
    // 15. The UI's materials.
    LoadUIMaterials();
    // 16. The event scene flag and the ranks.
    bEventSceneFlag = 0;
    LoadTopRankData();
    CurrentRankPage = FRankPage();
    LoadHangTopRankInfo();
    // 17. No system question; no titles; setting 57 on; no item lock.
    SystemAskTexture = nullptr;
    SystemAskStart = 0.0;
    SystemAskLimit = -1.0;
    JailTime = -1.0;
    bSystemAskIdle = 1;
    TitleCount = 0;
    OwnedTitles = TMap<WORD, BYTE>(8);
    reinterpret_cast<BYTE*>(&UISetting)[UISetting57] = 1;
    Zero(ItemLockState);
    // 18. The new-player guide and the tips.
    FurtherList1.Empty();
    LoadRookieGuideTitleData("RookieGuideTitle.dat");
    LoadRookieGuideContentData("RookieGuideContent.dat");
    LoadRandomTipsData("RandomTips.dat");
    // 19.
    ClearUIUsingState();
    ClearAuto_Gold();
    // 20. The credit store and the two time tables.
    for (TArray<CreditStoreItem>& List : CreditStoreLists)
        List.Empty();
    m_StoreFixPriceTable = new StoreFixPriceTable("FixTable.dat", DataFolder);
    m_SoccerWorldCupTime = new SoccerWorldCupTime("FTime.dat", DataFolder);
    GUISmallRecord = new (std::nothrow) BYTE[16]();
    // 21.
    ClearExPGet_Ally();
    bContinuousSell = 0;
    bCheckAllEquipPre = 0;
    SetFightingPoint(0, 0);
    ExchangeCardClear();
    InitialSuitTheme(0);
    ResetCountDownGift();
    Load_Takemedicine_TableData();
    Load_Petsoul_TableData();
    Load_SendMap_TableData();
    // 22.
    LoadLateUIMaterials();
    ClearTTFontHUD();
    unguard;
}

FZkGUIDataMgr::~FZkGUIDataMgr()
{
    guard(FZkGUIDataMgr::~FZkGUIDataMgr);
    FreeTradePets();
    for (void*& Buffer : SkillShopBuffers)
    {
        std::free(Buffer);
        Buffer = nullptr;
    }
    FreeRookieGuideAndTips();
    DeleteAllCommonCD();
    FreeUIPosAndMissionPrize();
    FreeHeapLists();
    ScenarioNodeTitles.Empty();
    delete m_StoreFixPriceTable;
    delete m_SoccerWorldCupTime;
    m_StoreFixPriceTable = nullptr;
    m_SoccerWorldCupTime = nullptr;
    delete[] GUISmallRecord;
    GUISmallRecord = nullptr;
    ResetTopRank();
    ResetSystemAsk();
    FurtherList1.Empty();
    // The tables of steps 8 and 21.
    delete m_TakeMedicineTable;
    delete m_PetSoulTable;
    delete m_SendMapTable;
    delete m_LifeExpTable;
    m_TakeMedicineTable = nullptr;
    m_PetSoulTable = nullptr;
    m_SendMapTable = nullptr;
    m_LifeExpTable = nullptr;
    unguard;
}

void FZkGUIDataMgr::LoadUIMaterials()
{
    for (size_t i = 0; i < std::size(UIMaterialNames); i++)
        UIMaterials[i] = LoadRootedMaterial(UIMaterialNames[i]);
}

void FZkGUIDataMgr::LoadLateUIMaterials()
{
    for (size_t i = 0; i < std::size(LateUIMaterialNames); i++)
        UIMaterialsLate[i] = LoadRootedMaterial(LateUIMaterialNames[i]);
}

void FZkGUIDataMgr::FreeHeapLists()
{
    for (TArray<FGUIListRecord>*& List : HeapLists)
    {
        delete List;
        List = nullptr;
    }
}
