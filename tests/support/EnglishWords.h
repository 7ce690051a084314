/*
 * Finds English words that were left in a text of another language. The scanner splits the text
 * into lowercased words, skips links and bracketed placeholders, and reports a word if it is in
 * the English list and not among the words that the language is allowed to share with it. The
 * lists therefore work as a pair: a word added to the first may need an entry in the second for
 * each language that also writes it. Both are built on first use and handed out by reference.
 */
#pragma once

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace support {

using WordSet = std::set<std::string, std::less<>>;

// The words of the game's English texts, and the English words that join them, that would show where English was left
// inside another language's text. Names, links and the loan words that every language writes ("OK", "Super", "Extra",
// "Internet") are not among them.
inline const WordSet& englishWords()
{
    // Entries must be written just as the scanner builds its words, or they will not match: in
    // lower case, without spaces or hyphens, and with the curly apostrophe. A straight apostrophe
    // ends a word, so "don't" typed with one is read as "don" and "t", neither of which is listed.
    static const WordSet words = {
        "about",        "accept",    "after",     "again",      "all",        "along",     "already",   "also",
        "am",           "an",        "and",       "another",    "answer",     "answered",  "any",       "are",
        "arrives",      "as",        "ask",       "asks",       "at",         "away",      "awesome",   "awkward",
        "back",         "bar",       "bars",      "be",         "beat",       "been",      "before",    "behind",
        "being",        "best",      "better",    "blank",      "blast",      "blasted",   "blue",      "board",
        "bomb",         "bombs",     "booster",   "boosters",   "bottom",     "bought",    "box",       "boxes",
        "break",        "but",       "button",    "buy",        "by",         "can",       "cancel",    "cannot",
        "careful",      "catch",     "challenge", "challenges", "champions",  "change",    "changes",   "chapter",
        "charged",      "chest",     "choose",    "claimed",    "clear",      "close",     "coin",      "coins",
        "come",         "coming",    "comment",   "comments",   "complete",   "completed", "conjure",   "conjures",
        "connect",      "connected", "consonant", "consonants", "continue",   "costs",     "could",     "cover",
        "cross",        "crosses",   "daily",     "damaged",    "day",        "days",      "device",    "did",
        "didn’t",       "die",       "do",        "does",       "done",       "don’t",     "down",      "download",
        "drag",         "drop",      "each",      "earn",       "earned",     "energy",    "even",      "every",
        "excellent",    "expired",   "eye",       "failed",     "fantastic",  "few",       "file",      "files",
        "fill",         "finished",  "first",     "for",        "forest",     "forget",    "found",     "free",
        "friend",       "friends",   "from",      "fuel",       "full",       "fun",       "game",      "gave",
        "get",          "gets",      "gift",      "gifts",      "give",       "given",     "gives",     "go",
        "goal",         "goals",     "goes",      "gold",       "golden",     "got",       "great",     "green",
        "had",          "hammer",    "hand",      "has",        "hat",        "hats",      "have",      "he",
        "heart",        "hearts",    "help",      "helped",     "her",        "here",      "him",       "hint",
        "hints",        "his",       "holds",     "hole",       "holes",      "hot",       "hour",      "hours",
        "how",          "if",        "illusion",  "illusions",  "in",         "inbox",     "incorrect", "into",
        "invite",       "invites",   "is",        "isn’t",      "it",         "its",       "it’s",      "i’m",
        "i’ve",         "join",      "just",      "keep",       "know",       "last",      "least",     "leave",
        "left",         "less",      "let",       "letter",     "letters",    "level",     "levels",    "life",
        "like",         "lives",     "loaded",    "loading",    "longer",     "longest",   "lose",      "loses",
        "lost",         "made",      "make",      "man",        "many",       "map",       "mark",      "may",
        "me",           "message",   "messages",  "might",      "minute",     "minutes",   "miss",      "misspelled",
        "more",         "moss",      "most",      "move",       "moves",      "much",      "must",      "my",
        "mystery",      "need",      "needs",     "new",        "next",       "nice",      "no",        "not",
        "notified",     "now",       "numbers",   "of",         "off",        "offer",     "old",       "on",
        "once",         "one",       "ones",      "only",       "onto",       "open",      "or",        "other",
        "others",       "our",       "ours",      "out",        "outscore",   "outscored", "over",      "owl",
        "owls",         "pack",      "pan",       "pass",       "passed",     "patch",     "patches",   "place",
        "play",         "played",    "playing",   "plays",      "please",     "plus",      "point",     "points",
        "popular",      "pouch",     "pour",      "power",      "powers",     "prize",     "prizes",    "progress",
        "prove",        "purchase",  "quiet",     "quit",       "rainforest", "rating",    "reach",     "reached",
        "ready",        "real",      "really",    "refill",     "reinstall",  "rematch",   "remember",  "request",
        "requests",     "restore",   "retry",     "reward",     "rewards",    "right",     "rockets",   "rot",
        "save",         "saved",     "saving",    "score",      "scored",     "sea",       "second",    "seconds",
        "see",          "select",    "selected",  "send",       "sent",       "share",     "she",       "short",
        "should",       "skip",      "smash",     "smashes",    "so",         "some",      "son",       "soon",
        "space",        "special",   "spell",     "spelling",   "star",       "stars",     "start",     "starter",
        "still",        "store",     "stuck",     "sure",       "swap",       "switch",    "take",      "tamarins",
        "tap",          "tell",      "than",      "thank",      "thanks",     "that",      "that’s",    "the",
        "their",        "them",      "then",      "there",      "these",      "they",      "think",     "this",
        "those",        "through",   "tile",      "tiles",      "time",       "times",     "tire",      "to",
        "today",        "tomorrow",  "too",       "top",        "trick",      "tries",     "try",       "turn",
        "unbelievable", "under",     "unlock",    "unlocked",   "unlocks",    "up",        "update",    "us",
        "use",          "used",      "using",     "value",      "very",       "vowel",     "vowels",    "wait",
        "waiting",      "wand",      "want",      "war",        "was",        "wave",      "way",       "we",
        "well",         "went",      "were",      "what",       "when",       "where",     "which",     "who",
        "why",          "will",      "win",       "wins",       "with",       "without",   "won",       "word",
        "words",        "would",     "wrong",     "yes",        "yesterday",  "yet",       "you",       "your",
        "yours",        "you’ll",    "you’re",    "you’ve"};
    return words;
}

// For each language, the English words above that are also words of its own, or loan words that its texts write on
// purpose, so that its good texts do not read as English.
inline const WordSet& ownWordsOf(std::string_view language)
{
    // These sets only take words away from the English list, so an entry that is not in that list
    // has no effect. They are kept apart by language because one language's word is another's
    // mistake: "son" is accepted in French and Spanish but reported in a German text. The
    // transparent comparison lets find take a string_view without making a string.
    static const std::map<std::string, WordSet, std::less<>> own = {
        {"pt",
         {"as", "bar", "come", "complete", "continue", "do", "download", "for", "me", "move", "no", "popular", "prove",
          "real", "some", "tamarins", "time", "times", "use"}},
        {"es",
         {"as", "bar", "can", "come", "complete", "has", "he", "invite", "me", "no", "once", "pan", "popular", "real",
          "sea", "son", "use"}},
        // "Level", "Trick" and "App-Store" on purpose; "Illusions-" and "Starter-" begin compounds.
        {"de",
         {"also",  "am",     "an",  "bar",   "blank",    "die",       "gift", "gifts", "gold",  "golden", "hammer",
          "hand",  "hat",    "her", "hole",  "illusion", "illusions", "in",   "last",  "level", "levels", "lose",
          "man",   "minute", "not", "pass",  "plus",     "real",      "rot",  "see",   "so",    "start",  "starter",
          "still", "store",  "top", "trick", "wand",     "war",       "was",  "will"}},
        // "Booster" and "Pack" on purpose.
        {"fr",
         {"an",       "arrives",   "as",        "bar",    "bars",    "booster",  "boosters",  "but",      "champions",
          "change",   "changes",   "coin",      "coins",  "comment", "continue", "excellent", "file",     "files",
          "illusion", "illusions", "incorrect", "invite", "invites", "me",       "message",   "messages", "minute",
          "minutes",  "on",        "or",        "ours",   "pack",    "pan",      "place",     "plus",     "point",
          "points",   "pour",      "score",     "second", "sent",    "son",      "sure",      "tamarins", "tire"}},
    };
    // The function returns a reference, so the empty set must outlive the call; a temporary would
    // leave the caller with a dangling reference.
    static const WordSet none;
    const auto found = own.find(language);
    // The language must equal a key exactly. For any other code the empty set is returned, and
    // every listed English word in the text is reported.
    return found == own.end() ? none : found->second;
}

// The English words of a text in the language, lowercased. Placeholders ("[word]") and links are no text.
inline std::vector<std::string> englishWordsIn(std::string_view text, std::string_view language)
{
    // Words come back in the order of the text, and a repeated word is returned each time. For
    // example, "Tap [word] für 2 Coins" in German gives "tap" and "coins": the placeholder is
    // skipped, "für" is in neither list, and the digit only ends a word that is already empty.
    const WordSet& own = ownWordsOf(language);
    std::vector<std::string> found;
    std::string word;
    // Runs at every character that cannot be part of a word, so it is often called with an empty
    // word, as between a comma and a space. The English list has no empty entry, so nothing is
    // reported then.
    const auto endWord = [&] {
        if (englishWords().contains(word) && !own.contains(word)) {
            found.push_back(word);
        }
        word.clear();
    };
    bool isInPlaceholder = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // The character functions need a value that fits an unsigned char, and a plain char may be
        // negative for bytes beyond ASCII.
        const auto byte = static_cast<unsigned char>(c);
        // A link is looked for only where a word could begin. Without this step its parts would be
        // read as words, and a path that contains "play" or "store" would be reported.
        if (word.empty() && (text.substr(at).starts_with("http://") || text.substr(at).starts_with("https://"))) {
            // Looks one character ahead and stops on the link's last one, so that the loop's own
            // increment moves on to the space. The check against the size comes first, for a link
            // that ends the text.
            while (at + 1 < text.size() && !std::isspace(static_cast<unsigned char>(text[at + 1]))) {
                ++at;
            }
            continue;
        }
        if (c == '[' || c == ']') {
            isInPlaceholder = c == '[';
            // The word is dropped here, not reported, so letters that touch a placeholder do not
            // count as a whole word: "level[number]" gives nothing, while in "level [number]" the
            // space has already ended "level". After the closing bracket a new word begins.
            word.clear();
            continue;
        }
        if (isInPlaceholder) {
            continue;
        }
        // A byte of a letter beyond ASCII belongs to the word, so that "für" does not leave an "f", nor "don’t" a "t";
        // so does the sign of a currency, as in "US$".
        if (byte >= 0x80 || std::isalpha(byte) || c == '$') {
            // Lowercasing is for ASCII alone, since a single byte of a longer UTF-8 sequence has
            // no case of its own; such bytes are kept as they are, which is how the curly
            // apostrophes in the lists match.
            word += static_cast<char>(byte < 0x80 ? std::tolower(byte) : byte);
        } else {
            // A hyphen ends a word too, so both halves of a compound are looked up separately:
            // "App-Store" gives "app" and "store", and German needs "store" among its own words.
            endWord();
        }
    }
    // A text that ends in a letter has no character after it to end the last word, so "now" in
    // "Play now" is looked up only here.
    endWord();
    return found;
}

} // namespace support
