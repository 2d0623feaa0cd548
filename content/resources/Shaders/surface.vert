// All lighting and fog is done here. The fragment stage gets two finished colours, in shade and in
// sun, and only picks between them.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aLight;  // sky, sun, lamps, glow
layout(location = 5) in vec4 aJoints;
layout(location = 6) in vec4 aWeights;

#ifdef SKINNED
uniform vec4 uRows[192];  // three a bone
#else
uniform vec4 uRows[3];
#endif
uniform vec4 uProbe;  // the direction and the strength of the lamps around a figure
uniform vec4 _Color, _TintColor, _MainTex_ST;
uniform float _Fog, _Lift;
#ifdef MAIN_COR
uniform vec4 _MainCor;  // the ink of a card's rank
#endif
#if defined(SCENERY_SHADOWS) && !defined(PIXEL_SHADOWS)
uniform highp sampler2DShadow uSceneryShadows;
#endif

out vec3 vShade;
#ifdef PIXEL_SHADOWS
out vec3 vSun, vSunSpace;
#endif
#ifdef TEXTURED
out vec2 vUv;
out float vVeil;
#endif
#ifdef BLENDED
out float vAlpha;
#endif
#if defined(DETAILED) || defined(WATER)
out vec2 vPlace;
#endif

#ifdef SKINNED
mat3x4 bone(float joint) {
  int row = int(joint) * 3;
  return mat3x4(uRows[row], uRows[row + 1], uRows[row + 2]);
}
#endif

mat3x4 toWorld() {
#if defined(FOUR_BONES)
  return bone(aJoints.x) * aWeights.x + bone(aJoints.y) * aWeights.y +
         bone(aJoints.z) * aWeights.z + bone(aJoints.w) * aWeights.w;
#elif defined(SKINNED)
  return bone(aJoints.x) * aWeights.x + bone(aJoints.y) * aWeights.y;
#else
  return mat3x4(uRows[0], uRows[1], uRows[2]);
#endif
}

float veilAt(float range) {
  return min(dot(uFog.xz, 1. - exp(-range * uFog.yw)), 1.) * _Fog;
}

vec3 sunOn(vec3 normal) {
  float facing = dot(normal, uToSun.xyz);
  float falloff = clamp(min(facing * 1.7, .22 + .78 * facing), 0., 1.);
#ifdef GROUND
  falloff = min(falloff * 1.55, 1.);  // or a low sun would leave level ground dull
#endif
  return uSunLight.rgb * falloff * mix(.55, 1., aLight.x);
}

vec3 fillOn(vec3 normal, vec3 toEye) {
  vec3 fill = mix(uBounce.rgb, uSkyFill.rgb, normal.y * .4 + .55);
  // Sunlit ground and walls throw warm light back onto whatever faces away from the sun.
  fill += uSunLight.rgb * .17 * max(-dot(normal.xz, uToSun.xz), 0.);
#ifdef GROUND
  fill *= vec3(1.08, 1, 1.12);  // shade on sand is violet, not grey
#endif
  fill = fill * mix(.16, 1.08, aLight.x) + uLampLight.rgb * aLight.z;
#ifdef FIGURE
  // A little more light and a bright rim lift a figure off the scenery behind it.
  vec3 lamps = uLampLight.rgb * uProbe.w;
  float rim = 1. - abs(dot(normal, toEye));
  fill += ((uSkyFill.rgb + uBounce.rgb) * .2 + (uSunLight.rgb + lamps) * .4 * rim * rim * rim +
           lamps * (.55 + .45 * dot(normal, uProbe.xyz))) * aLight.x;
#endif
  return fill;
}

// The share of the sun that is left to the shadow maps to take away.
float unbakedSun(vec3 sunSpace) {
#if defined(SCENERY_SHADOWS)
  vec3 lookup = sunSpace * uSceneryScale.xyz + uSceneryOffset.xyz;
#if !defined(PIXEL_SHADOWS)
  return min(aLight.y, texture(uSceneryShadows, lookup));
#elif !defined(FIGURE)
  vec2 edge = abs(lookup.xy - .5);
  return max(edge.x, edge.y) < .5 ? 1. : aLight.y;
#endif
#endif
  return aLight.y;
}

vec3 finish(vec3 colour, float veil) {
#ifdef TEXTURED
  return colour * (1. - veil);
#else
  return mix(colour, uFogColour.rgb, veil);
#endif
}

void main() {
#ifdef SKY
  gl_Position = (uViewProjection * vec4(aPosition, 0)).xyww;
  gl_Position.z *= .999999;
  vShade = aColour.rgb;
#else
  mat3x4 matrix = toWorld();
  vec3 position = vec4(aPosition, 1) * matrix;
  float range = max(distance(position, uEye.xyz), 1e-4);
  vec3 toEye = (uEye.xyz - position) / range;
#ifdef BLENDED
  gl_Position = uViewProjection * vec4(position + toEye * _Lift * (1. + range * .05), 1);
#else
  gl_Position = uViewProjection * vec4(position, 1);
#endif
#ifdef CASTER
  gl_Position.z = max(gl_Position.z, -1.);  // what stands before the map still casts into it
#else

  vec4 colour = aColour * _Color * _TintColor;
#ifdef MAIN_COR
  colour *= _MainCor;
#endif
  float veil = veilAt(range) * (1. - aLight.w * .6);
#ifdef FADES_IN_FOG
  colour.a *= 1. - veil;
  veil = 0.;
#endif

#ifdef LIT
  vec3 normal = vec4(aNormal, 0) * matrix;
  normal *= inversesqrt(max(dot(normal, normal), 1e-12));
#ifdef WATER
  float glancing = pow(1. - min(abs(toEye.y), 1.), 4.);
  colour = mix(colour, vec4(uSkyColour.rgb, colour.a), glancing * .6);
#endif
  vec3 probed = position + (normal * .8 + uToSun.xyz * .5) * uToSun.w;
  vec3 sunSpace = mat3(uToSunSpace) * probed;
  vec3 fill = fillOn(normal, toEye);
  vec3 inSun = mix(sqrt(fill + sunOn(normal) * unbakedSun(sunSpace)), vec3(1.2), aLight.w);
#ifdef PIXEL_SHADOWS
  vShade = finish(colour.rgb * mix(sqrt(fill) * (1. - uSunLight.w), vec3(1.2), aLight.w), veil);
  vSun = finish(colour.rgb * inSun, veil);
  vSunSpace = sunSpace;
#else
  vShade = finish(colour.rgb * inSun, veil);
#endif
#else
  vShade = finish(colour.rgb, veil);
#endif

#ifdef TEXTURED
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vVeil = veil;
#endif
#ifdef BLENDED
  vAlpha = colour.a;
#endif
#if defined(DETAILED) || defined(WATER)
  vPlace = position.xz;
#endif
#endif
#endif
}
