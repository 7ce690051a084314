#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Value.h"

#include <functional>

namespace platform {

class Store;

// The base of what stands in for a service. It keeps its state in the data folder and can be steered by commands.
// All know "calls" (the latest calls they got), "clear" (forgets those) and "fail on|off".
class Sandbox : public Owner {
public:
    using Words = std::vector<std::string>;

    const std::string& name() const { return name_; }

    // Gives a record of the answer's fields. Throws std::invalid_argument for words it does not know.
    Value run(const Words& words);

protected:
    explicit Sandbox(std::string name);

    // The command gets the words after its own; it may answer none.
    void addCommand(std::string word, std::function<Value(const Words&)> command);

    // Reads the one word "on" or "off".
    static bool readSwitch(const Words& words);

    // Notes a call, unless the sandbox is failing.
    void record(std::string_view call, Record fields = {});

    const Value& state(std::string_view key) const;
    void keep(std::string_view key, Value value);

    bool isFailing() const { return isFailing_; }

private:
    std::string name_;
    std::shared_ptr<Store> store_;
    std::map<std::string, std::function<Value(const Words&)>> commands_;
    bool isFailing_ = false;
};

} // namespace platform
