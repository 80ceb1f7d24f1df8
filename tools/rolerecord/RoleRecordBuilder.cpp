/*
 * Builds a role record step by step and turns it into the bytes sent for the lobby and for
 * entering the world, and into the record expected on the receiving side. Name, Wear and Carry
 * change the one shared Record and return the builder, so they can be chained. LobbyRecord,
 * WorldEntry and Received are const and work on copies or fresh strings, so they can be called
 * repeatedly and in any order once the record is filled. The tables are sent sparsely: entries
 * that are all zero are left out and the others carry their slot number.
 */
#include "RoleRecordBuilder.h"

#include <cstring>

namespace
{
// The lobby record's texts: where each one's field begins (its length byte
// on the wire) and how long the field is.
struct FLobbyText
{
    INT Offset;
    // The full width, which has to cover the length byte as well, so the text itself has at most
    // Field - 1 bytes.
    INT Field;
};
constexpr FLobbyText LobbyTexts[] = {
    {offsetof(_ZK_RoleLobbyData, Name), _ZK_RoleLobbyData::NAME_LEN},
    {offsetof(_ZK_RoleLobbyData, SubName), _ZK_RoleLobbyData::SUB_NAME_LEN},
    {offsetof(_ZK_RoleLobbyData, Text51), sizeof(_ZK_RoleLobbyData::Text51)},
    {offsetof(_ZK_RoleLobbyData, Text68), sizeof(_ZK_RoleLobbyData::Text68)},
    {offsetof(_ZK_RoleLobbyData, Text86), sizeof(_ZK_RoleLobbyData::Text86)},
};

// Appends the value's bytes as they lie in memory, padding and byte order included, so it suits
// only plain data whose layout equals the wire's.
template <class T> void Put(std::string& Out, const T& Value)
{
    Out.append(reinterpret_cast<const char*>(&Value), sizeof(Value));
}

// Compares the entire entry with zeroes, not just its ID: an item slot with ItemID 0 but some
// durability still counts as filled and is sent.
template <class T> bool IsEmpty(const T& Entry)
{
    static const T Zero{};
    return std::memcmp(&Entry, &Zero, sizeof(T)) == 0;
}

// The entries of a table that hold anything, each after its slot byte
// (First for the first entry); then their count goes before them.
template <class T> std::string Slotted(const T* Table, INT Count, INT First, INT& Sent)
{
    // With First 1 and only entries 0 and 4 filled, the result is 1, entry 0, 5, entry 4, and Sent
    // is 2. The slot has a single byte, so Count + First - 1 may not exceed 255.
    std::string Out;
    // Sent is set anew by each call, so a caller has to write it out before using the same
    // variable for the next table.
    Sent = 0;
    for (INT i = 0; i < Count; i++)
        if (!IsEmpty(Table[i]))
        {
            Out += static_cast<char>(i + First);
            Put(Out, Table[i]);
            ++Sent;
        }
    return Out;
}
} // namespace

FRoleRecordBuilder& FRoleRecordBuilder::Name(const char* Big5)
{
    // Clearing first removes the tail of a longer earlier name, and copying one byte less than the
    // field keeps a terminator.
    std::memset(Record.Lobby.Name, 0, sizeof(Record.Lobby.Name));
    std::strncpy(Record.Lobby.Name, Big5, sizeof(Record.Lobby.Name) - 1);
    return *this;
}

// Slots count from 1, as they do on the wire: slot 1 is stored in entry 0. The range is not
// checked here, so Slot has to lie between 1 and EQUIP_SLOTS.
FRoleRecordBuilder& FRoleRecordBuilder::Wear(INT Slot, const _ZK_ObjType& Item)
{
    Record.Equipment[Slot - 1] = Item;
    return *this;
}

// Uses the same numbering from 1, up to PLACES. An all-zero item empties the place, since
// WorldEntry then leaves it out.
FRoleRecordBuilder& FRoleRecordBuilder::Carry(INT Slot, const _ZK_ObjType& Item)
{
    Record.Obj.Items[Slot - 1] = Item;
    return *this;
}

std::string FRoleRecordBuilder::LobbyRecord() const
{
    std::string Out(reinterpret_cast<const char*>(&Record.Lobby), sizeof(Record.Lobby));
    for (const FLobbyText& Text : LobbyTexts)
    {
        // The length stops at Field - 1 to leave room for the length byte. A name "abc" turns from
        // a, b, c, 0 into 3, a, b, c.
        const INT Len = static_cast<INT>(strnlen(Out.data() + Text.Offset, Text.Field - 1));
        // The characters have to be copied out before the field is cleared, because they move up
        // by one byte within it. Each replacement has the length of what it replaces, so the
        // record's size and the later offsets hold.
        const std::string Chars = Out.substr(Text.Offset, Len);
        Out.replace(Text.Offset, Text.Field, std::string(Text.Field, '\0'));
        Out[Text.Offset] = static_cast<char>(Len);
        Out.replace(Text.Offset + 1, Len, Chars);
    }
    return Out;
}

std::string FRoleRecordBuilder::WorldEntry() const
{
    using R = _ZK_RoleDataType;
    std::string Out;
    Put(Out, Record.Attrib);
    INT Sent = 0;
    const std::string Worn = Slotted(Record.Equipment, R::EQUIP_SLOTS, 1, Sent);
    // A negative WornCountOnWire means the true count is sent. Any other value is sent in its
    // place, while the entries that follow stay the same. The entries are built before this line
    // because Sent is known only afterwards.
    Out += static_cast<char>(WornCountOnWire < 0 ? Sent : WornCountOnWire);
    Out += Worn;
    const std::string Bag = Slotted(Record.Obj.Items, _ZK_RoleObjType::PLACES, 1, Sent);
    Out += static_cast<char>(Sent);
    Out += Bag;

    std::string Flags;
    WORD FlagCount = 0;
    // Three bytes go out for each flag that is set: its index as a WORD, then its value. Flag 300
    // with value 1 becomes 2C 01 01 in little-endian order. The flags are collected apart because
    // their count has to precede them.
    for (WORD i = 0; i < R::EVENT_FLAGS; i++)
        if (Record.EventFlags[i])
        {
            Put(Flags, i);
            Flags += static_cast<char>(Record.EventFlags[i]);
            ++FlagCount;
        }
    Put(Out, FlagCount);
    Out += Flags;
    // Making the pairs turns each array into a pointer, so its length has to travel beside it.
    // Unlike the worn and carried items, the marks number their slots from 0.
    for (const auto& [Marks, Count] : {std::pair{Record.DynaMarks, INT(R::DYNA_MARKS)},
                                       std::pair{Record.SecondMarks, INT(R::SECOND_MARKS)}})
    {
        const std::string Sloted = Slotted(Marks, Count, 0, Sent);
        Out += static_cast<char>(Sent);
        Out += Sloted;
    }
    Put(Out, Record.Block7162);
    Out += static_cast<char>(GuiValue);
    Put(Out, TpTime);
    // Tp is sent only with a time other than zero. The time itself always goes out, so a reader
    // can tell from it whether Tp follows.
    if (TpTime)
        Put(Out, Tp);
    return Out;
}

_ZK_RoleDataType FRoleRecordBuilder::Received() const
{
    // A copy, so the builder's own record stays as it was and can still be sent.
    _ZK_RoleDataType Kept = Record;
    // WorldEntry sends no weights of the bag itself, only those within Attrib, so the bag's two
    // values are taken from there.
    Kept.Obj.Weight = Kept.Attrib.Weight;
    Kept.Obj.WeightLimit = Kept.Attrib.WeightLimit;
    // Counted with the same test that WorldEntry uses to choose the items it sends, so both agree
    // on what fills a place.
    BYTE Count = 0;
    for (const _ZK_ObjType& Item : Kept.Obj.Items)
        Count = static_cast<BYTE>(Count + !IsEmpty(Item));
    Kept.Obj.ItemCount = Count;
    Kept.Obj.Capacity = 36;
    // Zeroes everything from LEARNED_OFFSET to the record's end, whatever the builder held there.
    std::memset(Kept.Bytes + _ZK_RoleDataType::LEARNED_OFFSET, 0,
                _ZK_RoleDataType::SIZE - _ZK_RoleDataType::LEARNED_OFFSET);
    return Kept;
}

_ZK_ObjType ZkItemSlot(WORD ItemID, DWORD Count, BYTE Durability)
{
    // Starting from zero matters beyond tidiness: IsEmpty looks at all the bytes, so a stray one
    // would make an empty slot count as filled.
    _ZK_ObjType Slot{};
    Slot.ItemID = ItemID;
    Slot.Durability = Durability;
    // The item starts undamaged, with its maximum equal to the current durability.
    Slot.MaxDurability = Durability;
    Slot.Quantity = Count;
    return Slot;
}
