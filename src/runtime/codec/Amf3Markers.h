#pragma once

#include <cstdint>

// The type markers of the AMF3 format, shared by its reader and writer.
namespace rt::amf3 {

inline constexpr uint8_t UNDEFINED = 0x00;
inline constexpr uint8_t NULL_VALUE = 0x01;
inline constexpr uint8_t FALSE_VALUE = 0x02;
inline constexpr uint8_t TRUE_VALUE = 0x03;
inline constexpr uint8_t INTEGER = 0x04;
inline constexpr uint8_t DOUBLE = 0x05;
inline constexpr uint8_t STRING = 0x06;
inline constexpr uint8_t XML_DOC = 0x07;
inline constexpr uint8_t DATE = 0x08;
inline constexpr uint8_t ARRAY = 0x09;
inline constexpr uint8_t OBJECT = 0x0A;
inline constexpr uint8_t XML = 0x0B;
inline constexpr uint8_t BYTE_ARRAY = 0x0C;
inline constexpr uint8_t VECTOR_INT = 0x0D;
inline constexpr uint8_t VECTOR_UINT = 0x0E;
inline constexpr uint8_t VECTOR_DOUBLE = 0x0F;
inline constexpr uint8_t VECTOR_OBJECT = 0x10;
inline constexpr uint8_t DICTIONARY = 0x11;

// Integers on the wire are 29-bit two's complement.
inline constexpr int32_t INT_MIN_29 = -(1 << 28);
inline constexpr int32_t INT_MAX_29 = (1 << 28) - 1;
// Counts and lengths share the U29 with a one-bit flag.
inline constexpr uint32_t MAX_COUNT = (1u << 28) - 1;

}  // namespace rt::amf3
