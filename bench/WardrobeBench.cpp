// The wardrobe load of a full bitmap over 12,000 wardrobe items: the
// wardrobe's lists (kept sorted as they grow, doubles found by a bit a
// listed item) against the literal form of appending, scanning the list for
// the item and bubble-sorting it after each addition, with the same lists
// and order; under 5 ms.
#include "BenchStage.h"

#include "items/FJqClosetMgr.h"
#include "items/FZkItemMgr.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace WardrobeBenchLocal
{
using namespace ZkBench;

constexpr INT Pieces = ZK_CLOSET_NUMBERS;
constexpr WORD FirstID = 20000;
// The costume, tattoo and mount types, spread over the numbers.
constexpr WORD Types[] = {65, 68, 64, 69, 66, 62, 67, 70, 63, 103, 104, 105, 49};

void WriteWardrobeItems()
{
    std::string Bytes(4, '\0');
    const WORD Count = static_cast<WORD>(Pieces);
    std::memcpy(&Bytes[2], &Count, 2);
    for (INT n = 1; n <= Pieces; n++)
    {
        _ZK_ItemDataType Item{};
        Item.ItemID = static_cast<WORD>(FirstID + n);
        Item.ItemType = Types[n % std::size(Types)];
        Item.ClosetNo = static_cast<WORD>(n);
        Bytes.append(reinterpret_cast<const char*>(&Item), sizeof(Item));
    }
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/Object.dat", Bytes);
}

// The literal lists: each addition appended, then bubble-sorted by number.
struct FLiteralCloset
{
    std::vector<JQ_ClosetType*> Lists[ZK_CLOSET_KINDS];

    ~FLiteralCloset()
    {
        for (auto& List : Lists)
            for (JQ_ClosetType* E : List)
                delete E;
    }
    void Add(const FZkItemMgr& Items, WORD Number)
    {
        const WORD ItemID = Items.GetClothIDByClosetNo(Number);
        const _ZK_ItemDataType* Item = ItemID ? Items.GetItemData(ItemID) : nullptr;
        const INT Kind = Item ? FJqClosetMgr::GetClosetKindByItemType(Item->ItemType) : -1;
        if (Kind < 0 || Kind >= ZK_CLOSET_KINDS)
            return;
        std::vector<JQ_ClosetType*>& List = Lists[Kind];
        for (const JQ_ClosetType* E : List)
            if (E->ItemID == ItemID)
                return;
        List.push_back(new JQ_ClosetType{Number, ItemID, 0});
        for (size_t Pass = 0; Pass + 1 < List.size(); Pass++)
        {
            bool Swapped = false;
            for (size_t i = 0; i + 1 < List.size() - Pass; i++)
                if (List[i]->ClosetNo > List[i + 1]->ClosetNo)
                {
                    std::swap(List[i], List[i + 1]);
                    Swapped = true;
                }
            if (!Swapped)
                break;
        }
    }
    void Load(const FZkItemMgr& Items, const BYTE* Bits)
    {
        for (INT Byte = 0; Byte < ZK_CLOSET_BITMAP_BYTES; Byte++)
            for (INT Bit = 0; Bit < 8; Bit++)
                if (Bits[Byte] & (1 << Bit))
                    Add(Items, static_cast<WORD>(Byte * 8 + Bit + 1));
    }
};

struct FWardrobeStage : FBenchStage
{
    FWardrobeStage()
    {
        StartCoreOnce();
        WriteWardrobeItems();
        Open();
        std::memset(Bits, 0xFF, sizeof(Bits));
    }
    ~FWardrobeStage()
    {
        Close();
        std::remove((ZkTest::InstallRoot() + "/Data/Object.dat").c_str());
    }
    // Whether both forms built the same lists in the same order.
    bool Agree()
    {
        FLiteralCloset Literal;
        Literal.Load(*Mgr->m_FZkItemMgr, Bits);
        FJqClosetMgr& Closet = *Mgr->m_FJqClosetMgr;
        Closet.ClearAllMyClothIDData();
        Closet.LoadAllMyClothIDData(Bits);
        INT Total = 0;
        for (INT Kind = 0; Kind < ZK_CLOSET_KINDS; Kind++)
        {
            TArray<JQ_ClosetType*> Own;
            Closet.GetOneKindData(Kind, Own);
            if (Own.Num() != static_cast<INT>(Literal.Lists[Kind].size()))
                return false;
            for (INT i = 0; i < Own.Num(); i++)
                if (Own(i)->ClosetNo != Literal.Lists[Kind][i]->ClosetNo ||
                    Own(i)->ItemID != Literal.Lists[Kind][i]->ItemID)
                    return false;
            Total += Own.Num();
        }
        return Total == Pieces;
    }

    BYTE Bits[ZK_CLOSET_BITMAP_BYTES];
};

void BM_WardrobeLoadFullBitmap(benchmark::State& State)
{
    FWardrobeStage Stage;
    if (!Stage.Agree())
        return State.SkipWithError("the wardrobe's lists differ from the literal ones");
    FJqClosetMgr& Closet = *Stage.Mgr->m_FJqClosetMgr;
    for (auto _ : State)
    {
        Closet.ClearAllMyClothIDData();
        Closet.LoadAllMyClothIDData(Stage.Bits);
    }
}
BENCHMARK(BM_WardrobeLoadFullBitmap)->Unit(benchmark::kMillisecond);

void BM_WardrobeLoadLiteralForm(benchmark::State& State)
{
    FWardrobeStage Stage;
    for (auto _ : State)
    {
        FLiteralCloset Literal;
        Literal.Load(*Stage.Mgr->m_FZkItemMgr, Stage.Bits);
        benchmark::DoNotOptimize(Literal.Lists[0].size());
    }
}
BENCHMARK(BM_WardrobeLoadLiteralForm)->Unit(benchmark::kMillisecond);
} // namespace WardrobeBenchLocal
