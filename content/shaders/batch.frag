// Colours are premultiplied, so one with alpha 0 adds to the picture.

precision highp float;

// Art has two texels to a screen unit. This keeps it on its full size until it is drawn smaller than that.
const float MipBias = -0.8;

in vec2 texel;
in vec4 tint;
#if TEXTURES > 0
uniform sampler2D textures[TEXTURES];
#endif
#if TEXTURES > 1
flat in float slot;
#endif
#if SHIFTS_COLOR
flat in vec3 mixing;
flat in vec2 liftAndCovers;
#endif

out vec4 pixel;

void main() {
  pixel = vec4(1.0);
#if TEXTURES > 0
  pixel = texture(textures[0], texel, MipBias);
#endif
#if TEXTURES > 1
  if (slot == 1.0) pixel = texture(textures[1], texel, MipBias);
#endif
#if TEXTURES > 2
  if (slot == 2.0) pixel = texture(textures[2], texel, MipBias);
#endif
#if TEXTURES > 3
  if (slot == 3.0) pixel = texture(textures[3], texel, MipBias);
#endif
  pixel *= tint;
#if SHIFTS_COLOR
  vec3 shifted = pixel.rgb * mixing.x + pixel.gbr * mixing.y + pixel.brg * mixing.z + liftAndCovers.x * pixel.a;
  pixel = vec4(clamp(shifted, 0.0, pixel.a), pixel.a * liftAndCovers.y);
#endif
}
