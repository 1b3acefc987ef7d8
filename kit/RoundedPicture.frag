#version 440
// A picture with rounded corners: scaled to cover the item (centred, the overflow cropped, as
// Image.PreserveAspectCrop does), the corners cut by their exact distance, smoothed over one pixel;
// darkened towards the bottom by `fade` (a black gradient from nothing at the top to that opacity
// at the bottom, drawn in the same pass instead of as a layer of its own).

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec2 pictureSize;
    float radius;
    float fade;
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
    // The part of the picture that shows, as a fraction of it along each axis.
    vec2 scale = itemSize / max(pictureSize, vec2(1.0));
    vec2 shown = scale / max(scale.x, scale.y);
    vec4 picture = texture(source, (1.0 - shown) * 0.5 + qt_TexCoord0 * shown);
    picture.rgb *= 1.0 - fade * qt_TexCoord0.y;
    fragColor = picture * (coverage * qt_Opacity);
}
