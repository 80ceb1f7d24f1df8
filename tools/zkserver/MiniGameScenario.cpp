// The mini games' road ("minigames"): on the role's join request the
// server starts the picture-matching game (activity 6) with a board of
// four pairs, confirms every removal the client asks for, the block removal
// of one picture and the paid hint (whose answer lets the client remove a
// pair itself), and ends the game
// once the board is empty; then, on the next join request, the question
// game (activity 3) with its first question, whose answer (the button's
// command) it logs and answers with the best answer before the end. The
// picture game's double score is on from its first stage until the first
// removal; the player's quit of the question game is logged.
//
// The messages, by payload offset:
//   activity 6 (stage): WORD activity, BYTE stage (3 start, 4 the first
//     playing stage); the picture game's stage 4 then has the 192 picture
//     IDs by server cell (16 x row + column + 1); the question game's a
//     WORD question number (from 1)
//   activity 5 (action): WORD activity, DWORD 0, WORD action, then its
//     data: the picture game's 2 (removed): BYTE cell, BYTE cell, BYTE 0
//     (the player's own); 12 (the block removal): BYTE removals left,
//     BYTE 1 (done); 14 (the hint): BYTE hints left, BYTE 1 (remove a
//     pair); the question game's 13: BYTE the best answer
//   activity 7 (ending): WORD activity, BYTE 1 (over)
//   activity 4 / 11 (effect added / removed): WORD activity, WORD effect,
//     and the added one's WORD seconds
// The client's requests: Send_ActivityCommand (Action, ActivityID, Param,
// Target, Button, ...): 1 joins, 2 presses a button; Send_ConGameCommand
// (2, 6, 0, 0, 1, Cell1, Cell2) asks a removal; Send_ConGamePacket (2,
// packet) an aid: WORD 6, BYTE 0, DWORD 0, WORD effect, then its bytes
// (the block removal's first the picture).
#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include "net/NetCodes.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <string>

namespace
{
enum : BYTE
{
    ACTIVITY_EffectAdded = 4,
    ACTIVITY_EffectRemoved = 11,
    ACTIVITY_Action = 5,
    ACTIVITY_Stage = 6,
    ACTIVITY_Ending = 7,
    STAGE_Start = 3,
    STAGE_FirstPlaying = 4,
    ENDING_Over = 1,
    COMMAND_Join = 1,
    COMMAND_Button = 2,
    COMMAND_Quit = 3,
};
constexpr WORD ConnectGame = 6, QuestionGame = 3;
constexpr WORD ACTION_Removed = 2, ACTION_BlockRemoved = 12, ACTION_Hint = 14, ACTION_BestAnswer = 13;
constexpr WORD EFFECT_BlockRemoval = 12, EFFECT_Hint = 14;
constexpr BYTE HintsLeft = 2, BlockRemovalsLeft = 1;
// The picture game's double score, and the seconds it would last.
constexpr WORD EFFECT_DoubleScore = 11, DoubleScoreSeconds = 20;
constexpr int Cells = 192;
// The question asked (from 1) and its best answer (from 1).
constexpr WORD Question = 1;
constexpr BYTE BestAnswer = 1;
// Seconds after the join: the start, the first stage; after the last
// removal or the answer: the end.
constexpr double StartAfter = 1.0, PlayingAfter = 2.0, EndAfter = 2.0;

// The board by server cell: four pairs, one side by side, one in a column
// with empty cells between, one joined around two corners, and one far
// apart that the block removal takes.
std::array<BYTE, Cells> NewBoard()
{
    std::array<BYTE, Cells> Board{};
    const auto Put = [&](int X, int Y, BYTE Picture) { Board[16 * Y + X] = Picture; };
    Put(2, 2, 1);
    Put(3, 2, 1);
    Put(6, 4, 2);
    Put(6, 8, 2);
    Put(10, 3, 3);
    Put(13, 7, 3);
    Put(14, 0, 4);
    Put(1, 10, 4);
    return Board;
}

std::map<int, std::array<BYTE, Cells>>& Boards()
{
    static std::map<int, std::array<BYTE, Cells>> ByClient;
    return ByClient;
}

// A stage or an action: its head, then the bytes of its data.
void Stage(FZkServer& Server, int Client, WORD Activity, BYTE StageNo,
           const std::string& Data = std::string())
{
    FPayload P;
    P.U16(Activity).U8(StageNo).Bytes(Data.data(), static_cast<int>(Data.size()));
    Server.Send(Client, ZKMSG_Activity, ACTIVITY_Stage, P.Get());
}

void Action(FZkServer& Server, int Client, WORD Activity, WORD Kind, const std::string& Data)
{
    FPayload P;
    P.U16(Activity).U32(0).U16(Kind).Bytes(Data.data(), static_cast<int>(Data.size()));
    Server.Send(Client, ZKMSG_Activity, ACTIVITY_Action, P.Get());
}

std::string Bytes(std::initializer_list<BYTE> Values)
{
    return std::string(Values.begin(), Values.end());
}

void Over(FZkServer& Server, int Client, WORD Activity)
{
    Server.Send(Client, ZKMSG_Activity, ACTIVITY_Ending, FPayload().U16(Activity).U8(ENDING_Over).Get());
    ScenarioLog(Server, "activity " + std::to_string(Activity) + " over");
}

void StartConnectGame(FZkServer& Server, int Client)
{
    Boards()[Client] = NewBoard();
    Server.After(StartAfter, [Client](FZkServer& S) { Stage(S, Client, ConnectGame, STAGE_Start); });
    Server.After(
        PlayingAfter,
        [Client](FZkServer& S)
        {
            const std::array<BYTE, Cells>& Board = Boards()[Client];
            Stage(S, Client, ConnectGame, STAGE_FirstPlaying, std::string(Board.begin(), Board.end()));
            ScenarioLog(S, "picture game board sent: 4 pairs");
            S.Send(Client, ZKMSG_Activity, ACTIVITY_EffectAdded,
                   FPayload().U16(ConnectGame).U16(EFFECT_DoubleScore).U16(DoubleScoreSeconds).Get());
            ScenarioLog(S, "picture game double score on");
        });
}

void StartQuestionGame(FZkServer& Server, int Client)
{
    Server.After(StartAfter, [Client](FZkServer& S) { Stage(S, Client, QuestionGame, STAGE_Start); });
    Server.After(PlayingAfter,
                 [Client](FZkServer& S)
                 {
                     Stage(S, Client, QuestionGame, STAGE_FirstPlaying,
                           Bytes({static_cast<BYTE>(Question & 0xFF), static_cast<BYTE>(Question >> 8)}));
                     ScenarioLog(S, "question game asks question " + std::to_string(Question));
                 });
}

void Command(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const DWORD Kind = ValueAt(Values, 0), ID = ValueAt(Values, 1);
    if (Kind == COMMAND_Join && ID == ConnectGame)
        return StartConnectGame(Server, Client);
    if (Kind == COMMAND_Join && ID == QuestionGame)
        return StartQuestionGame(Server, Client);
    if (Kind == COMMAND_Quit)
        return ScenarioLog(Server, "quit of activity " + std::to_string(ID));
    if (Kind != COMMAND_Button || ID != QuestionGame)
        return;
    const DWORD Answer = ValueAt(Values, 4);
    ScenarioLog(Server, "question " + std::to_string(Question) + " answered with answer " +
                            std::to_string(Answer) + (Answer == BestAnswer ? " (right)" : " (wrong)"));
    Action(Server, Client, QuestionGame, ACTION_BestAnswer, Bytes({BestAnswer}));
    Server.After(EndAfter, [Client](FZkServer& S) { Over(S, Client, QuestionGame); });
}

// A removal: both cells must hold the same picture.
void Remove(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    auto Found = Boards().find(Client);
    const DWORD A = ValueAt(Values, 5), B = ValueAt(Values, 6);
    if (Found == Boards().end() || A < 1 || B < 1 || A > Cells || B > Cells || A == B)
        return;
    std::array<BYTE, Cells>& Board = Found->second;
    if (!Board[A - 1] || Board[A - 1] != Board[B - 1])
        return ScenarioLog(Server, "picture game removal of cells " + std::to_string(A) + " and " +
                                       std::to_string(B) + " refused");
    Board[A - 1] = Board[B - 1] = 0;
    if (std::count_if(Board.begin(), Board.end(), [](BYTE Picture) { return Picture != 0; }) == 4)
    {
        // The first removal ends the double score, told before the removal.
        Server.Send(Client, ZKMSG_Activity, ACTIVITY_EffectRemoved,
                    FPayload().U16(ConnectGame).U16(EFFECT_DoubleScore).Get());
        ScenarioLog(Server, "picture game double score off");
    }
    Action(Server, Client, ConnectGame, ACTION_Removed,
           Bytes({static_cast<BYTE>(A), static_cast<BYTE>(B), 0}));
    ScenarioLog(Server, "picture game cells " + std::to_string(A) + " and " + std::to_string(B) + " removed");
    for (const BYTE Picture : Board)
        if (Picture)
            return;
    ScenarioLog(Server, "picture game board cleared");
    Boards().erase(Found);
    Server.After(EndAfter, [Client](FZkServer& S) { Over(S, Client, ConnectGame); });
}

// The paid hint: the client removes a pair of its own choosing.
void Aid(FZkServer& Server, int Client, const std::vector<FSendValue>& Values)
{
    const std::string Packet = Values.size() > 1 ? Values[1].Bytes : std::string();
    if (Packet.size() < 9 || !Boards().count(Client))
        return;
    const WORD Effect = static_cast<WORD>(static_cast<BYTE>(Packet[7]) | static_cast<BYTE>(Packet[8]) << 8);
    ScenarioLog(Server, "picture game aid " + std::to_string(Effect));
    if (Effect == EFFECT_Hint)
        Action(Server, Client, ConnectGame, ACTION_Hint, Bytes({HintsLeft, 1}));
    if (Effect != EFFECT_BlockRemoval || Packet.size() < 10)
        return;
    const BYTE Picture = static_cast<BYTE>(Packet[9]);
    std::array<BYTE, Cells>& Board = Boards()[Client];
    std::replace(Board.begin(), Board.end(), Picture, BYTE{0});
    Action(Server, Client, ConnectGame, ACTION_BlockRemoved, Bytes({BlockRemovalsLeft, 1}));
    ScenarioLog(Server, "picture game block of picture " + std::to_string(Picture) + " removed");
}
} // namespace

void ZkInstallMiniGameScenario(FZkServer& Server)
{
    Server.OnRequest(ESendSlot::ActivityCommand, &Command);
    Server.OnRequest(ESendSlot::ConGameCommand, &Remove);
    Server.OnRequest(ESendSlot::ConGamePacket, &Aid);
}
