#pragma once
// The window-free part of the editor's extract export ("Wyciąg..."): the
// timing posts taken from the line sections and the file's lines for a post,
// an XHTML page for a name ending ".html" in any case, else tab-separated
// text.

#include <cstdint>
#include <string>

#include "core/types.h"
#include "editor/rj_odcinki.h"
#include "timetable/mrj.h"

// The names and labels of the sections' announcing points, in order, each
// once, joined by ","; empty names and labels are left out.
std::string RJPostyWyciagu(const TOdcinki& Odcinki);

// The post the extract's prompt offers: the first name of the file
// attribute "post" (names separated by "," or ";") when the timetable knows
// a post by it; else empty.
std::string RJPostPliku(const TMRJ& M);

// The name ends with ".html", compared in lower case.
bool RJPlikHTML(const std::string& Plik);

// The lines of the extract of the post named Post (any of its names; days
// and remarks over 10 characters as remark lines, running times between the
// timing posts) in the form the file name asks for; the page's title shows
// the post's second name.
TOUArrayOfString RJLinieWyciagu(const TMRJ& M, const std::string& Post, const std::string& PostyPomiaru,
                                const std::string& Plik);
