#pragma once
// Record helpers for plane points and axis-parallel rectangles of reals, affine
// maps of the plane, and the view record with its world-to-screen transform.
// World coordinates have y pointing up, screen coordinates y pointing down.

#include "core/geometry.h"

#include <cstdint>

// Axis-parallel rectangle; as a bounding box: smallest x, smallest y, largest x, largest y.
struct TOURectF {
    double Left = 0.0;
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;
};

// Affine map: (x, y) -> (TX + AX*x + BX*y, TY + AY*x + BY*y).
struct TOUMatrix2D {
    double TX = 0.0;
    double TY = 0.0;
    double AX = 0.0;
    double AY = 0.0;
    double BX = 0.0;
    double BY = 0.0;
};

// What a window shows: the world point (CX, CY) at the centre of a Width x Height
// pixel area, Zoom pixels per world unit, rotated by Angle radians, the screen
// x axis scaled by Stretch. The defaults are those of a newly created view.
struct TOUView {
    double CX = 0.0;
    double CY = 0.0;
    float Zoom = 5.0f;
    float Angle = 0.0f;
    float Stretch = 1.0f;
    int32_t Width = 800;
    int32_t Height = 600;
};

TNXMPoint2D MakePoint(double x, double y);
void AssignPoint(const TNXMPoint2D& source, TNXMPoint2D& target);
TNXMPoint3D MakePoint3D(double x, double y, double z);
TNXMPoint2D AddPoints(const TNXMPoint2D& a, const TNXMPoint2D& b);
// p + k*v
TNXMPoint2D AddScaledVector(const TNXMPoint2D& p, const TNXMPoint2D& v, double k);
// Both coordinates differ by at most the tolerance.
bool SamePoint(const TNXMPoint2D& a, const TNXMPoint2D& b, double tolerance);

TOURectF MakeRectF(double left, double top, double right, double bottom);
TOURectF BoundsOf3Points(const TNXMPoint2D& p0, const TNXMPoint2D& p1, const TNXMPoint2D& p2);
TOURectF BoundsOf4Points(const TNXMPoint2D& p0, const TNXMPoint2D& p1,
                         const TNXMPoint2D& p2, const TNXMPoint2D& p3);
// A box that holds the whole cubic curve with end points p0, p3 and control
// points p1, p2: the bounds of p0, p0 + 2(p1 - p0), p3 + 2(p2 - p3) and p3.
TOURectF CurveCtrlBounds(const TNXMPoint2D& p0, const TNXMPoint2D& p1,
                         const TNXMPoint2D& p2, const TNXMPoint2D& p3);
// With start set the box becomes the point itself; otherwise it grows to include the point.
void ExtendBounds(TOURectF& box, const TNXMPoint2D& point, bool start);
// The box with every side moved outwards by the margin.
TOURectF InflateRectF(const TOURectF& box, double margin);

TNXMPoint2D TransformPoint(const TNXMPoint2D& point, const TOUMatrix2D& matrix);
TNXMPoint2D TransformXY(const TOUMatrix2D& matrix, double x, double y);

TOUView MakeViewRecord(double cx, double cy, float zoom, float angle, float stretch,
                       int32_t width, int32_t height);
TNXMPoint2D ViewWorldToScreen(const TNXMPoint2D& world, const TOUView& view);
TNXMPoint2D ViewScreenToWorld(const TNXMPoint2D& screen, const TOUView& view);
TNXMPoint2D ViewScreenXYToWorld(int32_t x, int32_t y, const TOUView& view);
// The matrix that maps world to screen like ViewWorldToScreen.
TOUMatrix2D ViewToMatrix(const TOUView& view);
