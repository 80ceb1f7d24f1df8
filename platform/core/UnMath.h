// Vectors, rotations (65,536 units a full turn), colours and coordinate systems.
#pragma once

#include "CoreTypes.h"

#include <cmath>

constexpr FLOAT PI = 3.14159265358979f;
// SafeNormal and Normalize compare this with a squared length, so vectors shorter than about
// 0.0001 count as zero.
constexpr FLOAT SMALL_NUMBER = 1.e-8f;
constexpr FLOAT KINDA_SMALL_NUMBER = 1.e-4f;

// Declared ahead because FVector::Rotation returns it; the body follows once both types are
// complete.
struct FRotator;

struct FVector
{
    FLOAT X = 0, Y = 0, Z = 0;

    constexpr FVector() = default;
    constexpr FVector(FLOAT InX, FLOAT InY, FLOAT InZ) : X(InX), Y(InY), Z(InZ) {}

    FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    FVector operator-() const { return {-X, -Y, -Z}; }
    FVector operator*(FLOAT S) const { return {X * S, Y * S, Z * S}; }
    FVector operator/(FLOAT S) const { return {X / S, Y / S, Z / S}; }
    friend FVector operator*(FLOAT S, const FVector& V) { return V * S; }
    FVector& operator+=(const FVector& V) { return *this = *this + V; }
    FVector& operator-=(const FVector& V) { return *this = *this - V; }
    FVector& operator*=(FLOAT S) { return *this = *this * S; }
    FVector& operator/=(FLOAT S) { return *this = *this / S; }
    // Dot product.
    FLOAT operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    // Cross product.
    FVector operator^(const FVector& V) const
    {
        return {Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X};
    }
    // Exact comparison without tolerance, so results of different calculations may differ in the
    // last bits. A NaN component makes a vector unequal even to itself.
    bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
    bool operator!=(const FVector& V) const { return !(*this == V); }

    FLOAT Size() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    FLOAT SizeSquared() const { return X * X + Y * Y + Z * Z; }
    // Length in the X-Y plane; Z is ignored.
    FLOAT Size2D() const { return std::sqrt(X * X + Y * Y); }
    bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }
    FVector SafeNormal() const
    {
        FLOAT S = SizeSquared();
        // A vector too short to have a reliable direction gives the zero vector instead of a
        // division by almost nothing, so callers may get a result of length 0.
        return S < SMALL_NUMBER ? FVector() : *this / std::sqrt(S);
    }
    // Scales this vector to length 1 in place. When it is too short, it returns false and leaves
    // the vector unchanged, where SafeNormal would give zero.
    bool Normalize()
    {
        FLOAT S = SizeSquared();
        if (S < SMALL_NUMBER)
            return false;
        *this /= std::sqrt(S);
        return true;
    }
    inline FRotator Rotation() const;
    // This vector turned by Angle (65,536 units a full turn) about the unit
    // vector Axis, counter-clockwise as seen from the axis' tip.
    inline FVector RotateAngleAxis(INT Angle, const FVector& Axis) const;
};

struct FRotator
{
    // A quarter turn is 16384 units. Values may lie outside one turn, since addition and
    // subtraction do not wrap them.
    INT Pitch = 0, Yaw = 0, Roll = 0;

    constexpr FRotator() = default;
    constexpr FRotator(INT InPitch, INT InYaw, INT InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}

    FRotator operator+(const FRotator& R) const { return {Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll}; }
    FRotator operator-(const FRotator& R) const { return {Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll}; }
    // Compares the raw numbers: yaw 0 and yaw 65536 point the same way but are unequal until both
    // are reduced with Clamp or Normalize.
    bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
    bool operator!=(const FRotator& R) const { return !(*this == R); }
    // Each component reduced to 0..65535.
    FRotator Clamp() const { return {Pitch & 0xFFFF, Yaw & 0xFFFF, Roll & 0xFFFF}; }
    // Each component reduced to -32768..32767.
    FRotator Normalize() const
    {
        // The low 16 bits are reread as a signed number, which picks the shorter way round: 49152
        // becomes -16384, and 32768 becomes -32768.
        auto N = [](INT A) { return static_cast<INT>(static_cast<SWORD>(A & 0xFFFF)); };
        return {N(Pitch), N(Yaw), N(Roll)};
    }
    // The unit vector this rotation points along.
    FVector Vector() const
    {
        // Converts units to radians. Roll is not used, as turning about the pointing direction
        // does not change it. Yaw 16384 with pitch 0 gives about (0, 1, 0).
        const FLOAT U = 2.f * PI / 65536.f;
        FLOAT P = Pitch * U, Y = Yaw * U;
        return {std::cos(P) * std::cos(Y), std::cos(P) * std::sin(Y), std::sin(P)};
    }
};

inline FRotator FVector::Rotation() const
{
    // The reverse of FRotator::Vector, from radians to units. The length of the vector does not
    // matter, roll comes out as 0 because a direction holds none, and the casts cut towards zero.
    // Pitch stays within a quarter turn either way, while yaw may be negative: (0, -1, 0) gives
    // about -16384.
    const FLOAT U = 65536.f / (2.f * PI);
    return {static_cast<INT>(std::atan2(Z, std::sqrt(X * X + Y * Y)) * U),
            static_cast<INT>(std::atan2(Y, X) * U), 0};
}

inline FVector FVector::RotateAngleAxis(INT Angle, const FVector& Axis) const
{
    // Builds the rotation matrix for an axis and angle and applies it to this vector. The axis is
    // not normalized here, and one of another length would distort the result. With Axis (0, 0, 1)
    // and Angle 16384, S is 1 and C about 0, so (1, 0, 0) turns into (0, 1, 0).
    const FLOAT A = Angle * (2.f * PI / 65536.f);
    const FLOAT S = std::sin(A), C = std::cos(A), Omc = 1.f - C;
    const FLOAT XX = Axis.X * Axis.X, YY = Axis.Y * Axis.Y, ZZ = Axis.Z * Axis.Z;
    const FLOAT XY = Axis.X * Axis.Y, YZ = Axis.Y * Axis.Z, ZX = Axis.Z * Axis.X;
    const FLOAT XS = Axis.X * S, YS = Axis.Y * S, ZS = Axis.Z * S;
    return {(Omc * XX + C) * X + (Omc * XY - ZS) * Y + (Omc * ZX + YS) * Z,
            (Omc * XY + ZS) * X + (Omc * YY + C) * Y + (Omc * YZ - XS) * Z,
            (Omc * ZX - YS) * X + (Omc * YZ + XS) * Y + (Omc * ZZ + C) * Z};
}

// A colour in the engine's byte order (B, G, R, A); constructed as R, G, B, A.
struct FColor
{
    // The declaration order is the memory layout. On a little-endian machine these four bytes read
    // as a DWORD equal DWColor().
    BYTE B = 0, G = 0, R = 0, A = 0;

    constexpr FColor() = default;
    constexpr FColor(BYTE InR, BYTE InG, BYTE InB, BYTE InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
    // Alpha goes in the top byte and blue in the lowest: opaque red, FColor(255, 0, 0), gives
    // 0xFFFF0000.
    DWORD DWColor() const { return (DWORD(A) << 24) | (DWORD(R) << 16) | (DWORD(G) << 8) | DWORD(B); }
    bool operator==(const FColor& C) const { return DWColor() == C.DWColor(); }
    bool operator!=(const FColor& C) const { return !(*this == C); }
};
// Guards the layout against padding or added members, which would break its use as one 32-bit
// value.
static_assert(sizeof(FColor) == 4);

// The operators inherited from FVector ignore W: arithmetic gives a plain FVector, and == compares
// X, Y and Z only.
struct FPlane : FVector
{
    FLOAT W = 0;
    constexpr FPlane() = default;
    constexpr FPlane(FLOAT InX, FLOAT InY, FLOAT InZ, FLOAT InW) : FVector(InX, InY, InZ), W(InW) {}
};

// A coordinate system: an origin and three axes.
struct FCoords
{
    FVector Origin;
    FVector XAxis{1, 0, 0};
    FVector YAxis{0, 1, 0};
    FVector ZAxis{0, 0, 1};

    FCoords() = default;
    FCoords(const FVector& InOrigin, const FVector& X, const FVector& Y, const FVector& Z)
        : Origin(InOrigin), XAxis(X), YAxis(Y), ZAxis(Z)
    {
    }
    // A point in this system's terms: its offsets along the three axes.
    FVector TransformPoint(const FVector& P) const
    {
        // The dot products are true distances only while the axes have unit length. With Origin
        // (10, 0, 0) and default axes, the point (13, 4, 0) becomes (3, 4, 0).
        FVector D = P - Origin;
        return {D | XAxis, D | YAxis, D | ZAxis};
    }
};

// Min and Max mean nothing while IsValid is 0, so check it before reading them.
struct FBox
{
    FVector Min, Max;
    BYTE IsValid = 0;

    // Grows the box to hold P (the first point makes it valid).
    FBox& operator+=(const FVector& P)
    {
        // Without this case the zero-initialized corners would count as a point, and every box
        // would include the origin.
        if (!IsValid)
        {
            Min = Max = P;
            IsValid = 1;
            return *this;
        }
        // fmin and fmax return the other operand when one is NaN, so a NaN coordinate added to a
        // valid box leaves that axis as it was.
        Min = {std::fmin(Min.X, P.X), std::fmin(Min.Y, P.Y), std::fmin(Min.Z, P.Z)};
        Max = {std::fmax(Max.X, P.X), std::fmax(Max.Y, P.Y), std::fmax(Max.Z, P.Z)};
        return *this;
    }
};

// A 4x4 transform of row vectors, as the engine uses them: a point P becomes
// P * M, so the last row is the translation. It starts as the identity.
struct FMatrix
{
    // Indexed as M[row][column]: rows 0 to 2 hold the images of the three axes.
    FLOAT M[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static FMatrix Identity() { return FMatrix(); }
    static FMatrix Translation(const FVector& D)
    {
        FMatrix T;
        T.M[3][0] = D.X;
        T.M[3][1] = D.Y;
        T.M[3][2] = D.Z;
        return T;
    }
    FVector TransformFVector(const FVector& P) const
    {
        // Treats P as having a fourth component of 1, which adds row 3 once. Column 3 is not read
        // and there is no division by it, so this does not carry out a perspective projection.
        return TransformNormal(P) + FVector(M[3][0], M[3][1], M[3][2]);
    }
    // Direction only: the translation is left out.
    FVector TransformNormal(const FVector& V) const
    {
        return {V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0], V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
                V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]};
    }
    // This transform followed by O.
    FMatrix operator*(const FMatrix& O) const
    {
        FMatrix R;
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++)
                R.M[i][j] =
                    M[i][0] * O.M[0][j] + M[i][1] * O.M[1][j] + M[i][2] * O.M[2][j] + M[i][3] * O.M[3][j];
        return R;
    }
};

inline FLOAT FDistSquared(const FVector& A, const FVector& B)
{
    // Saves the square root when distances are only compared: test against the squared radius,
    // such as 25 for a range of 5.
    return (A - B).SizeSquared();
}
inline FLOAT FDist(const FVector& A, const FVector& B)
{
    return std::sqrt(FDistSquared(A, B));
}

inline INT appRound(FLOAT F)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The rounded value must fit an INT.
    return static_cast<INT>(std::lround(F));
}
inline INT appFloor(FLOAT F)
{
    // Rounds downwards for negative values too: -1.5 gives -2, where a plain cast gives -1.
    return static_cast<INT>(std::floor(F));
}
inline INT appCeil(FLOAT F)
{
    // Rounds upwards: 1.2 gives 2 and -1.5 gives -1.
    return static_cast<INT>(std::ceil(F));
}
inline FLOAT appSqrt(FLOAT F)
{
    return std::sqrt(F);
}
inline FLOAT appFabs(FLOAT F)
{
    return std::fabs(F);
}
inline DWORD appCeilLogTwo(DWORD V)
{
    // Finds the smallest K for which 2 to the power K is at least V: 5 gives 3, 8 gives 3, and
    // both 0 and 1 give 0. The shift is done in 64 bits because values above 0x80000000 need K =
    // 32.
    DWORD K = 0;
    while (K < 32 && (QWORD(1) << K) < V)
        K++;
    return K;
}
template <class T> constexpr T Clamp(T V, T Lo, T Hi)
{
    // Lo is tested first, so if the bounds are reversed, a V below Lo still gives Lo. Lo must not
    // exceed Hi for the result to lie in range.
    return V < Lo ? Lo : V > Hi ? Hi : V;
}
template <class T> constexpr T Min(T A, T B)
{
    // Equal values give B, and so does a comparison with NaN, because it is false.
    return A < B ? A : B;
}
template <class T> constexpr T Max(T A, T B)
{
    return A > B ? A : B;
}
template <class T> constexpr T Abs(T A)
{
    // The lowest value of a signed type has no positive counterpart, so it must not be passed.
    return A < 0 ? -A : A;
}
template <class T> constexpr T Square(T A)
{
    // The product has the type T, so an INT argument must stay within 46340 either way to avoid
    // overflow.
    return A * A;
}
