/*
 * Gives gifts and requests their ids as text, and turns the id of an unlock request into the level
 * of its gate. The ids do not follow the levels throughout: 22 stands for level 21, between 21 for
 * level 321 and 23 for level 341. Apart from 22, getLevelFromGiftId works with ranges of numbers
 * and not with these constants, so both must change together.
 */
#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The ids of what friends send each other.
struct Gift {
    static constexpr std::string_view HEART = "4";
    static constexpr std::string_view HEART_REQUEST = "5";
    static constexpr std::string_view HEART_NO_RETURN = "6";

    // Received, these count as their twins above.
    static constexpr std::string_view ENERGY = "-4";
    // The number of HEART_REQUEST negated. As text the two differ, so a comparison with one does
    // not catch the other.
    static constexpr std::string_view ENERGY_REQUEST = "-5";
    static constexpr std::string_view ENERGY_NO_RETURN = "-6";

    static constexpr std::string_view REQUEST_LEVEL_21_UNLOCK = "22";
    // From here to "21" the level is 41 + (id - 7) * 20, so "10" gives "101". The id must be the
    // plain number: "07" gives "000".
    static constexpr std::string_view REQUEST_LEVEL_41_UNLOCK = "7";
    static constexpr std::string_view REQUEST_LEVEL_61_UNLOCK = "8";
    static constexpr std::string_view REQUEST_LEVEL_81_UNLOCK = "9";
    static constexpr std::string_view REQUEST_LEVEL_101_UNLOCK = "10";
    static constexpr std::string_view REQUEST_LEVEL_121_UNLOCK = "11";
    static constexpr std::string_view REQUEST_LEVEL_141_UNLOCK = "12";
    static constexpr std::string_view REQUEST_LEVEL_161_UNLOCK = "13";
    static constexpr std::string_view REQUEST_LEVEL_181_UNLOCK = "14";
    static constexpr std::string_view REQUEST_LEVEL_201_UNLOCK = "15";
    static constexpr std::string_view REQUEST_LEVEL_221_UNLOCK = "16";
    static constexpr std::string_view REQUEST_LEVEL_241_UNLOCK = "17";
    static constexpr std::string_view REQUEST_LEVEL_261_UNLOCK = "18";
    static constexpr std::string_view REQUEST_LEVEL_281_UNLOCK = "19";
    static constexpr std::string_view REQUEST_LEVEL_301_UNLOCK = "20";
    static constexpr std::string_view REQUEST_LEVEL_321_UNLOCK = "21";
    // After the gap at 22 the count starts afresh with 341 + (id - 23) * 20, so "32" gives "521".
    static constexpr std::string_view REQUEST_LEVEL_341_UNLOCK = "23";
    static constexpr std::string_view REQUEST_LEVEL_361_UNLOCK = "24";
    static constexpr std::string_view REQUEST_LEVEL_381_UNLOCK = "25";
    static constexpr std::string_view REQUEST_LEVEL_401_UNLOCK = "26";
    static constexpr std::string_view REQUEST_LEVEL_421_UNLOCK = "27";
    static constexpr std::string_view REQUEST_LEVEL_441_UNLOCK = "28";
    static constexpr std::string_view REQUEST_LEVEL_461_UNLOCK = "29";
    static constexpr std::string_view REQUEST_LEVEL_481_UNLOCK = "30";
    static constexpr std::string_view REQUEST_LEVEL_501_UNLOCK = "31";
    static constexpr std::string_view REQUEST_LEVEL_521_UNLOCK = "32";

    // The gate that a request asks to open, as "021"; "000" for any other id.
    static std::string getLevelFromGiftId(std::string_view id);
};

} // namespace ormelin
