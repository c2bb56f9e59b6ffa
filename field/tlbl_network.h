#pragma once
// The line-block payloads of the network messages, written and read with the
// message-buffer helpers (little-endian, a text as a 32-bit byte count and
// the bytes); the payload begins with its kind byte:
//
// - kind 40, a line code (sent and received): the block name, the 16-bit code;
// - kind 43, a command for the simulated neighbouring post (received): the
//   block number, the command key;
// - kind 41, a block reported to the server at session start: the block
//   name, number, type and option text.
//
// The end number never travels: codes of kind 40 go into end 1 of the named
// block and kind 43 addresses end 1. Readers check every length against the
// bytes that remain and refuse a payload that is cut short or of another
// kind, so that a damaged message delivers nothing.

#include <cstdint>
#include <string>

#include "core/types.h"

class TLBL;

constexpr uint8_t kKomunikatKodBL = 40;
constexpr uint8_t kKomunikatBlokadaBL = 41;
constexpr uint8_t kKomunikatPolecenieBL = 43;

TOUArrayOfByte KomunikatKodu(const std::string& Nazwa, uint16_t Kod);
// False for another kind or a short payload; the outputs are then undefined.
bool CzytajKomunikatKodu(const TOUArrayOfByte& Dane, std::string& Nazwa, uint16_t& Kod);

TOUArrayOfByte KomunikatPolecenia(int32_t nb, const std::string& Klucz);
bool CzytajKomunikatPolecenia(const TOUArrayOfByte& Dane, int32_t& nb, std::string& Klucz);

// Block nb of the manager as reported to the server.
TOUArrayOfByte KomunikatBlokady(const TLBL& LBL, int32_t nb);
