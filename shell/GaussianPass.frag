#version 440
// One direction of a Gaussian blur: 37 taps one step apart, weighted by the bell curve of the given
// deviation. Two passes, across then down, make the full blur; the second lays the frost's tint
// over it (the first lays none), which spares a pass of its own over the whole window.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texelStep;   // one texel along the pass's direction, in texture coordinates
    float deviation;  // in texels
    vec4 tint;        // premultiplied
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    const int reach = 18;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -reach; i <= reach; ++i) {
        float weight = exp(-float(i * i) / (2.0 * deviation * deviation));
        sum += texture(source, qt_TexCoord0 + texelStep * float(i)) * weight;
        total += weight;
    }
    fragColor = (sum / total * (1.0 - tint.a) + tint) * qt_Opacity;
}
