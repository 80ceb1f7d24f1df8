// The plot books of the event scripts (the entries of the quest book): the
// role's, the guild's and the alliance's books with their steps, the NPCs a
// step searches for and the prizes, plus the shareable quests and the
// dungeon reset messages. Loaded once, read only afterwards.
#pragma once

#include "Core.h"

#include "events/EventPlotRecords.h"

// One plot set's four tables and its plot-ID cache.
struct FZkPlotSet
{
    // Entries of the plot-ID cache (one per WORD plot ID).
    static constexpr INT CacheSize = 65536;

    WORD BookNum{};
    WORD StepNum{};
    WORD NPCNum{};
    WORD PrizeNum{};
    R_DPlotBook* Books{};
    R_DPlotStep* Steps{};
    R_DPlotSearchNPC* SearchNPCs{};
    R_DPlotPrize* Prizes{};
    // The position of the book with that plot ID; 0 none (so the book at
    // position 0, a placeholder, is never found by its ID).
    INT Cache[CacheSize]{};

    // The book of that plot ID, or null.
    const R_DPlotBook* Book(INT PlotID) const;
    // Step Step (from 1) of that plot's book, or null.
    const R_DPlotStep* Step(INT PlotID, INT Step) const;
    // The book at that position (0 < position < count), or null.
    const R_DPlotBook* BookAt(INT Position) const;
    void Free();
};

class ENGINE_API FZkEventPlot
{
public:
    // The three sets from "..\Data\EventData\", then "..\Data\ShareEvent.dat"
    // and "..\Data\ResetFB.dat".
    FZkEventPlot();
    // The same from DataFolder (the "..\Data\" one, ending in a separator).
    explicit FZkEventPlot(const FString& DataFolder);
    ~FZkEventPlot();
    FZkEventPlot(const FZkEventPlot&) = delete;
    FZkEventPlot& operator=(const FZkEventPlot&) = delete;

    // --- the role's books: "-" or 0 when the book or step does not exist ---
    FString GetDTitle(const INT& PlotID);
    FString GetDScheme(const INT& PlotID);
    BYTE GetDKind(const INT& PlotID);
    WORD GetDProperLevel(const INT& PlotID);
    BYTE GetDMissionClass(const INT& PlotID);
    BYTE GetDSolvableTimes(const INT& PlotID);
    WORD GetDSolvableTimesID(const INT& PlotID);
    FString GetDHint(const INT& PlotID, const INT& Step);
    INT GetDStepEventIndex(const INT& PlotID, const INT& Step);
    WORD GetDStepMissionDir(const INT& PlotID, const INT& Step);
    FString GetDStepTrack(const INT& PlotID, const INT& Step);
    // --- the guild's ---
    FString GetOrgDTitle(const INT& PlotID);
    FString GetOrgDScheme(const INT& PlotID);
    BYTE GetOrgDKind(INT PlotID);
    WORD GetOrgDProperLevel(INT PlotID);
    BYTE GetOrgDMissionClass(INT PlotID);
    BYTE GetOrgDSolvableTimes(INT PlotID);
    WORD GetOrgDSolvableTimesID(INT PlotID);
    FString GetOrgDHint(const INT& PlotID, const INT& Step);
    INT GetOrgDStepEventIndex(const INT& PlotID, const INT& Step);
    WORD GetOrgDStepMissionDir(const INT& PlotID, const INT& Step);
    FString GetOrgDStepTrack(const INT& PlotID, const INT& Step);
    // --- the alliance's ---
    FString GetAllyDTitle(const INT& PlotID);
    FString GetAllyDScheme(const INT& PlotID);
    BYTE GetAllyDKind(INT PlotID);
    WORD GetAllyDProperLevel(INT PlotID);
    BYTE GetAllyDMissionClass(INT PlotID);
    BYTE GetAllyDSolvableTimes(INT PlotID);
    WORD GetAllyDSolvableTimesID(INT PlotID);
    FString GetAllyDHint(const INT& PlotID, const INT& Step);
    INT GetAllyDStepEventIndex(const INT& PlotID, const INT& Step);
    WORD GetAllyDStepMissionDir(const INT& PlotID, const INT& Step);
    FString GetAllyDStepTrack(const INT& PlotID, const INT& Step);

    // The share value of the book in set 0 (role), 1 (guild) or 2
    // (alliance); -1 for another set or a missing book.
    INT GetDPlotShare(BYTE Set, INT PlotID);
    // Whether the book exists in that set.
    bool CheckHasBookMarkData(BYTE Set, INT PlotID);

    // The book counts, and the books by plot ID or by position (null when
    // missing; position 0 is the placeholder, never given).
    WORD GetDPlotBookNum() const { return Sets[0].BookNum; }
    WORD GetOrgDPlotBookNum() const { return Sets[1].BookNum; }
    WORD GetAllyDPlotBookNum() const { return Sets[2].BookNum; }
    const R_DPlotBook* GetDPlotBook(const WORD& PlotID) const { return Sets[0].Book(PlotID); }
    const R_OrgDPlotBook* GetOrgDPlotBook(const WORD& PlotID) const { return Sets[1].Book(PlotID); }
    const R_AllyDPlotBook* GetAllyDPlotBook(const WORD& PlotID) const { return Sets[2].Book(PlotID); }
    const R_DPlotBook* GetDPlotBookByIndex(const INT& Position) const { return Sets[0].BookAt(Position); }
    const R_OrgDPlotBook* GetOrgDPlotBookByIndex(const INT& Position) const
    {
        return Sets[1].BookAt(Position);
    }
    const R_AllyDPlotBook* GetAllyDPlotBookByIndex(const INT& Position) const
    {
        return Sets[2].BookAt(Position);
    }

    // The first search-NPC record of that plot and step copied to Out: its
    // position, 0 when there is none or the step is beyond the book's.
    WORD GetSearchNPC(const INT& PlotID, const INT& Step, R_DPlotSearchNPC& Out);
    WORD GetOrgSearchNPC(const INT& PlotID, const INT& Step, R_DPlotSearchNPC& Out);
    WORD GetAllySearchNPC(const INT& PlotID, const INT& Step, R_DPlotSearchNPC& Out);
    // The role's first search-NPC record of that plot with an entry of the
    // two keys: Out holds that entry at its start (the rest zero), the
    // record's position is returned; 0 when none.
    WORD GetSearchNPCIndex(const INT& PlotID, const INT& KeyA, const INT& KeyB, R_DPlotSearchNPC& Out);
    // The first prize of that key copied to Out; false when none.
    bool GetEventPrize(const INT& Key, R_DPlotPrize& Out);
    bool GetOrgEventPrize(const INT& Key, R_DPlotPrize& Out);
    bool GetAllyEventPrize(const INT& Key, R_DPlotPrize& Out);

    // The quest of the first shareable quest with that share index, 0 none.
    WORD GetShareQuestID(BYTE Index) const;
    // The share index of the first shareable quest of that ID, 0 none.
    BYTE GetShareQuestIndex(WORD QuestID) const;
    // The string ID of the reset message of dungeon reset kind 1 to N, -1
    // for another kind.
    INT GetResetFBMsgID(WORD Kind) const;

    // The role, the guild and the alliance set.
    FZkPlotSet Sets[3];
    BYTE ShareNum{};
    R_ShareQuest* ShareQuests{};
    WORD ResetNum{};
    WORD* ResetMsgIDs{};
    // The player who offered the shared quest now asked about (his role
    // ID), for the offer's two answers.
    DWORD SharerRoleID{};

private:
    void Load(const FString& DataFolder);
    WORD SearchNPC(const FZkPlotSet& Set, INT PlotID, INT Step, R_DPlotSearchNPC& Out) const;
};
