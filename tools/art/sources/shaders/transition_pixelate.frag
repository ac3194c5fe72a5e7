// "pixelate": 12-px blocks drop in one by one in a scrambled order, those far from the centre sooner.
float cover_time(vec2 px, vec2 c) {
  vec2 block = floor(px / 12.0);
  float scramble = mod(block.x * 37.0 + block.y * 101.0 + block.x * block.y * 13.0, 64.0);
  vec2 rings = abs(block - floor(c / 12.0));
  float near = 1.0 - max(rings.x, rings.y) / (farthest_chebyshev(c, 12.0) + 1.0);
  return 0.6 * (scramble + 1.0) / 64.0 + 0.4 * near;
}
