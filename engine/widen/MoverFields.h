// The game's fields and members of AMover, included at the end of the class:
// the damped back-and-forth motion a cut scene may start.

UBOOL bBounce = 0;     // the bounce motion is running
UBOOL bBounceBack = 0; // the next leg goes back towards the rest position
FVector BounceOffset;  // amplitude of a leg, per axis
FVector BounceStep;    // shrinking of the amplitude after each return leg
FLOAT BounceTime = 0.f;

// The script events the scene manager and the bounce raise (the script side
// implements them), with their parameter blocks.
struct FZkRotateToParms
{
    FRotator NewRotation;
};
struct FZkInterpolateToParms
{
    FVector Target;
    FRotator NewRotation;
    FLOAT Seconds;
};
void eventZkRotateTo(FRotator NewRotation);
void eventZkInterpolateTo(FVector Target, FRotator NewRotation, FLOAT Seconds);
// One leg of the bounce, at a key frame.
void BounceAtKeyFrame();
