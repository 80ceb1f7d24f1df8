// A placed actor's transforms as the map tools take them: scaled, rotated,
// then moved to its location, and back.
#pragma once

#include "Actor.h"

inline FVector MapActorScale(const AActor& A)
{
    return FVector(A.DrawScale3D.X * A.DrawScale, A.DrawScale3D.Y * A.DrawScale,
                   A.DrawScale3D.Z * A.DrawScale);
}

inline FMatrix MapActorLocalToWorld(const AActor& A)
{
    const FCoords C = GMath_RotationCoords(A.Rotation);
    const FVector S = MapActorScale(A);
    FMatrix M;
    const FVector Rows[3] = {C.XAxis * S.X, C.YAxis * S.Y, C.ZAxis * S.Z};
    for (int i = 0; i < 3; i++)
        M.M[i][0] = Rows[i].X, M.M[i][1] = Rows[i].Y, M.M[i][2] = Rows[i].Z;
    M.M[3][0] = A.Location.X, M.M[3][1] = A.Location.Y, M.M[3][2] = A.Location.Z;
    return M;
}

// A zero scale is taken as 1, so the inverse exists.
inline FMatrix MapActorWorldToLocal(const AActor& A)
{
    const FCoords C = GMath_RotationCoords(A.Rotation);
    const FVector S = MapActorScale(A);
    const FVector Axes[3] = {C.XAxis / (S.X ? S.X : 1.f), C.YAxis / (S.Y ? S.Y : 1.f),
                             C.ZAxis / (S.Z ? S.Z : 1.f)};
    FMatrix M;
    for (int j = 0; j < 3; j++)
    {
        M.M[0][j] = Axes[j].X, M.M[1][j] = Axes[j].Y, M.M[2][j] = Axes[j].Z;
        M.M[3][j] = -(A.Location | Axes[j]);
    }
    return M;
}
