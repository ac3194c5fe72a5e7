// The chase outline: the copies of a sprite drawn with exactly the mark tint (1, 0, 1, 0) come out in
// outline_color with the texel's alpha; every other draw is the plain textured, tinted draw.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform vec4 outline_color;
varying vec2 v_texcoord;
varying vec4 v_color;

const vec4 MARK = vec4(1.0, 0.0, 1.0, 0.0);

void main() {
  vec4 texel = texture2D(u_texture, v_texcoord);
  if (all(lessThan(abs(v_color - MARK), vec4(0.002)))) {
    gl_FragColor = vec4(outline_color.rgb, texel.a);
  } else {
    gl_FragColor = texel * v_color;
  }
}
