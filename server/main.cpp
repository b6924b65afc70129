// tarn-server [--config FILE] [--seed]: the record store of the game as an HTTP service.
#include <cstdio>
#include <string>

#include "server/ServerMain.h"

int main(int argc, char** argv) {
    return tarn::server::ServerMain(argc, argv);
}
