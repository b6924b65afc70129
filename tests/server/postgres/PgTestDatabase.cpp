/*
 * Gives each test its own schema in a PostgreSQL cluster that is found or started once per
 * process. Make takes the cluster's folder from TheCluster, reads port and password from files
 * there, and creates the schema. Creating, dropping and ending sessions use the admin string,
 * which names no schema; Exec and Scalar use the string that carries the search_path, on a new
 * connection per call.
 */
#include "tests/server/postgres/PgTestDatabase.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pqxx/pqxx>
#include <vector>

extern char** environ;

namespace tarn::test {

namespace {

std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Runs scripts/pg-cluster with `args` and the extra environment `env`; answers its exit code.
int RunClusterScript(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> argv = {"bash", TARN_PG_CLUSTER_SCRIPT};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // These pointers lead into argv's own strings, so argv must stay unchanged until the spawn.
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    std::vector<std::string> envs(env);
    for (char** e = environ; *e; ++e) envs.emplace_back(*e);
    std::vector<char*> cenv;
    for (std::string& e : envs) cenv.push_back(e.data());
    cenv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "bash", nullptr, nullptr, cargv.data(), cenv.data()) != 0) return 127;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return 127;
    // A script ended by a signal has no exit code and answers 128, which callers treat as any
    // other failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// The cluster this process uses: the ctest run's when it is up, else one of its own.
struct Cluster {
    std::string dir;  // holds "port" and "password"
    std::string whyNot;
    bool own = false;
};

Cluster FindOrStartCluster() {
    Cluster c;
    const std::string shared = ReadFirstLine(std::string(TARN_TEST_BINARY_DIR) + "/pg-test-cluster.path");
    // A missing file reads as an empty line, so a path left without a port file falls through to
    // an own cluster.
    if (!shared.empty() && !ReadFirstLine(shared + "/port").empty()) {
        c.dir = shared;
        return c;
    }
    if (RunClusterScript({"check"}, {}) != 0) {
        c.whyNot = "PostgreSQL cannot run here (the line above says why); its tests are skipped";
        return c;
    }
    char pattern[] = "/tmp/tarn-pg-test.XXXXXX";
    if (!mkdtemp(pattern)) {
        c.whyNot = "no folder could be made in /tmp for a PostgreSQL cluster";
        return c;
    }
    // mkdtemp makes the folder 0700; 0711 lets other users pass through to the cluster without
    // listing it.
    chmod(pattern, 0711);
    c.dir = std::string(pattern) + "/cluster";
    c.own = true;
    if (RunClusterScript({"start", c.dir},
                         {"TARN_PG_FAST=1", "TARN_PG_WATCH_PID=" + std::to_string(getpid())}) != 0) {
        // An empty dir with an empty whyNot is how Make tells a failed start from a machine
        // without PostgreSQL.
        c.whyNot.clear();
        c.dir.clear();
    }
    return c;
}

const Cluster& TheCluster() {
    // Runs once per process, so a failure is kept too and later tests do not try again.
    static const Cluster cluster = [] {
        Cluster c = FindOrStartCluster();
        if (c.own && !c.dir.empty()) {
            // atexit takes a plain function, so the lambda cannot capture; being built before the
            // registration, this string is destroyed only after the handler has run.
            static std::string ownDir;
            ownDir = c.dir;
            std::atexit([] {
                RunClusterScript({"stop", ownDir}, {});
                std::error_code ec;
                std::filesystem::remove_all(std::filesystem::path(ownDir).parent_path(), ec);
            });
        }
        return c;
    }();
    return cluster;
}

}  // namespace

std::unique_ptr<PgTestDatabase> PgTestDatabase::Make(std::string& whyNot) {
    const Cluster& c = TheCluster();
    if (c.dir.empty()) {
        // A machine that has PostgreSQL but could not start it is a failure, not a skip.
        whyNot = c.whyNot;
        if (whyNot.empty()) ADD_FAILURE() << "PostgreSQL is installed but its test cluster did not start";
        return nullptr;
    }
    static std::atomic<int> counter{0};
    std::unique_ptr<PgTestDatabase> db(new PgTestDatabase());
    db->m_Port = std::atoi(ReadFirstLine(c.dir + "/port").c_str());
    db->m_Password = ReadFirstLine(c.dir + "/password");
    // The third schema of process 4242 is t4242_2; the process id keeps binaries sharing a cluster
    // apart.
    db->m_Schema = "t" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    pqxx::connection admin(db->AdminConninfo());
    pqxx::work tx(admin);
    tx.exec("CREATE SCHEMA " + db->m_Schema);
    tx.commit();
    db->m_Conninfo = db->AdminConninfo() + db->SchemaPart();
    return db;
}

PgTestDatabase::~PgTestDatabase() {
    try {
        // A session left open could hold locks that make the DROP wait.
        DropSessions();
        pqxx::connection admin(AdminConninfo());
        pqxx::work tx(admin);
        tx.exec("SET LOCAL client_min_messages = warning");
        tx.exec("DROP SCHEMA IF EXISTS " + m_Schema + " CASCADE");
        tx.commit();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the test schema " << m_Schema << " could not be dropped: " << e.what();
    }
}

std::string PgTestDatabase::SchemaPart() const {
    // The leading space lets this be appended to a connection string; the application_name is what
    // DropSessions matches.
    return " application_name=" + m_Schema + " options='-c search_path=" + m_Schema + "'";
}

std::string PgTestDatabase::ConninfoWithoutPassword() const {
    return "host=127.0.0.1 port=" + std::to_string(m_Port) + " dbname=postgres user=tarn" + SchemaPart();
}

std::string PgTestDatabase::AdminConninfo() const {
    return "host=127.0.0.1 port=" + std::to_string(m_Port) +
           " dbname=postgres user=tarn password=" + m_Password;
}

void PgTestDatabase::DropSessions() {
    pqxx::connection admin(AdminConninfo());
    pqxx::work tx(admin);
    // The admin string sets no application_name, so this session does not end itself.
    tx.exec_params("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = $1",
                   m_Schema);
    tx.commit();
}

void PgTestDatabase::Exec(const std::string& sql) {
    pqxx::connection conn(m_Conninfo);
    pqxx::work tx(conn);
    tx.exec(sql);
    tx.commit();
}

// Nothing is committed, so changes made by the query roll back; no row and a null both give an
// empty string.
std::string PgTestDatabase::Scalar(const std::string& sql) {
    pqxx::connection conn(m_Conninfo);
    pqxx::work tx(conn);
    const pqxx::result r = tx.exec(sql);
    return r.empty() || r[0][0].is_null() ? std::string() : std::string(r[0][0].c_str());
}

}  // namespace tarn::test
