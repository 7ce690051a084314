#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Callback.h"
#include "platform/core/Singleton.h"

#include <memory>
#include <string_view>

namespace ormelin {

class LanguageModel;

// Loads the texts of a language and makes it the current one in LanguageData.
class LanguageController : public Singleton<LanguageController> {
public:
    using Singleton::Singleton;

    // Installs the texts and calls back before it returns. A language whose file is missing or invalid keeps its
    // code and gets the Portuguese texts.
    void init(std::string_view language, const Callback<>& callback = {});

    // Takes a code such as "pt_BR" or "fr". A language that the game does not speak becomes the default one.
    void setLanguage(std::string_view language);
    // The code that setLanguage() makes current: "pt" for "pt_BR", the default one for "ja".
    static std::string_view spokenCode(std::string_view language);

    // Installs a record of texts by key, or the Portuguese texts when given anything else.
    void setData(const Value& data);

    const std::shared_ptr<const LanguageModel>& model() const { return model_; }

private:
    std::shared_ptr<const LanguageModel> model_;
};

} // namespace ormelin
