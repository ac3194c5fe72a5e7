// "shutters": 16-px slats close downward, the slats farther from the centre's slat a little sooner.
float cover_time(vec2 px, vec2 c) {
  float row = mod(px.y, 16.0);
  float slat = abs(floor(px.y / 16.0) - floor(c.y / 16.0));
  float own = floor(c.y / 16.0);
  float slats = max(own, floor((view.y - 1.0) / 16.0) - own);
  return 0.75 * (row + 1.0) / 16.0 + 0.25 * (1.0 - slat / (slats + 1.0));
}
