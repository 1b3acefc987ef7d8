#version 440
// The shadow of a rounded rectangle, as a Gaussian blur of its shape would cast it: at each point the
// blurred edge of the shape's distance field (exact along straight edges, close at rounded corners
// larger than the blur).

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 shapeRect;    // the shape inside the item: x, y, width, height
    float radius;      // of the shape's corners
    float deviation;   // of the blur
    vec4 color;        // premultiplied
};

float erfApprox(float x)
{
    // Abramowitz and Stegun's approximation, within 2e-4 everywhere.
    float x2 = x * x;
    float a = 0.147;
    return sign(x) * sqrt(1.0 - exp(-x2 * (1.2732395 + a * x2) / (1.0 + a * x2)));
}

void main()
{
    vec2 point = qt_TexCoord0 * itemSize - shapeRect.xy;
    vec2 halfSize = shapeRect.zw * 0.5;
    float r = min(radius, min(halfSize.x, halfSize.y));
    vec2 corner = abs(point - halfSize) - (halfSize - vec2(r));
    float distance = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - r;
    float coverage = 0.5 - 0.5 * erfApprox(distance / (1.4142136 * max(deviation, 0.001)));
    fragColor = color * (coverage * qt_Opacity);
}
