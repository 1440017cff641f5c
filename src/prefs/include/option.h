// The Preferences window (COption) with its three pages -- General (language, the problem kinds
// a run looks for, which existing values may be replaced), Network (the update check's proxy)
// and Update (the automatic check's schedule) -- and the bug-report dialog (CBugReport).
//
// The pages read the settings store when they are built and write it only when the window
// closes, which then saves the settings once. A language chosen on the General page takes effect
// when the window closes: the translator is installed, the language stored, every open window
// re-translated (sLanguageChange up the chain) and laid out right to left for Arabic, all before
// the settings are saved. Masks that a running phase reads are read by it once when it starts,
// so saving them mid-run is safe.
//
// Thread: GUI thread only. COption::exec() runs a nested event loop of the window's own.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class CMusicLink;
class QAction;
class QCheckBox;
class QComboBox;
class QEventLoop;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTextEdit;

class CGeneralWidget : public QWidget {
    Q_OBJECT
public:
    explicit CGeneralWidget(QWidget* parent = nullptr);

    // Writes both masks and, when a translation was chosen and loaded, switches the language.
    void Save();
    void loadLanguage();

signals:
    void sLanguageChange();

public slots:
    void LaunguageChanged(int index);
    void StateChanged(int box);

private:
    QLabel* m_pLanguageLabel;
    QComboBox* m_pLanguage;
    QLabel* m_pFixLabel;
    QCheckBox* m_pArtwork;
    QCheckBox* m_pArtist;
    QCheckBox* m_pAlbum;
    QCheckBox* m_pMissingFile;
    QCheckBox* m_pReplace;
    QCheckBox* m_pName;
    QCheckBox* m_pFieldArtist;
    QCheckBox* m_pFieldAlbum;
    QCheckBox* m_pYear;
    QCheckBox* m_pGenre;
    QLabel* m_pNote;
    QStringList m_names, m_files, m_codes;
    QString m_strFile, m_strCode;
    bool m_bChanged = false;
};

class CNetWidget : public QWidget {
    Q_OBJECT
public:
    explicit CNetWidget(CMusicLink* link, QWidget* parent = nullptr);

    void InitNet();
    // Writes the proxy to the settings store (the password into the credential store) and, when
    // the page has an engine facade, asks for it to be handed on (sSetNetworkProxy).
    void Save();
    void loadLanguage();

signals:
    void sSetNetworkProxy();

private slots:
    void CurrentIndex(int index);

private:
    CMusicLink* m_pLink;
    QComboBox* m_pType;
    QLineEdit* m_pHost;
    QLineEdit* m_pPort;
    QLineEdit* m_pUser;
    QLineEdit* m_pPassword;
    QLabel* m_pLabels[5];
};

class CUpdateWidget : public QWidget {
    Q_OBJECT
public:
    explicit CUpdateWidget(QWidget* parent = nullptr);

    void InitUpdate();
    void SaveUpdate();
    void loadLanguage();

public slots:
    void AutoMaticUpdate(bool on);
    void normalDayFun();
    void everyDayFun();
    void everyWeekFun();
    void ereryMonthFun();

private:
    QCheckBox* m_pEnable;
    QGroupBox* m_pGroup;
    QSpinBox* m_pDays;
    QRadioButton* m_pEveryDays;
    QRadioButton* m_pEveryDay;
    QRadioButton* m_pEveryWeek;
    QRadioButton* m_pEveryMonth;
};

class COption : public QMainWindow {
    Q_OBJECT
public:
    COption(CMusicLink* link, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~COption() override;

    // Shows the window and returns once it is closed (and saved).
    void exec();
    // Shows page 0 (General), 1 (Network) or 2 (Update), as its toolbar action does.
    void showPage(int index);

    CGeneralWidget* generalPage() const { return m_pGeneral; }
    CNetWidget* networkPage() const { return m_pNet; }
    CUpdateWidget* updatePage() const { return m_pUpdate; }

signals:
    void sLanguageChange();
    // The proxy was saved; the main window hands it to its engine facade (SetNetworkProxy).
    void sSetNetworkProxy();

public slots:
    void SaveOption();
    void loadLanguage();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CGeneralWidget* m_pGeneral;
    CNetWidget* m_pNet;
    CUpdateWidget* m_pUpdate;
    QStackedWidget* m_pStack;
    QAction* m_pActions[3];
    QEventLoop* m_pLoop = nullptr;
};

// The bug-report dialog: name, e-mail address and description. The grey hint leaves the
// description when the user first enters it; what is typed there stays, also when the window
// loses focus.
class CBugReport : public QDialog {
    Q_OBJECT
public:
    struct Info {
        QString name, email, description;
    };

    explicit CBugReport(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Runs the dialog modally; the three values exactly as typed, or nothing when it was closed
    // or cancelled.
    static std::optional<Info> GetBugReportInfo(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Report();

private:
    QLineEdit* m_pName;
    QLineEdit* m_pEmail;
    QTextEdit* m_pDescription;
    bool m_bIsFirst = false;   // the hint has been removed
    std::optional<Info> m_infomation;
};
