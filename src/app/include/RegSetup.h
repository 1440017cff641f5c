// The main window's set-up of the update client from the settings store: g_InitReg with the log
// folder (the data folder + separator + "reg"), g_strRegName as product and update name,
// g_strVersion, language "en", company "Vornik"; then g_SetRegProxy with an HTTP proxy when the
// user switched the proxy on, else no proxy. Runs no check. GUI thread.
#pragma once

void g_ConfigureRegFromSettings();
