// An editor floor record, read onto a small editor grid, then asked for its
// cells and contacts and written back.
#include "DecoderFamily.h"

#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
void DecodeEditorFloor(const uint8_t* Data, size_t Size)
{
    // Closing a tmpfile also deletes it, and unique_ptr skips fclose when the pointer is null.
    std::unique_ptr<FILE, int (*)(FILE*)> File(std::tmpfile(), &std::fclose);
    if (!File)
        return;
    if (Size)
        std::fwrite(Data, 1, Size, File.get());
    // The stream was just written, so it must be repositioned before reading; this also starts the
    // loader at byte 0.
    std::rewind(File.get());
    CI_ZKMapData Grid(PT_LineList, FVector(0, 0, 0), FVector(256, 256, 0), 16, 16, 1, FColor(255, 255, 0),
                      0.f);
    const std::vector<BYTE> TerrainObstacles(16 * 16, 0);
    CI_ZKMapFloor Floor;
    Floor.LoadFromFILE(File.get(), &Grid);
    // Steps of 8 from -8 to 264 give 35 values an axis, 1225 points; the first and last lie
    // outside the grid's 0 to 256.
    for (FLOAT Y = -8.f; Y <= 264.f; Y += 8.f)
        for (FLOAT X = -8.f; X <= 264.f; X += 8.f)
        {
            const FVector P(X, Y, 0);
            int IX, IY, Index;
            FVector A, B, C, D, Q = P;
            Floor.GetObstacle(P);
            Floor.GetXYIndex(P, IX, IY);
            Floor.GetVertexSquare(P, A, B, C, D);
            Floor.GetClosedContact(Q, CONTACT_Terrain, Index, false, 0);
        }
    // Copied before the height-map contacts are added, so the floor is later combined with a
    // separate object, not itself.
    CI_ZKMapFloor Other = Floor;
    Floor.AddHeightMapContacts(&Grid, TerrainObstacles.data());
    Floor.AddFloorContacts(&Other);
    std::unique_ptr<FILE, int (*)(FILE*)> Out(std::tmpfile(), &std::fclose);
    if (Out)
        Floor.SaveToFILE(Out.get());
}
} // namespace

ZK_FUZZ_DECODER(maps, "editorfloor", DecodeEditorFloor)
