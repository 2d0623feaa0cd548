uniform sampler2D _MainTex;
uniform vec4 uMask;  // a circle's centre, in the terms of gl_FragCoord, and its radius

in vec4 vColour;
in vec2 vUv;

out vec4 colour;  // premultiplied

void main() {
  // Leans to the larger of two mipmaps, so that a shrunken sprite is never magnified.
  colour = texture(_MainTex, vUv, -.75);
#ifdef GREY
  colour.rgb = vec3(dot(colour.rgb, vec3(.3, .59, .11)));
#endif
  colour *= vColour;
#ifdef MASKED
  colour *= clamp(uMask.z + .5 - distance(gl_FragCoord.xy, uMask.xy), 0., 1.);
#endif
}
