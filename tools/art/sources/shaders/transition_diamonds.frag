// "diamonds": a grid of 16-px diamonds grows until they meet, the cells far from the centre first.
float cover_time(vec2 px, vec2 c) {
  vec2 inside = abs(2.0 * mod(px, 16.0) - 15.0);
  float size = (inside.x + inside.y) / 31.0;
  vec2 rings = abs(floor(px / 16.0) - floor(c / 16.0));
  float near = 1.0 - max(rings.x, rings.y) / (farthest_chebyshev(c, 16.0) + 1.0);
  return 0.5 * size + 0.5 * near;
}
