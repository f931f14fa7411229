/*
 * Calls the services' win hook when one is set; otherwise the win leaves only a log line.
 */
#include "game/table/WinSequence.h"

#include "game/table/TableContext.h"
#include "platform/Log.h"

namespace tessaly {

void WinSequence::Start() {
  if (ctx_.services.StartWinSequence) {
    ctx_.services.StartWinSequence();
  } else {
    Log("the table is won; no win celebration is wired");
  }
}

}  // namespace tessaly
