// The server's numbered texts are templates: TransStr fills in the player's
// name, servers, guilds, alliances, sects, items, numbers and counts, and the
// forms of address by the player's gender. Placeholders are resolved one at
// a time at the first '%' of the text; a '%' that cannot be resolved is tried
// twice and then ends the expansion, so everything after it stays as it is.
#include "ui/TextTemplates.h"
#include "ui/FZkGUIDataMgr.h"

#include "game/login/FZkRoleLobby.h"
#include "game/manager/GameMgrRecords.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/FXqSocietyMgr.h"

#include <cstdlib>
#include <cstring>
#include <string>

const char TransAddressTable[TRANS_ADDRESS_ROWS][TRANS_ADDRESS_LETTERS][TRANS_ADDRESS_CELL] = {
    {"大俠", "", "大哥", "英雄", "在下", "小鬼", "小老弟", "", "大爺", "小伙子", "少俠", "兄台", "", "小哥兒",
     "師兄", "兔崽子", "老爺", "", "師弟"},
    {"俠女", "", "大姊", "女英雄", "小妹", "妮子", "小妹妹", "", "少奶奶", "小妮子", "女俠", "姑娘", "",
     "女娃兒", "師姐", "臭ㄚ頭", "夫人", "", "師妹"},
};

namespace
{
using FText = std::u16string;
constexpr size_t None = FText::npos;

const _ZK_ItemDataType* ItemData(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    return Items ? Items->GetItemData(ItemID) : nullptr;
}

FText Big5(const char* Text, INT Bytes)
{
    return Text ? appBig5ToString(Text, Bytes).GetCharArray() : FText();
}

FText Wide(const TCHAR* Text)
{
    return Text ? FText(Text) : FText();
}

FText Decimal(long long Value)
{
    const std::string Digits = std::to_string(Value);
    return FText(Digits.begin(), Digits.end());
}

FText ItemName(const _ZK_ItemDataType& Item)
{
    return Big5(Item.Name, sizeof(Item.Name));
}

// Read as the C library reads a number: leading digits after blanks and a
// sign, 0 when there are none (out-of-range values are clamped).
long ReadNumber(const FText& Text)
{
    std::string Narrow;
    for (char16_t C : Text)
        Narrow += C < 128 ? static_cast<char>(C) : '?';
    return std::strtol(Narrow.c_str(), nullptr, 10);
}

bool At(const FText& Text, size_t P, const char16_t* Token)
{
    return Text.compare(P, std::char_traits<char16_t>::length(Token), Token) == 0;
}

// The end of the token that starts at P: just past the next '%' after P, or
// the end of the text.
size_t TokenEnd(const FText& Text, size_t P)
{
    const size_t Close = Text.find(u'%', P + 1);
    return Close == None ? Text.size() : Close + 1;
}

void ClearText(char (&Text)[FZkGUIDataMgr::TRANS_TEXT_BYTES])
{
    std::memset(Text, 0, sizeof(Text));
}

// The number of items ItemID in the own bag: a stackable slot counts its
// stack, any other slot one.
long BagCount(WORD ItemID)
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    const _ZK_ItemDataType* Item = ItemData(ItemID);
    if (!Role || !Item)
        return 0;
    long Count = 0;
    for (const _ZK_ObjType& Slot : Role->Obj.Items)
        if (Slot.ItemID == ItemID)
            Count += Item->StackMode == 1 ? static_cast<WORD>(Slot.Quantity) : 1;
    return Count;
}

bool DynMark(WORD Mark, long& Value)
{
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    // The quest marks 1 to 200.
    for (INT k = 1; Role && Mark != 0 && k < _ZK_RoleDataType::DYNA_MARKS; k++)
        if (Role->DynaMarks[k].MarkID == Mark)
        {
            Value = Role->DynaMarks[k].Step;
            return true;
        }
    return false;
}

template <INT N> bool Counter(const FXQ_GADynamicFlag (&Flags)[N], WORD Number, long& Value)
{
    for (const FXQ_GADynamicFlag& Flag : Flags)
        if (Flag.FlagID == Number)
        {
            Value = Flag.Value;
            return true;
        }
    return false;
}

// One expansion: the text being edited and the values it draws on.
class FTemplate
{
public:
    FTemplate(FZkGUIDataMgr& InMgr, FText InText, DWORD InRoleID, WORD InServerNo)
        : Mgr(InMgr), Text(std::move(InText)), RoleID(InRoleID), ServerNo(InServerNo)
    {
    }

    FText Expand()
    {
        const bool bProtected = ProtectXY();
        size_t Previous = None;
        for (size_t P = Text.find(u'%'); P != None; P = Text.find(u'%'))
        {
            Step(P);
            if (P == Previous)
                break;
            Previous = P;
        }
        if (bProtected)
            RestoreXY();
        return Text;
    }

private:
    // "%XY" tokens run to the next '%' and are left as they stand: both marks
    // become '=' while the rest is expanded.
    bool ProtectXY()
    {
        bool bChanged = false;
        for (size_t P = Text.find(u"%XY"); P != None; P = Text.find(u"%XY"))
        {
            Text[P] = u'=';
            const size_t Close = Text.find(u'%', P + 3);
            if (Close == None)
                Text += u'=';
            else
                Text[Close] = u'=';
            bChanged = true;
        }
        return bChanged;
    }

    void RestoreXY()
    {
        for (size_t P = Text.find(u"=XY"); P != None; P = Text.find(u"=XY"))
        {
            Text[P] = u'%';
            const size_t Close = Text.find(u'=', P + 3);
            if (Close == None)
                Text += u'%';
            else
                Text[Close] = u'%';
        }
    }

    TCHAR After(size_t P, size_t n) const { return P + n < Text.size() ? Text[P + n] : 0; }
    void Replace(size_t P, size_t Count, const FText& Value) { Text.replace(P, Count, Value); }

    void Step(size_t P)
    {
        const TCHAR C1 = After(P, 1);
        if (C1 >= u'B' && C1 <= u'T')
            return Person(P, C1);
        if (C1 >= u'U' && C1 <= u'W')
            return Society(P, C1);
        if (P + 2 < Text.size() && TwoLetters(P))
            return;
        Count(P);
    }

    void Person(size_t P, TCHAR Letter)
    {
        const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
        if (Letter == u'N')
        {
            FText Name;
            if (RoleID != 0)
            {
                FZkRoleMgr* Roles = ZkGame::Roles();
                Name = Roles ? Big5(Roles->GetNamebyRoleID(RoleID), -1) : FText();
            }
            else if (Role)
                Name = Big5(Role->Lobby.Name, sizeof(Role->Lobby.Name));
            return Replace(P, 2, Name);
        }
        if (Letter == u'C' && ServerNo != 0)
        {
            FZkRoleLobby* Lobby = ZkGame::Lobby();
            return Replace(P, 2, Lobby ? Wide(Lobby->GetServerName(ServerNo)) : FText());
        }
        if (Letter == u'I' && Mgr.TransName[0])
            return Replace(P, 2, Big5(Mgr.TransName, sizeof(Mgr.TransName)));
        // Only 0 and 1 are genders; anything else is addressed as a man.
        const INT Row = Role && Role->Lobby.Gender() == 1 ? 1 : 0;
        Replace(P, 2, Big5(TransAddressTable[Row][Letter - u'B'], TRANS_ADDRESS_CELL));
    }

    void Society(size_t P, TCHAR Letter)
    {
        const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
        FXqSocietyMgr* Soc = ZkGame::Society();
        if (Letter == u'U' && Role)
            Replace(P, 2, Soc ? Wide(Soc->GetRoleGuildDatum().Name) : FText());
        else if (Letter == u'V' && Role && Mgr.TransAllyID != 0 && Soc)
        {
            Replace(P, 2, Wide(Soc->GetAllyName(Mgr.TransAllyID)));
            Mgr.TransAllyID = 0;
        }
        else if (Letter == u'W' && Soc && Role)
            Replace(P, 2, Wide(Soc->GetSectName(Role->Attrib.Sect)));
    }

    // The guild or alliance of "%AA" / "%AB": the stored name, else the name
    // of the stored number.
    void GuildOrAlly(size_t P, char (&Name)[FZkGUIDataMgr::TRANS_TEXT_BYTES], WORD& ID, bool bGuild)
    {
        FXqSocietyMgr* Soc = ZkGame::Society();
        if (Name[0])
        {
            Replace(P, 3, Big5(Name, sizeof(Name)));
            ClearText(Name);
        }
        else if (ID != 0 && Soc)
        {
            Replace(P, 3, Wide(bGuild ? Soc->GetGuildName(ID) : Soc->GetAllyName(ID)));
            ID = 0;
        }
    }

    // The two-letter placeholders; true when the step ends here.
    bool TwoLetters(size_t P)
    {
        if (At(Text, P, u"%AA"))
            return GuildOrAlly(P, Mgr.TransGuildName, Mgr.TransGuildID, true), true;
        if (At(Text, P, u"%AB"))
            return GuildOrAlly(P, Mgr.TransAllyName, Mgr.TransAllyID, false), true;
        // The rest run one after another on the same place.
        Number(P, u"%AC", Mgr.TransValueC);
        Number(P, u"%AD", Mgr.TransValueD);
        if (P + 2 < Text.size() && At(Text, P, u"%AE"))
        {
            const _ZK_ItemDataType* Item = ItemData(Mgr.TransItemID);
            Replace(P, 3, Item ? ItemName(*Item) : FText());
            Mgr.TransItemID = 0;
        }
        if (P + 2 < Text.size() && At(Text, P, u"%AF") && Mgr.TransText[0])
        {
            Replace(P, 3, Big5(Mgr.TransText, sizeof(Mgr.TransText)));
            ClearText(Mgr.TransText);
        }
        Number(P, u"%AG", Mgr.TransValueG);
        if (P + 2 < Text.size() && At(Text, P, u"%AI"))
        {
            const size_t End = TokenEnd(Text, P);
            const size_t InnerEnd = End > P + 3 && Text[End - 1] == u'%' ? End - 1 : End;
            const WORD ItemID = static_cast<WORD>(ReadNumber(Text.substr(P + 3, InnerEnd - (P + 3))));
            if (const _ZK_ItemDataType* Item = ItemData(ItemID))
                Replace(P, End - P, ItemName(*Item));
        }
        if (P + 2 < Text.size() && At(Text, P, u"%AJ"))
            if (const _ZK_ItemDataType* Item = ItemData(Mgr.TransItemIDJ))
                Replace(P, 3, ItemName(*Item));
        return false;
    }

    void Number(size_t P, const char16_t* Token, INT& Value)
    {
        if (P + 2 < Text.size() && At(Text, P, Token))
        {
            Replace(P, 3, Decimal(Value));
            Value = 0;
        }
    }

    // "%A", "%Z", "%X" and "%Y" count tokens: N or N/M up to the next '%'.
    void Count(size_t P)
    {
        if (P + 1 >= Text.size() || Text[P] != u'%')
            return;
        const TCHAR Kind = Text[P + 1];
        if (Kind != u'A' && Kind != u'Z' && Kind != u'X' && Kind != u'Y')
            return;
        const size_t End = TokenEnd(Text, P);
        const size_t InnerEnd = End > P + 2 && Text[End - 1] == u'%' ? End - 1 : End;
        const FText Inner = Text.substr(P + 2, InnerEnd > P + 2 ? InnerEnd - (P + 2) : 0);
        const size_t Slash = Inner.find(u'/');
        const WORD N = static_cast<WORD>(ReadNumber(Inner.substr(0, Slash)));
        const BYTE M = Slash == None ? 0 : static_cast<BYTE>(ReadNumber(Inner.substr(Slash + 1)));
        long V = 0;
        bool bFound = true;
        FXqSocietyMgr* Soc = ZkGame::Society();
        if (Kind == u'A')
            V = BagCount(N);
        else if (Kind == u'Z')
            bFound = DynMark(N, V);
        else if (Kind == u'X')
            bFound = Soc && Counter(Soc->GetRoleGuildDatum().DynamicFlag, N, V);
        else
            bFound = Soc && Counter(Soc->GetRoleAllyDatum().DynamicFlag, N, V);
        long Shown = 0;
        if (bFound)
            Shown = M == 0 ? V : (M - V < 0 ? 0 : (M - V > M ? M : M - V));
        Replace(P, End - P, Decimal(Shown));
    }

    FZkGUIDataMgr& Mgr;
    FText Text;
    DWORD RoleID;
    WORD ServerNo;
};
} // namespace

FString FZkGUIDataMgr::TransStr(FString Template, bool, DWORD RoleID, WORD ServerNo)
{
    guard(FZkGUIDataMgr::TransStr);
    return FString(FTemplate(*this, Template.GetCharArray(), RoleID, ServerNo).Expand());
    unguard;
}
