// The wardrobe: the costume pieces (clothes, weapon looks, mounts) the own
// role has collected, sorted into 16 wardrobe kinds, and the wardrobe of a
// player being looked at; the complete suits it counts for the role's
// attributes, and its two tables (the suit effects, the ride sets).
#pragma once

#include "Core.h"

#include "items/ClosetKindList.h"
#include "items/ItemTables.h"

struct _ZK_ItemDataType;

enum : INT
{
    ZK_CLOSET_KINDS = 16,
    ZK_CLOSET_NUMBERS = 12000,     // wardrobe numbers 1-12,000
    ZK_CLOSET_BITMAP_BYTES = 1500, // one bit a wardrobe number
};

class ENGINE_API FJqClosetMgr
{
public:
    FJqClosetMgr();
    ~FJqClosetMgr();
    FJqClosetMgr(const FJqClosetMgr&) = delete;
    FJqClosetMgr& operator=(const FJqClosetMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    void LoadClosetEffectTable();
    void LoadTransformRideTable();

    // Kinds: an item type's wardrobe kind (0-15), or -1. Weapon looks are
    // kinds 0, 1 or 14 by the party and martial type (0: the own role's).
    static INT GetClosetKindByItemType(WORD ItemType);
    static INT GetClosetKindByPartyAndMartialType(WORD ItemKind, BYTE Party, BYTE MartialType);
    static INT GetPlayerClosetKindByItemType(WORD ItemType, BYTE Party, BYTE MartialType);
    // False for 0 and for the starter numbers, which a viewed wardrobe
    // never shows.
    static bool CheckFilterPlayerCloth(WORD Number);
    static bool IsStarterCloth(WORD Number);

    // The own wardrobe.
    void ClearAllMyClothIDData();
    // A set bit n (from 1: bit 0 of byte 0) of the 1,500 bytes adds number n.
    void LoadAllMyClothIDData(const BYTE* Bits);
    void AddClothToCloset(WORD Number);
    void RemoveClothFromCloset(WORD Number);
    const _ZK_ItemDataType* GetClothItemDataByClosetNo(WORD Number) const;
    WORD GetMyTotalClothNum() const;
    INT GetMyClothNum(INT Kind) const;
    void GetOneKindData(INT Kind, TArray<JQ_ClosetType*>& Out) const;
    bool CheckClothInCloset(INT Kind, WORD ItemID, WORD Number) const;
    INT CheckMyClosetItem(WORD ItemID, INT Pos) const;

    // The viewed player's wardrobe: party, martial type, then the bits.
    void SetPlayerClosetData(const char* Payload);
    void AddPlayerClothToCloset(WORD Number, BYTE Party, BYTE MartialType);
    INT GetPlayerClothNum(INT Kind) const;
    void GetPlayerClothOneKindData(INT Kind, TArray<JQ_ClosetType*>& Out) const;

    // Suits: complete suits + mount suits + weapon suits, the counts kept.
    INT CalculateSuitNum();
    INT GetClothSuitNum() const { return ClothSuitNum; }
    INT GetHorseSuitNum() const { return HorseSuitNum; }
    INT GetHorseNum() const { return HorseNum; }
    INT GetWeaponNum() const { return WeaponNum; }
    INT GetWeaponSuitNum() const { return WeaponSuitNum; }
    INT CalculateHorseStarNum() const;
    // Own bag slots (of the first 96) holding an item of that wardrobe kind
    // (16: items of type 16).
    INT CalculateOneKindClothNumInBag(INT Kind) const;
    // Whether equipment slot Slot (0-31) holds an item.
    bool CheckWearingEquipSuit(INT Slot) const;

    // Whether the role owns the item's wardrobe number already: worn, in the
    // bag or in the wardrobe, by Mode (0 counts a second piece in the bag,
    // 1 skips the worn ones, 35 ignores the wardrobe).
    bool CheckOwnedCloset(WORD ItemID, WORD ItemKind, BYTE Mode, BYTE Flag);
    bool CheckItemClosetType(WORD ItemID) const;
    BYTE GetClosetTimeLockState() const;
    bool CheckClosetItemHandleLimit(WORD ItemID, BYTE Flag, BYTE State) const;

    // The ride sets.
    INT GetDTRecNum() const;
    const TransformDataSet* GetTDSByIdx(BYTE Index) const;
    static INT GetItemNumOfRec(const TransformDataSet* Set);
    // Marks whether the set of the own player's current mount is complete.
    void ChkCompleteSuit_Single();
    const TArray<BYTE>& GetSuitCompleteFlags() const { return SuitCompleteFlags; }

    // Whether the own player may change costume now; a refusal says why on
    // the HUD.
    bool CheckCanSendWearCloth() const;

    ClosetEffectTable* m_ClosetEffectTable{};

private:
    ClosetKindList MyCloth[ZK_CLOSET_KINDS];
    WORD ClothSuitNum{};
    WORD HorseSuitNum{};
    WORD HorseNum{};
    WORD WeaponNum{};
    WORD WeaponSuitNum{};

public:
    TransformRideTable* m_TransformRideTable{};

private:
    TArray<BYTE> SuitCompleteFlags; // one a ride set, by position
    ClosetKindList PlayerCloth[ZK_CLOSET_KINDS];
};
