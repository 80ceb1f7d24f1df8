// A world for the equipment and enhancement messages: "Object.dat" with a
// sword, armour, look pieces, crystals and a mount written from the record
// layout, the refinement values, equipment effects and inlay effects
// written from theirs, the game manager with a recording network and GUI,
// the own player and one other player, and an audio device that keeps the
// item sounds played. Messages go through the item dispatcher (151).
#pragma once

#include "../GameRig.h"
#include "../ManagerTables.h"

#include "Audio.h"
#include "RecordingGUI.h"
#include "WireBytes.h"
#include "data/ZKNetRcv.h"
#include "game/manager/RoleItemRecords.h"
#include "items/EquipAddPointAtkDefType.h"
#include "items/EquipDigEffType.h"
#include "items/EquipEffMainType.h"
#include "items/FJqClosetMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string>
#include <vector>

// Builds a small game state on disk and in memory, then lets a test push one packet at a time
// through the receiver and compare the result. SetUp writes the data tables before it creates the
// managers, then registers the players and fills the own role's records. A test typically places
// items with PutInBag or through Worn, calls Send, and reads the effect back from those same
// slots, from the GUI log through Hud and Updated, or from the audio device through Heard. The
// item numbers in the enum tie the tables, the slots and the payloads together.
class EquipNetWorld : public GameRig
{
protected:
    enum : WORD
    {
        SWORD = 31001,      // weapon, part 1, refinement row 1, sound 5
        OLD_SWORD = 31002,  // weapon of rank 4
        HAT = 32001,        // armour, part 3, sound 6
        COAT = 32002,       // armour, part 5
        LOOK = 43001,       // wardrobe piece number 5, part 19, sound 8
        BLADE_LOOK = 43002, // weapon look, part 17
        PURPLE = 30000,     // purple crystal
        NEVER_BOUGHT = 37802,
        GEM = 30001, // crystal of kind 46
        MOUNT = 33001,
        BACK_ARMOUR = 33002,
        TALISMAN = 33003, // kind 48
        MEDICINE = 33004, // no class of its own
        BOOK_A = 34001,
        BOOK_B = 34002,
        // No record with this number is written to "Object.dat"; the same number serves as the
        // crystal of EFFECT_NO_CRYSTAL.
        UNDEFINED = 39999,
    };
    enum : WORD
    {
        LOOK_NUMBER = 100,  // numbers 1-9 are starter pieces
        EFFECT_PERCENT = 1, // inlay effect: melee critical +2.5%
        EFFECT_PLAIN = 2,   // inlay effect: strength +5
        EFFECT_NO_CRYSTAL = 3,
    };
    enum : DWORD
    {
        OWN_ID = 7,
        OTHER_ID = 8,
        UNKNOWN_ID = 99,
    };

    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        // Must come before AddMgr, since the managers read these files when they are set up.
        WriteTables();
        AddMgr();
        GUIData = Mgr->m_FZkGUIDataMgr;
        Own = AddPlayer(OWN_ID);
        Mgr->SetMyPlayer(Own);
        Other = AddPlayer(OTHER_ID);
        const DWORD ID = OWN_ID;
        // The own ID sits at bytes 1 to 4 of the role record, an unaligned place, hence the
        // memcpy. It has to agree with the RoleID of the player given to SetMyPlayer.
        std::memcpy(Mgr->GetMyRoleData()->Bytes + 1, &ID, sizeof(ID));
        Mgr->GetMyObjData()->Capacity = 36;
        Audio = ConstructObject<UAudioSubsystem>();
        Audio->Init();
        Engine->Audio = Audio;
        UPackage* Sounds = CreatePackage(nullptr, TEXT("NewSound"));
        // The names follow the SoundNo values in the item table: 5 for the sword, 6 for the hat, 8
        // for the look. An item with a new sound number needs its sound added here.
        for (const TCHAR* Name : {TEXT("5z"), TEXT("6z"), TEXT("8z")})
            ConstructObject<USound>(USound::StaticClass(), Sounds, FName(Name));
        ZkRcvForgetLoggedMessages();
    }
    void TearDown() override
    {
        Engine->Audio = nullptr;
        GameRig::TearDown();
        // Every table WriteTables creates is listed here, so that none is left behind for another
        // test; a new table needs its name added.
        for (const char* File : {"Object.dat", "AtkRank_Val.dat", "Effect_All.dat", "Effect_Dig.dat"})
            ManagerTables::RemoveFile(File);
    }

    FZkPlayer* AddPlayer(DWORD ID)
    {
        FZkPlayer* Player = new FZkPlayer();
        Player->RoleID = ID;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }

    static _ZK_ItemDataType Item(WORD ID, const char* Name, WORD Kind, BYTE Part = 0, WORD Sound = 0)
    {
        // Zeroing the record also ends the name: the memcpy below copies no terminator, so a name
        // must be shorter than its field.
        _ZK_ItemDataType R{};
        R.ItemID = ID;
        R.ItemType = Kind;
        R.EquipPos = Part;
        R.SoundNo = Sound;
        R.StackMax = 1;
        std::memcpy(R.Name, Name, std::strlen(Name));
        return R;
    }
    template <class R> static void WriteRecords(const char* File, const std::vector<R>& Records)
    {
        // Four header bytes, with the record count as a WORD in the last two. The fifteen items of
        // "Object.dat" give 00 00 0F 00, followed directly by the raw records.
        std::string Bytes(4, '\0');
        const WORD N = static_cast<WORD>(Records.size());
        std::memcpy(&Bytes[2], &N, sizeof(N));
        for (const R& Record : Records)
            Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(Record));
        ZkTest::WriteFile(ManagerTables::DataPath(File), Bytes);
    }
    static void WriteTables()
    {
        _ZK_ItemDataType Sword = Item(SWORD, "長劍", 11, 1, 5);
        Sword.AtkRankID = 1;
        _ZK_ItemDataType OldSword = Item(OLD_SWORD, "古劍", 11, 1);
        OldSword.Rank = 4;
        _ZK_ItemDataType Look = Item(LOOK, "華服", 62, 19, 8);
        Look.ClosetNo = LOOK_NUMBER;
        Look.MaxDurability = 50;
        WriteRecords<_ZK_ItemDataType>(
            "Object.dat", {Sword, OldSword, Item(HAT, "布帽", 16, 3, 6), Item(COAT, "布衣", 18, 5), Look,
                           Item(BLADE_LOOK, "刀影", 33, 17), Item(PURPLE, "紫晶石", 106),
                           Item(NEVER_BOUGHT, "紫晶石二", 106), Item(GEM, "藍晶石", 46),
                           Item(MOUNT, "白馬", 49), Item(BACK_ARMOUR, "背甲", 69), Item(TALISMAN, "護符", 48),
                           Item(MEDICINE, "金創藥", 41), Item(BOOK_A, "拳經", 41), Item(BOOK_B, "劍譜", 41)});
        EquipAddPointAtkDefType Rank{};
        Rank.ID = 1;
        // Each level is worth ten more than the one before, so level 0 adds 0 and level 3 adds 30;
        // a wrong level shows up in the value.
        for (int Level = 0; Level < EquipAddPointAtkDefType::LEVELS; Level++)
            Rank.Value[Level] = static_cast<WORD>(10 * Level);
        WriteRecords<EquipAddPointAtkDefType>("AtkRank_Val.dat", {Rank});
        // Row 1 holds its value in tenths of a percent, 25 for +2.5%, while row 2 holds a plain 5.
        WriteRecords<EquipEffMainType>("Effect_All.dat", {{1, 18, 25}, {2, 1, 5}});
        // The second number picks the row of "Effect_All.dat": EFFECT_PERCENT uses row 1 and
        // EFFECT_PLAIN row 2.
        WriteRecords<EquipDigEffType>("Effect_Dig.dat", {{EFFECT_PERCENT, 1, 0, GEM, 0},
                                                         {EFFECT_PLAIN, 2, 0, GEM, 0},
                                                         {EFFECT_NO_CRYSTAL, 1, 0, 39999, 0}});
    }

    void Send(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_ItemMisc, Sub, Payload);
        FZKNetRcv().RCV_ItemMisc(P);
    }
    // Sounds already played stay in the audio device, so Heard still returns them after a Clear.
    void Clear()
    {
        GUI->Log.clear();
        GUI->Chat.clear();
    }
    // Slots count from 1 here, as for Worn: Bag(1) is Items[0], and slot 0 would reach before the
    // array.
    _ZK_ObjType& Bag(INT Slot) { return Mgr->GetMyObjData()->Items[Slot - 1]; }
    _ZK_ObjType& Worn(INT Slot) { return Mgr->GetMyRoleData()->Equipment[Slot - 1]; }
    void PutInBag(INT Slot, WORD ItemID, WORD Value = 0, BYTE State = 0)
    {
        // Resets the whole slot first, so nothing of an earlier item survives in fields not set
        // below.
        Bag(Slot) = _ZK_ObjType{};
        Bag(Slot).ItemID = ItemID;
        Bag(Slot).Value = Value;
        Bag(Slot).State = State;
        Bag(Slot).Quantity = 1;
    }
    std::vector<std::string> Hud() const { return GUI->Of("hud"); }
    bool Updated(const std::string& Page, INT Part) const
    {
        return GUI->Saw("update " + Page + " " + std::to_string(Part));
    }
    // The names of the sounds played so far ("5z").
    std::vector<std::string> Heard() const
    {
        std::vector<std::string> Names;
        // A play without a sound object gives an empty name, which keeps the list as long as the
        // number of plays.
        for (INT i = 0; i < Audio->Played.Num(); i++)
            Names.push_back(Audio->Played(i).Sound ? ZkTest::Big5(Audio->Played(i).Sound->GetName()) : "");
        return Names;
    }

    URecordingGUI* GUI = nullptr;
    FZkGUIDataMgr* GUIData = nullptr;
    FZkPlayer* Own = nullptr;
    FZkPlayer* Other = nullptr;
    UAudioSubsystem* Audio = nullptr;
};
