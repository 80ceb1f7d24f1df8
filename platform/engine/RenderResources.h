// Render resources the game hands to the renderer: the primitive kinds, the
// cache-ID counter and the index buffer of 16-bit indices.
#pragma once

#include "Core.h"

#include <vector>

enum EPrimitiveType
{
    PT_TriangleList = 0,
    PT_TriangleStrip = 1,
    PT_TriangleFan = 2,
    PT_PointList = 3,
    PT_LineList = 4,
};

// The vertices of triangle i of a draw (a list takes three indices a
// triangle, a strip one more), offset by the base vertex; false when one
// lies outside the VertexCount the stream holds.
inline bool TriangleVertices(EPrimitiveType Type, const WORD* Indices, INT i, INT BaseVertex, INT VertexCount,
                             INT (&Out)[3])
{
    const INT First = Type == PT_TriangleList ? 3 * i : i;
    for (INT k = 0; k < 3; k++)
    {
        Out[k] = BaseVertex + Indices[First + k];
        if (Out[k] < 0 || Out[k] >= VertexCount)
            return false;
    }
    return true;
}

// The counter render resources take their cache IDs from (post-incremented).
ENGINE_API extern INT GMakeCacheIDIndex;

// The cache-ID base of render vertices and of render indices.
enum
{
    CID_RenderVertices = 0xE1,
    CID_RenderIndices = 0xE2,
};

inline QWORD MakeCacheID(INT Base)
{
    return static_cast<QWORD>(GMakeCacheIDIndex++) * 256 + Base;
}

// An index buffer: the indices, its cache ID and the revision the renderer
// re-uploads on. The stand-in keeps the indices in a std::vector.
class ENGINE_API FRawIndexBuffer
{
public:
    std::vector<WORD> Indices;
    QWORD CacheId = 0;
    INT Revision = 0;
};

// Which boxes the current view can see; the stand-in sees every one.
class ENGINE_API FVisibilityInterface
{
public:
    virtual ~FVisibilityInterface() = default;
    virtual UBOOL Visible(const FBox& /*Box*/) { return 1; }
};
