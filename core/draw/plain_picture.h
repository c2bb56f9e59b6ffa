#pragma once
// Fast readers for the plain pictures the program's archives hold: PNG files
// of 8-bit truecolour without alpha, not interlaced, with no chunks but IHDR,
// pHYs, IDAT and IEND, and BMP files of 24 bits, uncompressed, without a
// colour table. Each gives the picture Qt's reader gives for such a file, in
// a fraction of the time (the desk pictures are megapixels of flat colour,
// the panels' pictures are read in dozens).

#include <cstddef>
#include <cstdint>

#include <QImage>

// Decodes Data into an RGB32 picture (0xFFRRGGBB) when the file is of the
// plain kind and whole: the signature, every chunk's length and CRC, the
// zlib stream (its header, every block, its check value) and exactly the
// bytes the rows need. Anything else -- another colour type or depth,
// interlacing, another chunk, a fault of any kind -- gives false and leaves
// Picture alone, for the caller to read the file through Qt, which then
// decides as it always did. Any thread.
bool DecodePlainPng(const uint8_t* Data, std::size_t Size, QImage& Picture);

// Decodes Data into an RGB32 picture, with the file's dots per metre, when it
// is a BMP of the plain kind (a 40-byte header, one plane, 24 bits, no
// compression, no colour table, the pixels right after the header and all
// of them there; rows bottom-up or, for a negative height, top-down). False,
// Picture untouched, for anything else. Any thread.
bool DecodePlainBmp(const uint8_t* Data, std::size_t Size, QImage& Picture);
