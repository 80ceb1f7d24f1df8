// The engine's dynamic array: index checks on every access (a bad index is a
// fatal error, as the engine's checked builds report it).
#pragma once

#include "CoreTypes.h"
#include "Guard.h"

#include <algorithm>
#include <utility>
#include <vector>

// Wraps a std::vector in the engine's names, with INT counts and INDEX_NONE for an item that is
// not found. Indexing and Last all pass through operator(), where the index is checked; GetData
// and the iterators reach the items without a check. Calls that add, insert, remove or release
// memory can move items, so pointers, references and iterators must not be kept across them.
template <class T> class TArray
{
public:
    TArray() = default;
    explicit TArray(INT Count)
    {
        // A negative Count would turn into a huge unsigned size in resize.
        check(Count >= 0);
        Data.resize(Count);
    }
    TArray(std::initializer_list<T> Items) : Data(Items) {}

    INT Num() const { return static_cast<INT>(Data.size()); }
    bool IsValidIndex(INT i) const { return i >= 0 && i < Num(); }
    T* GetData() { return Data.data(); }
    const T* GetData() const { return Data.data(); }

    T& operator()(INT i)
    {
        checkSlow(IsValidIndex(i));
        return Data[i];
    }
    const T& operator()(INT i) const
    {
        checkSlow(IsValidIndex(i));
        return Data[i];
    }
    T& operator[](INT i) { return (*this)(i); }
    const T& operator[](INT i) const { return (*this)(i); }
    // Last(0) is the final item and Last(1) the one before it. On an empty array the index is -1,
    // which the check rejects.
    T& Last(INT c = 0) { return (*this)(Num() - c - 1); }
    const T& Last(INT c = 0) const { return (*this)(Num() - c - 1); }

    // Adds Count default-constructed items at the end; returns the first index.
    INT Add(INT Count = 1)
    {
        check(Count >= 0);
        INT Index = Num();
        Data.resize(Data.size() + Count);
        return Index;
    }
    // Add is enough here: resize value-initialises, so new numbers and pointers are zero, while
    // class types get their default constructor.
    INT AddZeroed(INT Count = 1) { return Add(Count); }
    INT AddItem(const T& Item)
    {
        Data.push_back(Item);
        return Num() - 1;
    }
    INT AddUniqueItem(const T& Item)
    {
        INT i = FindItemIndex(Item);
        // Returns the index of the first equal item, or of the new one at the end.
        return i != INDEX_NONE ? i : AddItem(Item);
    }
    void Insert(INT Index, INT Count = 1)
    {
        // Index may equal Num(), which inserts at the end.
        check(Index >= 0 && Index <= Num() && Count >= 0);
        Data.insert(Data.begin() + Index, Count, T());
    }
    void InsertItem(INT Index, const T& Item)
    {
        check(Index >= 0 && Index <= Num());
        Data.insert(Data.begin() + Index, Item);
    }
    void Remove(INT Index, INT Count = 1)
    {
        check(Index >= 0 && Count >= 0 && Index + Count <= Num());
        Data.erase(Data.begin() + Index, Data.begin() + Index + Count);
    }
    // Removes every copy of Item; returns how many went.
    INT RemoveItem(const T& Item)
    {
        INT Before = Num();
        // std::remove moves the kept items forward in their order and erase cuts the tail:
        // removing 1 from {1, 2, 1, 3} leaves {2, 3} and returns 2.
        Data.erase(std::remove(Data.begin(), Data.end(), Item), Data.end());
        return Before - Num();
    }
    bool FindItem(const T& Item, INT& Index) const
    {
        Index = FindItemIndex(Item);
        return Index != INDEX_NONE;
    }
    INT FindItemIndex(const T& Item) const
    {
        for (INT i = 0; i < Num(); i++)
            if (Data[i] == Item)
                return i;
        return INDEX_NONE;
    }
    bool ContainsItem(const T& Item) const { return FindItemIndex(Item) != INDEX_NONE; }
    void Empty(INT Slack = 0)
    {
        Data.clear();
        // A positive Slack keeps room for that many items, so refilling up to it does not
        // reallocate; otherwise the memory is offered back.
        if (Slack > 0)
            Data.reserve(Slack);
        else
            Data.shrink_to_fit();
    }
    // Changes capacity only; Num() stays the same, so the reserved places are not valid indices
    // yet.
    void Reserve(INT Count) { Data.reserve(Count); }
    void Shrink() { Data.shrink_to_fit(); }

    bool operator==(const TArray& Other) const { return Data == Other.Data; }

    auto begin() { return Data.begin(); }
    auto end() { return Data.end(); }
    auto begin() const { return Data.begin(); }
    auto end() const { return Data.end(); }

private:
    std::vector<T> Data;
};
