// The throw-away PKI shared by every test process of one build tree for one day. Each test runs
// in a process of its own, and making the PKI's five RSA keys costs more than most of these
// tests; the material is the same as makeTestPki's. It is made in a scratch folder and renamed
// into place, so tests running in parallel see either no folder or a complete one. The
// certificates live two days, so a folder named after today is always still valid.
#pragma once

#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace updtest {

inline melodrix::test::TestPki pkiIn(const QString& dir)
{
    auto p = [&dir](const char* f) { return dir + QLatin1Char('/') + QLatin1String(f); };
    melodrix::test::TestPki pki;
    pki.caCert = p("ca.pem");
    pki.serverCert = p("server.pem");
    pki.serverKey = p("server.key");
    pki.wrongHostCert = p("wronghost.pem");
    pki.wrongHostKey = p("wronghost.key");
    pki.otherCaCert = p("otherca.pem");
    pki.otherServerCert = p("otherserver.pem");
    pki.otherServerKey = p("otherserver.key");
    return pki;
}

inline bool pkiComplete(const melodrix::test::TestPki& pki)
{
    for (const QString* f : {&pki.caCert, &pki.serverCert, &pki.serverKey, &pki.wrongHostCert,
                             &pki.wrongHostKey, &pki.otherCaCert, &pki.otherServerCert,
                             &pki.otherServerKey}) {
        if (!QFile::exists(*f))
            return false;
    }
    return true;
}

inline bool dailyTestPki(melodrix::test::TestPki& out)
{
    const QString root = QStringLiteral(MELODRIX_TEST_PKI_CACHE);
    const QString dir = root + QStringLiteral("/pki-")
                        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd"));
    if (!pkiComplete(pkiIn(dir))) {
        QDir().mkpath(root);
        QTemporaryDir scratch(root + QStringLiteral("/scratch-XXXXXX"));
        melodrix::test::TestPki made;
        if (!scratch.isValid() || !melodrix::test::makeTestPki(scratch.path(), made))
            return false;
        // Fails when another test process got there first; its folder is just as good.
        if (QDir().rename(scratch.path(), dir))
            scratch.setAutoRemove(false);
    }
    out = pkiIn(dir);
    if (!pkiComplete(out)) {
        ADD_FAILURE() << "test PKI incomplete in " << dir.toStdString();
        return false;
    }
    return true;
}

} // namespace updtest
