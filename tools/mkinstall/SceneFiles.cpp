// The scenes: map packs, scene records and their levels.
#include "InstallWriters.h"

void WriteScenes(const fs::path&) {}
