/*
 * Switches the game to another language: init() reduces the given code to one that the game
 * speaks, loads its texts and publishes them in LanguageData. The language has to be set before
 * the texts are loaded, because the file name is made from LanguageData::LANGUAGE. Portuguese
 * needs no file, so it passes an empty Value, and so does a file that cannot be read; setData()
 * answers both with the built-in table.
 */
#include "ormelin/language/LanguageController.h"

#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageDefault.h"
#include "platform/core/Log.h"
#include "velloqengine/file/JSONManager.h"

#include <algorithm>
#include <stdexcept>

namespace ormelin {
namespace {

constexpr std::string_view BUILT_IN_LANGUAGE = "pt";
constexpr size_t CODE_LENGTH = 2;

// None when the language has no file, or one that cannot be read.
Value loadTexts(const std::string& code)
{
    Value texts;
    try {
        // The callback writes to a local variable by reference, so this relies on load() calling
        // it before it returns.
        JSONManager::getInstance().load(
            "json/language/language_" + code + ".json", "LanguageData" + code, {},
            {&LanguageController::getInstance(), [&texts](const std::string&, const Value& data) { texts = data; }});
    } catch (const std::runtime_error& error) {
        log::warning("[LanguageController] cannot read the texts of \"{}\": {}", code, error.what());
    }
    return texts;
}

LanguageTable toTable(const Record& texts)
{
    LanguageTable table;
    for (const auto& [key, value] : texts) {
        // An entry that is not text is dropped, so its key counts as missing.
        if (value.isText()) {
            table.emplace(key, value.toText());
        }
    }
    return table;
}

} // namespace

void LanguageController::init(std::string_view language, const Callback<>& callback)
{
    setLanguage(language);
    setData(LanguageData::LANGUAGE == BUILT_IN_LANGUAGE ? Value() : loadTexts(LanguageData::LANGUAGE));
    callback();
}

void LanguageController::setLanguage(std::string_view language)
{
    // Copied first, because the argument may be a view of either field.
    const std::string fullCode(language);
    LanguageData::LANGUAGE = spokenCode(fullCode);
    LanguageData::FULL_LANGUAGE = fullCode;
}

std::string_view LanguageController::spokenCode(std::string_view language)
{
    const auto& available = LanguageData::AVAILABLE_LANGUAGES;
    // A code shorter than two letters, even an empty one, is allowed here; it matches nothing and
    // gives the default.
    const auto code = std::ranges::find(available, language.substr(0, CODE_LENGTH));
    return code != available.end() ? *code : LanguageData::DEFAULT_LANGUAGE;
}

void LanguageController::setData(const Value& data)
{
    auto model = std::make_shared<LanguageModel>();
    // The model is filled before it is published, so a reader of DATA never meets an empty one in
    // between.
    model->deserialize(data.isRecord() ? toTable(data.record()) : LanguageDefault::DATA);
    model_ = std::move(model);
    LanguageData::DATA = model_;
}

} // namespace ormelin
