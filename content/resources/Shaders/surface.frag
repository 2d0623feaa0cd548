#ifdef CASTER
void main() {}
#else

in vec3 vShade;
#ifdef PIXEL_SHADOWS
in vec3 vSun, vSunSpace;
uniform highp sampler2DShadow uSceneryShadows, uMovingShadows;
#endif
#ifdef TEXTURED
in vec2 vUv;
in float vVeil;
uniform sampler2D _MainTex;
#endif
#ifdef BLENDED
in float vAlpha;
#endif
#if defined(DETAILED) || defined(WATER)
in vec2 vPlace;
uniform sampler2D _DetailTex;
uniform float _DetailScale;
uniform vec2 _Flow;
#endif

out vec4 colour;  // premultiplied

vec3 surface() {
#ifdef PIXEL_SHADOWS
  float sun = 1.;
#ifdef SCENERY_SHADOWS
  sun = texture(uSceneryShadows, vSunSpace * uSceneryScale.xyz + uSceneryOffset.xyz);
#endif
#ifdef MOVING_SHADOWS
  sun *= texture(uMovingShadows, vSunSpace * uMovingScale.xyz + uMovingOffset.xyz);
#endif
  return mix(vShade, vSun, sun);
#else
  return vShade;
#endif
}

#ifdef WATER
// Crests of two bent wave trains, which fade before they are too fine to show.
float ripples() {
  vec2 at = vPlace - _Flow * uEye.w;
  float waves = sin(at.x * 3.1 + 1.7 * sin(at.y * 1.3 + uEye.w)) +
                sin(at.y * 4.3 + 1.4 * sin(at.x * 1.9 - uEye.w * .8));
  return (smoothstep(1.35, 1.8, waves) * .16 + waves * .018) * min(gl_FragCoord.w * 14., 1.);
}
#endif

void main() {
  colour = vec4(surface(), 1);
#ifdef DETAILED
  float grit = textureLod(_DetailTex, vPlace * _DetailScale, 0.).r - .5;
  colour.rgb *= 1. + grit * clamp(gl_FragCoord.w * 7. - .25, 0., 1.3);
#endif
#ifdef WATER
  colour.rgb += ripples();
#endif
#ifdef TEXTURED
  colour *= texture(_MainTex, vUv);
  colour.rgb += uFogColour.rgb * vVeil * colour.a;
#endif
#ifdef BLENDED
  colour *= vAlpha;
#else
  colour.a = 1.;
#endif
}
#endif
