/*
 * Names a day by its distance from today, using a fixed table of languages. The views it returns
 * point to string literals, so they stay valid.
 */
#include "ormelin/reward/daily/DailyRewardData.h"

#include "ormelin/language/LanguageData.h"

#include <algorithm>

namespace ormelin {

namespace {

struct DayNames {
    std::string_view language;

    // From Sunday; from yesterday.
    std::array<std::string_view, 7> week;
    std::array<std::string_view, 3> days;
};

constexpr DayNames NAMES[] = {
    {"en",
     {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
     {"Yesterday", "Today", "Tomorrow"}},
    {"fr",
     {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
     {"Hier", "Aujourd’hui", "Demain"}},
    {"de",
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
     {"Gestern", "Heute", "Morgen"}},
    {"pt", {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"}, {"Ontem", "Hoje", "Amanhã"}},
    {"es", {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"}, {"Ayer", "Hoy", "Mañana"}},
};

} // namespace

std::string_view DailyRewardData::getDayName(int daysFromToday)
{
    const auto* own = std::ranges::find(NAMES, LanguageData::LANGUAGE, &DayNames::language);
    // A language without a row gets the first one, so English must stay at the top.
    const DayNames& names = own == std::end(NAMES) ? NAMES[0] : *own;
    if (std::abs(daysFromToday) <= 1) {
        return names.days.at(daysFromToday + 1);
    }
    // The remainder of a negative number is negative, so 7 is added before the last one is taken:
    // on a Monday, -3 gives (1 - 3 + 7) % 7 = 5, Friday.
    return names.week.at((Date::now().weekday() + daysFromToday % 7 + 7) % 7);
}

} // namespace ormelin
