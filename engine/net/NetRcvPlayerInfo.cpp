// The own role's attribute messages: sub id 1 names one attribute by a kind
// byte and carries its new value. Most kinds only store the value (into the
// own role record or a manager) and refresh a page: one table holds them.
// The kinds with more logic have their own readers (NetRcvPlayerInfo*.cpp).
// Sub id 2, the own bag, has its own file.
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvOwnBag.h"
#include "net/NetRcvPlayerInfoParts.h"
#include "roles/player/FZkPlayer.h"
#include "society/SocietyPageCodes.h"
#include "society/achievements/AchievementRecords.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace ZkPlayerInfo;

namespace
{
const BYTE AttributeSub = 1;
const BYTE OwnBagSub = 2; // the own bag and equipment, NetRcvOwnBag.cpp
// RcvAttribute drops kinds outside these bounds before the table is asked, so a new kind above 94
// also needs LastKind raised.
const INT FirstKind = 2;
const INT LastKind = 94;

// Where a stored value goes: a field of the own role record by its record
// byte, or a value of a manager (null when the manager is missing: the value
// is read and dropped). A field without either is read and not used.
struct FStoreField
{
    // An offset from the start of the role record; -1 means no role field. Destination looks at
    // Target first.
    INT Byte = -1;
    // The number of bytes taken from the message and copied to the target. A row that leaves out
    // its second field keeps 0 here.
    INT Width = 0;
    BYTE* (*Target)(FZkGameMgr& Mgr) = nullptr;
};

// Offset and width both come from the member, so changing a member's type also changes how many
// bytes are read from the message. The null pointer is never followed, because sizeof does not
// evaluate its operand.
#define ROLE_FIELD(Member)                                                                                   \
    FStoreField                                                                                              \
    {                                                                                                        \
        static_cast<INT>(offsetof(_ZK_RoleDataType, Member)),                                                \
            static_cast<INT>(sizeof(static_cast<_ZK_RoleDataType*>(nullptr)->Member))                        \
    }

// Names no target, but its width still counts: the bytes are read, so the message must hold them
// and a field after it starts at the right place.
FStoreField Unused(INT Width)
{
    return FStoreField{-1, Width};
}

// T sets only the width. It has to match the value that Target points to, because the accessors
// return BYTE* and the compiler can't compare the two.
template <class T> FStoreField ManagerValue(BYTE* (*Target)(FZkGameMgr&))
{
    return FStoreField{-1, static_cast<INT>(sizeof(T)), Target};
}

// A kind that stores its values in order, then runs its follow-up. With
// bCopy the one value goes to both fields.
struct FPlainStore
{
    BYTE Kind;
    FStoreField Fields[2];
    // Runs after the values are stored; null for kinds that only store.
    void (*Then)(FZkGameMgr& Mgr) = nullptr;
    bool bCopy = false;
};

// The managers' values that only their pages read.
BYTE* GuiValue35(FZkGameMgr&)
{
    // The manager is looked up for each message, so a value that comes while it is missing is
    // dropped and a later one is stored.
    return ZkGame::Ui() ? reinterpret_cast<BYTE*>(&ZkGame::Ui()->AttrPageValues[0]) : nullptr;
}
BYTE* GuiValue36(FZkGameMgr&)
{
    return ZkGame::Ui() ? reinterpret_cast<BYTE*>(&ZkGame::Ui()->AttrPageValues[1]) : nullptr;
}
BYTE* GuiValue37(FZkGameMgr&)
{
    return ZkGame::Ui() ? reinterpret_cast<BYTE*>(&ZkGame::Ui()->AttrPageValues[2]) : nullptr;
}
BYTE* PkCooldown(FZkGameMgr&)
{
    return ZkGame::Ui() ? reinterpret_cast<BYTE*>(&ZkGame::Ui()->PkCDMinutes) : nullptr;
}
BYTE* MartialPageValue(FZkGameMgr& Mgr)
{
    // The game manager comes in as a reference, so this target is never null, unlike those in the
    // other managers.
    return reinterpret_cast<BYTE*>(&Mgr.MartialPageValue);
}
BYTE* AttributePageValue(FZkGameMgr& Mgr)
{
    return reinterpret_cast<BYTE*>(&Mgr.AttributePageValue);
}
BYTE* SocietyValue(FZkGameMgr&)
{
    return ZkGame::Society() ? reinterpret_cast<BYTE*>(&ZkGame::Society()->AttrSocietyValue) : nullptr;
}
BYTE* ActivityValue86(FZkGameMgr&)
{
    return ZkGame::Activity() ? reinterpret_cast<BYTE*>(&ZkGame::Activity()->AttrValue86) : nullptr;
}
BYTE* ActivityValue90(FZkGameMgr&)
{
    return ZkGame::Activity() ? reinterpret_cast<BYTE*>(&ZkGame::Activity()->AttrValue90) : nullptr;
}

// The follow-ups of the stores.
void Vitality(FZkGameMgr&)
{
    // The follow-up of kind 6, and also a step of LifeBar and SecondBar.
    if (ZkGame::Ui())
        ZkGame::Ui()->SetRoleBlood();
}
void LifeBar(FZkGameMgr& Mgr)
{
    if (ZkGame::Ui())
        ZkGame::Ui()->ResetAutoUse();
    Vitality(Mgr);
    // Read back from the record, where the message's second value has just been stored.
    Achievement(AchieveKind::MaxHP, static_cast<INT>(ZkGame::MyRoleData()->Lobby.MaxHP));
}
void SecondBar(FZkGameMgr& Mgr)
{
    if (ZkGame::Ui())
        ZkGame::Ui()->ResetAutoUse();
    Vitality(Mgr);
    Achievement(AchieveKind::MaxMP, ZkGame::MyRoleData()->Lobby.MaxMP);
}
void AchieveValue34(FZkGameMgr&)
{
    Achievement(AchieveKind::Value34, static_cast<INT>(ZkGame::MyRoleData()->Attrib.AchieveValue34));
}
void AchieveValue37(FZkGameMgr&)
{
    Achievement(AchieveKind::Value37, static_cast<INT>(ZkGame::MyRoleData()->Attrib.AchieveValue37));
}
void Money(FZkGameMgr& Mgr)
{
    if (GGUIController)
        GGUIController->ZKGUI_UpDateMoney(ZkGame::MyRoleData()->Attrib.Money);
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Money);
    Lesson(Mgr, XQ_RookieGuideMgr::ERGC_Money);
}
void AttrPoints(FZkGameMgr& Mgr)
{
    RefreshRoleAttr(ZkRoleAttrPage::Points);
    Recompute(Mgr);
}
void Sect(FZkGameMgr&)
{
    // The player object keeps its own copy of the sect, which has to follow the record. Without a
    // player only the record changes.
    if (FZkPlayer* Player = ZkGame::MyPlayer())
        Player->School = ZkGame::MyRoleData()->Attrib.Sect;
    Refresh(TEXT("ZKGUI.JQ_Society"), SocietyPageCode::Sect);
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Membership);
}
void BagLimit(FZkGameMgr&)
{
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Size);
}
void CastLevel(FZkGameMgr&)
{
    Refresh(TEXT("ZKGUI.XQ_SkillShop"), ZkSkillShopPage::Values);
}
void MartialPage(FZkGameMgr&)
{
    Refresh(TEXT("ZKGUI.VORN_MartialUI"), 0);
    UpdateAttr(AU_MartialArts);
}
void SocietyPage(FZkGameMgr&)
{
    Refresh(TEXT("ZKGUI.JQ_Society"), SocietyPageCode::Whole);
}
void Guild(FZkGameMgr&)
{
    // Guild id 0 means no guild, so the society manager's guild state is ended too. Any other id
    // is just stored.
    if (ZkGame::MyRoleData()->Lobby.GuildID == 0 && ZkGame::Society())
        ZkGame::Society()->ResignGuild();
}
void AttributePage5(FZkGameMgr&)
{
    RefreshRoleAttr(ZkRoleAttrPage::PageValue);
}
void AttributePage7(FZkGameMgr&)
{
    RefreshRoleAttr(ZkRoleAttrPage::PageTable);
}
void PkCooldownText(FZkGameMgr&)
{
    if (!ZkGame::Ui())
        return;
    // The minutes are already stored: any value but 0 sets the cooldown text, and 0 clears it.
    if (ZkGame::Ui()->PkCDMinutes)
        ZkGame::Ui()->SetPkCDStr();
    else
        ZkGame::Ui()->ClearPkCD();
}

// The order of a row's fields is their order in the message. For kind 45 the payload is the kind
// byte and a 2-byte value, which goes to MartialPageValue before MartialPage runs. A kind may
// stand here or in LogicCases, not in both.
const FPlainStore PlainStores[] = {
    {4, {ROLE_FIELD(Attrib.HP), ROLE_FIELD(Lobby.MaxHP)}, &LifeBar},
    {5, {ROLE_FIELD(Attrib.MP), ROLE_FIELD(Lobby.MaxMP)}, &SecondBar},
    {6, {ROLE_FIELD(Attrib.FatePoints), ROLE_FIELD(Attrib.MaxFatePoints)}, &Vitality},
    {7, {ROLE_FIELD(Attrib.AchieveValue34)}, &AchieveValue34},
    {10, {ROLE_FIELD(Attrib.Money)}, &Money},
    {11, {ROLE_FIELD(Attrib.Allocated[0])}, &Recompute},
    {12, {ROLE_FIELD(Attrib.Allocated[1])}, &Recompute},
    {13, {ROLE_FIELD(Attrib.Allocated[2])}, &Recompute},
    {14, {ROLE_FIELD(Attrib.Allocated[3])}, &Recompute},
    {15, {ROLE_FIELD(Attrib.Allocated[4])}, &Recompute},
    {19, {ROLE_FIELD(Attrib.AttrPoints)}, &AttrPoints},
    {22, {ROLE_FIELD(Attrib.Sect)}, &Sect},
    {26, {Unused(1), Unused(1)}},
    {27, {ROLE_FIELD(Obj.WeightLimit), ROLE_FIELD(Attrib.WeightLimit)}, &BagLimit, true},
    {35, {ManagerValue<WORD>(&GuiValue35)}},
    {36, {ManagerValue<WORD>(&GuiValue36)}},
    {37, {ManagerValue<WORD>(&GuiValue37)}},
    {41, {ROLE_FIELD(Block7162)}},
    {43, {ROLE_FIELD(Attrib.CastLevel)}, &CastLevel},
    {44, {ROLE_FIELD(Attrib.PvPValue)}},
    {45, {ManagerValue<WORD>(&MartialPageValue)}, &MartialPage},
    {46, {Unused(2)}},
    {47, {Unused(1)}},
    {50, {Unused(1), Unused(1)}},
    {53, {ROLE_FIELD(Attrib.SocietyValue)}, &SocietyPage},
    {59, {ROLE_FIELD(Lobby.GuildID)}, &Guild},
    {63, {ROLE_FIELD(Attrib.Rage), ROLE_FIELD(Attrib.MaxRage)}},
    {67, {ManagerValue<WORD>(&AttributePageValue)}, &AttributePage5},
    {68, {Unused(1)}},
    {69, {Unused(1)}},
    {70, {Unused(1)}},
    {71, {ManagerValue<WORD>(&SocietyValue)}},
    {72, {ROLE_FIELD(Attrib.AchieveValue37)}, &AchieveValue37},
    {80, {ROLE_FIELD(Attrib.Value275)}},
    {81, {ROLE_FIELD(Attrib.Value277)}},
    {82, {ROLE_FIELD(Attrib.Value279)}},
    {83, {ManagerValue<WORD>(&PkCooldown)}, &PkCooldownText},
    {84, {ROLE_FIELD(Attrib.PageValue283)}, &AttributePage7},
    {85, {ROLE_FIELD(Attrib.PageTable)}, &AttributePage7},
    {86, {ManagerValue<DWORD>(&ActivityValue86)}},
    {87, {ROLE_FIELD(Attrib.Value308)}},
    {90, {ManagerValue<WORD>(&ActivityValue90)}},
};

// The first row with the kind wins, so a second row for the same kind would never be used.
const FPlainStore* FindPlainStore(BYTE Kind)
{
    for (const FPlainStore& Row : PlainStores)
        if (Row.Kind == Kind)
            return &Row;
    return nullptr;
}

BYTE* Destination(FZkGameMgr& Mgr, const FStoreField& Field)
{
    // A manager target goes before the role offset. Null, from a missing manager or an unused
    // field, tells RcvPlainStore to skip the copy.
    if (Field.Target)
        return Field.Target(Mgr);
    return Field.Byte < 0 ? nullptr : ZkGame::MyRoleData()->Bytes + Field.Byte;
}

// The kinds of the table: all values are read before any is stored.
bool RcvPlainStore(FZkGameMgr& Mgr, FPacketReader& In)
{
    // All rows share this reader and it is not told the kind, so it goes back to payload 0 and
    // reads the kind byte again.
    In.Seek(0);
    const FPlainStore* Row = FindPlainStore(In.Byte());
    if (!Row)
        return false;
    // Each buffer has the size of Block7162, the field of kind 41. A wider field in the table
    // would need larger buffers.
    BYTE Values[2][sizeof(_ZK_RoleDataType::Block7162)]{};
    // With bCopy the message carries one value, so only the first field's width is read.
    const INT Count = Row->bCopy ? 1 : 2;
    for (INT i = 0; i < Count; i++)
        In.Bytes(Values[i], sizeof(Values[i]), Row->Fields[i].Width);
    // A message too short for its fields ends here, with the record and the managers unchanged and
    // no follow-up run.
    if (!In.Ok())
        return false;
    // Both fields are visited even with bCopy: for kind 27, Values[0] goes to Obj.WeightLimit and
    // then to Attrib.WeightLimit. Each copy uses its own field's width, so the two members must
    // have the same size.
    for (INT i = 0; i < 2; i++)
        if (BYTE* To = Destination(Mgr, Row->Fields[i]))
            std::memcpy(To, Values[Row->bCopy ? 0 : i], Row->Fields[i].Width);
    // Comes last because the follow-ups take the new values from the record or the managers, not
    // from the message.
    if (Row->Then)
        Row->Then(Mgr);
    return true;
}

// Kinds that need more than a copy, such as a range check, a comparison with the old value or a
// list of records. Each has its own function, which need not look at the kind byte.
const FZkRcvCase LogicCases[] = {
    {2, &RcvName},           {3, &RcvLevelAndExp},   {9, &RcvQuestMark},      {17, &RcvLearnedArts},
    {20, &RcvMartialPoints}, {25, &RcvLessonMarks},  {30, &RcvLearnedMark},   {31, &RcvFame},
    {32, &RcvTableValues},   {38, &RcvKarma},        {39, &RcvEventFlag},     {42, &RcvStatusTime},
    {51, &RcvMateNames},     {52, &RcvMateLevel},    {55, &RcvKillValue},     {58, &RcvItemNotice},
    {64, &RcvTitles},        {65, &RcvPlayerFlag},   {88, &RcvPagePairFirst}, {89, &RcvPagePairSecond},
    {91, &RcvExpStore},      {92, &RcvParagonLevel}, {93, &RcvParagonPoints}, {94, &RcvParagonAttr},
};

// The family's table: the kinds with logic and every kind of the plain
// stores, which share one reader.
const std::vector<FZkRcvCase>& AttributeCases()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<FZkRcvCase> Cases = []
    {
        std::vector<FZkRcvCase> All(std::begin(LogicCases), std::end(LogicCases));
        // Each plain row becomes a case of its own under its kind, so a new row in PlainStores
        // needs no second entry here.
        for (const FPlainStore& Row : PlainStores)
            All.emplace_back(Row.Kind, &RcvPlainStore);
        return All;
    }();
    return Cases;
}

// The family's precondition. The plain stores and their follow-ups use MyRoleData() without a null
// test and rely on this one.
bool HasRole(const FZkGameMgr&)
{
    return ZkGame::MyRoleData() != nullptr;
}

// The kind byte at payload 0 selects the case; kinds outside 2-94 (a
// negative byte among them) have none.
void RcvAttribute(const FSMessagePacket& Packet)
{
    // An empty payload has no kind byte to read.
    if (Packet.Length < 1)
        return;
    // Read as signed, a byte of 200 becomes -56 and falls below FirstKind, while 95 lies above
    // LastKind; both are dropped without a message.
    const signed char Kind = static_cast<signed char>(Packet.Payload[0]);
    if (Kind < FirstKind || Kind > LastKind)
        return;
    // Made once, at the first attribute message that passes the range test, and used again for the
    // later ones.
    static const FZkRcvFamily Family{TEXT("FZKNetRcv::RCV_PlayerInfo"), AttributeCases(), &HasRole, 0};
    ZkRcvDispatch(Family, Packet);
}
} // namespace

void FZKNetRcv::RCV_PlayerInfo(FSMessagePacket& Packet)
{
    // Sub ids other than these two are ignored.
    if (Packet.SubID == AttributeSub)
        RcvAttribute(Packet);
    else if (Packet.SubID == OwnBagSub)
        ZkRcvOwnBag(Packet);
}
