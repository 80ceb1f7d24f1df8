// The game's fields and members of AEmitter, included at the end of the
// class: the special attachment that keeps an effect on a bone of an actor
// (the followed actor is Owner, the bone AttachmentBone), the absolute
// size of its particle systems and the size of what the effect wraps.

UBOOL bSpAttachment = 0;
// Follows Actor and is drawn on its bone (none: at the actor). Nothing is
// checked; a null actor leaves nothing to follow.
void SetEmitterSpAttachment(AActor* Actor, FName BoneName);
// Gives every particle emitter the size factor Scale, whatever it had.
void SetEmitterScale(FLOAT Scale);
// The size of what the effect wraps (half the held orb's length for the
// cast effect on an orb); 0 for none.
FLOAT ZkEffectSize = 0.f;
