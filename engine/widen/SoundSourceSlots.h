// The game's virtual slot of FSoundSource, included right after Stop: a
// fading stop, which the engine's source update carries out (fade mode 2).

// Fades the source out over FadeOutTime seconds (0: on its next update).
virtual void ZkStop(FLOAT FadeOutTime);
