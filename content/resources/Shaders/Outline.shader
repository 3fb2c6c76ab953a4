// Lays a glyph over a grown copy of itself. vUv1 and vUv2 are the corners of the glyph's own part of the texture.
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform float _TexelsPerPixel;

const int kSamples = 16;

vec4 Glyph(vec2 uv) {
    vec2 inside = step(vUv1, uv) * step(uv, vUv2);
    return textureLod(_MainTex, uv, 0.0) * inside.x * inside.y;
}

void main() {
    vec2 reach = _MainTex_TexelSize.xy * _OutlineWidth * _TexelsPerPixel;
    vec4 glyph = Glyph(vUv);
    float cover = glyph.a;
    for (int i = 0; i < kSamples; ++i) {
        float angle = 6.2831853 * float(i) / float(kSamples);
        vec2 way = vec2(cos(angle), sin(angle)) * reach;
        // The inner ring finds strokes that are thinner than the outline.
        cover = max(cover, max(Glyph(vUv + way).a, Glyph(vUv + way * 0.5).a));
    }
    vec4 outline = vec4(_OutlineColor.rgb, 1.0) * _OutlineColor.a * cover * vColor.a;
    outColor = glyph * vColor + outline * (1.0 - glyph.a);
}
