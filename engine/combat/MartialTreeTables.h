// The martial-art trees of roles and pets: tables of "MartialTree.dat" and
// "PetMartialTree.dat". The file holds the tree flat, in display order;
// building the table links each node to its next sibling, counts children
// and records where each tab starts. The learnable (or, for pets, learned)
// marks are written later, on request of the martial-art window.
#pragma once

#include "data/ExternalTable.h"

#include "combat/MartialTreeRecord.h"
#include "combat/PetMartialTreeRecord.h"

class ENGINE_API MartialTreeTable : public CExternalTable<MartialTreeRecord, WORD>
{
public:
    static constexpr INT MaxLayer1Amonut = 6;

    MartialTreeTable(const char* InTableName, const char* InFilePath);
    // Links the flat records; run once by the constructor.
    void InitializeUIData();
    // The tab 0 to 5 that holds the node, or -1.
    INT GetTabOrderByID(WORD ID) const;
    // Marks the learnable arts below the chain of group nodes that starts
    // at StartID and counts them into the groups (bLevelOnly: only the
    // level requirement counts).
    void UpdateCanLearnedWogon(WORD StartID, bool bLevelOnly);

    // The node after each tab's layer-1 record; 0 for a tab the file lacks.
    WORD TabStartIDs[MaxLayer1Amonut]{};

private:
    MartialTreeRecord* Node(WORD ID) const { return const_cast<MartialTreeRecord*>(GetRecordByID(ID)); }
};

class ENGINE_API PetMartialTreeTable : public CExternalTable<PetMartialTreeRecord, WORD>
{
public:
    static constexpr INT MaxLayer1Amonut = 4;

    PetMartialTreeTable(const char* InTableName, const char* InFilePath);
    void InitializeUIData();
    // Marks the arts the current pet has learned below the chain of group
    // nodes from StartID; the second argument is not used by the pets'
    // tree.
    void UpdateCanLearnedWogon(WORD StartID, bool bLevelOnly);

    WORD TabStartIDs[MaxLayer1Amonut]{};
    // Set to 8 once the tree is built; read by the pages only.
    INT TreeState{};

private:
    PetMartialTreeRecord* Node(WORD ID) const { return const_cast<PetMartialTreeRecord*>(GetRecordByID(ID)); }
};
