#pragma once

#include "ormelin/Prelude.h"

#include <filesystem>

namespace platform {
class SlicedCopy;
}

namespace ormelin {

class Dictionary;

// The dictionary of the current language. It is read from a copy in the player's storage; while that is being made,
// a slice a frame, and when it cannot be made, the packaged file answers.
class MobileWordsController : public Singleton<MobileWordsController> {
public:
    // Another version makes every device copy the dictionaries again: raise it with every change of the word lists.
    // 1.2.0 brought the lists rebuilt with compounds, variant spellings and one policy for offensive words; 1.3.0 the
    // Spanish diminutives, the Portuguese and French mends, German names left out and common German compounds taken;
    // 1.4.0 the German list without the fragments of compounds, wrong inflections of them and short imperatives;
    // 1.5.0 the German list without the names of stations, towns and stops; 1.6.0 without the names of meadows and
    // districts ("Wachau", "Emsgau"), lakes and railways ("Gardasee", "Teckbahn") and abbreviations ("Aufl"); 1.7.0
    // without the villages' names among the common nouns ("Neudorf"), bound adjectives ("kanalig") and gods ("Loki");
    // 1.8.0 without the towns, regions and brands among the common nouns of the word frequencies ("Neuhaus",
    // "Sauerland", "Rollei"), the compounds of "raten" and "braten" without their t ("rumräst") and the bare
    // superlatives of adjectives in -el and -er ("heikelst"); 1.9.0 without the strong genitives of weak nouns
    // ("Neophyts"), the -e of "Ion" ("Salzione"), weak pasts of strong verbs ("ansaufte"), and more names of lakes
    // and places ("Edersee", "Ganymed"); 1.10.0 without the participles of "nottun" and its kind in -tund, the -e of
    // feminine compounds in -schaft ("Landschafte"), the spellings before the reform of "Gämse" ("Gemsbock") and
    // more names of places and brands ("Kunduz", "Toskana", "Hofbräu"); 1.11.0 without the adjectives that only end
    // a word ("fachem", "stellig"), the people of towns and villages ("Oberauer"), halves of hyphenated names
    // ("Litowsk") and a few misspellings ("Botank", "guttend"); 1.12.0 without the comparatives of "ober" and "unter"
    // ("oberere") and a few wrong forms, symbols and a town ("zutritst", "mmol", "Fürth"); 1.13.0 with the
    // superlatives of the adjectives in -d and -k mended ("mildeste", "schlankste"), and without canals ("Nilkanal"),
    // halves of fixed phrases ("Plethi", "vitro") and a few wrong forms ("Baribale", "prangert").
    static constexpr std::string_view DATABASE_VERSION = "1.13.0";

    // With "_" and a language code, the store's key of the version of that language's copy.
    static constexpr std::string_view DATABASE_STATE = "orm_database_version";

    using Singleton::Singleton;

    // From then on it follows the changes of language.
    void init(std::string_view language);

    // For a word in capitals. False while no dictionary is open.
    bool checkWord(std::string_view word);

    // Throws DatabaseError when no dictionary can answer, so that a level is not begun in which every word would be
    // refused.
    void requireDictionary();

private:
    void onLanguageChanged();
    void connect(std::string_view language);
    bool openCopy();
    void replaceCopy();
    void continueCopy();
    void createIndex(int table);
    void stopUpkeep();
    void finishUpkeep();

    std::filesystem::path packagedFile() const;
    std::filesystem::path storedFile() const;
    std::string versionKey() const;

    std::string language_;
    std::shared_ptr<Dictionary> dictionary_;
    bool isReadingCopy_ = false;

    // The copying and indexing that follow an opening.
    Scope upkeep_{this};
    std::shared_ptr<SlicedCopy> copy_;

    // A change of language waits behind the busy screen.
    bool hasLoader_ = false;
};

} // namespace ormelin
