// The data model behind the script user interface: message boxes and their
// answers, the HUD's system-state line, the PK switches, the UI tables, and
// the pages it opens by number.
#pragma once

#include "Core.h"

#include "ui/UiTables.h"

class APawn;

// The functions that cost gold leaves.
enum eGLeafFunc : INT
{
    EGLF_None = 0,
};

// The gold-leaf cost of one function.
struct sCostGleafData
{
    INT FuncID;
    WORD Cost;
};

class ENGINE_API FZkGUIDataMgr
{
public:
    using FAnswerProc = void (*)();
    enum
    {
        PK_PROTECTIONS = 4, // guild, alliance, PK colour 4, group
    };
    // Menu numbers of OpenMenu.
    enum
    {
        MENU_Target = 1,
        MENU_Main = 2,
        MENU_Item = 3,
        MENU_Bank = 4,
        MENU_SafeTrade = 5,
        MENU_DebugList = 99,
    };

    FZkGUIDataMgr();
    ~FZkGUIDataMgr();
    FZkGUIDataMgr(const FZkGUIDataMgr&) = delete;
    FZkGUIDataMgr& operator=(const FZkGUIDataMgr&) = delete;

    // Ticked every frame, also outside the world.
    INT Tick(FLOAT DeltaSeconds);

    // Opens the page of a menu number unless it is open already; an unknown
    // number opens nothing.
    void OpenMenu(INT Menu);
    // The page class of a menu number, or null.
    static const TCHAR* MenuPage(INT Menu);
    // Opens the message box of Kind with Text (with "|Seconds" when Seconds
    // is not 0) and remembers the answers; false when that box is open
    // already or Kind has no box.
    bool OpenMessageBox(FString Text, FAnswerProc Yes, FAnswerProc No, INT Seconds, INT Kind,
                        bool bCloseFirst);
    // The page class of a message-box kind, or null.
    static const TCHAR* MessageBoxPage(INT Kind);
    // The player's answer to the open message box.
    void AnswerMessageBox(bool bYes);

    // The system-state line of the HUD.
    void SetSState(FString Text) { SState = Text; }
    void ResetSystemAsk();
    void ClearXItemFlag();
    INT CheckCanIChangeGender();
    // Whether a secure trade is open.
    bool CheckUIClose() const { return bTradeOpen != 0; }
    const sCostGleafData* GetCostGleafDataByFuncID(eGLeafFunc FuncID) const;
    // Used expansion items of a kind.
    INT GetItemSpent(BYTE Kind) const;
    // The count-down gift of on-line time: whether the client counts the
    // time itself, and one more count (the server clock's minute).
    bool bIsCountDownByC();
    void AddInLineTime();

    void Load_Takemedicine_TableData();
    void Load_Petsoul_TableData();
    void Load_SendMap_TableData();
    // With Flag 0 copies the suit theme and its items from the two
    // suit-theme files; any other flag loads nothing.
    void InitialSuitTheme(BYTE Flag);

    // Tables.
    StoreFixPriceTable* m_StoreFixPriceTable{};
    SoccerWorldCupTime* m_SoccerWorldCupTime{};
    TakeMedicineTable* m_TakeMedicineTable{};
    PetSoulTable* m_PetSoulTable{};
    SendMapTable* m_SendMapTable{};
    CExternalTable<LifeExpRecord, WORD>* m_LifeExpTable{};
    SuitThemeRecord SuitTheme{};
    TArray<SuitThemeItemType> SuitThemeItems;
    TArray<sCostGleafData> CostGleafData;
    BYTE ItemSpent[256]{};

    // State read by the game manager and the receive handlers.
    BYTE bChildAccount{};
    BYTE PrisonNotice[2]{};
    BYTE SimulatorMode{}; // 1 full, 2 mini
    BYTE bSystemAsked{};
    DOUBLE PrisonTime{};
    BYTE bQuestTrack{};
    BYTE PKState{};
    BYTE PKProtect[PK_PROTECTIONS]{};
    BYTE bModal{};
    FColor WarningColour{255, 0, 0, 255};
    APawn* StatusPawn{};
    FString WorldText;
    FString ServerName;
    FString WorldTextShort;
    BYTE bAutoPlayReconnect{};
    UObject* SystemAsk{};
    BYTE bSystemAsk{};
    DOUBLE SystemAskJailTime{};
    BYTE bRestoreVisibility{};
    BYTE bTradeRequestPending{};
    BYTE bTradeOpen{};
    BYTE bXItemFlags[2]{};
    // The server's value of movement sub id 8; nothing reads it.
    BYTE MoveFlag{1};
    FString SState;
    // The answers of the open message box.
    FAnswerProc MsgBoxYes{};
    FAnswerProc MsgBoxNo{};
};
