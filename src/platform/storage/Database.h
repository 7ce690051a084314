#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A prepared SQL statement. It keeps its connection open.
class Statement {
public:
    // Runs it and gives its rows, each a record by column name. The parameters are a list for "?" or a record for
    // ":name" (keys without the colon); all must be given. A list or record among them is bound as its JSON.
    List run(const Value& parameters = {});

private:
    friend class Database;
    Statement(std::shared_ptr<sqlite3> connection, std::string_view sql);

    void bind(const Value& parameters);
    Record readRow() const;

    std::shared_ptr<sqlite3> connection_;
    std::shared_ptr<sqlite3_stmt> statement_;
};

// A connection to an SQLite database, for one thread at a time. Every failure is a DatabaseError.
class Database {
public:
    enum class Mode { readOnly, readWrite, create };

    // The path ":memory:" gives a database that lasts as long as the connection.
    explicit Database(const std::filesystem::path& file, Mode mode = Mode::create);

    Statement prepare(std::string_view sql);

    // Prepares one statement and runs it once.
    List query(std::string_view sql, const Value& parameters = {});

    // Runs statements without parameters, such as a schema.
    void execute(const std::string& script);

    // Keeps all of the work or, when it throws, none of it. Transactions may nest.
    void transaction(const std::function<void()>& work);

    // The rows that the latest statement changed.
    int changes() const;

private:
    std::shared_ptr<sqlite3> connection_;
};

} // namespace platform
