/*
 * Posts a control's words as JSON to a server and returns its answer as a record; apart from that,
 * turns a log of one JSON value a line into lists. The two share no state. An unreachable server,
 * an empty body and an answer with an error throw std::runtime_error.
 */
#include "server/Client.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <httplib.h>

namespace server {

using namespace platform;

Record sendControl(const std::string& baseUrl, const std::vector<std::string>& words)
{
    const Record order{{"words", List(words.begin(), words.end())}, {"t", Date::now().millis()}};
    // The path posted to brings its own slash, so one at the end of the base URL is cut.
    httplib::Client client(baseUrl.ends_with('/') ? baseUrl.substr(0, baseUrl.size() - 1) : baseUrl);
    const httplib::Result result = client.Post("/control", toJson(order), "application/json");
    if (!result || result->body.empty()) {
        throw std::runtime_error("no server that takes controls is running");
    }
    const Value answer = parseJson(result->body);
    if (answer.has("error")) {
        throw std::runtime_error(answer["error"].toText());
    }
    return answer.record();
}

Value readLog(const std::filesystem::path& file)
{
    std::vector<std::string> lines = text::split(readFile(file).value_or(""), "\n");

    // What follows the last line break is empty, or still being written.
    lines.pop_back();
    List calls;
    List services;
    for (const std::string& line : lines) {
        services.push_back(calls.emplace_back(parseJson(line))["service"]);
    }
    return Record{{"calls", calls}, {"services", services}};
}

} // namespace server
