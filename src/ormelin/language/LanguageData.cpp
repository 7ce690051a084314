/*
 * Looks a text up in the current model, or in a newly made one while none is installed.
 */
#include "ormelin/language/LanguageData.h"

namespace ormelin {

std::string LanguageData::localize(std::string_view key)
{
    return DATA ? DATA->localize(key) : LanguageModel().localize(key);
}

} // namespace ormelin
