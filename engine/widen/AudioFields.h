// The game's members of UAudioSubsystem, included inside the class after
// its own fields: the scene-bound environment music and the fading stop of
// all music (AudioHooks.cpp).

// Starts the environment music of the current scene record (the scene
// number plays no part: the record is the game manager's).
void PlayEnvironMusic(WORD SceneNo, FLOAT FadeInTime);
// Fades out every music source (source flag 8).
void ZkStopAllMusic(FLOAT FadeOutTime);
