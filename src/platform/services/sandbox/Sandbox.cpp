/*
 * Gives the sandboxes their shared parts: a store of their own, a table of commands and a log of
 * calls kept in that store. run() looks up the first word and passes on the rest.
 */
#include "platform/services/sandbox/Sandbox.h"

#include "platform/core/Log.h"
#include "platform/storage/Store.h"

namespace platform {

namespace {

// At 200 entries the oldest makes room for the new one.
constexpr size_t MAX_CALLS = 200;

} // namespace

// `name_` must stay declared before `store_`, whose initializer reads it.
Sandbox::Sandbox(std::string name) : name_(std::move(name)), store_(Store::open("sandbox_" + name_))
{
    addCommand("calls", [this](const Words&) { return Record{{"calls", state("calls").list()}}; });
    addCommand("clear", [this](const Words&) {
        keep("calls", List());
        return Value();
    });
    addCommand("fail", [this](const Words& words) {
        // Not saved, so a restart ends the failing.
        isFailing_ = readSwitch(words);
        return Value();
    });
}

Value Sandbox::run(const Words& words)
{
    const auto command = words.empty() ? commands_.end() : commands_.find(words.front());
    if (command == commands_.end()) {
        std::string message = "the sandbox " + name_ + " knows:";
        for (const auto& [word, run] : commands_) {
            message += " " + word;
        }
        throw std::invalid_argument(message);
    }
    return command->second(Words(words.begin() + 1, words.end())).record();
}

void Sandbox::addCommand(std::string word, std::function<Value(const Words&)> command)
{
    // A word added twice keeps the later command, so a derived class can replace a shared one.
    commands_[std::move(word)] = std::move(command);
}

bool Sandbox::readSwitch(const Words& words)
{
    if (words != Words{"on"} && words != Words{"off"}) {
        throw std::invalid_argument("expected on or off");
    }
    return words.front() == "on";
}

void Sandbox::record(std::string_view call, Record fields)
{
    if (isFailing_) {
        return;
    }
    List calls = state("calls").list();
    if (calls.size() >= MAX_CALLS) {
        calls.erase(calls.begin());
    }
    // Set last, so it overwrites a field of the same name.
    fields["call"] = call;
    calls.emplace_back(std::move(fields));
    keep("calls", std::move(calls));
}

const Value& Sandbox::state(std::string_view key) const
{
    return store_->get(key);
}

void Sandbox::keep(std::string_view key, Value value)
{
    store_->set(key, std::move(value));
    // A failed write is only logged, so the service call that led here carries on.
    try {
        store_->flush();
    } catch (const std::system_error& error) {
        log::warning("[Sandbox] {}", error.what());
    }
}

} // namespace platform
