// The game's other data files and its file readers: the decoders of this
// folder, one a file, each named after the file (or the kind of file) its
// input is. They run in one game world, made on the first input, whose
// managers read each input afresh.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    ZkFuzz::StartInstallation();
    ZkFuzz::FilesWorld();
    ZkFuzz::Family("files").Run(Data, Size);
    // What an input made of objects (textures) goes with it.
    UObject::CollectGarbage(RF_Native);
    return 0;
}
