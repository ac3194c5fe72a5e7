// The screen transitions' common part. Each kind's cover_time gives a view pixel the progress from which it
// is covered, in (0, 1]: nothing is covered at 0 and everything at 1. Pixels are decided from whole view
// pixels and whole-pixel arithmetic, so the cover has hard pixel-art edges at any window scale, and the
// same pixels on every GPU.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform float progress;
uniform vec2 center;
uniform float uncovering;
uniform vec2 view;
varying vec2 v_texcoord;
varying vec4 v_color;

float cover_time(vec2 px, vec2 c);

// The 4 x 4 ordered-dither rank of a cell, 0 to 15.
float bayer4(vec2 cell) {
  vec2 low = mod(cell, 2.0);
  vec2 high = mod(floor(cell / 2.0), 2.0);
  float fine = mod(2.0 * low.x + 3.0 * low.y, 4.0);
  float coarse = mod(2.0 * high.x + 3.0 * high.y, 4.0);
  return 4.0 * fine + coarse;
}

// How many blocks of the size the farthest view corner's block lies from c's, along the farther axis.
float farthest_chebyshev(vec2 c, float block) {
  vec2 own = floor(c / block);
  vec2 reach = max(own, floor((view - 1.0) / block) - own);
  return max(reach.x, reach.y);
}

// The squared distance from c to the farthest view corner pixel.
float farthest_squared(vec2 c) {
  vec2 reach = max(c, view - 1.0 - c);
  return dot(reach, reach);
}

void main() {
  vec2 px = min(floor(v_texcoord * view), view - 1.0);
  vec2 c = clamp(floor(center), vec2(0.0), view - 1.0);
  float covered = progress >= cover_time(px, c) ? 1.0 : 0.0;
  gl_FragColor = vec4(v_color.rgb, v_color.a * covered);
}

