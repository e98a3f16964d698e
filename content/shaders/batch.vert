// Quads in screen pixels. The engine defines TEXTURES (0 to 4) and SHIFTS_COLOR (0 or 1) for each kind of batch.

uniform vec2 screenSize;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 hsbc;
layout(location = 4) in vec2 slotAndCovers;

out vec2 texel;
out vec4 tint;
#if TEXTURES > 1
flat out float slot;
#endif
#if SHIFTS_COLOR
flat out vec3 mixing;
flat out vec2 liftAndCovers;
#endif

void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  texel = vec2(uv.x, 1.0 - uv.y);
  tint = color;
#if TEXTURES > 1
  slot = slotAndCovers.x;
#endif
#if SHIFTS_COLOR
  // Hue turns a colour around the grey axis and saturation scales its distance from it. With contrast, that makes
  // each channel one weighted sum of itself and the two that follow it.
  vec4 shift = hsbc / 127.0;
  float turn = shift.x * 3.14159265;
  vec3 chroma = cos(turn + vec3(0.0, 2.09439510, -2.09439510)) * (2.0 / 3.0);
  mixing = (1.0 / 3.0 + chroma * shift.w) * shift.z;
  liftAndCovers = vec2(shift.y - 1.0 + 0.5 * (1.0 - shift.z), slotAndCovers.y);
#else
  tint.a *= slotAndCovers.y;
#endif
}
