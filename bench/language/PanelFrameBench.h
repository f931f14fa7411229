#pragma once

namespace tessaly {

// Frees the table the panel benchmarks share; called once they have all run.
void ReleasePanelTable();

}  // namespace tessaly
