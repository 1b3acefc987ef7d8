#version 440
// A picture with rounded corners: `crop` picks the part of the texture that covers the item
// (x, y, width, height in texture coordinates) and the corners are cut by their exact distance,
// smoothed over one pixel.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    float radius;
    vec4 crop;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 point = qt_TexCoord0 * itemSize;
    vec2 halfSize = itemSize * 0.5;
    float r = min(radius, min(halfSize.x, halfSize.y));
    vec2 corner = abs(point - halfSize) - (halfSize - vec2(r));
    float distance = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - r;
    float coverage = clamp(0.5 - distance, 0.0, 1.0);
    fragColor = texture(source, crop.xy + qt_TexCoord0 * crop.zw) * (coverage * qt_Opacity);
}
