layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aUv;

uniform vec4 uTarget;  // xy: its size in pixels
uniform vec4 _Color, _TintColor;

out vec4 vColour;  // premultiplied
out vec2 vUv;

void main() {
  gl_Position = vec4((aPosition / uTarget.xy * 2. - 1.) * vec2(1, -1), 0, 1);
  vColour = aColour * _Color * _TintColor;
  vColour.rgb *= vColour.a;
  vUv = aUv;
}
