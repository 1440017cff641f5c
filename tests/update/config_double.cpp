/*
 * Defines the settings object, built on first use, and two globals.
 */
#include "config.h"

QString g_strRegName;
QString g_strVersion;

CConfig* CConfig::instance()
{
    static CConfig config;
    return &config;
}
