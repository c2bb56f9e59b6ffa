#pragma once
// Dynamic array types shared by the whole system, and the error classes that
// stand in for the run time's exceptions.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using TOUArrayOfByte = std::vector<uint8_t>;
using TOUArrayOfInteger = std::vector<int32_t>;
using TOUArrayOfDouble = std::vector<double>;
using TOUArrayOfString = std::vector<std::string>;
using TOUArray2OfInteger = std::vector<TOUArrayOfInteger>;
using TOUArray2OfString = std::vector<TOUArrayOfString>;

// The number of items of a list as the 32-bit count the models use.
template <class C>
int32_t Ile(const C& Lista)
{
    return static_cast<int32_t>(Lista.size());
}

// Base of the errors raised by our own code; the message is the whole text
// shown to the user or written to the log ("Class.Operation: text").
class EORVAError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Invalid calendar date (month 13, 31 April and the like).
class EConvertError : public EORVAError {
public:
    using EORVAError::EORVAError;
};
