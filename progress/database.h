// How the progress room reaches the game database: a function that gives the open connection, or
// throws std::runtime_error while there is none (before start-up connects it, after the exit
// disconnects it). A write that throws is one that may pass later.
#pragma once

#include <functional>

#include "storage/game_db.h"

namespace vantrel::progress {

using Database = std::function<storage::GameDb&()>;

}  // namespace vantrel::progress
