#pragma once
// One field list, two directions: a record part is written as a template
// over a field visitor, run with TZapisPol to write the record and with
// TOdczytPol to read it back, so the two directions cannot drift apart.
//
// Encoding as core/state_stream.h: little-endian, byte-packed, Booleans as
// one byte, texts as a 32-bit length and the bytes. A short text is 65 bytes:
// a length byte of at most 64 and 64 character bytes, zero after the text
// when written. Bytes the model does not hold are written as zeros and
// skipped when read.
//
// The reader stores each field as soon as it has read it and raises
// EReadError on the first field it cannot read, so a caller that reads into
// the live record keeps the fields read so far; one that must not change on
// a failure reads into a copy.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "core/stream.h"

constexpr int32_t kDlugoscKrotkiego = 64;  // characters of a short text
constexpr int64_t kRozmiarKrotkiego = 1 + kDlugoscKrotkiego;

// Writes every field as it comes.
class TZapisPol {
public:
    static constexpr bool Czyta = false;

    explicit TZapisPol(TStream& Strumien) : s_(Strumien) {}

    void B(bool& v) { StreamWriteBool(s_, v); }
    void U8(uint8_t& v) { StreamWriteByte(s_, v); }
    void I8(int8_t& v) { StreamWriteByte(s_, static_cast<uint8_t>(v)); }
    void U16(uint16_t& v)
    {
        const std::array<uint8_t, 2> b{static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
        s_.WriteBuffer(b.data(), 2);
    }
    void I16(int16_t& v)
    {
        uint16_t u = static_cast<uint16_t>(v);
        U16(u);
    }
    void I32(int32_t& v) { StreamWriteInt(s_, v); }
    void F32(float& v) { StreamWriteSingle(s_, v); }
    void F64(double& v) { StreamWriteDouble(s_, v); }
    void Tekst(std::string& v) { StreamWriteStr(s_, v); }
    // At most 64 characters are kept; the rest of the field is zero.
    void Krotki(std::string& v) { Krotki(v, kDlugoscKrotkiego); }
    // A short text of at most Dlugosc (1..255) characters: Dlugosc + 1 bytes.
    void Krotki(std::string& v, int32_t Dlugosc)
    {
        std::array<uint8_t, 256> b{};
        const size_t n = v.size() < static_cast<size_t>(Dlugosc) ? v.size() : static_cast<size_t>(Dlugosc);
        b[0] = static_cast<uint8_t>(n);
        for (size_t i = 0; i < n; ++i) b[i + 1] = static_cast<uint8_t>(v[i]);
        s_.WriteBuffer(b.data(), Dlugosc + 1);
    }
    // Bytes the model does not hold: zeros.
    void Pomin(int64_t Bajty)
    {
        static const std::array<uint8_t, 128> zera{};
        while (Bajty > 0) {
            const int64_t n = Bajty < 128 ? Bajty : 128;
            s_.WriteBuffer(zera.data(), n);
            Bajty -= n;
        }
    }
    void PominTekst()
    {
        std::string pusty;
        Tekst(pusty);
    }
    void PominKrotki()
    {
        std::string pusty;
        Krotki(pusty);
    }
    // Writes the array's length and returns it.
    int32_t Licznik(size_t Dlugosc, int64_t /*MinRozmiar*/)
    {
        if (Dlugosc > static_cast<size_t>(INT32_MAX)) throw EWriteError();
        int32_t n = static_cast<int32_t>(Dlugosc);
        I32(n);
        return n;
    }

private:
    TStream& s_;
};

// Reads every field; any failure raises (EReadError).
class TOdczytPol {
public:
    static constexpr bool Czyta = true;

    explicit TOdczytPol(TStream& Strumien) : s_(Strumien) {}

    void B(bool& v) { StreamReadBool(s_, v); }
    void U8(uint8_t& v) { StreamReadByte(s_, v); }
    void I8(int8_t& v)
    {
        uint8_t u = 0;
        StreamReadByte(s_, u);
        v = static_cast<int8_t>(u);
    }
    void U16(uint16_t& v)
    {
        std::array<uint8_t, 2> b{};
        s_.ReadBuffer(b.data(), 2);
        v = static_cast<uint16_t>(b[0] | (b[1] << 8));
    }
    void I16(int16_t& v)
    {
        uint16_t u = 0;
        U16(u);
        v = static_cast<int16_t>(u);
    }
    void I32(int32_t& v) { StreamReadInt(s_, v); }
    void F32(float& v) { StreamReadSingle(s_, v); }
    void F64(double& v) { StreamReadDouble(s_, v); }
    void Tekst(std::string& v) { StreamReadStrNew(s_, v); }
    // A length byte above 64 marks a broken record.
    void Krotki(std::string& v) { Krotki(v, kDlugoscKrotkiego); }
    // A short text of at most Dlugosc (1..255) characters; a longer length
    // byte marks a broken record.
    void Krotki(std::string& v, int32_t Dlugosc)
    {
        std::array<uint8_t, 256> b{};
        s_.ReadBuffer(b.data(), Dlugosc + 1);
        if (b[0] > Dlugosc) throw EReadError();
        v.assign(reinterpret_cast<const char*>(b.data() + 1), b[0]);
    }
    void Pomin(int64_t Bajty)
    {
        if (Bajty > s_.Remaining()) throw EReadError();
        s_.Seek(Bajty, TSeekOrigin::Current);
    }
    void PominTekst()
    {
        std::string t;
        Tekst(t);
    }
    void PominKrotki()
    {
        std::string t;
        Krotki(t);
    }
    // Reads an array's length: not negative, and its elements of at least
    // MinRozmiar bytes each must fit the bytes that remain.
    int32_t Licznik(size_t /*Dlugosc*/, int64_t MinRozmiar)
    {
        int32_t n = 0;
        I32(n);
        if (n < 0 || int64_t{n} * MinRozmiar > s_.Remaining()) throw EReadError();
        return n;
    }

private:
    TStream& s_;
};

// A list with its count: written as it is; read, the count is checked
// against the bytes left (at least MinRozmiar bytes per element) and the
// list takes that many fresh elements before Pola reads each of them.
template <class V, class T, class F>
void ListaZLicznikiem(V& v, std::vector<T>& Lista, int64_t MinRozmiar, F&& Pola)
{
    const int32_t n = v.Licznik(Lista.size(), MinRozmiar);
    if constexpr (V::Czyta) Lista.assign(static_cast<size_t>(n), T{});
    for (T& e : Lista) Pola(e);
}
