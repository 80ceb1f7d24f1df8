// The item links of a mail body.
#include "ui/MailLinks.h"

#include "CodePage.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"

#include <cstring>

namespace
{
const TCHAR* const LinkWord = TEXT("item");
const INT LinkWordChars = 4;
const INT LinkDigits = 5;
// Item IDs are 16-bit: a link above names no item.
const INT LastItemID = 0xFFFF;

// The value of the five characters after a link word, or -1 when the text
// ends before them or one is not a digit.
INT LinkID(const FString& Text, INT At)
{
    const FString Digits = Text.Mid(At + LinkWordChars, LinkDigits);
    if (Digits.Len() != LinkDigits)
        return -1;
    INT Value = 0;
    for (TCHAR C : Digits.GetCharArray())
    {
        if (C < '0' || C > '9')
            return -1;
        Value = Value * 10 + (C - '0');
    }
    return Value;
}

// The definition's name, which need not end inside its field.
FString ItemName(const _ZK_ItemDataType& Item)
{
    return appBig5ToString(Item.Name, INT(strnlen(Item.Name, sizeof(Item.Name))));
}
} // namespace

namespace ZkMailLinks
{
FString NameItemLinks(const FString& Text, const FZkItemMgr& Items, INT* LastID)
{
    FString Out = Text;
    INT Last = -1;
    for (INT At = Out.InStr(LinkWord); At != INDEX_NONE; At = Out.InStr(LinkWord))
    {
        const INT ID = LinkID(Out, At);
        if (ID >= 0)
            Last = ID;
        const _ZK_ItemDataType* Item = ID >= 1 && ID <= LastItemID ? Items.GetItemData(WORD(ID)) : nullptr;
        if (Item)
            Out = Out.Left(At) + ItemName(*Item) + Out.Mid(At + LinkWordChars + LinkDigits);
        else
            Out = Out.Left(At) + TEXT("Item") + Out.Mid(At + LinkWordChars);
    }
    if (LastID)
        *LastID = Last;
    return Out;
}

bool ExpandItemLinks(FString& Text, const FZkItemMgr& Items)
{
    INT LastID = -1;
    const FString Out = NameItemLinks(Text, Items, &LastID);
    if (LastID == 0)
        return false;
    Text = Out;
    return true;
}
} // namespace ZkMailLinks
