// "stepped": square rings of 8-px blocks close in on the centre, the outermost first.
float cover_time(vec2 px, vec2 c) {
  vec2 rings = abs(floor(px / 8.0) - floor(c / 8.0));
  float ring = max(rings.x, rings.y);
  float outermost = farthest_chebyshev(c, 8.0);
  return (outermost + 1.0 - ring) / (outermost + 1.0);
}
