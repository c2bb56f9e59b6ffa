#pragma once
// Raising an event that has a published handler and a list of subscribers.

#include <cstddef>
#include <vector>

// The handler, then the subscribers present when the list walk starts, in
// order of subscription, all with the same arguments. Each is called through
// a copy, so that a handler that reassigns the event or adds a subscriber
// does not destroy the function it runs in.
template <class S, class F, class... A>
void WywolajZdarzenie(S* Sender, const F& Handler, const std::vector<F>& Lista, const A&... Arg)
{
    if (Handler) {
        const F h = Handler;
        h(Sender, Arg...);
    }
    const std::size_t liczba = Lista.size();
    for (std::size_t i = 0; i < liczba && i < Lista.size(); ++i) {
        const F s = Lista[i];
        if (s) s(Sender, Arg...);
    }
}
