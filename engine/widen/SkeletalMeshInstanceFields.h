// The game's fields of USkeletalMeshInstance, included at the end of the
// class.

// Set by the role that was hit (1: the last hit asks for the third hurt
// sound); read by the hurt notify.
BYTE HitMark = 0;

// Sets an existing channel's blend alpha at once (clamped to 0..1) and ends
// its running blend, as SetBlendParams does; other channels are left alone.
void SetBlendAlphaEx(INT Channel, FLOAT Alpha);
