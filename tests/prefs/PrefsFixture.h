// Shared set-up of the preferences, bug-report and update-check tests: an own HOME with a memory
// credential store, the settings read back (also by Python's plistlib), and a script that
// answers modal windows as they come up (each poll offers the active modal window to the
// current step until the step says it is done).
#pragma once

#include "TestSupport.h"
#include "appInfo.h"
#include "common.h"
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace prefstest {

class PrefsTest : public melodrix::test::HomeTest {
protected:
    void SetUp() override
    {
        store = std::make_shared<melodrix::MemoryCredentialStore>();
        CConfig::SetCredentialStore(store);
    }
    void TearDown() override
    {
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }
    QString settingsFile() const
    {
        return home.path(QStringLiteral(".local/share/com.vornik.melodrix/melodrix.plist"));
    }
    QString dataFolder() const { return home.path(QStringLiteral(".local/share/com.vornik.melodrix")); }

    // The settings file as Python's plistlib reads it; empty when it cannot.
    QJsonObject plistByPython() const
    {
        QByteArray out;
        const int rc = melodrix::test::runProgram(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import json, plistlib, sys\n"
                            "print(json.dumps(plistlib.load(open(sys.argv[1], 'rb'))))"),
             settingsFile()},
            &out);
        EXPECT_EQ(rc, 0) << out.toStdString();
        return QJsonDocument::fromJson(out).object();
    }

    std::shared_ptr<melodrix::MemoryCredentialStore> store;
};

using melodrix::test::waitUntil;

// Answers modal windows step by step. A step gets the active modal window (or null) on each
// poll and returns true once it has done its part.
class ModalScript {
public:
    using Step = std::function<bool(QWidget* modal)>;
    explicit ModalScript(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        // A step may open a modal window of its own (a warning after a click): while it runs,
        // polls go to the steps after it. The step runs from a queued call, as a timer does not
        // fire again while its own handler runs.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_queued)
                return;
            m_queued = true;
            QMetaObject::invokeMethod(&m_timer, [this] {
                m_queued = false;
                const size_t i = m_next + m_running;
                if (i >= m_steps.size())
                    return;
                ++m_running;
                const bool finished = m_steps[i](QApplication::activeModalWidget());
                --m_running;
                if (finished)
                    ++m_next;
            }, Qt::QueuedConnection);
        });
        m_timer.start();
    }
    bool done() const { return m_next == m_steps.size(); }

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;      // steps finished
    size_t m_running = 0;   // steps on the stack
    bool m_queued = false;
    QTimer m_timer;
};

// A step that waits for a message box, keeps its texts and presses the button with that text
// (the default button when empty).
inline ModalScript::Step answerBox(QString* text, QString* informative = nullptr,
                                   const QString& button = QString())
{
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        if (text)
            *text = box->text();
        if (informative)
            *informative = box->informativeText();
        QAbstractButton* chosen = box->defaultButton();
        for (QAbstractButton* b : box->buttons())
            if (!button.isEmpty() && b->text() == button)
                chosen = b;
        if (!chosen && !box->buttons().isEmpty())
            chosen = box->buttons().first();
        chosen->click();
        return true;
    };
}

// A step that waits for a modal window of type T and hands it to act.
template <typename T>
ModalScript::Step on(std::function<void(T*)> act)
{
    return [act](QWidget* modal) {
        auto* w = qobject_cast<T*>(modal);
        if (!w)
            return false;
        act(w);
        return true;
    };
}

template <typename T>
T* child(QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace prefstest
