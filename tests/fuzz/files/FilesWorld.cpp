#include "FilesWorld.h"

namespace ZkFuzz
{
FFuzzWorld& FilesWorld()
{
    // Never taken down: the run ends with the process.
    static FFuzzWorld* World = new FFuzzWorld();
    return *World;
}
} // namespace ZkFuzz
