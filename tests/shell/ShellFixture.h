// A fresh home, a memory credential store and no settings object before each test; the
// settings object is destroyed (and so written) after it.
#pragma once

#include "TestSupport.h"
#include "common.h"
#include "config.h"
#include "credentialstore.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

class ShellTest : public melodrix::test::HomeTest {
protected:
    void SetUp() override
    {
        store = std::make_shared<melodrix::MemoryCredentialStore>();
        CConfig::SetCredentialStore(store);
    }
    void TearDown() override
    {
        DestroyUILog();
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }
    QString settingsFile() const
    {
        return home.path(QStringLiteral(".local/share/com.vornik.melodrix/melodrix.plist"));
    }

    std::shared_ptr<melodrix::MemoryCredentialStore> store;
};

// Records the addresses the program opens; hand it to QDesktopServices::setUrlHandler with the
// method "open".
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};
