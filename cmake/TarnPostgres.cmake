# libpqxx for tarn-server's PostgreSQL storage and its tests. scripts/setup installs it; a build
# without it leaves PostgreSQL out with a warning, and the PostgreSQL tests say why they are skipped.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PQXX IMPORTED_TARGET GLOBAL libpqxx)
if(PQXX_FOUND)
  set(TARN_WITH_POSTGRES ON)
else()
  set(TARN_WITH_POSTGRES OFF)
  message(WARNING "libpqxx not found: tarn-server is built without PostgreSQL storage (scripts/setup installs it)")
endif()
