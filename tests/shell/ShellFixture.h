// A fresh home, a memory credential store and no settings object before each test; the
// settings object is destroyed (and so written) after it.
#pragma once

#include "TestSupport.h"
#include "common.h"
#include "config.h"
#include "credentialstore.h"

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
