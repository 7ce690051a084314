/*
 * Gives every key a name that the compiler checks, so that a misspelt one stops the build instead
 * of reaching the screen as "[key]". A caller hands a constant to LanguageData::localize(), which
 * looks its string up among the texts of the current language. The string has to match the
 * language files letter for letter, while the name matters only to the code. The constants are
 * inline, so all sources that include them share one object for each.
 */
#pragma once

#include <string_view>

// The keys of the game's texts, for LanguageData::localize. A key that begins or ends with an
// underscore names a fragment, which the caller joins with a number or another text.
// A new key needs a text in LanguageDefault.cpp and in every file of data/json/language.
namespace ormelin::LanguageKey {

// The names spell the keys of the language files, underscores and all, so some of them look reserved.
// NOLINTBEGIN(bugprone-reserved-identifier)

// Level goals and limits.
inline constexpr std::string_view LETTERS_ORM = "letters_orm";
// Singular and plural are separate keys throughout, because the five languages do not form the
// plural by one common rule.
inline constexpr std::string_view LETTER_ORM = "letter_orm";
inline constexpr std::string_view WORD_OF = "word_of";
inline constexpr std::string_view WORDS_OF = "words_of";
// One word has a sentence of its own beside PLAY_X_WORDS, so the text for a count of 1 can be
// worded freely.
inline constexpr std::string_view PLAY_ONE_WORD = "play_one_word";
inline constexpr std::string_view PLAY_X_WORDS = "play_x_words";
// Names two values, X and Y, where PLAY_X_WORDS names one, so the two keys cannot stand in for
// each other.
inline constexpr std::string_view PLAY_X_WORDS_OF_Y_LETTERS_ORM = "play_x_words_of_y_letters_orm";
inline constexpr std::string_view SCORE = "score";
// The plural, POINTS, is declared with the texts of the level panel.
inline constexpr std::string_view POINT = "point";
inline constexpr std::string_view PLAYS_LEFT = "plays_left";
inline constexpr std::string_view TIME_LEFT = "time_left";
inline constexpr std::string_view BOXES = "boxes";
inline constexpr std::string_view BOX = "box";
inline constexpr std::string_view MOSS = "moss";
// The last letter is a capital in the key too, so the string has to be copied as it stands.
inline constexpr std::string_view MOSSP = "mossP";
inline constexpr std::string_view BLUE_LETTERS = "blue_letters";
inline constexpr std::string_view BLUE_LETTER = "blue_letter";
inline constexpr std::string_view GREEN_LETTERS = "green_letters";
inline constexpr std::string_view GREEN_LETTER = "green_letter";
inline constexpr std::string_view TOP_HAT = "top_hat";
inline constexpr std::string_view TOP_HATS = "top_hats";
inline constexpr std::string_view ILLUSIONS = "illusions";
inline constexpr std::string_view ILLUSION = "illusion";
inline constexpr std::string_view VOWEL = "vowel";
inline constexpr std::string_view VOWELS = "vowels";
inline constexpr std::string_view CONSONANT = "consonant";
inline constexpr std::string_view CONSONANTS = "consonants";
// Joins the sentences of a level's first two goals.
inline constexpr std::string_view AND = "and";
// The goals from here on are sentences, and AND can join two of them, so a translation has to read
// well both before and after that word.
inline constexpr std::string_view LEAVE_OWL_WITH_NO_ENERGY = "leave_owl_with_no_energy";
inline constexpr std::string_view REACH_X_POINTS = "reach_x_points";
inline constexpr std::string_view BREAK_THE_BOXES = "break_the_boxes";
// For a single hat; the next key is for any other number, so a goal of 3 hats takes
// BRING_X_HATS_TO_THE_BOTTOM.
inline constexpr std::string_view BRING_ONE_HAT_TO_THE_BOTTOM = "bring_one_hat_to_the_bottom";
inline constexpr std::string_view BRING_X_HATS_TO_THE_BOTTOM = "bring_x_hats_to_the_bottom";
inline constexpr std::string_view MATCH_X_PIECES = "match_x_pieces";
inline constexpr std::string_view MATCH_X_PIECES_OF_LETTER = "match_x_pieces_of_letter";
inline constexpr std::string_view OCCUPY_ALL_TILES_WITH_MOSS = "occupy_all_tiles_with_moss";
// The goals for blue letters, green letters and illusions each have a pair of keys. A count of 1
// belongs to the ONE key and a count of 4 to the X key.
inline constexpr std::string_view REMOVE_ONE_BLUE_LETTER = "remove_one_blue_letter";
inline constexpr std::string_view REMOVE_X_BLUE_LETTERS = "remove_x_blue_letters";
inline constexpr std::string_view REMOVE_ONE_GREEN_LETTER = "remove_one_green_letter";
inline constexpr std::string_view REMOVE_X_GREEN_LETTERS = "remove_x_green_letters";
inline constexpr std::string_view REMOVE_ONE_ILLUSION = "remove_one_illusion";
inline constexpr std::string_view REMOVE_X_ILLUSIONS = "remove_x_illusions";
// The vowel and consonant goals have no ONE partner, unlike the REMOVE goals above, so this text
// has to serve for every count.
inline constexpr std::string_view MATCH_X_VOWELS = "match_x_vowels";
inline constexpr std::string_view MATCH_X_CONSONANTS = "match_x_consonants";

// The level screen.
inline constexpr std::string_view FIRST_WORD_HAS_TO_BE_HERE = "first_word_has_to_be_here";
inline constexpr std::string_view FIRST_WORD_GOLDEN_MARK = "first_word_golden_mark";
inline constexpr std::string_view CREATE_WORDS_LEAST_TWO_LETTERS = "create_words_least_two_letters";
inline constexpr std::string_view WORDS_MUST_CROSS = "words_must_cross";
inline constexpr std::string_view ONE_WORD_AT_TIME = "one_word_at_time";
inline constexpr std::string_view WORD_DOESNT_EXIST_MISSPELLED = "word_doesnt_exist_misspelled";
inline constexpr std::string_view CANT_PLAY_WORD_TWICE = "cant_play_word_twice";
inline constexpr std::string_view GET_LETTERS_BACK_CLICK = "get_letters_back_click";
// A text of its own, not a continuation that localize() would add: each call returns the text of
// one key.
inline constexpr std::string_view GET_LETTERS_BACK_CLICK_2 = "get_letters_back_click_2";
// Both underscores before "orm" belong to the key. They stand inside it and not at an end, so they
// do not mark a fragment.
inline constexpr std::string_view UNLOCKS_ON_LEVEL__ORM = "unlocks_on_level__orm";
inline constexpr std::string_view CHOOSE_A_LETTER = "choose_a_letter";
// A fragment by its closing underscore: the caller adds what follows.
inline constexpr std::string_view OR_NOW_ = "or_now_";
inline constexpr std::string_view QUIT = "quit";
inline constexpr std::string_view QUIT_TITLE = "quit_title";
inline constexpr std::string_view QUIT_HINT = "quit_hint";
inline constexpr std::string_view CANCEL = "cancel";
// The six compliments are independent constants without an index, so any ranking among them has to
// be kept by the code that picks one.
inline constexpr std::string_view COMPLIMENT_GOOD = "compliment_good";
inline constexpr std::string_view COMPLIMENT_GREAT = "compliment_great";
inline constexpr std::string_view COMPLIMENT_AWESOME = "compliment_awesome";
inline constexpr std::string_view COMPLIMENT_EXCELLENT = "compliment_excellent";
inline constexpr std::string_view COMPLIMENT_FANTASTIC = "compliment_fantastic";
inline constexpr std::string_view COMPLIMENT_UNBELIEVABLE = "compliment_unbelievable";
inline constexpr std::string_view SEND_WORD = "send_word";
// This key and the next are in camel case, unlike their neighbours, so the string cannot be worked
// out by lower-casing the name.
inline constexpr std::string_view FINISHED_ALL_LEVELS_ORM = "finishedAllLevelsOrm";
inline constexpr std::string_view CHAPTER_COMPLETED_ORM = "chapterCompletedOrm";

// The level panel, the level window and the results.
inline constexpr std::string_view PLAYS = "plays";
inline constexpr std::string_view STAGE = "stage";
// The plural, ENERGIES, is in the last group, among the texts that are not shown.
inline constexpr std::string_view ENERGY = "energy";
inline constexpr std::string_view POINTS = "points";
inline constexpr std::string_view PLAY = "play";
inline constexpr std::string_view GOAL = "goal";
inline constexpr std::string_view RANKING_TITLE = "ranking_title";
inline constexpr std::string_view LEVEL_COMPLETED = "level_completed";
inline constexpr std::string_view TRY_AGAIN = "try_again";
inline constexpr std::string_view FINISH = "finish";
inline constexpr std::string_view BOOSTER_HELP = "booster_help";
// A booster, as the missing-gold banner names it.
inline constexpr std::string_view BOOSTER_WORD = "booster_word";
inline constexpr std::string_view X_PLAYS = "x_plays";
// One goal and several goals are whole sentences, because more than the noun may change with the
// number: the verb or an adjective can change as well.
inline constexpr std::string_view YOU_HAVE_ONLY_ONE_GOAL_LEFT = "you_have_only_one_goal_left";
inline constexpr std::string_view YOU_HAVE_ONLY_X_GOALS_LEFT = "you_have_only_x_goals_left";
inline constexpr std::string_view SO_CLOSE = "so_close";
// SINGULAR and PLURAL make the same distinction here that ONE and X make in other names.
inline constexpr std::string_view STAR_SCORE_SINGULAR = "star_score_singular";
inline constexpr std::string_view STAR_SCORE_PLURAL = "star_score_plural";
inline constexpr std::string_view NO_PLAYS_LEFT = "no_plays_left";
inline constexpr std::string_view OOPS_BOMB_EXPLODED = "oops_bomb_exploded";
inline constexpr std::string_view LOST_CHEER = "lost_cheer";
inline constexpr std::string_view LEVEL_RESULT_CONTINUE_MESSAGE = "level_result_continue_message";

// Powers and boosters.
inline constexpr std::string_view POWER_DESCRIPTION_TRICK = "power_description_trick";
inline constexpr std::string_view POWER_DESCRIPTION_POUCH = "power_description_pouch";
// The key of a description cannot be built from the key of the name: "power_wand" goes with
// "power_description_wand_orm", but "power_trick" with "power_description_trick".
inline constexpr std::string_view POWER_DESCRIPTION_WAND_ORM = "power_description_wand_orm";
// The boosters have descriptions but no key each for a name; BOOSTER_WORD is the general noun for
// them.
inline constexpr std::string_view BOOSTER_DESCRIPTION_JOKER_ORM = "booster_description_joker_orm";
inline constexpr std::string_view BOOSTER_DESCRIPTION_ILLUSION_ORM = "booster_description_illusion_orm";
inline constexpr std::string_view BOOSTER_DESCRIPTION_FIREWORKS_ORM = "booster_description_fireworks_orm";
inline constexpr std::string_view POWER_TRICK = "power_trick";
inline constexpr std::string_view POWER_POUCH = "power_pouch";
inline constexpr std::string_view POWER_DESCRIPTION_HAMMER = "power_description_hammer";
inline constexpr std::string_view BOOSTER_DESCRIPTION_MOVES = "booster_description_moves";
inline constexpr std::string_view BOOSTER_DESCRIPTION_BOMB = "booster_description_bomb";
inline constexpr std::string_view POWER_WAND = "power_wand";
inline constexpr std::string_view POWER_HAMMER = "power_hammer";
// The capital in "swap_Orm" is part of the key, and the name does not show it. Writing it small
// would ask for another key.
inline constexpr std::string_view POWER_DESCRIPTION_SWAP_ORM = "power_description_swap_Orm";
inline constexpr std::string_view POWER_SWAP = "power_swap";

// Hints about powers.
inline constexpr std::string_view USE_BUTTON_ACCESS_POWERS = "use_button_access_powers";
// Wand, hammer, pouch and trick have a hint each; the swap and hint powers have none in this
// group.
inline constexpr std::string_view USE_WAND_ILLUSIONS = "use_wand_illusions";
inline constexpr std::string_view USE_HAMMER_BOXES = "use_hammer_boxes";
inline constexpr std::string_view USE_POUCH_PIECES = "use_pouch_pieces";
inline constexpr std::string_view USE_TRICK_BLANK = "use_trick_blank";

// The store and requests for gold.
inline constexpr std::string_view POWER_DESCRIPTION_HINT_ORM = "power_description_hint_orm";
// The hint power is kept apart from the other powers: its description is here and its name,
// POWER_HINT, further down in this group.
inline constexpr std::string_view GOLDEN_BARS_ORM = "golden_bars_orm";
inline constexpr std::string_view BUY_GOLD = "buy_gold";
inline constexpr std::string_view BARS = "bars";
inline constexpr std::string_view BUY = "buy";
inline constexpr std::string_view BEST_VALUE = "best_value";
inline constexpr std::string_view MORE_POPULAR = "more_popular";
inline constexpr std::string_view PROMOTION = "promotion";
inline constexpr std::string_view STARTER_PACK = "starter_pack";
// A stored text for the middle of a sentence lets German keep the capital of its nouns, which
// plain lower-casing would lose.
inline constexpr std::string_view STARTER_PACK_LOWER = "starter_pack_lower";
// The plural comes first here; the singular is the next key.
inline constexpr std::string_view FRIENDS_ALREADY_BOUGHT = "friends_already_bought";
inline constexpr std::string_view FRIEND_ALREADY_BOUGHT = "friend_already_bought";
inline constexpr std::string_view POWER_HINT = "power_hint";
inline constexpr std::string_view GOLD_WARNING_TEXT = "gold_warning_text";
// For a single gold bar.
inline constexpr std::string_view GOLD_WARNING_TEXT_ONE = "gold_warning_text_one";
inline constexpr std::string_view GOLD_WARNING_FRIENDS = "gold_warning_friends";
inline constexpr std::string_view GOLD_WARNING_CONTINUE = "gold_warning_continue";
inline constexpr std::string_view GOLD_WARNING_HEARTS = "gold_warning_hearts";
// LanguageGenderUtil::isMale() is true for every word outside Portuguese and Spanish, so a choice
// made with it gives this article in English, German and French.
inline constexpr std::string_view ARTICLE_MALE = "article_male";
inline constexpr std::string_view ARTICLE_FEMALE = "article_female";
// The article that the missing-gold banner puts before each name; one that ends in an apostrophe takes no blank.
inline constexpr std::string_view ARTICLE_POWER_SWAP = "article_power_swap";
// Each of these keys is "article_" before the key of the name, so "power_trick" gives
// "article_power_trick". An article for each name also suits German, where the gender cannot be
// read off the end of a word. POWER_HINT has no such key.
inline constexpr std::string_view ARTICLE_POWER_TRICK = "article_power_trick";
inline constexpr std::string_view ARTICLE_POWER_POUCH = "article_power_pouch";
inline constexpr std::string_view ARTICLE_POWER_HAMMER = "article_power_hammer";
inline constexpr std::string_view ARTICLE_POWER_WAND = "article_power_wand";
inline constexpr std::string_view ARTICLE_BOOSTER_WORD = "article_booster_word";
// Each of the three packs has two keys, a plain one and a LOWER one, so a new pack needs both in
// every language.
inline constexpr std::string_view SUPER_PACK = "super_pack";
inline constexpr std::string_view SUPER_PACK_LOWER = "super_pack_lower";
inline constexpr std::string_view CHAMPIONS_PACK = "champions_pack";
inline constexpr std::string_view CHAMPIONS_PACK_LOWER = "champions_pack_lower";

// Lives, prizes, rating and reminders.
inline constexpr std::string_view COMMENTS_SENT_THANK_YOU = "comments_sent_thank_you";
inline constexpr std::string_view HOW_CAN_WE_HELP = "how_can_we_help";
inline constexpr std::string_view YES = "yes";
inline constexpr std::string_view NO = "no";
inline constexpr std::string_view I_LIKE_IT = "i_like_it";
inline constexpr std::string_view WOULD_YOU_GIVE_US_5_STAR_RATING = "would_you_give_us_5_star_rating";
inline constexpr std::string_view DO_YOU_LIKE_THIS_GAME = "do_you_like_this_game";
inline constexpr std::string_view NOT_NOW = "not_now";
inline constexpr std::string_view CAN_YOU_TELL_US_WHY = "can_you_tell_us_why";
inline constexpr std::string_view LEAVE_YOUR_COMMENT = "leave_your_comment";
inline constexpr std::string_view COMMENTS = "comments";
inline constexpr std::string_view LIVES_FULL_PLAY_NOW = "lives_full_play_now";
inline constexpr std::string_view TODAY_ORM = "today_orm";
inline constexpr std::string_view TOMORROW_ORM = "tomorrow_orm";
inline constexpr std::string_view COME_BACK_TOMORROW_ORM = "come_back_tomorrow_orm";
// Easily confused with GOLDEN_BARS_ORM in the store group; they are two keys, each with a text of
// its own.
inline constexpr std::string_view GOLD_BARS_ORM = "gold_bars_orm";
inline constexpr std::string_view MYSTERY_BOX = "mystery_box";
inline constexpr std::string_view DAILY_PRIZE = "daily_prize";
inline constexpr std::string_view LIVES = "lives";
inline constexpr std::string_view LIFE = "life";
// This key and the next two have counterparts in the last group that speak of energies instead of
// lives.
inline constexpr std::string_view RECHARGE_LIVES = "recharge_lives";
inline constexpr std::string_view ASK_FRIENDS_LIVES = "ask_friends_lives";
inline constexpr std::string_view NO_LIVES_LEFT = "no_lives_left";
inline constexpr std::string_view ACCEPT = "accept";
inline constexpr std::string_view TRY_ANOTHER_GAME = "try_another_game";
// The name echoes a sentence, but it is only a key: the wording can change in the language files
// without a change here.
inline constexpr std::string_view READY_FOR_MORE_TAMARINS_ARE = "ready_for_more_tamarins_are";
inline constexpr std::string_view OWLS_THINK_YOU_ARE_WEAK = "owls_think_you_are_weak";
inline constexpr std::string_view SADNESS_TAMARINS_MISS_YOU = "sadness_tamarins_miss_you";
// A fragment by its closing underscore, so the caller supplies the rest of the sentence.
inline constexpr std::string_view YOU_WON_ = "you_won_";
inline constexpr std::string_view PRIZE = "prize";
inline constexpr std::string_view ALREADY_CLAIMED_PRIZE = "already_claimed_prize";
inline constexpr std::string_view PRIZE_HAS_EXPIRED = "prize_has_expired";
inline constexpr std::string_view ORM = "orm";
inline constexpr std::string_view WORD_OF_THE_DAY = "word_of_the_day";
inline constexpr std::string_view NEW_WORDS_EVERY_DAY = "new_words_every_day";
inline constexpr std::string_view YOU_MADE_X_WORD = "you_made_x_word";
// The key is "chest_title"; search the language files for that string and not for the name.
inline constexpr std::string_view CHEST_TILE = "chest_title";
inline constexpr std::string_view CHEST_DESCRIPTION = "chest_description";

// Friends, gifts and posts.
inline constexpr std::string_view AUTO_SHARE_WORD_TITLE_ORM = "auto_share_word_title_orm";
inline constexpr std::string_view AUTO_SHARE_WORD_ORM = "auto_share_word_orm";
inline constexpr std::string_view AUTO_SHARE_POINTS_PASS_ORM = "auto_share_points_pass_orm";
inline constexpr std::string_view MY_COMMENTS_ABOUT_ORM = "my_comments_about_orm";
inline constexpr std::string_view FRIEND_SENT_A_REQUEST = "friend_sent_a_request";
// The title of the invite window when it offers to send lives; INVITE_TITLE replaces it when it
// offers invitations.
inline constexpr std::string_view SEND_LIVES = "send_lives";
inline constexpr std::string_view INVITE_TITLE = "invite_title";
// The text may hold a "<br>". InviteView turns the first one into a blank, because its label
// stands on one line beside the tick box.
inline constexpr std::string_view SELECT_ALL = "select_all";
inline constexpr std::string_view TO_GET = "to_get";
inline constexpr std::string_view AUTO_SHARE_PASS_FRIEND = "auto_share_pass_friend";
inline constexpr std::string_view AUTO_SHARE_POWER = "auto_share_power";
inline constexpr std::string_view AUTO_SHARE_HELP_GIVEN = "auto_share_help_given";
inline constexpr std::string_view AUTO_SHARE_WIN_FRIEND = "auto_share_win_friend";
inline constexpr std::string_view AUTO_SHARE_LEVEL_FINISHED = "auto_share_level_finished";
// Has a companion of the same name with DESCRIPTION at its end, as several other AUTO_SHARE keys
// have.
inline constexpr std::string_view AUTO_SHARE_EXPLODE = "auto_share_explode";
inline constexpr std::string_view AUTO_SHARE_EXPLODE_DESCRIPTION = "auto_share_explode_description";
inline constexpr std::string_view AUTO_SHARE_HEART_GIVEN = "auto_share_heart_given";
// The key without the 2 is in the last group, among the texts that are not shown, so the two are
// not interchangeable.
inline constexpr std::string_view AUTO_SHARE_LEVEL_FINISHED_DESCRIPTION_2 = "auto_share_level_finished_description_2";
inline constexpr std::string_view AUTO_SHARE_LEVEL_PASS = "auto_share_level_pass";
inline constexpr std::string_view AUTO_SHARE_LEVEL_PASS_DESCRIPTION = "auto_share_level_pass_description";
inline constexpr std::string_view AUTO_SHARE_THANK_YOU_UNLOCK = "auto_share_thank_you_unlock";
inline constexpr std::string_view AUTO_SHARE_THANK_YOU_UNLOCK_DESCRIPTION = "auto_share_thank_you_unlock_description";
inline constexpr std::string_view STAR = "star";
// The key has an "_orm" that the name leaves out, and "star" has none, so the plural key is not
// the singular with an "s".
inline constexpr std::string_view STARS = "stars_orm";
inline constexpr std::string_view RANKING_HELP = "ranking_help";
inline constexpr std::string_view SHARE = "share";
inline constexpr std::string_view INBOX = "inbox";
inline constexpr std::string_view MESSAGE = "message";
inline constexpr std::string_view MESSAGES = "messages";
inline constexpr std::string_view ACCEPT_ALL = "accept_all";
inline constexpr std::string_view HELP_FRIENDS = "help_friends";
inline constexpr std::string_view NEED_HEART = "need_heart";
inline constexpr std::string_view HEART_RECEIVED = "heart_received";
inline constexpr std::string_view FRIEND_SENT_LIFE = "friend_sent_life";
inline constexpr std::string_view NEED_HELP = "need_help";
inline constexpr std::string_view HELP_ME = "help_me";
inline constexpr std::string_view NOTIFY = "notify";
// This key and the next differ only in "friend" and "friends", so it is the number of friends that
// chooses between them.
inline constexpr std::string_view PASS_LEVEL_X_FRIEND_BEHIND = "pass_level_x_friend_behind";
inline constexpr std::string_view PASS_LEVEL_X_FRIENDS_BEHIND = "pass_level_x_friends_behind";
inline constexpr std::string_view TAV = "tav";
inline constexpr std::string_view YOU_SURPASSED_ = "you_surpassed_";
inline constexpr std::string_view YOU_BEAT_A_FRIEND = "you_beat_a_friend";
inline constexpr std::string_view TAV_BIGGEST_WORD = "tav_biggest_word";
inline constexpr std::string_view CONNECT = "connect";
inline constexpr std::string_view INVITE_FRIENDS_TO_PLAY = "invite_friends_to_play";
inline constexpr std::string_view INVITE_FRIENDS_TO_PLAY_TAV = "invite_friends_to_play_tav";
inline constexpr std::string_view _OF_ = "_of_";
// A fragment that follows something, as in "5 friends". FRIENDS, without the underscore, is
// another key.
inline constexpr std::string_view _FRIENDS = "_friends";
inline constexpr std::string_view DRE = "dre";
inline constexpr std::string_view DRE_TRY = "dre_try";
inline constexpr std::string_view HELP_ME_WITH_HEART_PLEASE = "help_me_with_heart_please";
inline constexpr std::string_view HELP_ME_COMPLETE_LEVEL = "help_me_complete_level";
inline constexpr std::string_view I_SENT_YOU_HEART = "i_sent_you_heart";
inline constexpr std::string_view REQUEST_SENT = "request_sent";
inline constexpr std::string_view WE_SENT_YOUR_REQUEST = "we_sent_your_request";
inline constexpr std::string_view ASK_FRIENDS_FOR_HELP = "ask_friends_for_help";
inline constexpr std::string_view TAV_TRY = "tav_try";
// Belongs to AUTO_SHARE_POINTS_PASS_ORM further up, but has no "_orm" in its own key.
inline constexpr std::string_view AUTO_SHARE_POINTS_PASS_DESCRIPTION = "auto_share_points_pass_description";
inline constexpr std::string_view REQUEST_FRIENDS_PERMISSION = "request_friends_permission";

// Start-up, connection, map and top bar.
inline constexpr std::string_view FAILED_TO_CONNECT_ORM = "failed_to_connect_orm";
inline constexpr std::string_view CHECK_CONNECTION_ORM = "check_connection_orm";
// Two messages in this group have a short key and a second one with TEXT before the ORM, this one
// and STORE_NO_ANSWER_ORM.
inline constexpr std::string_view NOT_SAVED_ORM = "not_saved_orm";
inline constexpr std::string_view NOT_SAVED_TEXT_ORM = "not_saved_text_orm";
inline constexpr std::string_view STORE_NO_ANSWER_ORM = "store_no_answer_orm";
inline constexpr std::string_view STORE_NO_ANSWER_TEXT_ORM = "store_no_answer_text_orm";
// Fetched like any other text, so each language can have its own address. A language without it
// gets "[wod_url]", which is no address at all.
inline constexpr std::string_view WOD_URL = "wod_url";
inline constexpr std::string_view LOADING = "loading";
inline constexpr std::string_view TO_CONTINUE = "to_continue";
inline constexpr std::string_view MAX = "max";
// The key of a text, not to be confused with LanguageData::LANGUAGE, which holds the code of the
// current language.
inline constexpr std::string_view LANGUAGE = "language";
inline constexpr std::string_view FRIENDS = "friends";
// Labels the send button of the invite window when it offers invitations; the next key, SEND,
// labels it when it offers lives.
inline constexpr std::string_view INVITE = "invite";
inline constexpr std::string_view SEND = "send";
inline constexpr std::string_view HELP = "help";
inline constexpr std::string_view LIKE = "like";
// A fragment by its closing underscore: the caller joins it with another text.
inline constexpr std::string_view GET_NOTIFIED_BY_EMAIL_ = "get_notified_by_email_";
inline constexpr std::string_view NEW_LEVELS = "new_levels";
inline constexpr std::string_view COMING_SOON = "coming_soon";
inline constexpr std::string_view NEW_GAME = "new_game";
inline constexpr std::string_view TAV_AD = "tav_ad";
inline constexpr std::string_view DRE_AD = "dre_ad";

// Translated, but not shown at present.
inline constexpr std::string_view CHALLENGE_ORM = "challenge_orm";
inline constexpr std::string_view CHALLENGE_COMPLETED_ORM = "challenge_completed_orm";
inline constexpr std::string_view ORMELIN = "ormelin";
inline constexpr std::string_view GOLD = "gold";
inline constexpr std::string_view GOLDS = "golds";
inline constexpr std::string_view DAY_ORM = "day_orm";
inline constexpr std::string_view HINT = "hint";
// A key apart from HELP, with two underscores inside it as in UNLOCKS_ON_LEVEL__ORM.
inline constexpr std::string_view HELP__ORM = "help__orm";
inline constexpr std::string_view RESTORE = "restore";
inline constexpr std::string_view WORDS_FOUND = "words_found";
inline constexpr std::string_view SEND_ENERGY = "send_energy";
// The invite window takes its title from INVITE_TITLE. The 2 here follows without an underscore,
// unlike the one in GET_LETTERS_BACK_CLICK_2.
inline constexpr std::string_view INVITE_TITLE2 = "invite_title2";
inline constexpr std::string_view UNLOCK_MORE_LEVEL = "unlock_more_level";
inline constexpr std::string_view UNLOCK_ASK = "unlock_ask";
inline constexpr std::string_view UNLOCK_UNLOCK = "unlock_unlock";
inline constexpr std::string_view UNLOCK_IN = "unlock_in";
inline constexpr std::string_view AUTO_SHARE_LEVEL_FINISHED_DESCRIPTION = "auto_share_level_finished_description";
inline constexpr std::string_view STORE_FOR = "store_for";
inline constexpr std::string_view FOR_FREE = "for_free";
inline constexpr std::string_view BIGGEST_WORD = "biggest_word";
inline constexpr std::string_view PLAY_AGAIN = "play_again";
inline constexpr std::string_view COMPLETED = "completed";
inline constexpr std::string_view FAILED = "failed";
inline constexpr std::string_view SHORT = "short";
inline constexpr std::string_view DUPLICATE = "duplicate";
inline constexpr std::string_view INCORRECT = "incorrect";
inline constexpr std::string_view ENERGIES = "energies";
// This key and the next two mirror RECHARGE_LIVES, ASK_FRIENDS_LIVES and NO_LIVES_LEFT, with
// energies in place of lives.
inline constexpr std::string_view RECHARGE_ENERGIES = "recharge_energies";
inline constexpr std::string_view ASK_FRIENDS_ENERGIES = "ask_friends_energies";
inline constexpr std::string_view NO_ENERGIES_LEFT = "no_energies_left";
// Lacks the X of the two similar keys in the friends group, which makes it a third key and not a
// spelling of either.
inline constexpr std::string_view PASS_LEVEL_FRIEND_BEHIND = "pass_level_friend_behind";
inline constexpr std::string_view FRIEND_HELP_YOU = "friend_help_you";
inline constexpr std::string_view NAME_HELP_YOU = "name_help_you";
inline constexpr std::string_view MORE_IN = "more_in";
inline constexpr std::string_view KEEP_PLAYING = "keep_playing";
inline constexpr std::string_view ORM_AD = "orm_ad";
inline constexpr std::string_view ORM_TRY = "orm_try";
inline constexpr std::string_view REMEMBER_ACTIVATE_BOOSTER = "remember_activate_booster";
inline constexpr std::string_view REQUEST_NOT_SENT = "request_not_sent";
inline constexpr std::string_view NO_FRIEND_SELECTED = "no_friend_selected";
inline constexpr std::string_view DONT_FORGET_SEND_REQUEST = "dont_forget_send_request";

// Damaged shipped files.
inline constexpr std::string_view DAMAGED_FILE_ORM = "damaged_file_orm";
// When the language file is the one that cannot be read, this text comes from the built-in
// Portuguese table, so there is still something to show.
inline constexpr std::string_view DAMAGED_LEVEL_ORM = "damaged_level_orm";
inline constexpr std::string_view DAMAGED_GAME_ORM = "damaged_game_orm";
inline constexpr std::string_view BACK_TO_MAP_ORM = "back_to_map_orm";
inline constexpr std::string_view CLOSE_GAME_ORM = "close_game_orm";
// NOLINTEND(bugprone-reserved-identifier)

} // namespace ormelin::LanguageKey
