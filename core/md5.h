#pragma once
// The MD5 message digest (RFC 1321), used for the configuration hashes kept
// in saved states. Not a security measure: it only tells two configurations
// apart.

#include <array>
#include <cstdint>
#include <string>

// The 16-byte digest of the bytes of Data.
std::array<uint8_t, 16> MD5Digest(const std::string& Data);
// The digest as 32 lower-case hexadecimal digits.
std::string MD5Hex(const std::string& Data);
