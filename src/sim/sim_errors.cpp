#include "sim/sim_errors.h"

#include <QtGlobal>

// Outside any namespace, as the resource system wants it; a resource in a static library is
// linked only when something names it.
static void initSimulatorResources() {
    Q_INIT_RESOURCE(sim_errors);
}

namespace sim {

QString errorDescriptionFile() {
    initSimulatorResources();
    return QStringLiteral(":/sim/error_info.txt");
}

} // namespace sim
