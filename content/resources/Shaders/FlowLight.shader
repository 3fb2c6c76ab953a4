// Two slanted bands of light that cross a sprite from left to right.
uniform vec4 _FlowlightColor;
uniform float _Power;
// Crossings in five seconds, and the seconds so far.
uniform float _MoveSpeed, _MoveTime;
// In widths of the sprite: the square of each band's half width, the gap between them, and their slant.
uniform float _LargeWidth, _LittleWidth, _Lengthlitandlar, _SkewRadio;
// Where the sprite lies in its texture.
uniform float _WidthRate, _HeightRate, _XOffset, _YOffset;

float Band(float x, float squaredHalfWidth) {
    return max(1.0 - x * x / max(squaredHalfWidth, 1e-8), 0.0);
}

void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    vec2 place = (vUv - vec2(_XOffset, _YOffset)) / vec2(_WidthRate, _HeightRate);
    // Both bands start and end outside the sprite.
    float first = -sqrt(max(_LargeWidth, 0.0));
    float last = 1.0 + _SkewRadio + _Lengthlitandlar + sqrt(max(_LittleWidth, 0.0));
    float x = place.x + place.y * _SkewRadio - mix(first, last, fract(_MoveTime * _MoveSpeed / 5.0));
    float light = max(Band(x, _LargeWidth), Band(x + _Lengthlitandlar, _LittleWidth)) * _Power * _FlowlightColor.a;
    // A drop shadow catches no light.
    light *= smoothstep(0.6, 0.9, texture(_MainTex, vUv).a);
    outColor = vec4(min(color.rgb + _FlowlightColor.rgb * light * color.a, color.a), color.a);
}
