// As smoothstep, but defined for a ramp that falls as well.
float Ramp(float from, float to, float x) { return smoothstep(0.0, 1.0, (x - from) / (to - from)); }
