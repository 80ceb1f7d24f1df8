// The server list: "..\Data\Server.ini" read into the lobby's lines, the
// look-ups of a server by number, and the ping list of one address a world.
//
// A line is
//   number.mark.skipped(ISP group-ISP group name-world-server-ping address)skipped*address
// and its separators count only in that order, so a "." in a world name or a
// "-" in a ping address is part of the field.
#include "game/login/FZkRoleLobby.h"

#include <cstdio>
#include <cstring>

namespace
{
enum
{
    LINE_LEN = 128, // 127 characters and the terminator
    NUMBER_LEN = 31,
    MARK_LEN = 1,
    ISP_GROUP_LEN = 3,
    LIST_NAME_BYTES = 63,
    ADDR_CHARS = 31,
    SEPARATORS = 8, // two ".", "(", four "-", ")"; then "*"
};

// The separator that moves the scan from each state to the next.
constexpr char NextSeparator[SEPARATORS] = {'.', '.', '(', '-', '-', '-', '-', ')'};

// The text between two positions of the line, cut to at most MaxLen bytes.
void CutField(char* Dest, const char* Line, INT From, INT To, INT MaxLen)
{
    INT Len = To - From;
    if (Len > MaxLen)
        Len = MaxLen;
    if (Len < 0)
        Len = 0;
    std::memcpy(Dest, Line + From, Len);
    Dest[Len] = 0;
}

// Decimal digits after leading blanks, wrapped to 16 bits; none give 0.
WORD ReadNumber(const char* Text)
{
    while (*Text == ' ' || *Text == '\t')
        Text++;
    DWORD Value = 0;
    for (; *Text >= '0' && *Text <= '9'; Text++)
        Value = Value * 10 + DWORD(*Text - '0');
    return WORD(Value);
}

// The line's fields, cut at the separator positions (Sep[i] is where
// separator i stands; Star the "*").
_ZK_ServerItem* BuildServerItem(const char* Line, const INT* Sep, INT Star, INT LineLen, FString& ISPName)
{
    char Number[NUMBER_LEN + 1], Mark[MARK_LEN + 1], Group[ISP_GROUP_LEN + 1];
    char GroupName[LIST_NAME_BYTES + 1], World[LIST_NAME_BYTES + 1], Server[LIST_NAME_BYTES + 1];
    CutField(Number, Line, 0, Sep[0], NUMBER_LEN);
    CutField(Mark, Line, Sep[0] + 1, Sep[1], MARK_LEN);
    CutField(Group, Line, Sep[2] + 1, Sep[3], ISP_GROUP_LEN);
    CutField(GroupName, Line, Sep[3] + 1, Sep[4], LIST_NAME_BYTES);
    CutField(World, Line, Sep[4] + 1, Sep[5], LIST_NAME_BYTES);
    CutField(Server, Line, Sep[5] + 1, Sep[6], LIST_NAME_BYTES);

    _ZK_ServerItem* Item = new _ZK_ServerItem;
    Item->SrvNo = ReadNumber(Number);
    Item->Mark = BYTE(ReadNumber(Mark));
    Item->ISPGroup = ReadNumber(Group);
    Item->WorldName = appBig5ToString(World);
    Item->ServerName = appBig5ToString(Server);
    CutField(Item->PingAddr, Line, Sep[6] + 1, Sep[7], ADDR_CHARS);
    // The address runs to the end of the line, but not into its line end:
    // the network package takes only a bare address.
    INT AddressEnd = LineLen;
    while (AddressEnd > Star + 1 && (Line[AddressEnd - 1] == '\n' || Line[AddressEnd - 1] == '\r'))
        AddressEnd--;
    CutField(Item->Address, Line, Star + 1, AddressEnd, ADDR_CHARS);
    ISPName = appBig5ToString(GroupName);
    return Item;
}
} // namespace

void FZkRoleLobby::ReadServerIni()
{
    guard(FZkRoleLobby::ReadServerIni);
    FILE* File = appFopen("..\\Data\\Server.ini", "rt");
    if (!File)
    {
        appMsgf(0, TEXT("Open Server.ini error!"));
        return;
    }
    while (ServerList.Num() > 0)
    {
        const INT Last = ServerList.Num() - 1;
        delete ServerList(Last);
        ServerList.Remove(Last);
    }

    char Line[LINE_LEN];
    for (INT LineNo = 1; std::fgets(Line, sizeof(Line), File); LineNo++)
    {
        const INT LineLen = INT(std::strlen(Line));
        INT State = 0;
        INT Sep[SEPARATORS] = {};
        bool bBuilt = false;
        for (INT i = 0; i < LineLen && !bBuilt; i++)
        {
            const char C = Line[i];
            if (State < SEPARATORS && C == NextSeparator[State])
            {
                Sep[State++] = i;
                continue;
            }
            if (State == SEPARATORS && C == '*')
            {
                FString ISPName;
                AddServerLine(BuildServerItem(Line, Sep, i, LineLen, ISPName), ISPName);
                bBuilt = true;
                continue;
            }
            // A line that ends before its "*" is malformed, whatever state it
            // reached: a state carried into the next line would glue two
            // lines into one server.
            if (i == LineLen - 1)
            {
                GNull->Logf(TEXT("Error::Incorrect server.ini format! Line[%d]"), LineNo);
                appMsgf(0, TEXT("Incorrect server.ini format! Line[%d]"), LineNo);
                std::fclose(File);
                return;
            }
        }
    }
    UpdatePingIPArray();
    std::fclose(File);
    unguard;
}

void FZkRoleLobby::AddServerLine(_ZK_ServerItem* Item, const FString& ISPName)
{
    const WORD Group = Item->ISPGroup;
    if (Item->SrvNo == 0)
    {
        std::memcpy(SignalServerAddr, Item->Address, ADDR_LEN);
        delete Item;
    }
    else
        ServerList.AddItem(Item);

    if (Group > MAX_ISP_GROUP)
    {
        GNull->Logf(TEXT("ISPGroup>100, too much ISPGroup"));
        appMsgf(0, TEXT("ISPGroup>100, too much ISPGroup"));
    }
    while (ISPGroupNames.Num() < Group)
        ISPGroupNames.AddItem(FString());
    if (Group >= 1 && Group <= ISPGroupNames.Num())
        ISPGroupNames(Group - 1) = ISPName;
}

_ZK_ServerItem* FZkRoleLobby::GetServerItemBySrvNo(WORD SrvNo)
{
    if (SrvNo == 0)
        return nullptr;
    for (INT i = 0; i < ServerList.Num(); i++)
    {
        _ZK_ServerItem* Item = ServerList(i);
        if (Item && Item->SrvNo == SrvNo && Item->IsOpen())
            return Item;
    }
    return nullptr;
}

const TCHAR* FZkRoleLobby::GetServerName(WORD SrvNo)
{
    static TCHAR SpecialScene[16];
    if (SrvNo % 100 == 0)
    {
        winToUNICODE(SpecialScene, "特殊場景", 16);
        return SpecialScene;
    }
    for (INT i = 0; i < ServerList.Num(); i++)
        if (ServerList(i) && ServerList(i)->SrvNo == SrvNo)
            return *ServerList(i)->ServerName;
    return nullptr;
}

void FZkRoleLobby::UpdatePingIPArray()
{
    PingIPNum = 0;
    INT PrevWorld = 0;
    FString PrevName;
    for (INT i = 0; i < ServerList.Num() && PingIPNum < MAX_PING; i++)
    {
        const _ZK_ServerItem* Item = ServerList(i);
        if (!Item)
            continue;
        const INT World = Item->SrvNo / 100 + 1;
        if (World == PrevWorld && appStricmp(*Item->WorldName, *PrevName) == 0)
            continue;
        std::memcpy(PingIPs[PingIPNum++], Item->PingAddr, ADDR_LEN);
        PrevWorld = World;
        PrevName = Item->WorldName;
    }
}
