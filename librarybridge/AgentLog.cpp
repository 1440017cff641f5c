/*
 * Routes each line to one shared sink, or to syslog while that is empty.
 */
#include "AgentLog.h"

#include <syslog.h>

namespace melodrix::librarybridge {

namespace {
DiagnosticSink& sink()
{
    // Built on first call, so even static initializers find it constructed.
    static DiagnosticSink s;
    return s;
}
} // namespace

void agentLog(const std::string& line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    syslog(LOG_NOTICE, "%s", line.c_str());
}

void setDiagnosticSink(DiagnosticSink s)
{
    sink() = std::move(s);
}

} // namespace melodrix::librarybridge
