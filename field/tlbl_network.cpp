// The line-block payloads of the network messages and their delivery.

#include "field/tlbl_network.h"

#include "core/state_stream.h"
#include "field/tlbl.h"

// Packs and unpacks the code, command and block-report payloads, and hands the received ones to
// the line-block manager. Each writer puts the kind byte first and then the fields, with p as the
// running position; its reader takes them in the same order, so the two must change together. The
// manager's methods decode a message first and touch a block only when that succeeds.
TOUArrayOfByte KomunikatKodu(const std::string& Nazwa, uint16_t Kod)
{
    TOUArrayOfByte d;
    int32_t p = 0;
    BufWriteByte(d, kKomunikatKodBL, p);
    BufWriteStr(d, Nazwa, p);
    BufWriteWord(d, Kod, p);
    return d;
}

bool CzytajKomunikatKodu(const TOUArrayOfByte& Dane, std::string& Nazwa, uint16_t& Kod)
{
    int32_t p = 0;
    if (BufReadByte(Dane, p) != kKomunikatKodBL) return false;
    BufReadStr(Dane, p, Nazwa);
    BufReadWord(Dane, p, Kod);
    // A failed read leaves p negative, so this one test at the end covers both fields.
    return p >= 0;
}

TOUArrayOfByte KomunikatPolecenia(int32_t nb, const std::string& Klucz)
{
    TOUArrayOfByte d;
    int32_t p = 0;
    BufWriteByte(d, kKomunikatPolecenieBL, p);
    BufWriteInt(d, nb, p);
    BufWriteStr(d, Klucz, p);
    return d;
}

bool CzytajKomunikatPolecenia(const TOUArrayOfByte& Dane, int32_t& nb, std::string& Klucz)
{
    int32_t p = 0;
    if (BufReadByte(Dane, p) != kKomunikatPolecenieBL) return false;
    BufReadInt(Dane, p, nb);
    BufReadStr(Dane, p, Klucz);
    return p >= 0;
}

TOUArrayOfByte KomunikatBlokady(const TLBL& LBL, int32_t nb)
{
    TOUArrayOfByte d;
    int32_t p = 0;
    BufWriteByte(d, kKomunikatBlokadaBL, p);
    BufWriteStr(d, LBL.BlokNazwa(nb), p);
    BufWriteInt(d, nb, p);
    BufWriteInt(d, LBL.BlokTyp(nb), p);
    BufWriteStr(d, LBL.BlokWersja(nb), p);
    return d;
}

// A damaged message or an unknown name delivers nothing, not a code 0 into
// some block.
bool TLBL::OdbierzKomunikatKodu(const TOUArrayOfByte& Dane)
{
    std::string nazwa;
    uint16_t kod = 0;
    if (!CzytajKomunikatKodu(Dane, nazwa, kod)) return false;
    const int32_t nb = BlokZnajdz(nazwa);
    if (nb < 0) return false;
    OdbierzKod(nb, 1, kod);
    // True means that the name was found; OdbierzKod reports nothing back, so a block type that
    // takes no codes also ends here.
    return true;
}

bool TLBL::OdbierzKomunikatPolecenia(const TOUArrayOfByte& Dane)
{
    int32_t nb = -1;
    std::string klucz;
    if (!CzytajKomunikatPolecenia(Dane, nb, klucz)) return false;
    return PolecenieAutomatu(nb, 1, klucz);
}
