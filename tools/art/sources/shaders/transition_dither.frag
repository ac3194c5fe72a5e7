// "dither": a coarse ordered dither of 2-px cells that thickens toward the centre.
float cover_time(vec2 px, vec2 c) {
  float rank = (bayer4(floor(px / 2.0)) + 1.0) / 16.0;
  vec2 offset = px - c;
  float near = 1.0 - dot(offset, offset) / (farthest_squared(c) + 1.0);
  return 0.7 * rank + 0.3 * near;
}
