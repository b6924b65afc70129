// The writer thread: commits sets of files (Storage::Commit) off the game thread, so a save costs
// the game only the time to hand its buffers over. The thread owns the buffers it is given and
// does nothing but file work on them; failures come back to the game thread, which logs them.
// Commits run in the order they were handed over; one not yet begun takes in a newer set of the
// same folder (the newer bytes of a file win), since only the latest state needs to reach the disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Storage.h"

namespace eng {

class StorageWriter {
  public:
    using Ticket = uint64_t;  // 0 is no commit at all

    // Hands the files over (starting the thread on first use) and returns at once.
    static Ticket Submit(std::string folder, std::vector<Storage::File> files);
    // Blocks until the commit of `ticket` is done; true when it landed. Logs finished failures.
    static bool Wait(Ticket ticket);
    // The same, with what the commit did to each file (see Storage::CommitReport). A commit that
    // landed reports ok and no names: the caller knows what it handed over.
    static Storage::CommitReport WaitReport(Ticket ticket);
    // Blocks until every commit handed over so far is done. Logs finished failures.
    static void WaitAll();
    // Logs the failures of finished commits, each with its file and the system's reason. Cheap when
    // there are none; the engine calls it once a frame.
    static void ReportFailures();
    // Waits for the last commit and stops the thread; the engine calls it when it shuts down. A
    // later Submit starts a new thread.
    static void Shutdown();
};

}  // namespace eng
