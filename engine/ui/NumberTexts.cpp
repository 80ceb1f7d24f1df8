// Small texts the GUI package labels numbers and items with: Chinese
// numerals, weapon ranks, handling restrictions, icon package names, bonus
// item names and the activity names.
#include "ui/FZkGUIDataMgr.h"

#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"

#include <iterator>

namespace
{
// Cell 0 holds no numeral.
const TCHAR* const NumeralTable[11] = {TEXT(""),   TEXT("一"), TEXT("二"), TEXT("三"), TEXT("四"), TEXT("五"),
                                       TEXT("六"), TEXT("七"), TEXT("八"), TEXT("九"), TEXT("十")};

const TCHAR* const WeaponRankTable[8] = {TEXT(""),       TEXT("一般的"), TEXT("精良的"), TEXT("完美的"),
                                         TEXT("絕世的"), TEXT("傳說的"), TEXT("神話的"), TEXT("")};

} // namespace

// Up to 99 the value reads in tens and units (60 to 99 as 六十 ... 九十九);
// 100 and above keep their Arabic digits, and a negative value gives an
// empty text.
FString FZkGUIDataMgr::FormatInteger(INT Value)
{
    guard(FZkGUIDataMgr::FormatInteger);
    if (Value <= 0)
        return FString();
    if (Value <= 10)
        return FString(NumeralTable[Value]);
    if (Value >= 100)
        return FString::Printf(TEXT("%d"), Value);
    const INT Tens = Value / 10;
    const INT Units = Value % 10;
    FString Text = Tens == 1 ? FString() : FString(NumeralTable[Tens]);
    Text += NumeralTable[10];
    Text += NumeralTable[Units];
    return Text;
    unguard;
}

FString FZkGUIDataMgr::GetWpnRankStr(BYTE Rank)
{
    guard(FZkGUIDataMgr::GetWpnRankStr);
    return FString(Rank >= 1 && Rank <= 7 ? WeaponRankTable[Rank] : TEXT(""));
    unguard;
}

// The auction house is "拍賣場" in these texts.
FString FZkGUIDataMgr::GetItemHandleStr(BYTE Type)
{
    // One row per handling type with a restriction; the others have none.
    static const struct
    {
        BYTE Type;
        const TCHAR* Text;
    } Rows[] = {
        {2, TEXT("不可轉移")},
        {14, TEXT("不可轉移")},
        {3, TEXT("不可(交易、拍賣場)")},
        {4, TEXT("不可(轉移、刪除)")},
        {5, TEXT("不可(賣NPC、交易、拍賣場)")},
        {12, TEXT("不可(賣NPC、交易、拍賣場)")},
        {6, TEXT("不可賣NPC")},
        {11, TEXT("不可賣NPC")},
        {7, TEXT("租用中")},
        {8, TEXT("租用中，不可(賣NPC、交易、拍賣場)")},
        {9, TEXT("不可(賣NPC、拍賣場、存共通錢莊)")},
        {10, TEXT("不可放拍賣場")},
        {13, TEXT("不可(交易、拍賣場、存共通錢莊)")},
    };
    for (const auto& Row : Rows)
        if (Row.Type == Type)
            return FString(Row.Text);
    return FString();
}

FString FZkGUIDataMgr::GetIconPackageStr(BYTE Number)
{
    guard(FZkGUIDataMgr::GetIconPackageStr);
    if (Number >= 1 && Number <= 30)
        return FString::Printf(TEXT("UI%02d_RQ.utx"), Number);
    if (Number >= 31 && Number <= 99)
        return FString::Printf(TEXT("PI%02d.utx"), Number - 30);
    return FString(TEXT("UI01_RQ.utx"));
    unguard;
}

FString FZkGUIDataMgr::GetBonusNameByIndex(WORD Index) const
{
    if (Index >= BONUS_ITEMS || !ZkGame::Items())
        return FString();
    const _ZK_ItemDataType* Item = ZkGame::Items()->GetItemData(BonusItemList[Index]);
    return Item ? appBig5ToString(Item->Name, sizeof(Item->Name)) : FString();
}

void FZkGUIDataMgr::ACTVSetVName(const TCHAR* A, const TCHAR* B, const TCHAR* C)
{
    guard(FZkGUIDataMgr::ACTVSetVName);
    const TCHAR* Names[3] = {A, B, C};
    for (INT i = 0; i < 3; i++)
        if (Names[i] && Names[i][0])
            appStrncpy(ActivityVNames[i], Names[i], static_cast<INT>(std::size(ActivityVNames[i])));
    unguard;
}
