// Diagnostic lines of the agent. They go to the system log (syslog), never to the caller; tests
// can route them to a sink instead. Outside text reaches syslog only through "%s".
#pragma once

#include <functional>
#include <string>

namespace melodrix::librarybridge {

void agentLog(const std::string& line);

using DiagnosticSink = std::function<void(const std::string&)>;
// Replaces the system log for the lines that follow; an empty sink restores it. Not
// thread-safe: install before the agent runs.
void setDiagnosticSink(DiagnosticSink sink);

} // namespace melodrix::librarybridge
