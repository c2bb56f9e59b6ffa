#pragma once
// Shared by the painter's sources: the track pass, the sampling of joint
// colours, canvas points of model points and the size of a label font.

#include <cstdint>

#include "desks/diagram/draw/pkw_rysuj.h"

namespace pkw_rys {

// The canvas point of a model point in the call's view.
TPoint Ekran(const TPKWKontekstRys& k, const TPKWPnt2& p);
// A label size as points: above 0 scaled by kZ, else its absolute value.
int32_t Punkty(const TPKWKontekstRys& k, int32_t Rozmiar);
// A stored size in pixels at view zoom 1, scaled by kZ and rounded.
int32_t Skaluj(const TPKWKontekstRys& k, int32_t Piksele);

// The closed one-pixel outline of a model polygon in a colour pair, when
// the colour is visible.
void Obrys(TPKWKontekstRys& k, const TPKWParaKolorow& Kolor, const TPKWLiniaP& Punkty);

// The visit of track i in one pass.
void Tor(const TPKW& d, TPKWKontekstRys& k, int32_t i, int32_t Przebieg);
// The colours under the tracks' joints, sampled after pass 1.
void ProbkujZlacza(TPKW& d, TPKWKontekstRys& k);

}  // namespace pkw_rys
