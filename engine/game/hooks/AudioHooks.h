// Where the game's sound files are: the songs in the music folders of the
// main configuration, the battle voices in its speech folder.
#pragma once

#include "Core.h"

// [Core.System] "MusicPath" of the main ini, every line of it in order
// ("../Music" when there is none).
TArray<FString> ZkMusicFolders();
// The file of a song: folder, "\", the song and ".ogg", in the first music
// folder that holds it (size above 0); empty when none does.
FString ZkFindSongFile(const FString& Song);
// [Core.System] "SpeechPath" of the main ini ("../Speech" when missing).
FString ZkVoiceFolder();
