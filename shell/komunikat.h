#pragma once
// A message to the simulation server composed field by field: the kind
// byte first, then the fields in the message-buffer encoding
// (core/state_stream.h: little-endian, a text as an Int32 length and its
// bytes, a Boolean as one byte).

#include <cstdint>
#include <string>

#include "core/state_stream.h"
#include "core/types.h"

class TKomunikat {
public:
    explicit TKomunikat(uint8_t Rodzaj) { BufWriteByte(bajty_, Rodzaj, poz_); }
    TKomunikat& Tekst(const std::string& Wartosc) {
        BufWriteStr(bajty_, Wartosc, poz_);
        return *this;
    }
    TKomunikat& Bajt(uint8_t Wartosc) {
        BufWriteByte(bajty_, Wartosc, poz_);
        return *this;
    }
    TKomunikat& Liczba(int32_t Wartosc) {
        BufWriteInt(bajty_, Wartosc, poz_);
        return *this;
    }
    TKomunikat& Slowo(uint16_t Wartosc) {
        BufWriteWord(bajty_, Wartosc, poz_);
        return *this;
    }
    TKomunikat& Pojedyncza(float Wartosc) {
        BufWriteSingle(bajty_, Wartosc, poz_);
        return *this;
    }
    TKomunikat& Logiczna(bool Wartosc) {
        BufWriteBool(bajty_, Wartosc, poz_);
        return *this;
    }
    TKomunikat& Bajty(const TOUArrayOfByte& Wartosc) {
        bajty_.insert(bajty_.end(), Wartosc.begin(), Wartosc.end());
        poz_ = static_cast<int32_t>(bajty_.size());
        return *this;
    }
    const TOUArrayOfByte& Dane() const { return bajty_; }

private:
    TOUArrayOfByte bajty_;
    int32_t poz_ = 0;
};
