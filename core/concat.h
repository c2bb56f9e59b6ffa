#pragma once
// Joining texts into one string.

#include <string>
#include <string_view>

// The texts one after another, appended to one string reserved to the whole
// length. Written instead of a chain of operator+ that starts with a literal:
// that chain inserts at the front of a temporary, and g++ 12 at -O3 reports a
// false overlapping copy (-Wrestrict) inside std::string there.
template <class... T>
std::string Concat(const T&... Parts)
{
    std::string s;
    s.reserve((std::string_view(Parts).size() + ...));
    (s.append(std::string_view(Parts)), ...);
    return s;
}
