#pragma once

#include <cstdint>
#include <string_view>

namespace platform::amf {

// The byte in front of each value.
enum class Marker : uint8_t {
    undefined,
    null,
    no,
    yes,
    integer,
    real,
    text,
    xmlDocument,
    date,
    array,
    object,
    xml,
    bytes
};

// The envelope is written in AMF 0, which hands over to AMF 3 value by value.
enum class Amf0Marker : uint8_t {
    real = 0x00,
    boolean = 0x01,
    text = 0x02,
    object = 0x03,
    null = 0x05,
    undefined = 0x06,
    reference = 0x07,
    keyedArray = 0x08,
    objectEnd = 0x09,
    array = 0x0A,
    date = 0x0B,
    longText = 0x0C,
    typedObject = 0x10,
    amf3 = 0x11,
};

constexpr int ENVELOPE_VERSION = 3;
constexpr int32_t INTEGER_LIMIT = 1 << 28;
constexpr std::string_view RESULT_SUFFIX = "/onResult";
constexpr std::string_view FAULT_SUFFIX = "/onStatus";

} // namespace platform::amf
