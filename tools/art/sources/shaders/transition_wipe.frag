// "wipe": a slanted edge in 8-px steps sweeps from left to right; the uncover goes on the same way, so the
// left side opens first.
float cover_time(vec2 px, vec2 c) {
  float steps = floor((view.x + view.y / 2.0) / 8.0) + 1.0;
  float slant = floor((px.x + floor(px.y / 2.0)) / 8.0);
  float from_left = (slant + 1.0) / steps;
  return uncovering > 0.5 ? 1.0 - slant / steps : from_left;
}
