#pragma once

#include <QString>

namespace sim {

// The simulator's own error codes and their descriptions, in the format of a generator's
// error_info.txt (built into the program): the error description file of a visit on the
// simulator. A real generator's texts come from its own file.
QString errorDescriptionFile();

} // namespace sim
