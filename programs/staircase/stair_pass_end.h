// How a design pass of the staircase run ended.
#pragma once

// As the last one, or early for another pass that starts again at the
// geometry completion with the state as left (a landing corbel too short
// for its bearing strip).
enum class pass_end { last_pass, restart };
