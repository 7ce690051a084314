/*
 * Wraps SQLite so that values go in and come out as Value, and errors become exceptions. A
 * Database opens the connection and hands a share of it to each Statement, which binds its
 * parameters, steps through the rows and resets itself for another run. Transactions are
 * savepoints on that same connection.
 */
#include "platform/storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace platform {

namespace {

constexpr int BUSY_TIMEOUT_MILLIS = 5000;

// Call it right after the step that gave the status: the message belongs to the connection, and a
// later call may replace it.
void check(int status, sqlite3* connection)
{
    if (status != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(connection));
    }
}

int bindValue(sqlite3_stmt* statement, int index, const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::none:
        return sqlite3_bind_null(statement, index);
    case Value::Kind::boolean:
    case Value::Kind::integer:
    case Value::Kind::date:
        // Booleans and dates are stored as integers and therefore come back from readColumn() as
        // integers.
        return sqlite3_bind_int64(statement, index, value.toInt64());
    case Value::Kind::real:
        return sqlite3_bind_double(statement, index, value.toReal());
    default:
        const std::string text = value.toText();
        // SQLITE_TRANSIENT makes SQLite copy the text, which is a local that ends with this
        // function.
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

Value readColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        // Text and blobs are read alike. The length is asked for after the pointer, as fetching
        // the content may convert it.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string_view(bytes, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

Statement::Statement(std::shared_ptr<sqlite3> connection, std::string_view sql) : connection_(std::move(connection))
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled. Use execute() for a script of several.
    check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr),
          connection_.get());
    statement_.reset(statement, sqlite3_finalize);
}

List Statement::run(const Value& parameters)
{
    bind(parameters);
    List rows;
    while (sqlite3_step(statement_.get()) == SQLITE_ROW) {
        rows.emplace_back(readRow());
    }
    // Resetting gives the error of the last step, if it had one.
    check(sqlite3_reset(statement_.get()), connection_.get());
    return rows;
}

void Statement::bind(const Value& parameters)
{
    // SQLite counts parameters from 1 and the list from 0, so the second "?" takes list()[1]. A
    // name comes with its prefix, hence name + 1, and is null for a plain "?".
    for (int index = 1; index <= sqlite3_bind_parameter_count(statement_.get()); ++index) {
        const char* name = sqlite3_bind_parameter_name(statement_.get(), index);
        const bool isNamed = name && parameters.has(name + 1);
        if (!isNamed && size_t(index) > parameters.list().size()) {
            throw DatabaseError(fmt::format("no value for parameter {} of: {}", index, sqlite3_sql(statement_.get())));
        }
        const Value& value = isNamed ? parameters[std::string_view(name + 1)] : parameters.list()[index - 1];
        check(bindValue(statement_.get(), index, value), connection_.get());
    }
}

Record Statement::readRow() const
{
    Record row;
    for (int column = 0; column < sqlite3_column_count(statement_.get()); ++column) {
        // Columns with the same name share one entry and the last one wins, so a join needs
        // aliases to keep both.
        row[sqlite3_column_name(statement_.get(), column)] = readColumn(statement_.get(), column);
    }
    return row;
}

Database::Database(const std::filesystem::path& file, Mode mode)
{
    const int flags = mode == Mode::readOnly    ? SQLITE_OPEN_READONLY
                      : mode == Mode::readWrite ? SQLITE_OPEN_READWRITE
                                                : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    // Taken over before the status is looked at, because SQLite may hand out a connection even
    // when opening fails, and that must be closed too.
    connection_.reset(connection, sqlite3_close_v2);
    if (status != SQLITE_OK) {
        throw DatabaseError(fmt::format("{}: {}", file.string(), sqlite3_errstr(status)));
    }
    // Has a statement wait up to five seconds for another connection's lock before it fails as
    // busy.
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLIS);
}

Statement Database::prepare(std::string_view sql)
{
    return {connection_, sql};
}

List Database::query(std::string_view sql, const Value& parameters)
{
    return prepare(sql).run(parameters);
}

void Database::execute(const std::string& script)
{
    check(sqlite3_exec(connection_.get(), script.c_str(), nullptr, nullptr, nullptr), connection_.get());
}

void Database::transaction(const std::function<void()>& work)
{
    // A savepoint can be opened inside another, which BEGIN cannot. The shared name does no harm,
    // as SQLite takes the innermost match, and only the outermost release commits.
    execute("SAVEPOINT work");
    try {
        work();
        // Inside the try, so that a failing commit is rolled back as well.
        execute("RELEASE work");
    } catch (...) {
        // Some errors have rolled back by themselves, so this may fail.
        sqlite3_exec(connection_.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

int Database::changes() const
{
    // Counts inserts, updates and deletes; a SELECT in between leaves the number as it was.
    return sqlite3_changes(connection_.get());
}

} // namespace platform
