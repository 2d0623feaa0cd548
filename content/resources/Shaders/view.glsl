// Goes before every stage of every shader. It must match ViewBlock in view_block.h.
layout(std140) uniform View {
  mat4 uViewProjection;
  mat4 uToSunSpace;  // a rotation: z runs along the rays, in metres
  vec4 uEye;         // w: seconds
  vec4 uToSun;       // w: metres across a texel of the scenery's shadow map
  vec4 uSunLight;    // w: how far a moving shadow darkens where there is no sun
  vec4 uSkyFill;
  vec4 uBounce;
  vec4 uLampLight;
  vec4 uFogColour;
  vec4 uFog;  // the limit and the density of the haze, then of the fog
  vec4 uSkyColour;
  vec4 uSceneryScale, uSceneryOffset;  // from sun space to each shadow map
  vec4 uMovingScale, uMovingOffset;
};
