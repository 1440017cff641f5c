#include "resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initMelodrixResources()
{
    Q_INIT_RESOURCE(melodrix_res);
}

namespace melodrix {

void initResources()
{
    initMelodrixResources();
}

} // namespace melodrix
