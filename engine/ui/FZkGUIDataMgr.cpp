#include "ui/FZkGUIDataMgr.h"

#include "game/hooks/BaseGUIController.h"

#include <cstring>

namespace
{
bool PageIsOpen(const TCHAR* Page)
{
    return GGUIController->eventFindZKUI(Page) != -1;
}
} // namespace

FZkGUIDataMgr::FZkGUIDataMgr()
{
    guard(FZkGUIDataMgr::FZkGUIDataMgr);
    m_StoreFixPriceTable = new StoreFixPriceTable("FixTable.dat", DataFolder);
    m_SoccerWorldCupTime = new SoccerWorldCupTime("FTime.dat", DataFolder);
    Load_Takemedicine_TableData();
    Load_Petsoul_TableData();
    Load_SendMap_TableData();
    m_LifeExpTable =
        new CExternalTable<LifeExpRecord, WORD>("LifeExp.dat", DataFolder, ETI_Index, EMS_LastRecord, 0);
    InitialSuitTheme(0);
    unguard;
}

FZkGUIDataMgr::~FZkGUIDataMgr()
{
    guard(FZkGUIDataMgr::~FZkGUIDataMgr);
    delete m_StoreFixPriceTable;
    delete m_SoccerWorldCupTime;
    delete m_TakeMedicineTable;
    delete m_PetSoulTable;
    delete m_SendMapTable;
    delete m_LifeExpTable;
    m_StoreFixPriceTable = nullptr;
    m_SoccerWorldCupTime = nullptr;
    m_TakeMedicineTable = nullptr;
    m_PetSoulTable = nullptr;
    m_SendMapTable = nullptr;
    m_LifeExpTable = nullptr;
    if (SystemAsk)
        SystemAsk->RemoveFromRoot();
    SystemAsk = nullptr;
    unguard;
}

INT FZkGUIDataMgr::Tick(FLOAT)
{
    // The cooldown icons and the timed UI texts come with the UI data code.
    return 0;
}

void FZkGUIDataMgr::Load_Takemedicine_TableData()
{
    m_TakeMedicineTable = new TakeMedicineTable("takemedicine.dat", DataFolder);
}

void FZkGUIDataMgr::Load_Petsoul_TableData()
{
    m_PetSoulTable = new PetSoulTable("petsoul.dat", DataFolder);
}

void FZkGUIDataMgr::Load_SendMap_TableData()
{
    m_SendMapTable = new SendMapTable("Transmit.dat", DataFolder);
}

void FZkGUIDataMgr::InitialSuitTheme(BYTE Flag)
{
    guard(FZkGUIDataMgr::InitialSuitTheme);
    if (Flag != 0)
        return;
    const CExternalTable<SuitThemeRecord, BYTE> Themes("SuitTheme1.dat", DataFolder, ETI_Search,
                                                       EMS_LastRecord, 0);
    const CExternalTable<SuitThemeItemType, BYTE> Items("SuitTheme2.dat", DataFolder, ETI_Search,
                                                        EMS_LastRecord, 0);
    const SuitThemeRecord* First = Themes.GetRecordByIndex(0);
    if (First)
        SuitTheme = *First;
    else
        std::memset(&SuitTheme, 0, sizeof(SuitTheme));
    SuitThemeItems.Empty();
    for (INT i = 0; i < Items.GetRecordAmount(); i++)
        if (const SuitThemeItemType* Item = Items.GetRecordByIndex(static_cast<BYTE>(i)))
            SuitThemeItems.AddItem(*Item);
    unguard;
}

const TCHAR* FZkGUIDataMgr::MenuPage(INT Menu)
{
    switch (Menu)
    {
    case MENU_Target:
        return TEXT("ZKGUI.ZK_TargetMenu");
    case MENU_Main:
        return TEXT("ZKGUI.ZK_MainMenu");
    case MENU_Item:
        return TEXT("ZKGUI.XQ_Item");
    case MENU_Bank:
        return TEXT("ZKGUI.XQ_Bank");
    case MENU_SafeTrade:
        return TEXT("ZKGUI.XQ_SafeTrade");
    case MENU_DebugList:
        return TEXT("ZKGUI.DebugListBox");
    default:
        return nullptr;
    }
}

void FZkGUIDataMgr::OpenMenu(INT Menu)
{
    guard(FZkGUIDataMgr::OpenMenu);
    const TCHAR* Page = MenuPage(Menu);
    if (!Page || !GGUIController || PageIsOpen(Page))
        return;
    GGUIController->eventOpenMenu(Page, FString(), FString());
    unguard;
}

const TCHAR* FZkGUIDataMgr::MessageBoxPage(INT Kind)
{
    switch (Kind)
    {
    case 0:
    case 1:
    case 2:
        return TEXT("ZKGUI.ZK_YNBox");
    case 3:
        return TEXT("ZKGUI.ZK_YNBox_Wogon");
    case 4:
        return TEXT("ZKGUI.ZK_YNBox_Exit");
    case 77:
        return TEXT("ZKGUI.UI_InstanceMsgBox");
    default:
        return nullptr;
    }
}

bool FZkGUIDataMgr::OpenMessageBox(FString Text, FAnswerProc Yes, FAnswerProc No, INT Seconds, INT Kind,
                                   bool bCloseFirst)
{
    guard(FZkGUIDataMgr::OpenMessageBox);
    const TCHAR* Page = MessageBoxPage(Kind);
    if (!Page || !GGUIController)
        return false;
    if (bCloseFirst)
        GGUIController->UpDateUI(Page, 1);
    if (PageIsOpen(Page))
        return false;
    const FString Shown = Seconds != 0 ? FString::Printf(TEXT("%s|%d"), *Text, Seconds) : Text;
    MsgBoxYes = Yes;
    MsgBoxNo = No;
    GGUIController->eventOpenMenu(Page, Shown, FString());
    return true;
    unguard;
}

void FZkGUIDataMgr::AnswerMessageBox(bool bYes)
{
    guard(FZkGUIDataMgr::AnswerMessageBox);
    const FAnswerProc Proc = bYes ? MsgBoxYes : MsgBoxNo;
    MsgBoxYes = nullptr;
    MsgBoxNo = nullptr;
    if (Proc)
        Proc();
    unguard;
}

void FZkGUIDataMgr::ResetSystemAsk()
{
    if (SystemAsk)
        SystemAsk->RemoveFromRoot();
    SystemAsk = nullptr;
    SystemAskJailTime = -1.0;
    bSystemAsk = 1;
}

void FZkGUIDataMgr::ClearXItemFlag()
{
    bXItemFlags[0] = 0;
    bXItemFlags[1] = 0;
}

INT FZkGUIDataMgr::CheckCanIChangeGender()
{
    // The rules of a gender change come with the UI data code; until then
    // it is refused.
    return 0;
}

const sCostGleafData* FZkGUIDataMgr::GetCostGleafDataByFuncID(eGLeafFunc FuncID) const
{
    for (const sCostGleafData& Data : CostGleafData)
        if (Data.FuncID == FuncID)
            return &Data;
    return nullptr;
}

INT FZkGUIDataMgr::GetItemSpent(BYTE Kind) const
{
    return ItemSpent[Kind];
}
