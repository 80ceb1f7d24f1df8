// The game's fields of APawn, included inside the class before the pawn's
// own fields.

// Set while the pawn walks a path (its move destination is set).
UBOOL bZkMoving = 0;
// Set on the controlled pawn by the first world entry of a login, unless
// the graphics chip is a SiS one; nothing in the client reads it back.
UBOOL bZkLoginEntry = 0;

// --- Actor and pawn hooks ---
// The two shadow actors the script event "RePlayerShadow" makes; a role's
// fade-out takes them away.
AActor* ShadowActors[2] = {};
// The pawn's two shadow switches (its own shadow, and the shadows of the
// players around it), kept in the pawn class's configuration.
UBOOL bActorShadows = 0;
UBOOL bPlayerShadows = 0;
// Distance from the viewer, written every frame before drawing.
FLOAT ViewDistance = 0.f;
// The current speech: its text, its prepared image (null: nothing to show)
// and, above 0, a forced speech that shows at any distance. These keep the
// engine pawn's names: SpeechImage is what the game's pawn classes call
// SpeechMaterial, LabelScreenPos their ScreenX to ScreenZ, AllyFlagScreenY
// their PlateTopY.
FString SpeechText;
class UMaterial* SpeechImage = nullptr;
INT SpeechForce = 0;
// The bubble's size in pixels, set when its image is drawn.
INT SpeechWidth = 0;
INT SpeechHeight = 0;
// The label's anchor: location plus both offsets plus the collision height
// and the pose's bias, and where it lands on the screen.
FVector LabelOffset;
FVector LabelOffset2;
FVector LabelScreenPos;
// Screen height of the ally flag, and the attached actor that shows it.
FLOAT AllyFlagScreenY = 0.f;
AActor* AllyFlagActor = nullptr;
// The action animation the role code plays (replayed while a channel
// martial art goes on).
FName CurActionAnim;
// The location the pawn holds while the near look keeps it in place.
FVector HeldPosition;

// --- Picking and clicks ---
// The touch of this pawn happened (so that it happens once per approach).
UBOOL bZkTouchPending = 0;
// Seconds since the pawn was last touched (the roles' ticks count it up;
// the NPC's up to 1.5).
FLOAT ZkTouchTime = 0.f;
// The cursor a click on the pawn shows, as the picking found it.
BYTE ZkCursor = 0;

// --- Path following ---
// The point the path follower aims the pawn at; the pawn's movement speed is
// GroundSpeed and its walking flag bIsWalking.
FVector ZkMoveTarget;
// The speed the movement animations are chosen and played for.
FLOAT ZkAnimSpeed = 0.f;
// The four movement animations, the game pawn's second copy of them, the
// rate they play at, and the animation flags (0x10: the animations are set
// up; cleared with a new mesh or new names so that UpdateMovementAnimation
// sets them up again).
FName ZkMovementAnims[4];
FName ZkMovementAnimsCopy[4];
FLOAT ZkMovementAnimRate = 1.f;
DWORD ZkAnimFlags = 0;
// Scales the knock-back animation so that it lasts about as long as the
// slide; the pawn classes may set their own.
FLOAT ZkKnockBackFactor = 1.f;

// --- Mounts and postures ---
// While mounted: the height of the mount's "mountpoint" bone above the
// location (Z), else zero; the mount tilts the pawn with the floor.
FVector MountOffset;
UBOOL bMountTilt = 0;
// The height of the bone the rider sits on, measured from the mount's pose.
FLOAT RiderHeight = 0.f;
// Raised over the collision height for the plate and the bubble (flying,
// enlarged heads).
FLOAT ExtraOverheadHeight = 0.f;

// --- Plates and bubbles ---
// The name the plate shows and its pixel width (0: measure again).
FString ShowName;
INT NameWidth = 0;
// The pixel width of the player's nickname on the plate (0: measure again).
INT NickWidth = 0;
// The speech text changed (the bubble is drawn again at its next refresh);
// bubble refreshes wait while the NPCs' bubbles are prepared again.
UBOOL bSpeechDirty = 0;
UBOOL bSpeechPrecaching = 0;
// The plate's kind: 6 friendly, 5 hostile NPCs.
BYTE PlateKind = 0;
// Two flags of the NPC's type that its death changes too: 0x1 of the pawn
// flag word, 0x200 of the game flag word.
enum
{
    ZKPF_TypeFlag = 0x1,
    ZKGF_TypeFlag = 0x200,
};
DWORD ZkPawnFlags = 0;
DWORD ZkGameFlags = 0;

// --- Water ---
// The water body the pawn belongs to (0: none), how deep it stands in it
// (0 not in water, 1 shallow, 2 deep), and its current effect while moving
// or standing there (at most one of the two).
BYTE FluidSurfaceFlag = 0;
BYTE FluidState = 0;
class AEmitter* MoveWaterEmitter = nullptr;
class AEmitter* StandWaterEmitter = nullptr;
