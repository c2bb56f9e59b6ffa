/*
 * Turns the name into an index and passes the post to its own RysujStan overload; the early return
 * keeps a block post of the same name from being drawn too.
 */
#include "neighbours/lines/draw/lpost_draw.h"

#include "neighbours/posts/draw/postd_draw.h"
#include "neighbours/posts/draw/postr_draw.h"

void RysujStan(const TLPost& LP, const std::string& nazwa, TOUCanvas& Canvas) {
    const int32_t r = LP.IndeksPostR(nazwa);
    if (r >= 0) {
        RysujStan(*LP.PostR(r), Canvas, LP.NazwaPostR(r));
        return;
    }
    const int32_t d = LP.IndeksPostD(nazwa);
    if (d >= 0) RysujStan(*LP.PostD(d), Canvas, LP.PostyD()[static_cast<size_t>(d)].Nazwa, false);
}
