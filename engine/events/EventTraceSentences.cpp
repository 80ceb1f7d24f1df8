/*
 * Turns a trace code and its numbers into one sentence of Big5 text. The entry function at the end
 * sends codes with argument rules of their own to small helpers, then searches the table of fixed
 * sentences and last the comparison groups. Fill puts the words and numbers into the form chosen.
 * The tables are constant and nothing is kept between calls, so calls may come in any order. A
 * code or argument without a sentence gives false before Out is written, and the trace then
 * records its previous sentence again.
 */
#include "events/EventTraceSentences.h"

#include <initializer_list>
#include <string_view>

namespace
{
// Form with each "%s" replaced by the next word and each "%d" by the next
// number. ('%' is never the second byte of a Big5 character.)
std::string Fill(const char* Form, std::initializer_list<std::string_view> Words,
                 std::initializer_list<INT> Numbers = {})
{
    std::string Out;
    const std::string_view* Word = Words.begin();
    const INT* Number = Numbers.begin();
    for (const char* P = Form; *P; P++)
    {
        // Words and numbers are drawn from separate lists, so a form may mix them freely while
        // each list keeps its own order. The extra P++ skips the letter after '%'. When a list has
        // run out, the marker is copied as it stands; surplus values are ignored, which lets
        // callers pass a number to a form that has no place for it.
        if (P[0] == '%' && P[1] == 's' && Word != Words.end())
            Out += *Word++, P++;
        else if (P[0] == '%' && P[1] == 'd' && Number != Numbers.end())
            Out += std::to_string(*Number++), P++;
        else
            Out += *P;
    }
    return Out;
}

// The word of Value in a list that starts at First; null outside it.
template <size_t N> const char* WordOf(const char* const (&Words)[N], INT First, INT Value)
{
    // The upper bound is exclusive: for a list of three starting at 11, the value 13 gives the
    // third word and 14 gives null.
    return Value >= First && Value < First + static_cast<INT>(N) ? Words[Value - First] : nullptr;
}

// --- Comparisons: one group per compared value, six codes, one per operator
// (1 to 6). The passed form begins "狀況<condition>_OK:", the failed one
// "狀況<condition>:", and they differ further only in the sign.
const char* const PassedSigns[] = {">=", "=", "<=", "<>", "<", ">"};
// Each sign is the negation of the passed sign at the same place, so both lists must keep the same
// operator order.
const char* const FailedSigns[] = {"<", "!=", ">", "==", ">=", "<="};

// The column words of the groups that compare a column of the row.
const char* const LoadWords[] = {"剩餘負重", "剩餘物品欄位", "個人動標空間"}; // 104, columns 6-8
// The order here is the column order; a word moved or left out would shift the names of all
// columns after it.
const char* const RoleWords[] = {"身上金錢",       "聲譽",     "PvP",      "結婚對象ID=", "上線時間",
                                 "是否已加入組織", "組織位階", "組隊狀態", "隊伍身份"}; // 104, 11-19
const char* const FightWords[] = {"玩家等級", "實戰經驗", "武功點數", "獎勵點數", "屬性點數",
                                  "力量",     "敏捷",     "體魄",     "真元",     "精神"}; // 105, 6-15
const char* const CraftWords[] = {
    "刀合成等級",   "劍合成等級",   "爪合成等級",   "槍合成等級",  "棍合成等級",
    "帽飾合成等級", "衣服合成等級", "鞋子合成等級", "披風合成等級"}; // 108, 6-14

struct FCompareGroup
{
    WORD First;
    const char* Condition;
    // After the prefix; "%s" the sign (after the column word where the group
    // has words).
    const char* Body;
    const char* const* Words; // by column from FirstColumn; null: a is an ID
    INT FirstColumn;
    INT WordCount;
};

// Each entry covers the codes First to First + 5. These ranges do not overlap, so the order of the
// entries does not matter. WordCount must equal the length of the word list, since it is the only
// bound Compare has.
const FCompareGroup CompareGroups[] = {
    {EVTTRACE_MarkStep, "109", " 檢查動標ID=%d,身上步驟%d %s 檢查步驟%d", nullptr, 0, 0},
    {EVTTRACE_MarkTime, "109", " 檢查動標ID=%d,身上時間%d %s 檢查時間%d", nullptr, 0, 0},
    {EVTTRACE_Item, "111", " 檢查物品ID=%d,身上數量%d %s 檢查數量%d", nullptr, 0, 0},
    {EVTTRACE_Load, "104", " 判斷%s%d %s 檢查%d", LoadWords, 6, 3},
    {EVTTRACE_Role, "104", " 判斷%s%d %s 檢查%s%d", RoleWords, 11, 9},
    {EVTTRACE_Fight, "105", " 判斷%s%d %s 檢查%d", FightWords, 6, 10},
    {EVTTRACE_Wogon, "107", " 判斷外功ID=%d,現在等級%d %s 檢查%d", nullptr, 0, 0},
    {EVTTRACE_Craft, "108", " 判斷%s=%d %s 檢查%d", CraftWords, 6, 9},
    {EVTTRACE_Formation, "112", "判斷陣法編號%d,現在等級%d %s 檢查等級%d", nullptr, 0, 0},
};

namespace EventTraceSentencesLocal
{
// Writes the sentence of a comparison code. The distance from the group's first code picks the
// sign: code 8 lies 2 above 6, so it reads "<=" when passed and ">" when failed.
bool Compare(WORD Code, INT A, INT B, INT C, bool bPassed, std::string& Out)
{
    for (const FCompareGroup& G : CompareGroups)
    {
        if (Code < G.First || Code >= G.First + 6)
            continue;
        const char* Sign = (bPassed ? PassedSigns : FailedSigns)[Code - G.First];
        const std::string Prefix = std::string("狀況") + G.Condition + (bPassed ? "_OK:" : ":");
        if (!G.Words)
        {
            // The ID, the role's value and the limit fill the numbers in that order. Code 24 with
            // 1005, 3 and 5, failed, ends in "ID=1005,身上數量3 != 檢查數量5".
            Out = Prefix + Fill(G.Body, {Sign}, {A, B, C});
            return true;
        }
        // A is a column here and indexes the word list, so a column outside the group has no
        // sentence.
        if (A < G.FirstColumn || A >= G.FirstColumn + G.WordCount)
            return false;
        const char* Word = G.Words[A - G.FirstColumn];
        // The money column names its check "金錢"; the others repeat the word.
        const char* Check = G.Words == RoleWords && A == 11 ? "金錢" : Word;
        // A has already become a word, so only the value and the limit remain as numbers. The
        // third word is used by the role form alone; the other groups' forms have no place for it
        // and Fill drops it.
        Out = Prefix + Fill(G.Body, {Word, Sign, Check}, {B, C});
        return true;
    }
    return false;
}
} // namespace EventTraceSentencesLocal

// --- Single sentences: malformed rows, and operator 7 without a match.
struct FSingle
{
    WORD Code;
    const char* Form; // "%d": a
};
// None of these codes may fall inside a comparison group's six, because this table is searched
// first and would hide the comparison.
const FSingle Singles[] = {
    {EVTTRACE_MarkBadStep, "狀況109: 判斷動標的條件錯誤,動標ID=%d"},
    {EVTTRACE_MarkBadTime, "狀況109: 判斷動標的時間錯誤,動標ID=%d"},
    {EVTTRACE_MarkNone, "狀況109: 判斷動標條件,其一符合,結果沒有一個符合"},
    {EVTTRACE_ItemBadOperator, "狀況111: 檢查物品ID=%d,判斷數量條件設錯"},
    {EVTTRACE_ItemNone, "狀況111: 判斷物品ID=%d數量,其一符合,結果沒有一個符合"},
    {EVTTRACE_LoadBadOperator, "狀況104: 判斷條件設錯,異樣!!"},
    {EVTTRACE_RoleNone, "狀況104:判斷其一符合,結果沒有一個符合"},
    {EVTTRACE_FightNone, "狀況105:判斷其一符合,結果沒有一個符合"},
    {EVTTRACE_WogonNone, "狀況107:判斷其一符合,結果沒有一個符合"},
    {EVTTRACE_CraftBadOperator, "狀況108: 判斷條件設錯"},
    {EVTTRACE_CraftNone, "狀況108:判斷其一符合,結果沒有一個符合"},
    {EVTTRACE_FormationNone, "狀況112:判斷其一符合,結果沒有一個符合"},
    // The event flow.
    {EVTTRACE_Start, "-----觸發事件ID = %d-----"},
    {EVTTRACE_SentNpc, "**結束事件,觸發npc,client無法判斷,直接送server判斷**"},
    {EVTTRACE_SentBlock, "**結束事件,觸發地板,直接送server觸發**"},
    {EVTTRACE_Talk, "效果 201: 無選項對話"},
    {EVTTRACE_Message, "效果 223: 顯示訊息"},
    {EVTTRACE_End, "-----結束事件ID = %d-----"},
};

// --- Bool marks (110): by code (21 mode 1, 22 mode 2), stated value and
// verdict.
const char* const BoolMarkForms[2][2][2] = {
    // [mode][stated 1, stated 0][passed, failed]
    {{"狀況110_OK: 檢查等於有永標ID=%d,結果身上有永標", "狀況110: 檢查等於有永標ID=%d,結果身上沒有永標"},
     {"狀況110_OK: 檢查等於沒有永標ID=%d,結果身上沒有永標", "狀況110: 檢查等於沒有永標ID=%d,結果身上有永標"}},
    {{"狀況110_OK: 檢查不等於有永標ID=%d,結果身上沒有永標", "狀況110: 檢查不等於有永標ID=%d,結果身上有永標"},
     {"狀況110_OK: 檢查不等於沒有永標ID=%d,結果身上有永標",
      "狀況110: 檢查不等於沒有永標ID=%d,結果身上沒有永標"}},
};

// The verdict comes in C, not in the Passed argument of the entry function. Only codes 21 and 22
// may be handed in, since the code indexes the forms directly.
bool BoolMark(WORD Code, INT A, INT B, INT C, std::string& Out)
{
    if (B != 0 && B != 1)
        return false;
    // Index 0 stands for stated 1 and for passed, the reverse of the values themselves. Code 22
    // with B = 0 and C = 1 takes [1][1][0]: the mark was not to be absent, and the role has it.
    Out = Fill(BoolMarkForms[Code - EVTTRACE_BoolMarkEvery][B == 1 ? 0 : 1][C ? 0 : 1], {}, {A});
    return true;
}

// --- Game time (102).
const char* const TimeWords[] = {"月", "日", "時辰"}; // columns 11-13

// Odd and even days use the verdict alone; the start and end codes also need a column from 11 to
// 13.
bool GameTime(WORD Code, INT A, INT B, INT C, bool bPassed, std::string& Out)
{
    const char* const Prefix = bPassed ? "狀況102_OK: " : "狀況102: ";
    if (Code == EVTTRACE_OddDay || Code == EVTTRACE_EvenDay)
    {
        Out = Fill("%s檢查遊戲時間%s--%s",
                   {Prefix, Code == EVTTRACE_OddDay ? "單日" : "雙日", bPassed ? "通過" : "不過"});
        return true;
    }
    const char* Unit = WordOf(TimeWords, 11, A);
    if (!Unit)
        return false;
    // The unit is passed twice because it follows both "start" or "end" and the current value.
    Out = Fill("%s檢查遊戲時間%s%s%d,目前是%d%s",
               {Prefix, Code == EVTTRACE_TimeFrom ? "起始" : "終止", Unit, Unit}, {B, C});
    return true;
}

// --- Sex and inner arts (103).
const char* const PathWords[] = {"魔道", "正道", "武道"};                                       // 1-3
const char* const MasterWords[] = {"赤霄客", "玄冥叟", "孤雲僧", "青陽子", "飛羽客", "滄浪君"}; // 1-6

// Code picks "must be" or "must not be", and A the sex; both index the table, so A is checked
// first.
bool Sex(WORD Code, INT A, bool bPassed, std::string& Out)
{
    static const char* const Forms[2][2][2] = {
        // [mode][male, female][passed, failed]
        {{"狀況103_OK:判斷性別是男生,玩家是男生", "狀況103:判斷性別是男生,但玩家是女生"},
         {"狀況103_OK:判斷性別是女生,但玩家是女生", "狀況103:判斷性別是女生,但玩家是男生"}},
        {{"狀況103_OK:判斷性別要不是男生,玩家不是男生", "狀況103:判斷性別要不是男生,但玩家是男生"},
         {"狀況103_OK:判斷性別要不是女生,玩家不是女生", "狀況103:判斷性別要不是女生,但玩家是女生"}},
    };
    if (A != 1 && A != 2)
        return false;
    Out = Forms[Code - EVTTRACE_SexMust][A - 1][bPassed ? 0 : 1];
    return true;
}

// Both words are looked up in advance although A means a path for some codes and a master for
// others. Each case tests only the word that belongs to it.
bool InnerArt(WORD Code, INT A, INT B, bool bPassed, std::string& Out)
{
    const char* Path = WordOf(PathWords, 1, A);
    const char* Master = WordOf(MasterWords, 1, A);
    switch (Code)
    {
    // On failure B names the path the player does have; a B outside 1 to 3, such as 0, gives the
    // form for a player without one.
    case EVTTRACE_PathMust:
        if (!Path)
            return false;
        if (bPassed)
            Out = Fill(A == 3 ? "狀況103:判斷一階內功是要%s,玩家是%s"
                              : "狀況103_OK:判斷一階內功是要%s,玩家是%s",
                       {Path, Path});
        else if (const char* Own = WordOf(PathWords, 1, B))
            Out = Fill("狀況103:判斷一階內功是要%s,但玩家是%s", {Path, Own});
        else
            Out = Fill("狀況103:判斷一階內功是要%s,但玩家什麼都不是", {Path});
        return true;
    case EVTTRACE_MasterMust:
        if (!Master)
            return false;
        Out = bPassed ? Fill("狀況103_OK:判斷三階內功是要%s,玩家是%s,代號%d", {Master, Master}, {B})
                      : Fill("狀況103:判斷三階內功是要%s,但玩家是代號%d", {Master}, {B});
        return true;
    // Only the failed check has a sentence. An A that names no path takes the form that forbids
    // every path.
    case EVTTRACE_PathMustNot: // (any path without one)
        if (bPassed)
            return false;
        Out = Path ? Fill("狀況103:判斷不要有一階內功%s,但玩家卻有%s", {Path, Path})
                   : std::string("狀況103:判斷不要有一階內功任何道,但玩家卻有一階內功");
        return true;
    case EVTTRACE_MasterMustNot: // (7: any master)
        if (Master)
            Out = bPassed ? Fill("狀況103_OK:判斷不要有三階內功%s,玩家沒有三階內功%s", {Master, Master})
                          : Fill("狀況103:判斷不要有三階內功%s,但玩家卻有三階內功%s", {Master, Master});
        else if (A == 7)
            Out = bPassed ? "狀況103_OK:判斷不要有任何三階內功,玩家沒有三階內功"
                          : "狀況103:判斷不要有任何三階內功,但玩家卻有三階內功";
        else
            return false;
        return true;
    }
    return false;
}
} // namespace

// Codes whose arguments need their own reading are handled in the switch. The rest fall through to
// the two tables, and a code in neither, such as 75, ends with false from Compare.
bool ZkEventTraceSentence(WORD Code, INT A, INT B, INT C, INT Passed, std::string& Out)
{
    const bool bPassed = Passed != 0;
    switch (Code)
    {
    case EVTTRACE_ChainPass:
        Out = Fill("正效果鏈結 %d,目前鏈結次數 %d", {}, {A, B});
        return true;
    case EVTTRACE_ChainFail:
        Out = Fill("反效果鏈結 %d,目前鏈結次數 %d", {}, {A, B});
        return true;
    case EVTTRACE_BoolMarkEvery:
    case EVTTRACE_BoolMarkNone:
        return BoolMark(Code, A, B, C, Out);
    // A is the load column, 6 to 8; its value is not printed.
    case EVTTRACE_RoomNegative:
        if (const char* Word = WordOf(LoadWords, 6, A))
        {
            Out = Fill("狀況104: 判斷%s,結果小於0,異樣!!", {Word});
            return true;
        }
        return false;
    case EVTTRACE_SexMust:
    case EVTTRACE_SexMustNot:
        return Sex(Code, A, bPassed, Out);
    case EVTTRACE_PathMust:
    case EVTTRACE_MasterMust:
    case EVTTRACE_PathMustNot:
    case EVTTRACE_MasterMustNot:
        return InnerArt(Code, A, B, bPassed, Out);
    case EVTTRACE_OddDay:
    case EVTTRACE_EvenDay:
    case EVTTRACE_TimeFrom:
    case EVTTRACE_TimeTo:
        return GameTime(Code, A, B, C, bPassed, Out);
    }
    for (const FSingle& S : Singles)
        if (S.Code == Code)
        {
            Out = Fill(S.Form, {}, {A});
            return true;
        }
    return EventTraceSentencesLocal::Compare(Code, A, B, C, bPassed, Out);
}
