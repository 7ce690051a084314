/*
 * Gives the names in the resource cache one spelling, so that the code that stores a resource and
 * the code that looks it up agree. The constants are views of literals, which last as long as the
 * program. Some are whole names, others only beginnings that the caller completes, as LEVEL with
 * 12 makes "level_12".
 */
#pragma once

#include <string_view>

namespace ormelin {

// Names in the resource cache. One that ends in "_" is followed by a number or an id.
struct Resource {
    static constexpr std::string_view MAP = "map";
    static constexpr std::string_view SECTION = "section_";
    static constexpr std::string_view GAME = "game_";
    static constexpr std::string_view RANKING = "ranking";
    // Differs from RANKING only by the "_". RANKING_PASS_RED and RANKING_PASS_GREEN start with
    // this text too, so a test for the beginning alone would take them for rankings.
    static constexpr std::string_view RANKING_GLOBAL = "ranking_";
    static constexpr std::string_view LEVEL = "level_";
    // Starts with the text of LEVEL, so a test by beginning must try this longer one first:
    // "level_detail_12" would otherwise pass for a level.
    static constexpr std::string_view LEVEL_DETAIL = "level_detail_";
    static constexpr std::string_view INIT = "init";
    static constexpr std::string_view RECEIVED_GIFTS = "received_gifts";
    static constexpr std::string_view WORDS = "words";
    // One letter short of WORDS, and a name of its own.
    static constexpr std::string_view WORDS_FINAL = "word";
    static constexpr std::string_view HEARTS_OVER = "hearts_over";
    static constexpr std::string_view INBOX = "inbox";
    // The text is not that of the constant's name, so a search for "unlock" in stored names does
    // not find it.
    static constexpr std::string_view UNLOCK_LEVEL = "friends";
    static constexpr std::string_view INVITE = "invite";
    static constexpr std::string_view STORE = "store";
    static constexpr std::string_view LANGUAGE = "language";
    static constexpr std::string_view RESULT_MICO_WIN = "result_mico_win";
    static constexpr std::string_view RANKING_PASS_RED = "ranking_pass_red";
    static constexpr std::string_view RANKING_PASS_GREEN = "ranking_pass_green";
    static constexpr std::string_view LEVEL_PASS_RED = "level_pass_red";
    static constexpr std::string_view LEVEL_PASS_GREEN = "level_pass_green";
    static constexpr std::string_view RESULT_MICO_CONTINUE = "result_mico_continue";
    static constexpr std::string_view MICOS_HAPPY = "micos_happy";
    static constexpr std::string_view SOUND_MAINMENU = "sound_mainmenu";
    static constexpr std::string_view SOUND_BOSS = "sound_boss";
    static constexpr std::string_view SOUND_ENDLESS = "sound_endless";
    // These five names carry two digits, so one built from a number needs the leading zero: 3
    // makes "sound_game_03".
    static constexpr std::string_view SOUND_GAME_01 = "sound_game_01";
    static constexpr std::string_view SOUND_GAME_02 = "sound_game_02";
    static constexpr std::string_view SOUND_GAME_03 = "sound_game_03";
    static constexpr std::string_view SOUND_GAME_04 = "sound_game_04";
    static constexpr std::string_view SOUND_GAME_05 = "sound_game_05";
    static constexpr std::string_view SOUND_FX = "sound_fx";
    static constexpr std::string_view PRELOADER_BG = "preloader_bg_";
    static constexpr std::string_view PRELOADER_LOGO = "preloader_logo_";
    static constexpr std::string_view OWLS = "owls";
    static constexpr std::string_view TUTORIAL = "tutorial";
    static constexpr std::string_view POWERS = "powers";
    static constexpr std::string_view WARNING = "warning";
    static constexpr std::string_view WRONG_WORD = "wrong_word";
    static constexpr std::string_view QUIT = "quit";
    static constexpr std::string_view DAILY = "daily";
    // Written without the underscores that its constant has.
    static constexpr std::string_view WORD_OF_THE_DAY = "wordday";
    static constexpr std::string_view BOOSTERS = "boosters";
    static constexpr std::string_view NEWGAME = "newgame";
    static constexpr std::string_view REWARD = "reward";
    static constexpr std::string_view COMING_SOON = "coming_soon";
    static constexpr std::string_view UNLOCK_REQUESTS = "unlock_requests";
    static constexpr std::string_view CHEST = "chest";
};

} // namespace ormelin
