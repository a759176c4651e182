#pragma once

// What the system has to offer in memory, for sizing work to it.
namespace SystemMemory {
// Bytes of memory available now to start new work without swapping (the
// kernel's estimate); 0 when it cannot be told.
double available();
}
