#pragma once
// The drawing kit of the symbol list with which the station picture draws
// the track layout: the world rectangle a view shows and the overlap test,
// pen and font setters that keep the canvas settings for one later restore,
// the pen width rule, and the drawing of track pieces and switches, with
// rails and sleepers when the list's RysujSzyny is on and the view is zoomed
// in.
//
// Coordinates are world units (metres, y up) unless said otherwise; the
// caller's matrix takes them to screen pixels and its view gives the scale
// (Zoom) and the canvas size. Track pieces and switches draw rails and
// centre lines with the canvas's current pen, so the caller sets it (with
// UstawPioro) first.
//
// The kept pen and font belong to one list and one canvas: a setter called
// for another canvas drops what was kept for the first, and PrzywrocPioro
// restores onto the remembered canvas only. That canvas must outlive the
// restore.
//
// User-interface thread only.

#include <cstdint>
#include <string>

#include "core/draw/canvas.h"
#include "core/geometry.h"
#include "core/view.h"
#include "station/symbols.h"

// The world rectangle of the view's canvas (its four corners taken back to
// the world).
TOURectF UstawWidok(const TOUView& Widok);
// True when the rectangles overlap; rectangles that only touch do not.
bool Przecina(const TOURectF& A, const TOURectF& B);

// Keeps the canvas's pen and brush, then sets them: the brush clear for
// KolorPedzla -1, else solid in its role colour; the pen clear when not
// highlighted and either there is no pen colour or a zero width meets a
// scale below 3, else solid, red when highlighted, Grubosc world units wide
// when above 0, else |Grubosc| pixels (at least 1).
void UstawPioro(TSRKRysListaSymb& Lista, TOUCanvas& Canvas, const TOUView& Widok, float Grubosc,
                int32_t KolorPiora, int32_t KolorPedzla, bool Wyroznienie);
// Keeps the canvas's font, then sets it: red when highlighted, else the role
// colour of Kolor; the name; the height of Rozmiar points; the style.
void UstawCzcionke(TSRKRysListaSymb& Lista, TOUCanvas& Canvas, int32_t Kolor, const std::string& Nazwa,
                   float Rozmiar, TFontStyles Styl, bool Wyroznienie);
// Puts back what was kept (pen and brush, font, each only when kept) on the
// canvas it was taken from, then forgets it.
void PrzywrocPioro(TSRKRysListaSymb& Lista);

// Pen width in pixels: Grubosc * Zoom when above 0, else |Grubosc|.
float FGrubosc(const TOUView& Widok, float Grubosc);

// One track piece: the cubic Bezier P0 (start), P1, P2 (control points), P3
// (end).
void RysujTor(const TSRKRysListaSymb& Lista, TOUCanvas& Canvas, const TOUView& Widok, const TOUMatrix2D& Macierz,
              const TNXMPoint2D& P0, const TNXMPoint2D& P1, const TNXMPoint2D& P2, const TNXMPoint2D& P3);
// One switch: the common start P0 and first control point P1; branch 1
// with its second control point A2 and end A3, branch 2 with B2 and B3; the
// blade position X (0 .. 1); the clamp locks of both branches.
void RysujZwr(const TSRKRysListaSymb& Lista, TOUCanvas& Canvas, const TOUView& Widok, const TOUMatrix2D& Macierz,
              const TNXMPoint2D& P0, const TNXMPoint2D& P1, const TNXMPoint2D& A2, const TNXMPoint2D& A3,
              const TNXMPoint2D& B2, const TNXMPoint2D& B3, float X, bool Zamkniecie1, bool Zamkniecie2);
