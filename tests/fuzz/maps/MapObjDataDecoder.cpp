// A static mesh's ".ogd" map object data, read and then asked for heights,
// obstacles and its region over and around its grid.
#include "DecoderFamily.h"

#include "world/editor/CI_ZKMapObjData.h"

#include <cstdio>
#include <memory>

namespace
{
void DecodeMapObjData(const uint8_t* Data, size_t Size)
{
    std::unique_ptr<FILE, int (*)(FILE*)> File(std::tmpfile(), &std::fclose);
    if (!File)
        return;
    if (Size)
        std::fwrite(Data, 1, Size, File.get());
    std::rewind(File.get());
    CI_ZKMapObjData Obj;
    Obj.LoadFromFILE(File.get());
    const FMatrix Identity;
    FVector Min, Max;
    Obj.GetRegion(Identity, Min, Max);
    for (FLOAT Y = -8.f; Y <= 136.f; Y += 4.f)
        for (FLOAT X = -8.f; X <= 136.f; X += 4.f)
        {
            FLOAT H = 0.f;
            Obj.GetHeight(FVector(X, Y, 0), Identity, Identity, H);
            Obj.GetObstacle(FVector(X, Y, 0), Identity, Identity);
        }
    Obj.BuildStaticMeshFSSectors();
}
} // namespace

ZK_FUZZ_DECODER(maps, "mapobjdata", DecodeMapObjData)
