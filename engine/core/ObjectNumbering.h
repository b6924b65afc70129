// Each run numbers its objects from 1, as a fresh process does, so that two runs of one seed and
// script in one process (a replay test) show the same instance ids. The engine calls this once the
// objects of earlier runs are gone.
#pragma once

namespace eng {

void RestartObjectNumbering();

}  // namespace eng
