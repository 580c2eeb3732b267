// The steps that bring a game database from one schema version to the next. The version a file
// has reached is its `PRAGMA user_version`; a file from before versions were kept reads 0.
// Internal to storage: it speaks SQLiteCpp.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <span>

namespace vantrel::storage {

struct SchemaStep {
    int version;       // the version the file has once the step committed
    const char* what;  // for messages and tests
    void (*apply)(SQLite::Database& db);
};

// A step failed and was rolled back; the system's error is taken before the rollback, which
// would clear it.
class SchemaStepFailed : public SQLite::Exception {
public:
    SchemaStepFailed(const SQLite::Exception& error, int systemError)
        : SQLite::Exception(error.what(), error.getErrorCode()), systemError_(systemError) {}
    int systemError() const { return systemError_; }

private:
    int systemError_;
};

// In order; step i leads to version i + 1. A new table or column is one more entry at the end.
std::span<const SchemaStep> SchemaSteps();

// The file's version (0 for a file from before versions were kept).
int FileSchemaVersion(SQLite::Database& db);

// Runs each step after the file's version up to `upTo`, each in one transaction that also
// records its version; a step that throws is rolled back and its exception passes on, so the
// file keeps the last version that committed. Throws SchemaStepFailed. The caller has refused a file newer than the
// program.
void RunSchemaSteps(SQLite::Database& db, int upTo);

}  // namespace vantrel::storage
