// The map packs and their run-time map files: the decoders of this folder,
// one a file, each named by what its input is (a whole pack, a scene entry,
// a static-obstacle entry, a dynamic-obstacle entry).
#include "DecoderFamily.h"
#include "FuzzInstall.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    ZkFuzz::StartInstallation();
    ZkFuzz::Family("maps").Run(Data, Size);
    return 0;
}
