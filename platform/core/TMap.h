// The engine's map: pairs kept in insertion order (iteration follows it), with
// a hash of a given size over the keys.
#pragma once

#include "TArray.h"

#include <utility>
#include <vector>

inline DWORD GetTypeHash(BYTE V)
{
    return V;
}
inline DWORD GetTypeHash(WORD V)
{
    return V;
}
inline DWORD GetTypeHash(INT V)
{
    return static_cast<DWORD>(V);
}
inline DWORD GetTypeHash(DWORD V)
{
    return V;
}
inline DWORD GetTypeHash(QWORD V)
{
    // The two halves are folded together so that keys differing only in the upper 32 bits still
    // hash apart: 0x0000000100000002 gives 2 ^ 1 = 3.
    return static_cast<DWORD>(V) ^ static_cast<DWORD>(V >> 32);
}
inline DWORD GetTypeHash(const void* V)
{
    // Aligned addresses tend to share their low bits, so four are shifted out before hashing;
    // otherwise such keys would crowd into few buckets.
    return GetTypeHash(static_cast<QWORD>(reinterpret_cast<uintptr_t>(V)) >> 4);
}

// Pairs holds the data and Buckets only indexes into it, so a change that shifts pairs must be
// followed by Rehash. Keys need a GetTypeHash overload and operator==.
template <class TK, class TI> class TMap
{
public:
    struct TPair
    {
        TK Key;
        TI Value;
    };

    TMap() : TMap(8) {}
    explicit TMap(INT InHashSize) : HashSize(InHashSize > 0 ? InHashSize : 8) {}

    INT Num() const { return Pairs.Num(); }
    TI& Set(const TK& Key, const TI& Value)
    {
        // A known key is overwritten in place and keeps its position in the order.
        if (TI* Existing = Find(Key))
            return *Existing = Value;
        Pairs.AddItem(TPair{Key, Value});
        // The new pair is already in Pairs here, so Rehash indexes it too, and pushing it as well
        // would list it twice. With 8 buckets, the 17th pair doubles them to 16.
        if (Buckets.empty() || Pairs.Num() > 2 * HashSize)
            Rehash(); // grown, or moved from
        else
            Buckets[GetTypeHash(Key) % HashSize].push_back(Pairs.Num() - 1);
        return Pairs.Last().Value;
    }
    TI* Find(const TK& Key)
    {
        // The result points into Pairs, so don't keep it across a call that adds or removes pairs.
        INT i = FindIndex(Key);
        return i == INDEX_NONE ? nullptr : &Pairs(i).Value;
    }
    const TI* Find(const TK& Key) const { return const_cast<TMap*>(this)->Find(Key); }
    TI FindRef(const TK& Key) const
    {
        const TI* V = Find(Key);
        return V ? *V : TI();
    }
    // Removes the key, keeping the order of the others; returns how many
    // pairs went (0 or 1).
    INT Remove(const TK& Key)
    {
        INT i = FindIndex(Key);
        if (i == INDEX_NONE)
            return 0;
        Pairs.Remove(i);
        // Pairs after the removed one have moved down by one, which makes their stored indexes
        // stale. Each removal therefore costs a full rebuild.
        Rehash();
        return 1;
    }
    void Empty()
    {
        Pairs.Empty();
        Rehash();
    }

    class TIterator
    {
    public:
        explicit TIterator(TMap& InMap) : Map(InMap) {}
        explicit operator bool() const { return Index < Map.Num(); }
        void operator++() { ++Index; }
        TK& Key() { return Map.Pairs(Index).Key; }
        TI& Value() { return Map.Pairs(Index).Value; }
        void RemoveCurrent()
        {
            // Stepping back makes the loop's next ++ land on the pair that followed: removing 2
            // leaves Index at 1, then ++ gives 2 again. Key and Value must not be read before that
            // ++.
            Map.Pairs.Remove(Index--);
            Map.Rehash();
        }

    private:
        TMap& Map;
        INT Index = 0;
    };
    class TConstIterator
    {
    public:
        explicit TConstIterator(const TMap& InMap) : Map(InMap) {}
        explicit operator bool() const { return Index < Map.Num(); }
        void operator++() { ++Index; }
        const TK& Key() const { return Map.Pairs(Index).Key; }
        const TI& Value() const { return Map.Pairs(Index).Value; }

    private:
        const TMap& Map;
        INT Index = 0;
    };
    // Range-for over the pairs, in insertion order.
    auto begin() { return Pairs.begin(); }
    auto end() { return Pairs.end(); }
    auto begin() const { return Pairs.begin(); }
    auto end() const { return Pairs.end(); }

private:
    INT FindIndex(const TK& Key) const
    {
        // A moved-from map has no buckets, and indexing them would be out of range.
        if (Buckets.empty())
            return INDEX_NONE;
        for (INT i : Buckets[GetTypeHash(Key) % HashSize])
            if (Pairs(i).Key == Key)
                return i;
        return INDEX_NONE;
    }
    void Rehash()
    {
        while (Pairs.Num() > 2 * HashSize)
            HashSize *= 2;
        // Old index lists are dropped first, then rebuilt in ascending order. HashSize grows but
        // never shrinks, even after Empty.
        Buckets.assign(HashSize, {});
        for (INT i = 0; i < Pairs.Num(); i++)
            Buckets[GetTypeHash(Pairs(i).Key) % HashSize].push_back(i);
    }

    // The pairs in insertion order, and per bucket the indexes of its pairs.
    TArray<TPair> Pairs;
    // Must stay declared before Buckets, whose initializer reads it.
    INT HashSize;
    std::vector<std::vector<INT>> Buckets = std::vector<std::vector<INT>>(HashSize);
};
