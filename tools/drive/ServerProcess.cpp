/*
 * Turns a child process into the server program and waits for the first line it prints, which is
 * taken as its address. The channel to the child stands in for the server's standard output.
 */
#include "drive/ServerProcess.h"

#include <unistd.h>

namespace drive {

namespace {

int becomeServer(const ServerProcess::Options& options, ChildProcess::Channel& channel)
{
    std::vector<std::string> words = {options.program,
                                      "--port=" + std::to_string(options.port),
                                      "--data-dir=" + options.dataDir.string(),
                                      "--log=" + options.log.string(),
                                      "--stepped-clock=" + options.now.toText(),
                                      "--controls"};
    words.insert(words.end(), options.extraArguments.begin(), options.extraArguments.end());

    // These point into the words, which must not change from here on. The list that execv reads
    // has to end with a null pointer.
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    ::dup2(channel.socket(), STDOUT_FILENO);
    // Returns only when the program could not be run.
    return ::execv(pointers.front(), pointers.data());
}

} // namespace

ServerProcess::ServerProcess(const Options& options)
    : process_([&options](ChildProcess::Channel& channel) { return becomeServer(options, channel); }),
      url_(process_.channel().readLine().value_or(""))
{
    // No line, or an empty one, counts as a failed start.
    if (url_.empty()) {
        throw std::runtime_error(options.program.string() + " did not start");
    }
}

} // namespace drive
