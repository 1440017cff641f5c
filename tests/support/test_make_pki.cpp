// Setup of the tests that talk TLS to loopback peers under CTest: makes the shared test PKI into
// MELODRIX_TEST_PKI_DIR before any of them starts, so none of them starts openssl itself.
#include "TestSupport.h"

#include <QFileInfo>

using namespace melodrix::test;

TEST(TestPkiSetup, MakesTheSharedPki)
{
    const QString dir = qEnvironmentVariable("MELODRIX_TEST_PKI_DIR");
    ASSERT_FALSE(dir.isEmpty());
    ASSERT_TRUE(makeSharedTestPki(dir));
    TestPki pki;
    ASSERT_TRUE(sharedTestPki(pki));
    for (const QString* file : {&pki.caCert, &pki.serverCert, &pki.serverKey, &pki.otherCaCert})
        EXPECT_GT(QFileInfo(*file).size(), 0) << file->toStdString();
}
