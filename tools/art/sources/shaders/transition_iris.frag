// "iris": a round hole around the centre shrinks shut, its rim stepped on whole pixels. Squared distances keep
// every pixel's test exact.
float cover_time(vec2 px, vec2 c) {
  vec2 offset = px - c;
  return 1.0 - dot(offset, offset) / (farthest_squared(c) + 1.0);
}
