// The game for the fuzz targets that drive it, on the tests' rig (GameRig):
// the engine object with its level, a recording network object, the
// recording GUI stand-in, the client's first viewport with the game's script
// controller (ZkGame.ZkPlayerController, the package stand-in), the run-time
// map data with a plain scene loaded, and the game manager in the world with
// the own player (role 1) and its pawn standing in that scene, as after a
// world entry; or, made for the lobby, the game manager in the role lobby,
// with no player of its own yet. Made on the game thread of the fuzz
// program; taking it down takes all of it down.
//
// Reset brings a world made once back to a stage for the next input, much
// faster than a new one (a new game manager and the players' meshes take
// most of an input's time): the players (the own one too), the NPCs and
// the ground objects go, the own role's record is emptied, the game's own
// world-entry reset runs, the recording GUI and network object forget what
// they kept, the scene is loaded again if a message changed it, and the
// stage is set up as when the world was made.
#pragma once

#include "../../engine/GameRig.h"
#include "RecordingGUI.h"
#include "roles/player/FZkPlayer.h"
#include "world/SceneAttrRecord.h"

namespace ZkFuzz
{
class FFuzzWorld : public GameRig
{
public:
    // The scene the world stands in.
    static constexpr WORD SceneNo = 100;
    static constexpr DWORD OwnRoleID = 1;

    enum EStage
    {
        InWorld,
        InLobby,
    };
    explicit FFuzzWorld(EStage Stage = InWorld);
    void Reset(EStage Stage);
    ~FFuzzWorld() override;
    FFuzzWorld(const FFuzzWorld&) = delete;
    FFuzzWorld& operator=(const FFuzzWorld&) = delete;

    FZkGameMgr* GetMgr() const { return Mgr; }
    URecordingGUI* GetGUI() const { return GUI; }

private:
    void TestBody() override {}
    void AddClientViewport();
    void EnterScene(EStage Stage);
    void SetUpStage(EStage Stage);

    URecordingGUI* GUI = nullptr;
    FZkPlayer* Own = nullptr;
    SceneAttrRecord Scene{};
};
} // namespace ZkFuzz
