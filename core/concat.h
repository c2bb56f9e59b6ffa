#pragma once
// Joining texts into one string.

#include <string>
#include <string_view>

// Written instead of a chain of operator+ that starts with a literal: that
// chain inserts at the front of a temporary, and g++ 12 at -O3 reports a false
// overlapping copy (-Wrestrict) inside std::string there.

// The texts appended to Text one after another.
template <class... T>
void Append(std::string& Text, const T&... Parts)
{
    (Text.append(std::string_view(Parts)), ...);
}

// The texts one after another in one string reserved to the whole length.
template <class... T>
std::string Concat(const T&... Parts)
{
    std::string s;
    s.reserve((std::string_view(Parts).size() + ...));
    Append(s, Parts...);
    return s;
}
