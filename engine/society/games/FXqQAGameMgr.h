// The question game of the activities: the client's copy of the question
// list (loaded when the page asks for it), and the question, the narrowed
// pair and the best answer the activity messages set.
#pragma once

#include "Core.h"

#include "society/games/QAWordsRecord.h"

#include <vector>

class ENGINE_API FXqQAGameMgr
{
public:
    FXqQAGameMgr();
    ~FXqQAGameMgr();
    FXqQAGameMgr(const FXqQAGameMgr&) = delete;
    FXqQAGameMgr& operator=(const FXqQAGameMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Reads "XQ_QA_C.dat" again (the list is empty when it cannot).
    void LoadQAWords();
    // Frees the questions when the player leaves the game.
    void QAGameExit();
    INT GetQAWordCount() const { return static_cast<INT>(Words.size()); }
    // The current question; null without a list or past its end.
    const FXQ_QAWords* GetQAData() const;
    void SetQAGameQusNo(WORD Number) { QuestionNo = Number; }
    WORD GetQAGameQusNo() const { return QuestionNo; }
    void SetQAGame2to1(const BYTE* Pair);
    BYTE GetQAGame2to1(BYTE Index) const { return Index < 2 ? Narrowed[Index] : 0; }
    void SetQAGameBestAns(BYTE Answer) { BestAnswer = Answer; }
    BYTE GetQAGameBestAns() const { return BestAnswer; }

    // The activity's two boards as the question page reads them, copied in
    // by the activity manager: entry i is rank i + 1.
    struct FBoardEntry
    {
        BYTE Kind;
        DWORD ID; // the role ID on the player board
        DWORD Score;
    };
    enum
    {
        BoardSize = 15,
    };
    FBoardEntry PlayerBoard[BoardSize]{};
    FBoardEntry GroupBoard[BoardSize]{};

private:
    std::vector<FXQ_QAWords> Words;
    WORD QuestionNo{};
    BYTE Narrowed[2]{};
    BYTE BestAnswer{};
};
