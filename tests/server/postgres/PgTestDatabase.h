// A PostgreSQL schema of its own for one test, on the cluster that the ctest run started (the
// fixture "postgres", tests/server/pg_test_cluster.sh) or, when a test binary runs alone, on a
// cluster this process starts in /tmp and stops when it ends (or dies).
#pragma once

#include <memory>
#include <string>

namespace tarn::test {

class PgTestDatabase {
  public:
    // Null, with the reason in `whyNot`, when PostgreSQL cannot run on this machine.
    static std::unique_ptr<PgTestDatabase> Make(std::string& whyNot);
    ~PgTestDatabase();  // drops the schema and all in it
    PgTestDatabase(const PgTestDatabase&) = delete;
    PgTestDatabase& operator=(const PgTestDatabase&) = delete;

    // A libpq connection string whose tables land in this test's schema.
    const std::string& Conninfo() const { return m_Conninfo; }
    // The same without the password, for a command line; the password then goes as PGPASSWORD.
    std::string ConninfoWithoutPassword() const;
    const std::string& Password() const { return m_Password; }
    int Port() const { return m_Port; }
    // Ends every session that a connection string of this test opened, as a database restart would.
    void DropSessions();
    // Runs SQL in the schema, for a test that sets up or checks the tables by hand.
    void Exec(const std::string& sql);
    // The first column of the first row of a query.
    std::string Scalar(const std::string& sql);

  private:
    PgTestDatabase() = default;
    std::string AdminConninfo() const;
    std::string SchemaPart() const;  // the connection options that put a session in the schema

    std::string m_Schema, m_Password, m_Conninfo;
    int m_Port = 0;
};

}  // namespace tarn::test

// Skips the test when PostgreSQL cannot run here, saying why; else `db` holds the test's schema.
#define TARN_PG_DATABASE_OR_SKIP(db)                                                               \
    std::string db##WhyNot;                                                                        \
    std::unique_ptr<tarn::test::PgTestDatabase> db = tarn::test::PgTestDatabase::Make(db##WhyNot); \
    if (!db) GTEST_SKIP() << db##WhyNot
