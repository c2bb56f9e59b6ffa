#include "core/view.h"

#include "core/utils.h"

#include <algorithm>
#include <cmath>

namespace {

// A stretch this close to a value counts as that value.
constexpr double StretchEps = 0.0001;

bool StretchIs(float stretch, double value)
{
    return std::fabs(static_cast<double>(stretch) - value) <= StretchEps;
}

} // namespace

TNXMPoint2D MakePoint(double x, double y)
{
    return TNXMPoint2D{x, y};
}

void AssignPoint(const TNXMPoint2D& source, TNXMPoint2D& target)
{
    target = source;
}

TNXMPoint3D MakePoint3D(double x, double y, double z)
{
    return TNXMPoint3D{x, y, z};
}

TNXMPoint2D AddPoints(const TNXMPoint2D& a, const TNXMPoint2D& b)
{
    return TNXMPoint2D{a.x + b.x, a.y + b.y};
}

TNXMPoint2D AddScaledVector(const TNXMPoint2D& p, const TNXMPoint2D& v, double k)
{
    return TNXMPoint2D{p.x + k * v.x, p.y + k * v.y};
}

bool SamePoint(const TNXMPoint2D& a, const TNXMPoint2D& b, double tolerance)
{
    return SameFloat(a.x, b.x, tolerance) && SameFloat(a.y, b.y, tolerance);
}

TOURectF MakeRectF(double left, double top, double right, double bottom)
{
    return TOURectF{left, top, right, bottom};
}

TOURectF BoundsOf3Points(const TNXMPoint2D& p0, const TNXMPoint2D& p1, const TNXMPoint2D& p2)
{
    return TOURectF{std::min({p0.x, p1.x, p2.x}), std::min({p0.y, p1.y, p2.y}),
                    std::max({p0.x, p1.x, p2.x}), std::max({p0.y, p1.y, p2.y})};
}

TOURectF BoundsOf4Points(const TNXMPoint2D& p0, const TNXMPoint2D& p1,
                         const TNXMPoint2D& p2, const TNXMPoint2D& p3)
{
    return TOURectF{std::min({p0.x, p1.x, p2.x, p3.x}), std::min({p0.y, p1.y, p2.y, p3.y}),
                    std::max({p0.x, p1.x, p2.x, p3.x}), std::max({p0.y, p1.y, p2.y, p3.y})};
}

TOURectF CurveCtrlBounds(const TNXMPoint2D& p0, const TNXMPoint2D& p1,
                         const TNXMPoint2D& p2, const TNXMPoint2D& p3)
{
    const TNXMPoint2D q1{p0.x + 2.0 * (p1.x - p0.x), p0.y + 2.0 * (p1.y - p0.y)};
    const TNXMPoint2D q2{p3.x + 2.0 * (p2.x - p3.x), p3.y + 2.0 * (p2.y - p3.y)};
    return BoundsOf4Points(p0, q1, q2, p3);
}

void ExtendBounds(TOURectF& box, const TNXMPoint2D& point, bool start)
{
    if (start) {
        box = TOURectF{point.x, point.y, point.x, point.y};
        return;
    }
    box.Left = std::min(box.Left, point.x);
    box.Top = std::min(box.Top, point.y);
    box.Right = std::max(box.Right, point.x);
    box.Bottom = std::max(box.Bottom, point.y);
}

TOURectF InflateRectF(const TOURectF& box, double margin)
{
    return TOURectF{box.Left - margin, box.Top - margin, box.Right + margin, box.Bottom + margin};
}

TNXMPoint2D TransformPoint(const TNXMPoint2D& point, const TOUMatrix2D& matrix)
{
    return TransformXY(matrix, point.x, point.y);
}

TNXMPoint2D TransformXY(const TOUMatrix2D& matrix, double x, double y)
{
    return TNXMPoint2D{matrix.TX + matrix.AX * x + matrix.BX * y,
                       matrix.TY + matrix.AY * x + matrix.BY * y};
}

TOUView MakeViewRecord(double cx, double cy, float zoom, float angle, float stretch,
                       int32_t width, int32_t height)
{
    return TOUView{cx, cy, zoom, angle, stretch, width, height};
}

TNXMPoint2D ViewWorldToScreen(const TNXMPoint2D& world, const TOUView& view)
{
    double dx = world.x - view.CX;
    double dy = world.y - view.CY;
    if (view.Angle != 0.0f) {
        const double a = -static_cast<double>(view.Angle);
        const double c = std::cos(a);
        const double s = std::sin(a);
        const double rx = c * dx - s * dy;
        dy = s * dx + c * dy;
        dx = rx;
    }
    if (!StretchIs(view.Stretch, 1.0))
        dx *= view.Stretch;
    const double zoom = view.Zoom;
    return TNXMPoint2D{zoom * dx + view.Width * 0.5, -zoom * dy + view.Height * 0.5};
}

TNXMPoint2D ViewScreenToWorld(const TNXMPoint2D& screen, const TOUView& view)
{
    const double zoom = view.Zoom;
    double dx = (screen.x - view.Width * 0.5) / zoom;
    double dy = -(screen.y - view.Height * 0.5) / zoom;
    if (!StretchIs(view.Stretch, 1.0) && !StretchIs(view.Stretch, 0.0))
        dx /= view.Stretch;
    if (view.Angle != 0.0f) {
        const double a = view.Angle;
        const double c = std::cos(a);
        const double s = std::sin(a);
        const double rx = c * dx - s * dy;
        dy = s * dx + c * dy;
        dx = rx;
    }
    return TNXMPoint2D{view.CX + dx, view.CY + dy};
}

TNXMPoint2D ViewScreenXYToWorld(int32_t x, int32_t y, const TOUView& view)
{
    return ViewScreenToWorld(TNXMPoint2D{static_cast<double>(x), static_cast<double>(y)}, view);
}

TOUMatrix2D ViewToMatrix(const TOUView& view)
{
    const TNXMPoint2D o = ViewWorldToScreen(TNXMPoint2D{0.0, 0.0}, view);
    const TNXMPoint2D ex = ViewWorldToScreen(TNXMPoint2D{1.0, 0.0}, view);
    const TNXMPoint2D ey = ViewWorldToScreen(TNXMPoint2D{0.0, 1.0}, view);
    return TOUMatrix2D{o.x, o.y, ex.x - o.x, ex.y - o.y, ey.x - o.x, ey.y - o.y};
}
