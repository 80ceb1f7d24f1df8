// The music files of the scenes.
#include "InstallWriters.h"

void WriteMusic(const fs::path&) {}
